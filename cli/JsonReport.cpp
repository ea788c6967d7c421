#include "cli/JsonReport.h"

#include "cli/JsonWriter.h"
#include "cli/ShortestNumber.h"
#include "format/DisplayTable.h"
#include "format/RecordFields.h"
#include "places/ZoneOffsetText.h"

#include <QIODevice>
#include <bit>
#include <cstring>

namespace {

// The members of an object: the name with a comma before all but the first.
template <class TField>
std::vector<std::string> MemberKeys(std::span<const TField> AFields, const char* TField::*AName) {
    std::vector<std::string> keys;
    for (const TField& field : AFields)
        keys.push_back((keys.empty() ? "" : ",") +
                       JsonMemberKey(QString::fromLatin1(field.*AName)));
    return keys;
}

std::vector<std::string> TimeKeys() {
    std::vector<std::string> keys;
    for (const TZonedEventField& field : ZonedEventFields())
        keys.push_back((keys.empty() ? "" : ",") + JsonMemberKey(QString::fromLatin1(field.Name)));
    return keys;
}

std::string JsonText(const QString& AText) {
    std::string json;
    AppendJsonString(json, AText);
    return json;
}

void Append(std::string& AOut, const char* AText, int ALength) {
    AOut.append(AText, static_cast<std::size_t>(ALength));
}

// A text of ASCII characters that need no escapes, as a JSON string.
void AppendAscii(std::string& AOut, const char* AText, int ALength) {
    AOut.push_back('"');
    Append(AOut, AText, ALength);
    AOut.push_back('"');
}

// Digits of a non-negative number, zero-padded to AWidth.
void PutPadded(char* AOut, int AValue, int AWidth) {
    for (int i = AWidth - 1; i >= 0; --i, AValue /= 10)
        AOut[i] = static_cast<char>('0' + AValue % 10);
}

// "yyyy-MM-dd" as QDate::toString writes it, without parsing the format each
// time; false (nothing written) for years it does not write with four digits.
bool WriteDateText(QDate ADate, char (&AText)[10]) {
    int year = 0;
    int month = 0;
    int day = 0;
    ADate.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return false;
    PutPadded(AText, year, 4);
    AText[4] = '-';
    PutPadded(AText + 5, month, 2);
    AText[7] = '-';
    PutPadded(AText + 8, day, 2);
    return true;
}

// "HH:mm".
void AppendClock(std::string& AOut, QTime ATime) {
    if (!ATime.isValid()) {
        AppendJsonString(AOut, ATime.toString(QStringLiteral("HH:mm")));
        return;
    }
    char text[5] = {0, 0, ':', 0, 0};
    PutPadded(text, ATime.hour(), 2);
    PutPadded(text + 3, ATime.minute(), 2);
    AppendAscii(AOut, text, 5);
}

const std::string DateMember = "{" + JsonMemberKey(u"Date");
const std::string TimeMember = "," + JsonMemberKey(u"Time");
const std::string RecordMember = "," + JsonMemberKey(u"record") + "{";
const std::string DisplayMember = "}," + JsonMemberKey(u"display") + "{";
const std::string TimesMember = "}," + JsonMemberKey(u"times") + "{";
const std::string OffsetMember = "," + JsonMemberKey(u"offset");

template <std::size_t N> std::array<std::string, N> NameTexts(QString (*AName)(std::size_t)) {
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = JsonText(AName(i));
    return texts;
}

QString StarSignAt(std::size_t AIndex) {
    return StarSignName(static_cast<TStarSign>(AIndex));
}

QString LunarPhaseAt(std::size_t AIndex) {
    return LunarPhaseName(static_cast<TLunarPhase>(AIndex));
}

} // namespace

TJsonReport::TJsonReport(const QString& AZone, QTextStream& AOut)
    : FOut(AOut), FRecordKeys(MemberKeys(RecordFields(), &TRecordField::Name)),
      FDisplayKeys(MemberKeys(DisplayFields(), &TDisplayField::FieldName)), FTimeKeys(TimeKeys()),
      FRecordTexts(RecordFields().size(), TNumberText{0, false, 0, {}}),
      FStarSigns(NameTexts<12>(StarSignAt)), FLunarPhases(NameTexts<8>(LunarPhaseAt)),
      FZoneMember("," + JsonMemberKey(u"zone") + JsonText(AZone)) {}

void TJsonReport::WriteRecord(const TLumivoData& AData) {
    // Every value is a number here, signs and the phase as their index; a
    // missing event is null. A value as on the line before keeps its text.
    const auto fields = RecordFields();
    for (std::size_t i = 0; i < FRecordKeys.size(); ++i) {
        FLine.append(FRecordKeys[i]);
        const double value = fields[i].Get(AData);
        TNumberText& text = FRecordTexts[i];
        const auto bits = std::bit_cast<std::uint64_t>(value);
        if (!text.Known || text.Bits != bits) {
            text.Bits = bits;
            text.Known = true;
            text.Length = static_cast<int>(WriteShortestNumber(value, text.Text));
            if (text.Length == 0) {
                std::memcpy(text.Text, "null", 4);
                text.Length = 4;
            }
        }
        Append(FLine, text.Text, text.Length);
    }
}

void TJsonReport::WriteDisplay(const TLumivoData& AData) {
    const auto shown = DisplayFields();
    for (std::size_t i = 0; i < FDisplayKeys.size(); ++i) {
        const TDisplayField& field = shown[i];
        FLine.append(FDisplayKeys[i]);
        switch (field.Kind) {
        case TDisplayKind::dkNumber: {
            char text[FixedNumberTextMax];
            const int length = WriteDisplayNumberText(field, AData, text);
            if (length > 0)
                AppendAscii(FLine, text, length);
            else
                AppendJsonString(FLine, DisplayText(field, AData));
            break;
        }
        case TDisplayKind::dkTimeShort:
        case TDisplayKind::dkTimeLong: {
            TTimeText time{};
            DisplayTimeText(field, AData, time);
            AppendAscii(FLine, time.Text, time.Length);
            break;
        }
        case TDisplayKind::dkStarSign:
            FLine.append(FStarSigns[DisplayNameIndex(field, AData)]);
            break;
        case TDisplayKind::dkLunarPhase:
            FLine.append(FLunarPhases[DisplayNameIndex(field, AData)]);
            break;
        }
    }
}

void TJsonReport::WriteTimes(const TCliDay& ADay, const char* ADateText) {
    for (std::size_t i = 0; i < FTimeKeys.size(); ++i) {
        FLine.append(FTimeKeys[i]);
        char text[LocalIsoTextMax];
        const int length = WriteLocalIsoText(ADay.Date, ADay.Data.*ZonedEventFields()[i].Field,
                                             ADay.EventOffsetSeconds[i], text, ADateText);
        if (length > 0)
            AppendAscii(FLine, text, length);
        else
            FLine.append("null", 4);
    }
}

void TJsonReport::WriteDay(const TCliDay& ADay) {
    FLine.clear();
    FLine.append(DateMember);
    char dateText[10];
    const bool fourDigitYear = WriteDateText(ADay.Date, dateText);
    if (fourDigitYear)
        AppendAscii(FLine, dateText, 10);
    else
        AppendJsonString(FLine, ADay.Date.toString(QStringLiteral("yyyy-MM-dd")));
    FLine.append(TimeMember);
    AppendClock(FLine, ADay.Time);
    FLine.append(RecordMember);
    WriteRecord(ADay.Data);
    FLine.append(DisplayMember);
    WriteDisplay(ADay.Data);
    FLine.append(TimesMember);
    WriteTimes(ADay, fourDigitYear ? dateText : nullptr);
    FLine.push_back('}');
    FLine.append(FZoneMember);
    FLine.append(OffsetMember);
    char offset[ZoneOffsetTextMax];
    AppendAscii(FLine, offset, WriteZoneOffsetText(ADay.OffsetSeconds, offset));
    FLine.append("}\n", 2);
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
