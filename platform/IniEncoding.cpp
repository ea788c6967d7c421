#include "platform/IniEncoding.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <array>
#include <cstddef>

namespace {

constexpr std::array<unsigned char, 3> Utf8Bom{0xEF, 0xBB, 0xBF};
constexpr std::array<unsigned char, 2> Utf16LEBom{0xFF, 0xFE};
constexpr std::array<unsigned char, 2> Utf16BEBom{0xFE, 0xFF};

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unassigned
// bytes there keep their Latin-1 code points, so every byte reads as something.
constexpr std::array<char16_t, 32> Cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

template <std::size_t N>
bool StartsWith(const QByteArray& ABytes, const std::array<unsigned char, N>& AMark) {
    if (static_cast<std::size_t>(ABytes.size()) < N)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<unsigned char>(ABytes[static_cast<qsizetype>(i)]) != AMark[i])
            return false;
    return true;
}

unsigned char ByteAt(const QByteArray& ABytes, qsizetype AIndex) {
    return static_cast<unsigned char>(ABytes[AIndex]);
}

bool IsContinuation(unsigned char AByte) {
    return (AByte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at AIndex, 0 when it is not
// one (overlong forms, surrogates and code points beyond U+10FFFF included).
qsizetype Utf8SequenceLength(const QByteArray& ABytes, qsizetype AIndex) {
    const unsigned char lead = ByteAt(ABytes, AIndex);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (AIndex + length > ABytes.size())
        return 0;
    const unsigned char second = ByteAt(ABytes, AIndex + 1);
    if (second < low || second > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (!IsContinuation(ByteAt(ABytes, AIndex + i)))
            return 0;
    return length;
}

bool IsValidUtf8(const QByteArray& ABytes) {
    for (qsizetype i = 0; i < ABytes.size();) {
        const qsizetype length = Utf8SequenceLength(ABytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// A mark after the one already taken off is text, not a mark. Malformed
// sequences (possible only after a mark) become U+FFFD.
QString DecodeUtf8(const QByteArray& ABytes, qsizetype AFrom) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(ABytes).sliced(AFrom));
}

QString DecodeCp1252(const QByteArray& ABytes) {
    QString text(ABytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < ABytes.size(); ++i) {
        const unsigned char byte = ByteAt(ABytes, i);
        out[i] = (byte >= 0x80 && byte <= 0x9F) ? QChar(Cp1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// Code units are taken as they are, unpaired surrogates included, so a file
// written back in UTF-16 keeps every unit. An odd last byte is dropped.
QString DecodeUtf16(const QByteArray& ABytes, bool ABigEndian) {
    const qsizetype units = (ABytes.size() - 2) / 2;
    QString text(units, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned first = ByteAt(ABytes, 2 + 2 * i);
        const unsigned second = ByteAt(ABytes, 3 + 2 * i);
        out[i] = QChar(
            static_cast<char16_t>(ABigEndian ? (first << 8) | second : (second << 8) | first));
    }
    return text;
}

QByteArray EncodeUtf16(const QString& AText, bool ABigEndian) {
    QByteArray bytes(2 + 2 * AText.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const auto& mark = ABigEndian ? Utf16BEBom : Utf16LEBom;
    out[0] = static_cast<char>(mark[0]);
    out[1] = static_cast<char>(mark[1]);
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const char16_t unit = AText[i].unicode();
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out[2 + 2 * i] = ABigEndian ? high : low;
        out[3 + 2 * i] = ABigEndian ? low : high;
    }
    return bytes;
}

QByteArray MarkBytes(const std::array<unsigned char, 3>& AMark) {
    return QByteArray(reinterpret_cast<const char*>(AMark.data()), AMark.size());
}

} // namespace

TIniDecoded DecodeIniBytes(const QByteArray& ABytes) {
    // With a mark the file says it is UTF-8: a stray malformed byte must not
    // turn every correct letter of it into a Windows-1252 pair.
    if (StartsWith(ABytes, Utf8Bom))
        return {DecodeUtf8(ABytes, static_cast<qsizetype>(Utf8Bom.size())),
                TIniEncoding::ieUtf8Bom};
    if (StartsWith(ABytes, Utf16LEBom))
        return {DecodeUtf16(ABytes, false), TIniEncoding::ieUtf16LE};
    if (StartsWith(ABytes, Utf16BEBom))
        return {DecodeUtf16(ABytes, true), TIniEncoding::ieUtf16BE};
    if (IsValidUtf8(ABytes))
        return {DecodeUtf8(ABytes, 0), TIniEncoding::ieUtf8};
    return {DecodeCp1252(ABytes), TIniEncoding::ieUtf8};
}

QByteArray EncodeIniText(const QString& AText, TIniEncoding AEncoding) {
    switch (AEncoding) {
    case TIniEncoding::ieUtf16LE:
        return EncodeUtf16(AText, false);
    case TIniEncoding::ieUtf16BE:
        return EncodeUtf16(AText, true);
    case TIniEncoding::ieUtf8Bom:
        return MarkBytes(Utf8Bom) + AText.toUtf8();
    case TIniEncoding::ieUtf8:
        break;
    }
    return AText.toUtf8();
}
