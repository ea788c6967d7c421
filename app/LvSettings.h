#pragma once
// Everything the settings file holds, as plain values: what the main window
// hands to the file at each write and takes from it at the start.
#include "app/PlaceRecords.h"
#include "charts/core/ChartWindowState.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct TLvSettings {
    // Every «Config» value at its default (the table in ConfigKeys.cpp).
    TLvSettings();

    // The window's frame position (what QWidget::pos() gives); absent until
    // the file holds a readable value, then the system's choice stays.
    std::optional<int> Top;
    std::optional<int> Left;
    double Lat{};    // degrees, north positive
    double Lon{};    // degrees, east positive
    double Height{}; // metres
    double DeltaT{}; // seconds
    int TimeZone{};  // hours, -11..12
    bool DaylightSaving{};
    // The named zone ("Europe/Berlin", or a fixed "+05:30"), or empty for the
    // whole-hour zone above. In named mode TimeZone and DaylightSaving hold
    // the whole-hour entry nearest to the zone's offset now, for versions
    // that know no names.
    QString NamedZone;
    // The entries of "Locations" in their order with their per-place values;
    // those that do not read as a place are never listed, but written back
    // unchanged, so nothing is lost.
    QList<TPlaceRecord> Places;
    // The texts of the latitude and longitude history, oldest first.
    QStringList Latitudes;
    QStringList Longitudes;
    // The «Verlauf» window, in a section of its own.
    TChartWindowState Chart;
};
