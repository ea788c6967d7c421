// Lumivo's astronomical engine: one call turns a place, a zone time, a zone
// offset and Delta T into a completely filled result record.
//
// Plain records and plain functions, C++ standard library only, no state.
// Angles in the record are degrees, distances km, diameters arc minutes, the
// equation of time minutes. Sidereal times, right ascensions and event times
// are hours of the day (0 <= h < 24) although declared as TDateTime; only
// DateTime is a real day count. NaN is the only mark of a missing event.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Day count since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

// Zodiac sign n covers ecliptic longitudes 30*n <= lon < 30*(n+1) degrees.
enum class TStarSign : std::uint8_t {
    ssAries,
    ssTaurus,
    ssGemini,
    ssCancer,
    ssLeo,
    ssVirgo,
    ssLibra,
    ssScorpio,
    ssSagittarius,
    ssCapricornus,
    ssAquarius,
    ssPisces
};

enum class TLunarPhase : std::uint8_t {
    lpNewMoon,
    lpWaxingCrescentMoon,
    lpFirstQuarterMoon,
    lpWaxingGibbousMoon,
    lpFullMoon,
    lpWaningGibbousMoon,
    lpLastQuarterMoon,
    lpWaningCrescentMoon
};

// The result of one calculation. Rounded fields are rounded to their number of
// decimals with ties to even; "hours" fields hold hours, not day fractions.
struct TLumivoData {
    double Lat;                               // degree, north positive (argument)
    double Lon;                               // degree, east positive (argument)
    TDateTime DateTime;                       // zone time (argument)
    std::int32_t Zone;                        // whole hours of ZoneSeconds, towards zero
    std::int32_t ZoneSeconds;                 // seconds, zone time = UT + ZoneSeconds (argument)
    double DeltaT;                            // seconds actually used
    double JD;                                // Julian date of the moment (UT), 5 decimals
    TDateTime GMST;                           // hours
    TDateTime LMST;                           // hours
    double EOT;                               // equation of time, minutes
    double SunDistance;                       // km from the Earth's centre, 1 decimal
    double SunDistanceObserver;               // km from the observer, 1 decimal
    double SunLon;                            // ecliptic longitude 0 <= lon < 360, 3 decimals
    TDateTime SunRA;                          // hours
    double SunDec;                            // degree, 3 decimals
    double SunAz;                             // degree from north through east, 2 decimals
    double SunAlt;                            // degree with refraction, 2 decimals
    double SunDiameter;                       // arc minutes, 2 decimals
    TDateTime SunAstronomicalTwilightMorning; // zone hours or NaN (-18 degrees)
    TDateTime SunNauticalTwilightMorning;     // zone hours or NaN (-12 degrees)
    TDateTime SunCivilTwilightMorning;        // zone hours or NaN (-6 degrees)
    TDateTime SunRise;                        // zone hours or NaN
    TDateTime SunTransit;                     // zone hours or NaN
    TDateTime SunSet;                         // zone hours or NaN
    TDateTime SunCivilTwilightEvening;        // zone hours or NaN
    TDateTime SunNauticalTwilightEvening;     // zone hours or NaN
    TDateTime SunAstronomicalTwilightEvening; // zone hours or NaN
    TStarSign SunSign;
    double MoonDistance;         // km from the Earth's centre, 1 decimal
    double MoonDistanceObserver; // km from the observer, 1 decimal
    double MoonLon;              // geocentric ecliptic longitude, 3 decimals
    double MoonLat;              // geocentric ecliptic latitude, 3 decimals
    TDateTime MoonRA;            // topocentric, hours
    double MoonDec;              // topocentric, degree, 3 decimals
    double MoonAz;               // degree, 2 decimals
    double MoonAlt;              // degree with refraction, 1 decimal
    double MoonDiameter;         // arc minutes, 2 decimals
    TDateTime MoonRise;          // zone hours or NaN
    TDateTime MoonTransit;       // zone hours or NaN
    TDateTime MoonSet;           // zone hours or NaN
    double MoonPhaseNumber;      // illuminated fraction 0..1, 3 decimals
    double MoonAge;              // elongation in degrees 0 <= F < 360, 3 decimals
    TLunarPhase MoonPhase;
    TStarSign MoonSign;
};

// Zeroes the record, then Lat 50, Lon 10 and DeltaT estimated for today.
void InitLumivoData(TLumivoData& Data);

// Fills every field of Data. DateTime is zone time (only whole seconds count),
// ZoneSeconds the zone's offset from UT in seconds with daylight saving
// included (-12:00 .. +14:00, minutes such as +5:45 and the seconds of a local
// mean time such as +0:53:28 count); the calendar day of the rise, transit
// and set times is the zone's. DeltaT NaN means "estimate for today".
// Validates nothing, never throws and allocates nothing on the heap.
void CalcLumivoDataSeconds(double Lat, double Lon, double Height, TDateTime DateTime,
                           std::int32_t ZoneSeconds, double DeltaT, TLumivoData& Data);

// CalcLumivoDataSeconds for an offset of whole hours, Zone = ZoneSeconds / 3600.
void CalcLumivoData(double Lat, double Lon, double Height, TDateTime DateTime, std::int32_t Zone,
                    double DeltaT, TLumivoData& Data);

// What the calculations of consecutive dates at one place share: the searched
// positions of the UT days around each date, which a date's rise, transit and
// set read together with its neighbours. The caller owns it and hands it from
// one date to the next; the engine keeps nothing between calls. A value-
// initialised TLumivoAlmanac{} is empty; a different place or Delta T empties
// it again by itself.
struct TLumivoAlmanac {
    alignas(double) unsigned char Storage[2048];
};

// CalcLumivoDataSeconds for one date of an almanac, bit for bit, taking the
// UT days that Almanac already holds from the dates before instead of searching
// them again. Each date has its own ZoneSeconds (a named zone may switch).
void CalcLumivoAlmanacDay(TLumivoAlmanac& Almanac, double Lat, double Lon, double Height,
                          TDateTime DateTime, std::int32_t ZoneSeconds, double DeltaT,
                          TLumivoData& Data);

// Consecutive dates in one pass: Records[i] is the record of DateTimes[i] with
// ZoneSeconds[i], bit for bit as CalcLumivoDataSeconds gives it. Computes as many
// records as the shortest of the three spans holds.
void CalcLumivoAlmanac(double Lat, double Lon, double Height, std::span<const TDateTime> DateTimes,
                       std::span<const std::int32_t> ZoneSeconds, double DeltaT,
                       std::span<TLumivoData> Records);

// "hh:mm" (Short, rounded to the minute) or "hh:mm:ss" (seconds truncated);
// "--:--" / "--:--:--" for NaN. Hours beyond a day wrap around.
std::string HoursToTimeStr(bool Short, double Hours);
// The same text in a small buffer, for callers that turn it into their own strings.
struct TTimeText {
    char Text[9]; // NUL-terminated
    int Length;
};
TTimeText HoursToTimeText(bool Short, double Hours);

// Delta T in seconds estimated for today's date.
double EstimateDeltaT();
// Delta T in seconds estimated for the year and month of ADate.
double EstimateDeltaT(TDateTime ADate);
