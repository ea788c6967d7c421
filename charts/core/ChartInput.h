#pragma once
// What the charts are drawn for: the place, the date, the time and the zone
// of one calculation of the main window, and the engine calls the charts
// make on it.
#include "engine/Lumivo.h"
#include "places/ZoneDay.h"
#include "places/ZoneSpec.h"
#include "places/ZonedCalc.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

struct TChartInput {
    double Lat = 0;
    double Lon = 0;
    double Height = 0; // metres
    double DeltaT = 0; // seconds, as the calculation used it
    QDate Date;        // the chosen wall-clock date and time in Zone
    QTime Time;
    TZoneSpec Zone;
};

// The calculation at ATime on ADate in the input's zone and place: positions
// at that moment, the events of the zone's calendar day in its wall-clock time.
TZonedLumivoData CalcChartRecord(const TChartInput& AInput, QDate ADate, QTime ATime);

// Altitudes and azimuths at the instant AInstant (any zone); the event fields
// of the result belong to the UT day and are not used.
TLumivoData CalcPositionsAt(const TChartInput& AInput, const QDateTime& AInstant);
