/*
 * Turns INI text into sections of ordered lines, edits them in memory and writes them back as
 * text. Parse cuts the text into trimmed lines, drops empty ones and comments, and appends the
 * rest to the section opened last; ToText writes only what was kept, so comments and original
 * spacing do not survive a round trip. FSections owns the sections in file order, while FIndex
 * holds plain pointers to them under folded names, so the two must change together. Lookups and
 * edits fold names the same way, which makes them match in any letter case.
 */
#include "platform/IniSections.h"

#include "platform/TrimText.h"

namespace {

// One line of a section: a key with its value, or a line without "=" that is
// kept as it stands (then Key holds the whole line).
struct TIniLine {
    QString Key;
    // Empty for a line without "=", which gets no entry in Keys and so is never found by a lookup.
    QString Value;
    bool IsPair = true;
};

// The size test comes first because front and back need a non-empty view. "[]" passes and opens a
// section with an empty name.
bool IsSectionHeader(QStringView ALine) {
    return ALine.size() >= 2 && ALine.front() == u'[' && ALine.back() == u']';
}

// Only ";" starts a comment; a line beginning with "#" is kept as content.
bool IsDropped(QStringView ALine) {
    return ALine.isEmpty() || ALine.front() == u';';
}

bool IsLineBreak(QChar AChar) {
    return AChar == u'\r' || AChar == u'\n';
}

bool HasLineBreak(const QString& AText) {
    return AText.contains(u'\r') || AText.contains(u'\n');
}

// The next line of AText from APos on; APos moves past its line end (CR, LF
// or CR LF).
QStringView NextLine(QStringView AText, qsizetype& APos) {
    const qsizetype start = APos;
    while (APos < AText.size() && !IsLineBreak(AText[APos]))
        ++APos;
    const QStringView line = AText.sliced(start, APos - start);
    if (APos < AText.size()) {
        // CR LF counts as one line end: in "a\r\nb" the scan stops at 1 and APos ends at 3, so no
        // empty line appears in between.
        const bool carriageReturn = AText[APos] == u'\r';
        ++APos;
        if (carriageReturn && APos < AText.size() && AText[APos] == u'\n')
            ++APos;
    }
    return line;
}

// A name or value as one line: a line break in it would split the file's
// structure (a value could start a section of its own), so it becomes a blank.
QString SingleLine(const QString& AText) {
    if (!HasLineBreak(AText))
        return AText;
    QString line = AText;
    // Each character is replaced on its own, so CR LF becomes two blanks.
    for (QChar& c : line)
        if (IsLineBreak(c))
            c = u' ';
    return line;
}

// The lookup form of a name: letter case folded (non-ASCII letters too).
QString FoldName(const QString& AName) {
    // Names are stored through SingleLine, so a name given with a line break must take that form
    // before folding to find its entry.
    return (HasLineBreak(AName) ? SingleLine(AName) : AName).toCaseFolded();
}

TIniLine ParseLine(QStringView ALine) {
    // The first "=" splits the line: "a = b=c" gives the key "a" and the value "b=c".
    const qsizetype equals = ALine.indexOf(u'=');
    if (equals < 0)
        return {ALine.toString(), QString(), false};
    return {TrimIniBlanks(ALine.first(equals)).toString(),
            TrimIniBlanks(ALine.sliced(equals + 1)).toString(), true};
}

} // namespace

QStringView TrimIniBlanks(QStringView AText) {
    return TrimText(AText);
}

struct TIniSections::TSection {
    QString Name;
    std::vector<TIniLine> Lines;
    // Case-folded key -> position of its first line in Lines.
    QHash<QString, qsizetype> Keys;

    // A repeated key keeps its line but gets no index entry: after "a=1" and "A=2", Keys maps "a"
    // to 0 and ToText still writes both. The stored positions hold only while lines are added at
    // the end.
    void Append(TIniLine ALine) {
        if (ALine.IsPair) {
            const QString key = FoldName(ALine.Key);
            if (!Keys.contains(key))
                Keys.insert(key, static_cast<qsizetype>(Lines.size()));
        }
        Lines.push_back(std::move(ALine));
    }

    // The first line of AKey wins, as lookups find it first.
    const TIniLine* FindLine(const QString& AKey) const {
        const auto found = Keys.constFind(FoldName(AKey));
        return found == Keys.cend() ? nullptr : &Lines[static_cast<std::size_t>(*found)];
    }
};

// These are defined here, where TSection is complete, because destroying a unique_ptr needs the
// full type.
TIniSections::TIniSections() = default;
TIniSections::~TIniSections() = default;
// The pointers in FIndex survive a move, since the sections stay at their heap addresses and only
// their owner changes.
TIniSections::TIniSections(TIniSections&&) noexcept = default;
TIniSections& TIniSections::operator=(TIniSections&&) noexcept = default;

void TIniSections::Parse(QStringView AText) {
    FSections.clear();
    FIndex.clear();
    // Null until the first header; lines before it belong to no section and are skipped.
    TSection* current = nullptr;
    qsizetype pos = 0;
    while (pos < AText.size()) {
        const QStringView line = TrimIniBlanks(NextLine(AText, pos));
        if (IsDropped(line))
            continue;
        // A header that occurs again reopens the earlier section, so its lines join those already
        // there and the first spelling of the name stays.
        if (IsSectionHeader(line))
            current = &FindOrAdd(TrimIniBlanks(line.sliced(1, line.size() - 2)).toString());
        else if (current)
            current->Append(ParseLine(line));
    }
}

QString TIniSections::ToText() const {
    QString text;
    for (const auto& section : FSections) {
        text.append(u'[').append(section->Name).append(u']').append(IniLineBreak);
        for (const TIniLine& line : section->Lines) {
            text.append(line.Key);
            if (line.IsPair)
                text.append(u'=').append(line.Value);
            text.append(IniLineBreak);
        }
        text.append(IniLineBreak);
    }
    return text;
}

// The pointer leads into the section's line storage, so use it before the section gains or loses
// lines or is erased.
const QString* TIniSections::FindValue(const QString& ASection, const QString& AIdent) const {
    const TSection* section = Find(ASection);
    const TIniLine* line = section ? section->FindLine(AIdent) : nullptr;
    return line ? &line->Value : nullptr;
}

// Of a repeated key only the first line changes, the one FindValue reads. A missing section or key
// is added at the end.
void TIniSections::SetValue(const QString& ASection, const QString& AIdent, const QString& AValue) {
    TSection& section = FindOrAdd(ASection);
    const auto found = section.Keys.constFind(FoldName(AIdent));
    if (found == section.Keys.cend())
        section.Append({SingleLine(AIdent), SingleLine(AValue), true});
    else
        section.Lines[static_cast<std::size_t>(*found)].Value = SingleLine(AValue);
}

bool TIniSections::HasSection(const QString& ASection) const {
    return Find(ASection) != nullptr;
}

QStringList TIniSections::SectionNames() const {
    QStringList names;
    names.reserve(static_cast<qsizetype>(FSections.size()));
    for (const auto& section : FSections)
        names.append(section->Name);
    return names;
}

// A key that occurs twice is listed twice, each time as spelled in its line.
QStringList TIniSections::KeyNames(const QString& ASection) const {
    QStringList keys;
    if (const TSection* section = Find(ASection))
        for (const TIniLine& line : section->Lines)
            if (line.IsPair)
                keys.append(line.Key);
    return keys;
}

void TIniSections::Erase(const QString& ASection) {
    const auto found = FIndex.find(FoldName(ASection));
    if (found == FIndex.end())
        return;
    // Copied out first, because erasing the index entry invalidates the iterator. The section
    // itself is freed by erase_if.
    const TSection* section = *found;
    FIndex.erase(found);
    std::erase_if(FSections, [section](const auto& AEntry) { return AEntry.get() == section; });
}

void TIniSections::DeleteKeys(const QString& ASection,
                              const std::function<bool(const QString&)>& AMatch) {
    TSection* section = Find(ASection);
    if (!section)
        return;
    // Removing lines shifts the positions held in Keys, so the lines are moved out and the kept
    // ones appended again, which rebuilds the index.
    std::vector<TIniLine> lines = std::move(section->Lines);
    section->Lines.clear();
    section->Keys.clear();
    for (TIniLine& line : lines)
        if (!line.IsPair || !AMatch(line.Key))
            section->Append(std::move(line));
    // Lines without "=" pass the filter and keep the section alive. A section that had no lines
    // before goes too, even if AMatch accepted nothing.
    if (section->Lines.empty())
        Erase(ASection);
}

TIniSections::TSection* TIniSections::Find(const QString& ASection) const {
    return FIndex.value(FoldName(ASection), nullptr);
}

TIniSections::TSection& TIniSections::FindOrAdd(const QString& ASection) {
    // An unknown name gets a null entry here, which marks the section as new. The reference stays
    // valid because the hash is not touched again before slot is set.
    TSection*& slot = FIndex[FoldName(ASection)];
    if (!slot) {
        FSections.push_back(std::make_unique<TSection>());
        FSections.back()->Name = SingleLine(ASection);
        slot = FSections.back().get();
    }
    return *slot;
}
