#include "cli/JsonReport.h"

#include "cli/JsonWriter.h"
#include "format/DisplayTable.h"
#include "format/RecordFields.h"
#include "places/ZoneOffsetText.h"

namespace {

QStringList RecordKeys() {
    QStringList keys;
    for (const TRecordField& field : RecordFields())
        keys.append(JsonMemberKey(QString::fromLatin1(field.Name)));
    return keys;
}

QStringList DisplayKeys() {
    QStringList keys;
    for (const TDisplayField& field : DisplayFields())
        keys.append(JsonMemberKey(QString::fromLatin1(field.FieldName)));
    return keys;
}

// Digits of a non-negative number, zero-padded to AWidth.
void AppendPadded(QString& AOut, int AValue, int AWidth) {
    QChar digits[8];
    for (int i = AWidth - 1; i >= 0; --i, AValue /= 10)
        digits[i] = QLatin1Char(static_cast<char>('0' + AValue % 10));
    AOut.append(digits, AWidth);
}

// "yyyy-MM-dd" as QDate::toString writes it, without parsing the format each time.
QString DateText(QDate ADate) {
    if (ADate.year() < 1 || ADate.year() > 9999)
        return ADate.toString(QStringLiteral("yyyy-MM-dd"));
    QString text;
    text.reserve(10);
    AppendPadded(text, ADate.year(), 4);
    text += QLatin1Char('-');
    AppendPadded(text, ADate.month(), 2);
    text += QLatin1Char('-');
    AppendPadded(text, ADate.day(), 2);
    return text;
}

// "HH:mm".
QString ClockText(QTime ATime) {
    if (!ATime.isValid())
        return ATime.toString(QStringLiteral("HH:mm"));
    QString text;
    text.reserve(5);
    AppendPadded(text, ATime.hour(), 2);
    text += QLatin1Char(':');
    AppendPadded(text, ATime.minute(), 2);
    return text;
}

} // namespace

TJsonReport::TJsonReport(const QString& AZone, QTextStream& AOut)
    : FOut(AOut), FRecordKeys(RecordKeys()), FDisplayKeys(DisplayKeys()), FZone(AZone) {}

void TJsonReport::WriteDay(const TCliDay& ADay) {
    FLine.truncate(0);
    TJsonObject line(FLine);
    line.AddString(u"Date", DateText(ADay.Date));
    line.AddString(u"Time", ClockText(ADay.Time));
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
