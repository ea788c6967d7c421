#pragma once
// One calculation in a zone: the engine's record for a local date and time,
// each event in the wall-clock time of its own instant.
#include "engine/Lumivo.h"
#include "places/ZoneDay.h"
#include "places/ZoneOffsetText.h"
#include "places/ZoneOffsets.h"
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
// The same text as plain ASCII in AOut (room for LocalIsoTextMax): its
// length, 0 for NaN. ADateText, when given, is ADate as "yyyy-MM-dd" (the
// text of most events' date, written once for all of them).
inline constexpr int LocalIsoTextMax = 64;
int WriteLocalIsoText(QDate ADate, double AHours, int AOffsetSeconds, char* AOut,
                      const char* ADateText = nullptr);
// An offset with its text («+02:00»), made once for the many times written in it.
struct TOffsetText {
    int Seconds;
    int Length;
    char Text[ZoneOffsetTextMax];
};
TOffsetText MakeOffsetText(int ASeconds);
// The same text as WriteLocalIsoText in the offset of AOffset.
int WriteLocalIsoText(QDate ADate, double AHours, const TOffsetText& AOffset, char* AOut,
                      const char* ADateText = nullptr);

// The record for wall-clock time ATime on ADate in AZone, at the place
// ALat/ALon/AHeight with ADeltaT (NaN: estimate for today) as the engine
// takes them. AAlmanac, when given, carries the searched UT days from one date
// of a run of consecutive dates to the next (the results stay bit for bit the
// same). Thread-safe for distinct almanacs; allocates nothing beyond Qt's
// zone lookups.
TZonedLumivoData CalcZonedLumivoData(double ALat, double ALon, double AHeight, QDate ADate,
                                     QTime ATime, const TZoneSpec& AZone, double ADeltaT,
                                     TLumivoAlmanac* AAlmanac = nullptr);

// One date of a run of TZonedAlmanac: the record and the moment it is for.
struct TZonedAlmanacDay {
    TLumivoData Data; // as TZonedLumivoData::Data
    QDate Date;       // the moment's wall-clock date and time (a time in a gap moved forward)
    QTime Time;
    int OffsetSeconds;                                   // the zone's offset at the moment
    bool DaylightSaving;                                 // as TZoneMoment::DaylightSaving
    std::array<int, ZonedEventCount> EventOffsetSeconds; // as TZonedLumivoData's
};

// Consecutive dates at one place in one zone. The zone's switches over the
// run are read once and every date takes its offsets from them: each date
// gets the very results CalcZonedLumivoData gives it with an almanac carried
// from date to date, without asking the zone again.
class TZonedAlmanac {
public:
    // The run of dates AFirst..ALast (dates outside it are calculated too,
    // the slow way).
    TZonedAlmanac(double ALat, double ALon, double AHeight, const TZoneSpec& AZone, double ADeltaT,
                  QDate AFirst, QDate ALast);
    // Wall-clock time ATime on ADate; consecutive dates share their UT days.
    void CalcDay(QDate ADate, QTime ATime, TZonedAlmanacDay& ADay);

private:
    void CalcDayFromZone(QDate ADate, QTime ATime, TZonedAlmanacDay& ADay);
    // LowestZoneOffset of ADate's year, asked once per year of the run.
    int LowestOffset(QDate ADate);
    // FOffsets.TryDayStart, the last answer kept.
    bool TryDayStart(qint64 ANaiveMidnight, qint64& AStart);

    double FLat;
    double FLon;
    double FHeight;
    TZoneSpec FZone;
    double FDeltaT;
    TZoneOffsets FOffsets;
    // The zone day start found last and the naive midnight it is for: the
    // end of one date's day is the start of the next one's.
    bool FDayStartKnown = false;
    qint64 FDayStartMidnight = 0;
    qint64 FDayStart = 0;
    qint64 FYearFirstDay = 0; // the Julian days of the year last asked about
    qint64 FYearEndDay = 0;
    int FYearLowest = 0;
    TLumivoAlmanac FAlmanac{};
};
