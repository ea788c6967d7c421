#include "cli/JsonReport.h"

#include "cli/JsonWriter.h"
#include "cli/ShortestNumber.h"
#include "format/DisplayTable.h"
#include "format/RecordFields.h"
#include "places/ZoneOffsetText.h"
#include "platform/FormatSettings.h"

#include <QIODevice>
#include <bit>
#include <cstring>
#include <utility>

namespace {

// The members of an object: the name with a comma before all but the first.
template <class TField>
std::vector<std::string> MemberKeys(std::span<const TField> AFields, const char* TField::*AName) {
    std::vector<std::string> keys;
    for (const TField& field : AFields) {
        std::string key(keys.empty() ? "" : ",");
        key += JsonMemberKey(QString::fromLatin1(field.*AName));
        keys.push_back(std::move(key));
    }
    return keys;
}

std::vector<std::string> TimeKeys() {
    return MemberKeys<TZonedEventField>(ZonedEventFields(), &TZonedEventField::Name);
}

std::string JsonText(const QString& AText) {
    std::string json;
    AppendJsonString(json, AText);
    return json;
}

char* Put(char* AAt, const char* AText, std::size_t ALength) {
    std::memcpy(AAt, AText, ALength);
    return AAt + ALength;
}

char* Put(char* AAt, const std::string& AText) {
    return Put(AAt, AText.data(), AText.size());
}

// A text of ASCII characters that need no escapes, as a JSON string.
char* PutAscii(char* AAt, const char* AText, int ALength) {
    *AAt++ = '"';
    AAt = Put(AAt, AText, static_cast<std::size_t>(ALength));
    *AAt++ = '"';
    return AAt;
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

// "HH:mm" as a JSON string.
std::string ClockText(QTime ATime) {
    if (!ATime.isValid())
        return JsonText(ATime.toString(QStringLiteral("HH:mm")));
    char text[7] = {'"', 0, 0, ':', 0, 0, '"'};
    PutPadded(text + 1, ATime.hour(), 2);
    PutPadded(text + 4, ATime.minute(), 2);
    return std::string(text, sizeof text);
}

const std::string DateMember = "{" + JsonMemberKey(u"Date");
const std::string TimeMember = "," + JsonMemberKey(u"Time");
const std::string RecordMember = "," + JsonMemberKey(u"record") + "{";
const std::string DisplayMember = "}," + JsonMemberKey(u"display") + "{";
const std::string TimesMember = "}," + JsonMemberKey(u"times") + "{";
// The longest number text the direct way writes, for the line's room.
constexpr std::size_t LongestNumber = 32;

template <class TText> std::size_t TotalSize(const std::vector<TText>& ATexts) {
    std::size_t size = 0;
    for (const TText& text : ATexts)
        size += text.Length;
    return size;
}

template <class TText> std::size_t LongestOf(const std::vector<TText>& ATexts) {
    std::size_t longest = 0;
    for (const TText& text : ATexts)
        longest = std::max(longest, text.Length);
    return longest;
}

std::vector<std::string> NameTexts(std::size_t ACount, QString (*AName)(std::size_t)) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < ACount; ++i)
        texts.push_back(JsonText(AName(i)));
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
    : FOut(AOut), FRecordKeys(Pieces(MemberKeys(RecordFields(), &TRecordField::Name))),
      FDisplayKeys(Pieces(MemberKeys(DisplayFields(), &TDisplayField::FieldName))),
      FTimeKeys(Pieces(TimeKeys())),
      FRecordTexts(RecordFields().size(), TNumberText{0, false, 0, {}}),
      FStarSigns(Pieces(NameTexts(12, StarSignAt))),
      FLunarPhases(Pieces(NameTexts(8, LunarPhaseAt))),
      FZoneMember("}," + JsonMemberKey(u"zone") + JsonText(AZone) + "," + JsonMemberKey(u"offset")),
      FOffsetText(MakeOffsetText(0)) {
    const std::size_t names = std::max(LongestOf(FStarSigns), LongestOf(FLunarPhases));
    FBound = DateMember.size() + 12 + TimeMember.size() + 7 + RecordMember.size() +
             TotalSize(FRecordKeys) + FRecordKeys.size() * LongestNumber + DisplayMember.size() +
             TotalSize(FDisplayKeys) +
             FDisplayKeys.size() * (std::max<std::size_t>(FixedNumberTextMax, names) + 2) +
             TimesMember.size() + TotalSize(FTimeKeys) + FTimeKeys.size() * (LocalIsoTextMax + 2) +
             FZoneMember.size() + ZoneOffsetTextMax + 4 + TPiece::Room;
    FLine.resize(FlushSize + FBound);
    const auto shown = DisplayFields();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].Kind == TDisplayKind::dkTimeShort || shown[i].Kind == TDisplayKind::dkTimeLong)
            FTimeFields.push_back(i);
    FTimeTexts.resize(shown.size());
    const QChar decimalSeparator = FormatSettings().DecimalSeparator;
    for (const TDisplayField& field : shown)
        FNumberForms.push_back(MakeDisplayNumberForm(field, decimalSeparator));
}

TJsonReport::~TJsonReport() {
    WriteLines();
}

TJsonReport::TPiece TJsonReport::Piece(const std::string& AText) {
    TPiece piece{{}, AText.size(), {}};
    if (AText.size() <= TPiece::Room)
        std::memcpy(piece.Text, AText.data(), AText.size());
    else
        piece.Long = AText;
    return piece;
}

std::vector<TJsonReport::TPiece> TJsonReport::Pieces(const std::vector<std::string>& ATexts) {
    std::vector<TPiece> pieces;
    for (const std::string& text : ATexts)
        pieces.push_back(Piece(text));
    return pieces;
}

char* TJsonReport::PutLong(char* AAt, const TPiece& APiece) {
    return Put(AAt, APiece.Long);
}

char* TJsonReport::AppendText(char* AAt, const std::string& AText) {
    // Room for the text on top of what the direct way may still write.
    const auto at = static_cast<std::size_t>(AAt - FLine.data());
    if (at + AText.size() + FBound > FLine.size())
        FLine.resize(at + AText.size() + FBound);
    return Put(FLine.data() + at, AText);
}

void TJsonReport::MakeNumberText(double AValue, TNumberText& AText) {
    AText.Bits = std::bit_cast<std::uint64_t>(AValue);
    AText.Known = true;
    AText.Length = static_cast<int>(WriteShortestNumber(AValue, AText.Text));
    if (AText.Length == 0) {
        std::memcpy(AText.Text, "null", 4);
        AText.Length = 4;
    }
}

char* TJsonReport::WriteRecord(char* AAt, const TLumivoData& AData) {
    // Every value is a number here, signs and the phase as their index; a
    // missing event is null. A value as on the line before keeps its text.
    // The tables are read through locals: to the compiler a byte of the line
    // could be any member.
    const TPiece* const keys = FRecordKeys.data();
    TNumberText* const texts = FRecordTexts.data();
    ForEachRecordField([&](auto AIndex) {
        constexpr std::size_t i = AIndex;
        constexpr auto value = RecordFields()[i].Get;
        AAt = PutPiece(AAt, keys[i]);
        AAt = PutNumberText(AAt, value(AData), texts[i]);
    });
    return AAt;
}

char* TJsonReport::WriteDisplay(char* AAt, const TLumivoData& AData) {
    const auto shown = DisplayFields();
    // The clock texts first, each on its own: their splits do not wait for
    // one another.
    for (const std::size_t i : FTimeFields)
        DisplayTimeText(shown[i], AData, FTimeTexts[i]);
    const std::size_t count = FDisplayKeys.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TDisplayField& field = shown[i];
        AAt = PutPiece(AAt, FDisplayKeys[i]);
        switch (field.Kind) {
        case TDisplayKind::dkNumber: {
            // Written in place between its quotes.
            const int length = WriteDisplayNumberText(FNumberForms[i], AData, AAt + 1);
            if (length > 0) {
                AAt[0] = '"';
                AAt[length + 1] = '"';
                AAt += length + 2;
            } else {
                AAt = AppendText(AAt, JsonText(DisplayText(field, AData)));
            }
            break;
        }
        case TDisplayKind::dkTimeShort:
        case TDisplayKind::dkTimeLong: {
            const TTimeText& time = FTimeTexts[i];
            AAt[0] = '"';
            std::memcpy(AAt + 1, time.Text, 8);
            AAt[time.Length + 1] = '"';
            AAt += time.Length + 2;
            break;
        }
        case TDisplayKind::dkStarSign:
            AAt = PutPiece(AAt, FStarSigns[DisplayNameIndex(field, AData)]);
            break;
        case TDisplayKind::dkLunarPhase:
            AAt = PutPiece(AAt, FLunarPhases[DisplayNameIndex(field, AData)]);
            break;
        }
    }
    return AAt;
}

char* TJsonReport::WriteTimes(char* AAt, const TCliDay& ADay, const char* ADateText) {
    const std::size_t count = FTimeKeys.size();
    for (std::size_t i = 0; i < count; ++i) {
        AAt = PutPiece(AAt, FTimeKeys[i]);
        const TOffsetText& offset = OffsetText(ADay.EventOffsetSeconds[i]);
        const int length = WriteLocalIsoText(ADay.Date, ADay.Data.*ZonedEventFields()[i].Field,
                                             offset, AAt + 1, ADateText);
        if (length > 0) {
            AAt[0] = '"';
            AAt[length + 1] = '"';
            AAt += length + 2;
        } else {
            AAt = Put(AAt, "null", 4);
        }
    }
    return AAt;
}

void TJsonReport::WriteDay(const TCliDay& ADay) {
    char* at = Put(FLine.data() + FHeld, DateMember);
    char dateText[10];
    const bool fourDigitYear = WriteDateText(ADay.Date, dateText);
    at = fourDigitYear ? PutAscii(at, dateText, 10)
                       : AppendText(at, JsonText(ADay.Date.toString(QStringLiteral("yyyy-MM-dd"))));
    at = Put(at, TimeMember);
    // The same wall-clock time on most dates: its text is kept.
    if (!FClockKnown || ADay.Time != FClock) {
        FClock = ADay.Time;
        FClockKnown = true;
        FClockText = Piece(ClockText(ADay.Time));
    }
    // "HH:mm" has the room the line keeps for it; any other text grows the line.
    at = FClockText.Length <= 7 ? PutPiece(at, FClockText) : AppendText(at, ClockText(ADay.Time));
    at = Put(at, RecordMember);
    at = WriteRecord(at, ADay.Data);
    at = Put(at, DisplayMember);
    at = WriteDisplay(at, ADay.Data);
    at = Put(at, TimesMember);
    at = WriteTimes(at, ADay, fourDigitYear ? dateText : nullptr);
    at = Put(at, FZoneMember);
    const TOffsetText& offset = OffsetText(ADay.OffsetSeconds);
    at = PutAscii(at, offset.Text, offset.Length);
    at = Put(at, "}\n", 2);
    FHeld = static_cast<std::size_t>(at - FLine.data());
    if (FHeld >= FlushSize)
        WriteLines();
    // The next line has its room behind the lines held (a long text may have
    // made the buffer longer, never shorter).
    if (FHeld + FBound > FLine.size())
        FLine.resize(FHeld + FBound);
}

void TJsonReport::End() {
    WriteLines();
}

void TJsonReport::WriteLines() {
    if (FHeld == 0)
        return;
    const auto length = static_cast<qsizetype>(FHeld);
    FHeld = 0;
    // The lines are UTF-8 already: a stream that writes UTF-8 to a device
    // gets the bytes directly, after what it still holds.
    QIODevice* const device = FOut.device();
    if (device == nullptr || FOut.encoding() != QStringConverter::Utf8 ||
        FOut.generateByteOrderMark()) {
        FOut << QString::fromUtf8(FLine.data(), length);
        return;
    }
    FOut.flush();
    if (FOut.status() == QTextStream::Ok && device->write(FLine.data(), length) != length)
        FOut.setStatus(QTextStream::WriteFailed);
}
