#pragma once
// The in-memory INI file: read whole when it is opened, changed in memory,
// written whole and atomically on UpdateFile.
//
// A missing file reads as an empty one. A file that is there but cannot be
// read (see IniFileIo.h) reads as an empty one too, and ReadState() says so:
// whoever writes such a file back would replace what it holds with nothing,
// so the caller decides whether it may be written at all.
//
// Text rules: "[name]" starts a section; "key=value" lines belong to it, key
// and value trimmed around the first "="; empty lines, lines starting with ";"
// and lines before the first section are dropped; any other line stays in its
// section unchanged. Section and key names ignore letter case. A repeated
// section header continues the first section of that name.
#include "platform/IniEncoding.h"
#include "platform/IniFileIo.h"
#include "platform/IniSections.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class TMemIniFile {
public:
    // Reads AFileName whole; a missing or unreadable file gives an empty one.
    explicit TMemIniFile(const QString& AFileName);

    const QString& FileName() const { return FFileName; }
    // Whether the file was there and read, and why not.
    TIniReadState ReadState() const { return FRead.State; }
    const QString& ReadFailure() const { return FRead.Reason; }
    // The bytes read when the file was opened (empty unless it was read).
    const QByteArray& ReadBytes() const { return FRead.Bytes; }
    // The encoding UpdateFile writes: that of the file read (see IniEncoding.h).
    TIniEncoding Encoding() const { return FEncoding; }

    // The trimmed value, or ADefault when the key is missing.
    QString ReadString(const QString& ASection, const QString& AIdent,
                       const QString& ADefault) const;
    // A decimal integer; any other text gives ADefault.
    int ReadInteger(const QString& ASection, const QString& AIdent, int ADefault) const;
    // A float in the general form of the current format settings (their
    // decimal separator); any other text gives ADefault.
    double ReadFloat(const QString& ASection, const QString& AIdent, double ADefault) const;
    // An integer, non-zero is true; any other text gives ADefault.
    bool ReadBool(const QString& ASection, const QString& AIdent, bool ADefault) const;

    // An existing key gets the new value in place; a new key goes to the end of
    // its section, a new section to the end of the file. Line breaks in a name
    // or value are stored as blanks, so a value can never start a new line.
    void WriteString(const QString& ASection, const QString& AIdent, const QString& AValue);
    void WriteInteger(const QString& ASection, const QString& AIdent, int AValue);
    // Up to 15 significant digits in the general form of the current format
    // settings, without digit groups.
    void WriteFloat(const QString& ASection, const QString& AIdent, double AValue);
    // "1" or "0".
    void WriteBool(const QString& ASection, const QString& AIdent, bool AValue);

    bool SectionExists(const QString& ASection) const;
    bool ValueExists(const QString& ASection, const QString& AIdent) const;
    // The names of all sections in file order.
    QStringList ReadSections() const;
    // The keys of ASection in file order (empty when it is missing).
    QStringList ReadSection(const QString& ASection) const;
    // Removes the section with all its lines; written again, it comes last.
    void EraseSection(const QString& ASection);
    // Removes every key of ASection for which AMatch is true; the other lines
    // stay in their order. A section left without any line is removed.
    void DeleteKeys(const QString& ASection, const std::function<bool(const QString&)>& AMatch);

    // The whole file as it would be written.
    QString GetText() const { return FSections.ToText(); }

    // Writes the file in its encoding through a temporary file in the same
    // folder that then replaces it. Raises EIniWriteError on any failure.
    void UpdateFile() const;

private:
    QString FFileName;
    TIniReadResult FRead;
    TIniEncoding FEncoding = TIniEncoding::ieUtf8;
    TIniSections FSections;
};
