#pragma once
// How the bytes of an INI file become text and back. A byte-order mark selects
// UTF-8, UTF-16 LE or UTF-16 BE, and the file is written back the same way.
// After a UTF-8 mark a malformed sequence reads as U+FFFD. Without a mark the
// bytes are UTF-8; when they are not valid UTF-8 the whole file is read as
// Windows-1252 (files of older systems) and written back as UTF-8 without a
// mark, which can hold any name.
#include <QByteArray>
#include <QString>
#include <cstdint>

enum class TIniEncoding : std::uint8_t { ieUtf8, ieUtf8Bom, ieUtf16LE, ieUtf16BE };

struct TIniDecoded {
    QString Text;
    TIniEncoding Encoding = TIniEncoding::ieUtf8;
};

TIniDecoded DecodeIniBytes(const QByteArray& ABytes);
// The bytes of AText in AEncoding, with its byte-order mark.
QByteArray EncodeIniText(const QString& AText, TIniEncoding AEncoding);
