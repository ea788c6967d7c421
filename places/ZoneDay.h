#pragma once
// The zone's own calendar day: from the start of the date to the start of the
// next, 23 or 25 hours on a switch day; a zone that switches at midnight
// (America/Santiago, America/Havana, Asia/Beirut) starts its spring-forward
// day at 01:00.
#include "places/ZoneSpec.h"

#include <QDate>
#include <QDateTime>

struct TZoneDay {
    QDateTime Start; // first instant of the date in the zone
    QDateTime End;   // first instant of the next date (not part of the day)
    // Length in seconds: 86400, or 82800 / 90000 on a switch day.
    qint64 Seconds() const { return Start.secsTo(End); }
};

// The calendar day ADate of AZone. Invalid Start and End for an invalid date.
TZoneDay ZoneDayOf(const TZoneSpec& AZone, QDate ADate);
