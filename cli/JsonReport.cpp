#include "cli/JsonReport.h"

#include "cli/JsonWriter.h"
#include "format/DisplayTable.h"
#include "format/RecordFields.h"
#include "places/ZoneOffsetText.h"

namespace {

QStringList RecordKeys() {
    QStringList keys;
    for (const TRecordField& field : RecordFields())
        keys.append(QString::fromLatin1(field.Name));
    return keys;
}

QStringList DisplayKeys() {
    QStringList keys;
    for (const TDisplayField& field : DisplayFields())
        keys.append(QString::fromLatin1(field.FieldName));
    return keys;
}

} // namespace

TJsonReport::TJsonReport(const QString& AZone, QTextStream& AOut)
    : FOut(AOut), FRecordKeys(RecordKeys()), FDisplayKeys(DisplayKeys()), FZone(AZone) {}

void TJsonReport::WriteDay(const TCliDay& ADay) {
    FLine.truncate(0);
    TJsonObject line(FLine);
    line.AddString(u"Date", ADay.Date.toString(QStringLiteral("yyyy-MM-dd")));
    line.AddString(u"Time", ADay.Time.toString(QStringLiteral("HH:mm")));
    // Every value is a number here, signs and the phase as their index; a
    // missing event is null.
    TJsonObject record = line.AddObject(u"record");
    const auto fields = RecordFields();
    for (qsizetype i = 0; i < FRecordKeys.size(); ++i)
        record.AddNumber(FRecordKeys[i], fields[static_cast<size_t>(i)].Get(ADay.Data));
    record.Close();
    TJsonObject display = line.AddObject(u"display");
    const auto shown = DisplayFields();
    for (qsizetype i = 0; i < FDisplayKeys.size(); ++i)
        display.AddString(FDisplayKeys[i], DisplayText(shown[static_cast<size_t>(i)], ADay.Data));
    display.Close();
    TJsonObject times = line.AddObject(u"times");
    for (int i = 0; i < ZonedEventCount; ++i) {
        const TZonedEventField& event = ZonedEventFields()[static_cast<size_t>(i)];
        times.AddStringOrNull(QString::fromLatin1(event.Name),
                              LocalIsoText(ADay.Date, ADay.Data.*event.Field,
                                           ADay.EventOffsetSeconds[static_cast<size_t>(i)]));
    }
    times.Close();
    line.AddString(u"zone", FZone);
    line.AddString(u"offset", ZoneOffsetText(ADay.OffsetSeconds));
    line.Close();
    FOut << FLine << '\n';
}
