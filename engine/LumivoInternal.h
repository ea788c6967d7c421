// The engine's working records and routines behind CalcLumivoData.
// Reachable for tests; the program itself uses engine/Lumivo.h only.
//
// Angles travel between these routines in radians, times in hours, lengths
// in km. Every routine that fills a TBodyData zeroes it first.
#pragma once

#include "engine/Lumivo.h"

#include <cmath>
#include <cstdint>

namespace LumivoEngine {

// Julian date of the epoch 1990 January 0.0 to which the Sun's and the
// Moon's orbits are referred.
inline constexpr double OrbitEpoch = 2447891.5;

inline constexpr double Deg = 57.29577951308232;    // degrees per radian
inline constexpr double Rad = 0.017453292519943295; // radians per degree
inline constexpr double TwoPi = 6.283185307179586;

// The Earth's equatorial radius in km, for the Sun's parallax.
inline constexpr double EarthRadius = 6378.137;
// Refraction at the horizon that rise and set assume: 34 arc minutes, in radians.
inline constexpr double HorizonRefraction = 0.009890199094634533;

// One body (the Sun or the Moon) or the observer.
struct TBodyData {
    bool NoEvent;            // the body does not reach the horizon altitude on the day
    double Lat;              // ecliptic latitude; observer: geodetic latitude
    double Lon;              // ecliptic longitude 0..2pi; observer: geographic longitude
    double RA;               // right ascension 0..2pi
    double Dec;              // declination
    double Az;               // azimuth from north through east 0..2pi
    double Alt;              // geometric altitude (no refraction)
    double Radius;           // observer: distance from the Earth's centre
    double Distance;         // distance from the Earth's centre
    double Rise;             // hours
    double Transit;          // hours
    double Set;              // hours
    double X;                // geocentric equatorial, towards RA 0
    double Y;                // towards RA 90 degrees
    double Z;                // towards the north celestial pole
    double TopoDistance;     // Moon: distance from the observer
    double TopoDec;          // Moon: topocentric declination
    double TopoRA;           // Moon: topocentric right ascension
    double MeanAnomaly;      // Sun: mean anomaly, not reduced
    double Diameter;         // angular diameter
    double Parallax;         // horizontal parallax
    double TrueLon;          // Moon: true orbital longitude, not reduced
    double GeoRA;            // Moon: geocentric right ascension
    double GeoDec;           // Moon: geocentric declination
    double PhaseAngle;       // Moon: elongation 0..2pi
    double PhaseNumber;      // Moon: illuminated fraction
    std::int32_t PhaseIndex; // Moon: phase class 0..8
    double CivilTwilightMorning;
    double CivilTwilightEvening;
    double NauticalTwilightMorning;
    double NauticalTwilightEvening;
    double AstronomicalTwilightMorning;
    double AstronomicalTwilightEvening;
};

// ---- Time scales -------------------------------------------------------

// Julian date at 0 h UT of a Gregorian date (no Julian calendar for early dates).
double CalcJulianDay(std::uint16_t Day, std::uint16_t Month, std::uint16_t Year);
// Greenwich mean sidereal time in hours, 0 <= h < 24.
double CalcGMST(double JD);
// Local mean sidereal time in hours for a longitude in radians (east positive).
double CalcLMST(double Lon, double GMST);
// Universal time in hours of a Greenwich sidereal time on the day of JD; not
// reduced, so times before or after the day keep their day.
double SiderealToUT(double JD, double GST);
// Apparent minus mean solar time in minutes.
double CalcEquationOfTime(double JD);
// Delta T in seconds for a year and month (1..12).
double EstimateDeltaTForMonth(int Year, int Month);
// t reduced into 0 <= t < 24 by truncation; NaN stays NaN.
double ReduceHours(double t);
// The reduced sidereal time at 0 h UT of the day of JD, from which SiderealToUT counts.
double SiderealDayOrigin(double JD);
// SiderealToUT of a day whose origin T0 (SiderealDayOrigin) is known.
inline double SiderealToUTFromOrigin(double T0, double GST) {
    return (GST - T0) * 0.9972695663;
}

// ---- Date-time split ---------------------------------------------------

struct TDateTimeParts {
    std::uint16_t Year, Month, Day;
    std::uint16_t Hour, Minute, Second, MSec;
};

// Splits a day count the way the platform does: rounded to whole milliseconds
// (ties to even), the time of day taken without sign. False for a value that
// is not finite or lies outside the years 1..9999.
bool DecodeLumivoDateTime(TDateTime Value, TDateTimeParts& Parts);

// ---- Coordinates and the Sun -------------------------------------------

// An angle reduced into 0 <= x < 2pi; NaN for a non-finite argument.
double NormalizeAngle(double x);

// The sine and cosine of one angle, for angles that several steps read.
struct TSinCos {
    double Sin, Cos;
};
inline TSinCos SinCosOf(double x) {
    return {std::sin(x), std::cos(x)};
}
// Sine and cosine of the obliquity of the ecliptic at the dynamical date JDE.
TSinCos ObliquityOf(double JDE);

// RA and Dec from the record's ecliptic Lat and Lon at the dynamical date JDE.
void EclipticToEquatorial(TBodyData& Body, double JDE);
// The same with the obliquity and the record's latitude (sine, cosine, tangent) given.
void EclipticToEquatorial(TBodyData& Body, TSinCos Obliquity, TSinCos Lat, double TanLat);
// Az and Alt from RA and Dec for latitude Lat and local sidereal angle LST.
void EquatorialToHorizontal(TBodyData& Body, double Lat, double LST);
// The same with the declination's and the latitude's sine and cosine given.
void EquatorialToHorizontal(TBodyData& Body, TSinCos Dec, TSinCos Lat, double LST);
// Zeroes the record, then X, Y, Z of (RA, Dec, R).
void SphericalToCartesian(TBodyData& Body, double RA, double Dec, double R);
// Rectangular coordinates of (RA, Dec, R), the declination's sine and cosine given.
struct TVector {
    double X, Y, Z;
};
TVector CartesianOf(double RA, TSinCos Dec, double R);
// The Sun's ecliptic position, mean anomaly, distance, diameter and parallax
// at JDE: CalcSunPosition without the equatorial and horizontal values.
void CalcSunEcliptic(TBodyData& Sun, double JDE);
// CalcSunEcliptic that also gives the sine of the mean anomaly, which the Moon reads.
void CalcSunEcliptic(TBodyData& Sun, double JDE, double& SinMeanAnomaly);
// The Sun's ecliptic longitude at JDE and the sine of its mean anomaly: what the Moon reads.
double SunLongitudeAt(double JDE, double& SinMeanAnomaly);
// The Sun at JDE; Lat or LST NaN skips azimuth and altitude.
void CalcSunPosition(TBodyData& Sun, double JDE, double Lat, double LST);
// The Sun at JDE without azimuth and altitude, the obliquity at JDE given; also
// gives the sine of the mean anomaly.
void CalcSunEquatorial(TBodyData& Sun, double JDE, TSinCos Obliquity, double& SinMeanAnomaly);

// ---- The Moon ----------------------------------------------------------

// The Moon at JDE from the Sun at the same JDE; with an observer and a finite
// LST the position becomes topocentric with azimuth and altitude.
void CalcMoonPosition(const TBodyData& Sun, const TBodyData* Observer, TBodyData& Moon, double JDE,
                      double LST);
// TopoDistance, TopoDec and TopoRA of the Moon seen from the observer.
void CalcTopocentric(const TBodyData& Observer, TBodyData& Moon, double LST);
// The same with the sine and cosine of the observer's latitude and the Moon's
// geocentric rectangular coordinates given.
void CalcTopocentric(const TBodyData& Observer, TSinCos ObserverLat, const TVector& Geocentric,
                     TBodyData& Moon, double LST);
// Zeroes the record, then the Moon's geocentric ecliptic and equatorial position,
// distance, diameter, parallax and true longitude at JDE, from the Sun's
// longitude and the sine of its mean anomaly at JDE and the obliquity at JDE.
// CalcMoonPosition without the observer and the phase.
void CalcMoonGeocentric(TBodyData& Moon, double JDE, double SunLon, double SinSunM,
                        TSinCos Obliquity);
// CalcMoonGeocentric without distance, diameter and parallax; returns the true
// anomaly (corrected anomaly plus the equation of the centre) that they need.
double CalcMoonDirection(TBodyData& Moon, double JDE, double SunLon, double SinSunM,
                         TSinCos Obliquity);
// Distance, diameter and parallax of the Moon from its true anomaly.
void CalcMoonDistance(TBodyData& Moon, double TrueAnomaly);
// PhaseAngle, PhaseNumber and PhaseIndex of a Moon with TrueLon set.
void CalcMoonPhase(TBodyData& Moon, double SunLon);

// ---- Observer and refraction -------------------------------------------

// The observer on the WGS84 ellipsoid in the bodies' equatorial frame;
// Height in km, GMST in hours.
void CalcObserverPosition(TBodyData& Observer, double Lon, double Lat, double Height, double GMST);
// The same for a place whose latitude's sine and cosine are known.
struct TPlace;
void CalcObserverPosition(TBodyData& Observer, const TPlace& Place, double Height, double GMST);
// Refraction in degrees for a geometric altitude in radians (0 outside -2..90 degrees).
double CalcRefraction(double Alt);

// ---- Rise, transit, set and twilight -----------------------------------

// Greenwich sidereal times of rise, transit and set of one position for the
// horizon altitude H0 (NaN means 0).
void CalcRiseSetGST(const TBodyData& Body, TBodyData& Times, double Lon, double Lat, double H0);
// Sidereal time at which an event moving linearly from t1 to t2 over k days
// meets the sidereal clock started at G.
double InterpolateEventTime(double G, double t1, double t2, double k);
// Raw universal times (not reduced) of rise, transit and set on the UT day
// starting at JD, from positions B1 at JD and B2 at JD + k.
void CalcRiseSetDay(const TBodyData& B1, const TBodyData& B2, TBodyData& Times, double JD,
                    double Lon, double Lat, double k, double H0);

// The place of a search with its latitude's sine and cosine, which every
// search of one calculation shares.
struct TPlace {
    double Lon, Lat;
    TSinCos LatTrig;
};
TPlace PlaceOf(double Lon, double Lat);

// What a search reads of one position of a body.
struct TSearchPosition {
    double RA, Dec;
    TSinCos DecTrig;
    double Diameter, Parallax;
};
TSearchPosition SearchPositionOf(const TBodyData& Body);

// Sidereal times of rise, transit and set of one position for one altitude.
struct TPositionTimes {
    bool NoEvent; // the body stays above or below the altitude
    double Rise, Transit, Set;
};
// SinH0 is the sine of the altitude; a position that two days share is searched
// once. Without WithTransit, Transit stays 0: the twilights read rise and set only.
TPositionTimes PositionTimesOf(const TSearchPosition& P, const TPlace& Place, double SinH0,
                               bool WithTransit = true);

// The sidereal clock of the UT day starting at JD, which every pass of the day reads.
struct TSiderealDay {
    double JD;
    double G;  // CalcGMST(JD)
    double T0; // SiderealDayOrigin(JD)
};
TSiderealDay SiderealDayOf(double JD);

// One UT day of a search: its clock and the positions at JD and JD + k.
// Without WithTransit the day's transit is not searched and comes out NaN.
struct TSearchDay {
    TSiderealDay Clock;
    const TSearchPosition* B1;
    const TSearchPosition* B2;
    double k;
    bool WithTransit = true;
};
// Raw universal times (not reduced) of rise, transit and set of one UT day;
// NaN and NoEvent when the body does not reach the altitude.
struct TDayTimes {
    bool NoEvent;
    double Rise, Transit, Set;
};
// A search that is one of the three UT days of the zone day's selection
// (DayIndex 0 the day before, 1 the day itself, 2 the day after).
struct TSelectionDay {
    double Zone; // hours, may have a fraction
    int DayIndex;
};
// NoEvent, Rise, Transit and Set of a record from a day's times; other fields stay.
void StoreDayTimes(const TDayTimes& Day, TBodyData& Times);
// CalcRiseSetDay for a prepared day, given the times of both positions at the
// altitude H0 (NaN means 0). With a selection day, a rise and set that the
// selection cannot take whatever their horizon correction come out NaN.
TDayTimes CalcRiseSetOfDay(const TSearchDay& Day, const TPlace& Place, double H0,
                           const TPositionTimes& r1, const TPositionTimes& r2,
                           const TSelectionDay* Selection = nullptr);

// The twilights' altitudes -6, -12 and -18 degrees in radians, and their sines
// as the library computes them (checked in the tests), so that no calculation
// asks the library for them again.
inline constexpr double CivilAltitude = -0.10471975511965978;
inline constexpr double NauticalAltitude = -0.20943951023931956;
inline constexpr double AstronomicalAltitude = -0.3141592653589793;
inline constexpr double SinCivilAltitude = -0x1.ac2609b3c576cp-4;
inline constexpr double SinNauticalAltitude = -0x1.a9cd9ac4258f6p-3;
inline constexpr double SinAstronomicalAltitude = -0x1.3c6ef372fe94fp-2;

// Raw universal times of the Sun's four searches on the UT days JD-1, JD and JD+1.
inline constexpr int SearchDayCount = 3;
struct TSunDays {
    TDayTimes RiseSet[SearchDayCount];
    TDayTimes Civil[SearchDayCount];
    TDayTimes Nautical[SearchDayCount];
    TDayTimes Astronomical[SearchDayCount];
};

// The searched positions of one UT day, which the searches of every zone day
// around it read: its sidereal clock, the Sun at 0 h UT with its times for the
// four altitudes (horizon, civil, nautical, astronomical), and, once added, the
// Moon at 0 h and 12 h UT with its times at the horizon.
inline constexpr int SunAltitudeCount = 4;
struct TSearchUTDay {
    double JD; // 0 h UT
    TSiderealDay Clock;
    TSearchPosition Sun;
    double SunLon, SinSunM; // what the Moon at 0 h UT reads of the Sun
    TSinCos Obliquity;
    TPositionTimes SunTimes[SunAltitudeCount];
    bool HasMoon;
    TSearchPosition Moon1, Moon2;
    TPositionTimes MoonTimes1, MoonTimes2;
};
// The Sun's part of the UT day starting at JD for a place.
void CalcSearchUTDay(double JD, double DeltaT, const TPlace& Place, TSearchUTDay& Day);
// Adds the Moon's part to a day that has the Sun's.
void AddMoonSearch(double DeltaT, const TPlace& Place, TSearchUTDay& Day);

// The UT days JD-1 .. JD+2 around a zone day starting in the UT day JD; the
// Moon's part is read of the first three.
using TSearchUTDays = const TSearchUTDay * [SearchDayCount + 1];
// The Sun's four searches of the UT days JD-1, JD and JD+1 for the zone's
// calendar day: a rise or set that its selection cannot take may come out NaN.
void SearchSunDays(const TSearchUTDays& Days, const TPlace& Place, double Zone, TSunDays& Result);
// Raw universal rise, transit and set of the Moon on the UT days JD-1, JD and
// JD+1 for the zone's calendar day, NaN as in SearchSunDays.
void SearchMoonDays(const TSearchUTDays& Days, const TPlace& Place, double Zone,
                    TDayTimes (&Result)[SearchDayCount]);
// The Moon's search of the one UT day starting at JD.
TDayTimes SearchMoonDay(double JD, double DeltaT, const TPlace& Place);

// In the day's searches and selections Zone is the zone offset in hours; an
// offset with minutes or seconds has a fraction.

// Sun events and twilights of the zone's calendar day JD0 in zone hours.
// Nested gives the raw universal rise, transit and set of that UT day instead.
void CalcSunRiseSet(double Zone, bool Nested, double JD0, double DeltaT, double Lon, double Lat,
                    TBodyData& Times);
// Moon rise, transit and set of the zone's calendar day likewise.
void CalcMoonRiseSet(double Zone, bool Nested, double JD0, double DeltaT, double Lon, double Lat,
                     TBodyData& Times);
// The searched UT days that an almanac carries from one date to the next, with
// the place (radians) and Delta T they were searched for.
struct TAlmanacDays {
    bool Keyed;
    double Lon, Lat, DeltaT;
    TSearchUTDay Days[SearchDayCount + 1];
    bool Filled[SearchDayCount + 1];
};
// The almanac's days in the caller's storage.
TAlmanacDays* AlmanacDaysOf(TLumivoAlmanac& Almanac);
// The UT days JD-1 .. JD+2 around a zone day, the Moon's on the first three,
// taken from Shared where it holds them and searched into it where not.
void TakeSearchUTDays(TAlmanacDays& Shared, double JD, double DeltaT, const TPlace& Place,
                      TSearchUTDays& Around);

// The events of the zone's calendar day from the searched UT days around it.
void SelectDayEvents(const TSearchUTDays& Days, const TPlace& Place, double Zone,
                     TBodyData& SunTimes, TBodyData& MoonTimes);
// The UT day in which the zone's calendar day starting at JD0 (0 h UT of its date) lies.
double StartOfUTDay(double JD0);
// CalcSunRiseSet and CalcMoonRiseSet (not nested) of one place, sharing the
// positions that both searches read.
void CalcDayEvents(double Zone, double JD0, double DeltaT, const TPlace& Place, TBodyData& SunTimes,
                   TBodyData& MoonTimes);
// The event of the zone's day among the raw universal times of the previous,
// the same and the next UT day: the earliest zone time in 0 <= t < 24, or NaN.
double SelectDayEvent(double Zone, double Previous, double Current, double Next);
// The zone time of the raw universal time v of the selection's day DayIndex;
// the day before and the day after count their hours from their own 0 h.
inline double CandidateZoneTime(double Zone, int DayIndex, double v) {
    if (DayIndex == 0) {
        return Zone + (v - 24);
    }
    return DayIndex == 2 ? Zone + (v + 24) : Zone + v;
}
// Whether a zone time lies in the zone's calendar day, 0 <= t < 24.
inline bool InZoneDay(double ZoneTime) {
    return ZoneTime >= 0 && ZoneTime < 24;
}

// ---- Classes of the result record ------------------------------------

// Phase class 0..8 of an elongation in radians: even classes lie within one
// day's elongation of an exact quarter, 8 being the next new moon.
std::int32_t PhaseIndexOf(double F);
// Zodiac sign of an ecliptic longitude in degrees (a full 360 is Aries again).
TStarSign StarSignOf(double LonDegrees);
// The record's phase of a phase class; 8 is stored as new moon.
TLunarPhase LunarPhaseOf(std::int32_t PhaseIndex);

// ---- Rounding of stored fields -----------------------------------------

// Nearest whole number, a tie going to the even one, whatever the FPU mode.
double RoundHalfEven(double v);
// x rounded to Decimals digits, ties to the even multiple.
double RoundToDecimals(double x, int Decimals);
// An angle of 0..360 degrees rounded likewise; a result of 360 becomes 0.
double RoundStoredAngle(double Degrees, int Decimals);

} // namespace LumivoEngine
