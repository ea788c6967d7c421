/*
 * Reads saved places out of the INI sections, writes them back, and replays one window's changes
 * onto a list read from the file. Reading gathers the numbered keys, sorts them, and joins each
 * per-place section to the places through a case-folded name. Writing deletes the numbered keys
 * and lays down a new run from 0, so a number does not identify a place from one write to the
 * next. The merge works on lists in memory, so its caller has to read before it and write after
 * it.
 */
#include "app/PlaceRecords.h"

#include "app/SettingsFile.h"
#include "format/LocationText.h"
#include "platform/MemIniFile.h"

#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <vector>

namespace {

using namespace SettingsKeys;

const QRegularExpression& ValueKeyPattern() {
    static const QRegularExpression pattern(QStringLiteral("^value([0-9]+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

bool IsValueKey(const QString& AKey) {
    return ValueKeyPattern().match(AKey).hasMatch();
}

struct TIndexedKey {
    quint64 Index;
    QString Key;
};

// The "Value<n>" keys of ASection by n; keys of equal n keep their file order.
std::vector<TIndexedKey> IndexedValueKeys(const TMemIniFile& AIni, const QString& ASection) {
    std::vector<TIndexedKey> keys;
    for (const QString& key : AIni.ReadSection(ASection)) {
        const QRegularExpressionMatch match = ValueKeyPattern().match(key);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const quint64 index = match.captured(1).toULongLong(&ok);
        // A number too large for 64 bits fails to convert and sorts last as ULLONG_MAX, so its
        // value is still read. Sorting by number puts Value2 before Value10, which sorting by text
        // would not.
        keys.push_back({ok ? index : ULLONG_MAX, key});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TIndexedKey& A, const TIndexedKey& B) { return A.Index < B.Index; });
    return keys;
}

bool SameName(const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

bool ReadsAsPlace(const TPlaceRecord& ARecord) {
    TStoredLocation place;
    return TryReadLocation(ARecord.Text, place);
}

// The values of one per-place section by the case-folded name of their place.
QHash<QString, QString> ReadPlaceSection(const TMemIniFile& AIni, const QString& ASection) {
    QHash<QString, QString> values;
    for (const TIndexedKey& key : IndexedValueKeys(AIni, ASection)) {
        const QString line = AIni.ReadString(ASection, key.Key, QString());
        const qsizetype bar = line.indexOf(LocationFieldSeparator);
        // Skips a line with no separator or with an empty name. "Berlin|Europe/Berlin" gives the
        // key "berlin" and the value "Europe/Berlin"; when two lines name one place, the first by
        // index wins.
        if (bar <= 0)
            continue;
        const QString name = line.left(bar).toCaseFolded();
        if (!values.contains(name))
            values.insert(name, line.mid(bar + 1));
    }
    return values;
}

void WriteValues(TMemIniFile& AIni, const QString& ASection, const QStringList& AValues) {
    // The old keys must go first: writing three values over five would otherwise leave Value3 and
    // Value4 behind as live entries.
    AIni.DeleteKeys(ASection, IsValueKey);
    for (qsizetype i = 0; i < AValues.size(); ++i)
        AIni.WriteString(ASection, ValuePrefix + QString::number(i), AValues[i]);
}

} // namespace

QString TPlaceRecord::Name() const {
    return Text.section(LocationFieldSeparator, 0, 0);
}

QList<TPlaceRecord> ReadPlaceRecords(const TMemIniFile& AIni, const QStringList& ASections) {
    QList<TPlaceRecord> records;
    for (const TIndexedKey& key : IndexedValueKeys(AIni, Locations)) {
        QString value = AIni.ReadString(Locations, key.Key, QString());
        if (!value.isEmpty())
            records.append({std::move(value), {}});
    }
    for (const QString& section : ASections) {
        const QHash<QString, QString> values = ReadPlaceSection(AIni, section);
        for (TPlaceRecord& record : records) {
            // The name is the sole link, so places whose names differ just in letter case receive
            // the same value.
            const auto found = values.constFind(record.Name().toCaseFolded());
            if (found != values.cend())
                record.Extras.insert(section, *found);
        }
    }
    return records;
}

void WritePlaceRecords(TMemIniFile& AIni, const QList<TPlaceRecord>& ARecords,
                       const QStringList& ASections) {
    QStringList texts;
    for (const TPlaceRecord& record : ARecords)
        texts.append(record.Text);
    WriteValues(AIni, Locations, texts);
    for (const QString& section : ASections) {
        QStringList lines;
        for (const TPlaceRecord& record : ARecords) {
            // A place without a value takes up no number here, so Value0 of this section may
            // belong to the third place in Locations.
            const QString value = record.Extras.value(section);
            if (!value.isEmpty())
                lines.append(record.Name() + LocationFieldSeparator + value);
        }
        WriteValues(AIni, section, lines);
    }
}

QList<TPlaceRecord> MergePlaceChanges(QList<TPlaceRecord> AOnDisk,
                                      const QList<TPlaceChange>& AChanges) {
    for (const TPlaceChange& change : AChanges) {
        const QString name = change.Record.Name();
        if (change.Kind == TPlaceChangeKind::pcSaved) {
            AOnDisk.removeIf([&](const TPlaceRecord& AStored) {
                return SameName(AStored.Name(), name) && ReadsAsPlace(AStored);
            });
            AOnDisk.append(change.Record);
        } else {
            // Equality covers the text and the extras, so a place whose zone alone has changed in
            // the file since then is kept.
            AOnDisk.removeIf([&](const TPlaceRecord& AStored) { return AStored == change.Record; });
        }
    }
    return AOnDisk;
}
