#pragma once
// The parsed content of an INI file: sections in file order, each with its
// lines in order (key-value pairs and lines kept as they are). Sections and
// keys are found through hashes of their case-folded names, so files of any
// size load in linear time.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <vector>

// The line end written: the platform's own, so the file reads well in its editors.
#ifdef Q_OS_WIN
inline constexpr QStringView IniLineBreak = u"\r\n";
#else
inline constexpr QStringView IniLineBreak = u"\n";
#endif

// AText without leading and trailing blanks and control characters.
QStringView TrimIniBlanks(QStringView AText);

class TIniSections {
public:
    TIniSections();
    ~TIniSections();
    TIniSections(TIniSections&&) noexcept;
    TIniSections& operator=(TIniSections&&) noexcept;

    // Replaces the content by the parsed AText (lines end in CR, LF or CR LF).
    void Parse(QStringView AText);
    // Header, lines, one empty line per section; lines end in IniLineBreak.
    QString ToText() const;

    // nullptr when the key is missing.
    const QString* FindValue(const QString& ASection, const QString& AIdent) const;
    void SetValue(const QString& ASection, const QString& AIdent, const QString& AValue);

    bool HasSection(const QString& ASection) const;
    QStringList SectionNames() const;
    QStringList KeyNames(const QString& ASection) const;
    void Erase(const QString& ASection);
    // Removes the keys of ASection that AMatch accepts; a section left
    // without lines goes too.
    void DeleteKeys(const QString& ASection, const std::function<bool(const QString&)>& AMatch);

private:
    struct TSection;
    TSection* Find(const QString& ASection) const;
    TSection& FindOrAdd(const QString& ASection);

    std::vector<std::unique_ptr<TSection>> FSections;
    QHash<QString, TSection*> FIndex;
};
