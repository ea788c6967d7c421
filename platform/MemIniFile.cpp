#include "platform/MemIniFile.h"

#include "platform/FloatToText.h"
#include "platform/TextToFloat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <limits>

namespace {

QByteArray ReadWholeFile(const QString& AFileName) {
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool IsAsciiDigit(QChar AChar) {
    return AChar >= u'0' && AChar <= u'9';
}

// An optional sign and decimal digits, nothing else, within the int range.
bool TryDecimalToInt(QStringView AText, int& AValue) {
    qsizetype pos = 0;
    const bool negative = !AText.isEmpty() && AText.front() == u'-';
    if (!AText.isEmpty() && (AText.front() == u'-' || AText.front() == u'+'))
        pos = 1;
    if (pos == AText.size())
        return false;
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (; pos < AText.size(); ++pos) {
        if (!IsAsciiDigit(AText[pos]))
            return false;
        magnitude = magnitude * 10 + (AText[pos].unicode() - u'0');
        if (magnitude > limit)
            return false;
    }
    AValue = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

[[noreturn]] void ThrowWriteError(const QString& AFileName, QFileDevice::FileError AError) {
    throw EIniWriteError(AFileName, IniWriteReason(AError));
}

void MakeFolderOf(const QString& AFileName) {
    const QString folder = QFileInfo(AFileName).absolutePath();
    if (!QDir().mkpath(folder))
        ThrowWriteError(AFileName, QFileDevice::OpenError);
}

} // namespace

TMemIniFile::TMemIniFile(const QString& AFileName) : FFileName(AFileName) {
    TIniDecoded decoded = DecodeIniBytes(ReadWholeFile(AFileName));
    FEncoding = decoded.Encoding;
    FSections.Parse(decoded.Text);
}

QString TMemIniFile::ReadString(const QString& ASection, const QString& AIdent,
                                const QString& ADefault) const {
    const QString* value = FSections.FindValue(ASection, AIdent);
    return value ? TrimIniBlanks(*value).toString() : ADefault;
}

int TMemIniFile::ReadInteger(const QString& ASection, const QString& AIdent, int ADefault) const {
    int value = ADefault;
    return TryDecimalToInt(ReadString(ASection, AIdent, QString()), value) ? value : ADefault;
}

double TMemIniFile::ReadFloat(const QString& ASection, const QString& AIdent,
                              double ADefault) const {
    double value = ADefault;
    return TryStrToFloat(ReadString(ASection, AIdent, QString()), value) ? value : ADefault;
}

bool TMemIniFile::ReadBool(const QString& ASection, const QString& AIdent, bool ADefault) const {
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

void TMemIniFile::UpdateFile() const {
    MakeFolderOf(FFileName);
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly))
        ThrowWriteError(FFileName, file.error());
    const QByteArray bytes = EncodeIniText(GetText(), FEncoding);
    // A short write (disk full, size limit) shows only when the buffer is
    // flushed, and commit would still put the cut-off file in place.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    if (!written || file.error() != QFileDevice::NoError) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        ThrowWriteError(FFileName, error);
    }
    if (!file.commit())
        ThrowWriteError(FFileName, file.error());
}
