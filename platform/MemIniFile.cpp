/*
 * Holds a settings file as parsed sections between opening and saving. The constructor takes the
 * file from bytes to decoded text to FSections; reads and edits then work on FSections alone, and
 * UpdateFile turns them back into bytes in the remembered encoding. The typed readers and writers
 * go through ReadString and WriteString, so a number or flag is converted on every access and
 * stored as plain text. Edits reach the disk only when UpdateFile is called.
 */
#include "platform/MemIniFile.h"

#include "platform/FloatToText.h"
#include "platform/TextToFloat.h"

#include <limits>

namespace {

bool IsAsciiDigit(QChar AChar) {
    return AChar >= u'0' && AChar <= u'9';
}

// An optional sign and decimal digits, nothing else, within the int range.
bool TryDecimalToInt(QStringView AText, int& AValue) {
    qsizetype pos = 0;
    const bool negative = !AText.isEmpty() && AText.front() == u'-';
    if (!AText.isEmpty() && (AText.front() == u'-' || AText.front() == u'+'))
        pos = 1;
    // Refuses an empty text and a lone sign. ReadInteger relies on this, since a missing key
    // reaches it as an empty text.
    if (pos == AText.size())
        return false;
    // The negative side reaches one further: with a 32-bit int, "-2147483648" passes and
    // "2147483648" fails.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (; pos < AText.size(); ++pos) {
        if (!IsAsciiDigit(AText[pos]))
            return false;
        magnitude = magnitude * 10 + (AText[pos].unicode() - u'0');
        // Tested after each digit, so the magnitude stops growing just past the int range and a
        // long run of digits cannot overflow the long long.
        if (magnitude > limit)
            return false;
    }
    AValue = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

} // namespace

TMemIniFile::TMemIniFile(const QString& AFileName)
    : FFileName(AFileName), FRead(ReadIniFileBytes(AFileName)) {
    TIniDecoded decoded = DecodeIniBytes(FRead.Bytes);
    FEncoding = decoded.Encoding;
    FSections.Parse(decoded.Text);
}

QString TMemIniFile::ReadString(const QString& ASection, const QString& AIdent,
                                const QString& ADefault) const {
    const QString* value = FSections.FindValue(ASection, AIdent);
    // A key that is present with a blank value gives an empty text; ADefault is for a missing key.
    return value ? TrimIniBlanks(*value).toString() : ADefault;
}

int TMemIniFile::ReadInteger(const QString& ASection, const QString& AIdent, int ADefault) const {
    int value = ADefault;
    return TryDecimalToInt(ReadString(ASection, AIdent, QString()), value) ? value : ADefault;
}

double TMemIniFile::ReadFloat(const QString& ASection, const QString& AIdent,
                              double ADefault) const {
    double value = ADefault;
    // With a decimal point as separator, "1,5" is not a number and gives ADefault.
    return TryStrToFloat(ReadString(ASection, AIdent, QString()), value) ? value : ADefault;
}

bool TMemIniFile::ReadBool(const QString& ASection, const QString& AIdent, bool ADefault) const {
    // The default travels as 1 or 0 and comes back unchanged when parsing fails. So "-1" reads as
    // true, while "true" gives ADefault.
    return ReadInteger(ASection, AIdent, ADefault ? 1 : 0) != 0;
}

void TMemIniFile::WriteString(const QString& ASection, const QString& AIdent,
                              const QString& AValue) {
    FSections.SetValue(ASection, AIdent, AValue);
}

void TMemIniFile::WriteInteger(const QString& ASection, const QString& AIdent, int AValue) {
    WriteString(ASection, AIdent, QString::number(AValue));
}

void TMemIniFile::WriteFloat(const QString& ASection, const QString& AIdent, double AValue) {
    WriteString(ASection, AIdent, FloatToStr(AValue));
}

void TMemIniFile::WriteBool(const QString& ASection, const QString& AIdent, bool AValue) {
    WriteString(ASection, AIdent, AValue ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TMemIniFile::SectionExists(const QString& ASection) const {
    return FSections.HasSection(ASection);
}

bool TMemIniFile::ValueExists(const QString& ASection, const QString& AIdent) const {
    return FSections.FindValue(ASection, AIdent) != nullptr;
}

QStringList TMemIniFile::ReadSections() const {
    return FSections.SectionNames();
}

QStringList TMemIniFile::ReadSection(const QString& ASection) const {
    return FSections.KeyNames(ASection);
}

void TMemIniFile::EraseSection(const QString& ASection) {
    FSections.Erase(ASection);
}

void TMemIniFile::DeleteKeys(const QString& ASection,
                             const std::function<bool(const QString&)>& AMatch) {
    FSections.DeleteKeys(ASection, AMatch);
}

void TMemIniFile::UpdateFile() const {
    WriteIniFileBytes(FFileName, EncodeIniText(GetText(), FEncoding));
}
