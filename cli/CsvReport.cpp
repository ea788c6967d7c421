/*
 * Writes the dates of a run as CSV, one record each, to the caller's stream. Begin writes the
 * column names and has to run before the first WriteDay. Both walk RecordFields() between the
 * leading date and time and the closing offset, which keeps names and cells aligned.
 */
#include "cli/CsvReport.h"

#include "cli/CsvWriter.h"
#include "cli/ShortestNumber.h"
#include "format/DisplayTable.h"
#include "format/RecordFields.h"
#include "places/ZoneOffsetText.h"

#include <cmath>

namespace {

// In Qt's formats capital MM is the month and small mm the minutes.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString TimeFormat = QStringLiteral("HH:mm");

// Numbers with "." and the shortest round-trip digits, event times as
// "hh:mm:ss" zone time, signs and phases as their German names; empty where a
// value is missing.
QString CsvFieldText(const TRecordField& AField, const TLumivoData& AData) {
    const double value = AField.Get(AData);
    switch (AField.Kind) {
    case TRecordFieldKind::rkEventTime:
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
        // These kinds have no text form of their own and are written as numbers below.
        break;
    }
    return ShortestNumberText(value);
}

} // namespace

// Holds the caller's stream without copying it, so the stream must outlive the report.
TCsvReport::TCsvReport(QTextStream& AOut) : FOut(AOut) {}

void TCsvReport::Begin() {
    QStringList names{QStringLiteral("Date"), QStringLiteral("Time")};
    for (const TRecordField& field : RecordFields())
        names.append(QString::fromLatin1(field.Name));
    names.append(QStringLiteral("Offset"));
    FOut << CsvRecord(names);
}

void TCsvReport::WriteDay(const TCliDay& ADay) {
    QStringList cells{ADay.Date.toString(DateFormat), ADay.Time.toString(TimeFormat)};
    for (const TRecordField& field : RecordFields())
        cells.append(CsvFieldText(field, ADay.Data));
    // The offset at the calculation time; on a day the clocks change, an event's own offset can
    // differ.
    cells.append(ZoneOffsetText(ADay.OffsetSeconds));
    FOut << CsvRecord(cells);
}
