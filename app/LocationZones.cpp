/*
 * Joins saved places and their named zones by place name, through a section of its own. Both
 * directions parse that section with ReadZoneLines: reading looks up each place's zone, and
 * writing rescues the lines of unreadable entries before it replaces the section.
 */
#include "app/LocationZones.h"

#include "app/SettingsFile.h"
#include "platform/MemIniFile.h"

#include <QSet>

namespace {

struct TZoneLine {
    QString Name;
    QString Zone;
};

// The lines of the section in file order; one without "|", a name or a zone is no line.
QList<TZoneLine> ReadZoneLines(const TMemIniFile& AIni) {
    QList<TZoneLine> lines;
    for (const QString& key : AIni.ReadSection(SettingsKeys::LocationZones)) {
        const QString value = AIni.ReadString(SettingsKeys::LocationZones, key, QString());
        // "Bonn|Europe/Berlin" has its bar at 4, giving "Bonn" and "Europe/Berlin". No bar gives
        // -1 and an empty name 0, so one test skips both.
        const qsizetype bar = value.lastIndexOf(LocationFieldSeparator);
        if (bar <= 0 || bar == value.size() - 1)
            continue;
        lines.append({value.left(bar), value.mid(bar + 1)});
    }
    return lines;
}

// The name an entry of "Locations" is listed under: its first field.
QString StoredName(const QString& ARaw) {
    return ARaw.section(LocationFieldSeparator, 0, 0);
}

} // namespace

void ReadLocationZones(const TMemIniFile& AIni, QList<TStoredLocation>& ALocations) {
    const QList<TZoneLine> lines = ReadZoneLines(AIni);
    for (TStoredLocation& place : ALocations) {
        // Places that share a name all get the zone of the first matching line.
        for (const TZoneLine& line : lines) {
            if (line.Name == place.Name) {
                place.Zone = line.Zone;
                break;
            }
        }
    }
}

void WriteLocationZones(TMemIniFile& AIni, const QList<TStoredLocation>& ALocations,
                        const QStringList& AUnreadable) {
    QSet<QString> unreadableNames;
    for (const QString& raw : AUnreadable)
        unreadableNames.insert(StoredName(raw));
    QStringList values;
    for (const TStoredLocation& place : ALocations) {
        if (!place.Zone.isEmpty())
            values.append(place.Name + LocationFieldSeparator + place.Zone);
    }
    // Has to run before EraseSection, as these lines come from the section itself.
    for (const TZoneLine& line : ReadZoneLines(AIni)) {
        if (unreadableNames.contains(line.Name))
            values.append(line.Name + LocationFieldSeparator + line.Zone);
    }
    // Erasing first drops surplus lines: going from three to two would otherwise leave the old
    // third one behind.
    AIni.EraseSection(SettingsKeys::LocationZones);
    for (qsizetype i = 0; i < values.size(); ++i)
        AIni.WriteString(SettingsKeys::LocationZones,
                         SettingsKeys::ValuePrefix + QString::number(i), values[i]);
}
