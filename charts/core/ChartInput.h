#pragma once
// What the charts are drawn for: the place, the moment and the zone of one
// calculation of the main window, and the engine calls the charts make on it.
#include "engine/Lumivo.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

struct TChartInput {
    double Lat = 0;
    double Lon = 0;
    double Height = 0; // metres
    double DeltaT = 0; // seconds, as the calculation used it
    // The chosen date and time of day in the zone of the calculation.
    QDateTime DateTime;
};

// A calendar day of a zone: from its start to the start of the next day
// (23 or 25 hours on a day that switches daylight saving).
struct TZoneDay {
    QDateTime Start;
    QDateTime End;
    qint64 Seconds() const { return Start.secsTo(End); }
};

TZoneDay ZoneDayOf(const QDate& ADate, const QTimeZone& AZone);

// The record of the calculation at the local date and time ALocal: positions
// at that moment, events of its calendar day in the zone's time.
TLumivoData CalcChartRecord(const TChartInput& AInput, const QDateTime& ALocal);

// Altitudes and azimuths at the instant AInstant (any zone); the event fields
// of the result belong to the UT day and are not used.
TLumivoData CalcPositionsAt(const TChartInput& AInput, const QDateTime& AInstant);

// The instant of an event of ARecord, given in the record's zone hours on its date.
QDateTime EventInstant(const TLumivoData& ARecord, double AHours);
