/*
 * Turns one record field into text by reading it as a double through Get and, for CSV, choosing
 * the form by its kind.
 */
#include "cli/RecordText.h"

#include "cli/JsonWriter.h"
#include "cli/ShortestNumber.h"
#include "format/DisplayTable.h"

#include <cmath>

QString CsvFieldText(const TRecordField& AField, const TLumivoData& AData) {
    const double value = AField.Get(AData);
    switch (AField.Kind) {
    case TRecordFieldKind::rkEventTime:
        // The test comes first so that a missing event gives an empty cell and never reaches the
        // time formatter.
        return std::isfinite(value) ? QString::fromStdString(HoursToTimeStr(false, value))
                                    : QString();
    case TRecordFieldKind::rkStarSign:
        return StarSignName(static_cast<TStarSign>(static_cast<int>(value)));
    case TRecordFieldKind::rkLunarPhase:
        return LunarPhaseName(static_cast<TLunarPhase>(static_cast<int>(value)));
    case TRecordFieldKind::rkNumber:
    case TRecordFieldKind::rkDateTime:
    case TRecordFieldKind::rkInteger:
    case TRecordFieldKind::rkHours:
        break;
    }
    // A non-finite number gives empty text here too.
    return ShortestNumberText(value);
}

QString JsonFieldValue(const TRecordField& AField, const TLumivoData& AData) {
    return JsonNumber(AField.Get(AData));
}
