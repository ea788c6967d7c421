#pragma once
// One calculation in a zone: the engine's record for a local date and time,
// each event in the wall-clock time of its own instant.
#include "engine/Lumivo.h"
#include "places/ZoneDay.h"
#include "places/ZoneSpec.h"
#include "places/ZoneTime.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <array>

// The twelve event fields of the record (rise, transit, set, twilights of the
// Sun; rise, transit, set of the Moon), in record order.
inline constexpr int ZonedEventCount = 12;
struct TZonedEventField {
    const char* Name; // the field's record name, "SunRise"
    double TLumivoData::*Field;
};
const std::array<TZonedEventField, ZonedEventCount>& ZonedEventFields();

struct TZonedLumivoData {
    // The engine's record for the moment. DateTime is the wall-clock time
    // used (a non-existent one moved forward), ZoneSeconds and Zone the
    // offset at that moment. The event fields hold the events of the zone's
    // calendar day (23 or 25 hours on a switch day), each in wall-clock hours
    // since the date's midnight, that is in the offset valid at the event:
    // a sunrise after a spring-forward is summer time, a Moon set at 01:30
    // before it winter time. NaN where the day has no such event.
    TLumivoData Data;
    TZoneMoment Moment; // the moment's instant, offset, daylight saving, moved flag
    TZoneDay Day;       // the calendar day the events belong to
    // The offset valid at each event (index as ZonedEventFields); the
    // moment's offset where the event is missing.
    std::array<int, ZonedEventCount> EventOffsetSeconds;
    // The instant of event AIndex in the zone; invalid when it is missing.
    // Whole seconds (the fraction truncated, as the time texts show it).
    QDateTime EventTime(int AIndex) const;
};

// The whole seconds since midnight of wall-clock hours AHours as the time
// texts show them: whole milliseconds first, then the seconds truncated.
qint64 WallClockSeconds(double AHours);

// «2024-06-21T04:43:20+02:00»: wall-clock hours AHours of ADate in the offset
// AOffsetSeconds (an offset with seconds is written with them); empty for NaN.
QString LocalIsoText(QDate ADate, double AHours, int AOffsetSeconds);

// The record for wall-clock time ATime on ADate in AZone, at the place
// ALat/ALon/AHeight with ADeltaT (NaN: estimate for today) as the engine
// takes them. AAlmanac, when given, carries the searched UT days from one date
// of a run of consecutive dates to the next (the results stay bit for bit the
// same). Thread-safe for distinct almanacs; allocates nothing beyond Qt's
// zone lookups.
TZonedLumivoData CalcZonedLumivoData(double ALat, double ALon, double AHeight, QDate ADate,
                                     QTime ATime, const TZoneSpec& AZone, double ADeltaT,
                                     TLumivoAlmanac* AAlmanac = nullptr);
