#pragma once
// A local date and time in a zone: the moment it means and the offset valid there.
#include "places/ZoneSpec.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

struct TZoneMoment {
    QDateTime Moment;    // the instant, in the zone (its date() and time() are the wall clock)
    int OffsetSeconds;   // the zone's offset from UT at Moment, daylight saving included
    bool DaylightSaving; // OffsetSeconds is above the lowest offset of the zone in that year
    bool Moved;          // the local time did not exist (spring forward) and was moved
                         // forward by the length of the gap
};

// The moment of the wall-clock time ATime on ADate in AZone. A time that does
// not exist is moved forward by the gap (02:30 on Berlin's spring-forward day
// is 03:30 summer time); a time that occurs twice is taken at its first
// occurrence (02:30 on the fall-back day is summer time). Invalid ADate or
// ATime give an invalid Moment. Thread-safe.
TZoneMoment ResolveLocalTime(const TZoneSpec& AZone, QDate ADate, QTime ATime);

// The zone's offset from UT at the instant AAt, in seconds.
int ZoneOffsetAt(const TZoneSpec& AZone, const QDateTime& AAt);

// The lowest offset the zone has at any time of AYear (its standard time; for
// Europe/Dublin, whose rules call the winter the saving time, the winter
// offset). A fixed offset is its own lowest offset.
int LowestZoneOffset(const TZoneSpec& AZone, int AYear);

// Whether daylight saving applies at AAt: the offset there is above the
// lowest offset of the zone in that year (in the zone's calendar).
bool DaylightSavingAt(const TZoneSpec& AZone, const QDateTime& AAt);
