#include "cli/JsonReport.h"

#include "cli/JsonWriter.h"
#include "format/DisplayTable.h"
#include "format/RecordFields.h"
#include "places/ZoneOffsetText.h"

#include <QIODevice>
#include <cstring>

namespace {

std::vector<std::string> RecordKeys() {
    std::vector<std::string> keys;
    for (const TRecordField& field : RecordFields())
        keys.push_back(JsonMemberKey(QString::fromLatin1(field.Name)));
    return keys;
}

std::vector<std::string> DisplayKeys() {
    std::vector<std::string> keys;
    for (const TDisplayField& field : DisplayFields())
        keys.push_back(JsonMemberKey(QString::fromLatin1(field.FieldName)));
    return keys;
}

std::vector<std::string> TimeKeys() {
    std::vector<std::string> keys;
    for (const TZonedEventField& field : ZonedEventFields())
        keys.push_back(JsonMemberKey(QString::fromLatin1(field.Name)));
    return keys;
}

// Digits of a non-negative number, zero-padded to AWidth.
void PutPadded(char* AOut, int AValue, int AWidth) {
    for (int i = AWidth - 1; i >= 0; --i, AValue /= 10)
        AOut[i] = static_cast<char>('0' + AValue % 10);
}

// "yyyy-MM-dd" as QDate::toString writes it, without parsing the format each time.
void AddDate(TJsonObject& AObject, const std::string& AKey, QDate ADate) {
    int year = 0;
    int month = 0;
    int day = 0;
    ADate.getDate(&year, &month, &day);
    if (year < 1 || year > 9999) {
        AObject.AddString(AKey, ADate.toString(QStringLiteral("yyyy-MM-dd")));
        return;
    }
    char text[12] = {'"', 0, 0, 0, 0, '-', 0, 0, '-', 0, 0, '"'};
    PutPadded(text + 1, year, 4);
    PutPadded(text + 6, month, 2);
    PutPadded(text + 9, day, 2);
    AObject.AddRaw(AKey, text, sizeof text);
}

// "HH:mm".
void AddClock(TJsonObject& AObject, const std::string& AKey, QTime ATime) {
    if (!ATime.isValid()) {
        AObject.AddString(AKey, ATime.toString(QStringLiteral("HH:mm")));
        return;
    }
    char text[7] = {'"', 0, 0, ':', 0, 0, '"'};
    PutPadded(text + 1, ATime.hour(), 2);
    PutPadded(text + 4, ATime.minute(), 2);
    AObject.AddRaw(AKey, text, sizeof text);
}

// A text of digits, colons and dashes, which needs no escapes, as a string.
void AddAscii(TJsonObject& AObject, const std::string& AKey, const char* AText, int ALength) {
    char text[32];
    text[0] = '"';
    std::memcpy(text + 1, AText, static_cast<std::size_t>(ALength));
    text[ALength + 1] = '"';
    AObject.AddRaw(AKey, text, static_cast<std::size_t>(ALength) + 2);
}

const std::string DateKey = JsonMemberKey(u"Date");
const std::string TimeKey = JsonMemberKey(u"Time");

} // namespace

TJsonReport::TJsonReport(const QString& AZone, QTextStream& AOut)
    : FOut(AOut), FRecordKeys(RecordKeys()), FDisplayKeys(DisplayKeys()), FTimeKeys(TimeKeys()),
      FZone(AZone) {}

void TJsonReport::WriteDay(const TCliDay& ADay) {
    FLine.clear();
    TJsonObject line(FLine);
    AddDate(line, DateKey, ADay.Date);
    AddClock(line, TimeKey, ADay.Time);
    // Every value is a number here, signs and the phase as their index; a
    // missing event is null.
    TJsonObject record = line.AddObject(u"record");
    const auto fields = RecordFields();
    for (std::size_t i = 0; i < FRecordKeys.size(); ++i)
        record.AddNumber(FRecordKeys[i], fields[i].Get(ADay.Data));
    record.Close();
    TJsonObject display = line.AddObject(u"display");
    const auto shown = DisplayFields();
    for (std::size_t i = 0; i < FDisplayKeys.size(); ++i) {
        TTimeText time{};
        if (DisplayTimeText(shown[i], ADay.Data, time))
            AddAscii(display, FDisplayKeys[i], time.Text, time.Length);
        else
            display.AddString(FDisplayKeys[i], DisplayText(shown[i], ADay.Data));
    }
    display.Close();
    TJsonObject times = line.AddObject(u"times");
    for (int i = 0; i < ZonedEventCount; ++i) {
        const auto at = static_cast<size_t>(i);
        times.AddStringOrNull(FTimeKeys[at],
                              LocalIsoText(ADay.Date, ADay.Data.*ZonedEventFields()[at].Field,
                                           ADay.EventOffsetSeconds[at]));
    }
    times.Close();
    line.AddString(u"zone", FZone);
    line.AddString(u"offset", ZoneOffsetText(ADay.OffsetSeconds));
    line.Close();
    FLine.push_back('\n');
    WriteLine();
}

void TJsonReport::WriteLine() {
    // The line is UTF-8 already: a stream that writes UTF-8 to a device gets
    // the bytes directly, after what it still holds.
    QIODevice* const device = FOut.device();
    if (device == nullptr || FOut.encoding() != QStringConverter::Utf8 ||
        FOut.generateByteOrderMark()) {
        FOut << QString::fromUtf8(FLine.data(), static_cast<qsizetype>(FLine.size()));
        return;
    }
    FOut.flush();
    if (FOut.status() == QTextStream::Ok &&
        device->write(FLine.data(), static_cast<qint64>(FLine.size())) !=
            static_cast<qint64>(FLine.size()))
        FOut.setStatus(QTextStream::WriteFailed);
}
