#pragma once
// The named zones of the saved places. The four-field place text of
// "Locations" stays exactly as every installation reads and writes it; the
// zones stand in a section of their own, one line "Value<n>=name|zone" per
// place that has one. A name may hold "=" or start with ";", so it cannot be
// the key; it holds no "|", so the last "|" ends it.
#include "format/LocationText.h"

#include <QList>
#include <QString>
#include <QStringList>

class TMemIniFile;

namespace SettingsKeys {
inline const QString LocationZones = QStringLiteral("LocationZones");
} // namespace SettingsKeys

// Gives each place of ALocations the zone its name has in the section (the
// first line for a name counts); a place without a line keeps its zone. The
// zone text is taken as stored, known to Qt or not.
void ReadLocationZones(const TMemIniFile& AIni, QList<TStoredLocation>& ALocations);

// Writes the section anew: a line for every place of ALocations with a zone,
// in list order, then the lines the section holds now for the names of
// AUnreadable (entries of "Locations" that are written back unchanged), so
// their zones are not lost either. No place with a zone: no section.
void WriteLocationZones(TMemIniFile& AIni, const QList<TStoredLocation>& ALocations,
                        const QStringList& AUnreadable);
