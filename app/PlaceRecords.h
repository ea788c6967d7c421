#pragma once
// Saved places as the settings file keeps them, and how one window's changes
// are laid onto what the file holds at the moment of writing.
//
// A place is its value in «Locations» (name, latitude, longitude and height
// joined by "|") together with the values the per-place sections hold for
// it: each such section has lines "Value<n>=name|value", one for every place
// with a value there, bound to the place by its name (a name may contain "="
// or start with ";", so it cannot be a key).
//
// Several windows of the program may share one file. Each records what it
// changed since it last read the file (saves, overwrites, removals) and lays
// only that onto the file as it is when it writes, so the saves and the
// removals of every other window survive.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

class TMemIniFile;

struct TPlaceRecord {
    // The value of «Locations» as it stands, also when it does not read as a place.
    QString Text;
    // Per-place section -> this place's value there; no entry for none.
    QMap<QString, QString> Extras;

    // The first field: what places are told apart by, letter case ignored.
    QString Name() const;
    bool operator==(const TPlaceRecord&) const = default;
};

enum class TPlaceChangeKind : std::uint8_t { pcSaved, pcRemoved };

struct TPlaceChange {
    TPlaceChangeKind Kind;
    // The place as saved, or as it was when it was removed.
    TPlaceRecord Record;
};

// Every non-empty value of «Locations» in index order, those that do not read
// as a place included, each with its values of ASections.
QList<TPlaceRecord> ReadPlaceRecords(const TMemIniFile& AIni, const QStringList& ASections);

// Writes ARecords as "Value0" … of «Locations», and each section of
// ASections anew from the records' values.
// The sections' other keys and lines stay; an empty section goes.
void WritePlaceRecords(TMemIniFile& AIni, const QList<TPlaceRecord>& ARecords,
                       const QStringList& ASections);

// AOnDisk with AChanges laid on in their order. A saved place replaces every
// place of its name (letter case ignored) that reads as one and goes to the
// end; entries that do not read stay. A removed place goes only where the
// file still holds it exactly as it was removed: a place another window has
// saved since under that name is that window's, and stays.
QList<TPlaceRecord> MergePlaceChanges(QList<TPlaceRecord> AOnDisk,
                                      const QList<TPlaceChange>& AChanges);
