#pragma once
// Everything the settings file holds, as plain values: what the main window
// hands to the file at each write and takes from it at the start.
#include "format/LocationText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct TLvSettings {
    // The window's frame position (what QWidget::pos() gives); absent until
    // the file holds a readable value, then the system's choice stays.
    std::optional<int> Top;
    std::optional<int> Left;
    double Lat = 50;   // degrees, north positive
    double Lon = 10;   // degrees, east positive
    double Height = 0; // metres
    double DeltaT = 0; // seconds
    int TimeZone = 1;  // hours, -11..12
    bool DaylightSaving = false;
    // The named zone (an IANA id), or empty for the whole-hour zone above. In
    // named mode TimeZone and DaylightSaving hold the whole-hour entry
    // nearest to the zone's offset now, for versions that know no names.
    QString NamedZone;
    // The places in list order.
    QList<TStoredLocation> Locations;
    // Entries of "Locations" that do not read as a place: never listed, but
    // written back unchanged after the listed ones, so nothing is lost.
    QStringList UnreadableLocations;
    // The texts of the latitude and longitude history, oldest first.
    QStringList Latitudes;
    QStringList Longitudes;
};
