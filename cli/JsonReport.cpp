#include "cli/JsonReport.h"

#include "cli/JsonWriter.h"
#include "cli/RecordFields.h"
#include "cli/RecordText.h"
#include "format/DisplayTable.h"

namespace {

QString RecordObject(const TLumivoData& AData) {
    TJsonObject record;
    for (const TRecordField& field : RecordFields())
        record.Add(QString::fromLatin1(field.Name), JsonFieldValue(field, AData));
    return record.Text();
}

QString DisplayObject(const TLumivoData& AData) {
    TJsonObject display;
    for (const TDisplayField& field : DisplayFields())
        display.AddString(QString::fromLatin1(field.FieldName), DisplayText(field, AData));
    return display.Text();
}

} // namespace

TJsonReport::TJsonReport(QTextStream& AOut) : FOut(AOut) {}

void TJsonReport::WriteDay(const TCliDay& ADay) {
    TJsonObject line;
    line.AddString(QStringLiteral("Date"), ADay.Date.toString(QStringLiteral("yyyy-MM-dd")));
    line.AddString(QStringLiteral("Time"), ADay.Time.toString(QStringLiteral("HH:mm")));
    line.Add(QStringLiteral("record"), RecordObject(ADay.Data));
    line.Add(QStringLiteral("display"), DisplayObject(ADay.Data));
    FOut << line.Text() << '\n';
}
