// The engine's working records and routines behind CalcLumivoData.
// Reachable for tests; the program itself uses engine/Lumivo.h only.
//
// Angles travel between these routines in radians, times in hours, lengths
// in km. Every routine that fills a TBodyData zeroes it first.
#pragma once

#include "engine/Lumivo.h"

#include <cstdint>

namespace LumivoEngine {

inline constexpr double Deg = 57.29577951308232;    // degrees per radian
inline constexpr double Rad = 0.017453292519943295; // radians per degree
inline constexpr double TwoPi = 6.283185307179586;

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
// RA and Dec from the record's ecliptic Lat and Lon at the dynamical date JDE.
void EclipticToEquatorial(TBodyData& Body, double JDE);
// Az and Alt from RA and Dec for latitude Lat and local sidereal angle LST.
void EquatorialToHorizontal(TBodyData& Body, double Lat, double LST);
// Zeroes the record, then X, Y, Z of (RA, Dec, R).
void SphericalToCartesian(TBodyData& Body, double RA, double Dec, double R);
// The Sun's ecliptic position, mean anomaly, distance, diameter and parallax
// at JDE: CalcSunPosition without the equatorial and horizontal values.
void CalcSunEcliptic(TBodyData& Sun, double JDE);
// The Sun at JDE; Lat or LST NaN skips azimuth and altitude.
void CalcSunPosition(TBodyData& Sun, double JDE, double Lat, double LST);

// ---- The Moon ----------------------------------------------------------

// The Moon at JDE from the Sun at the same JDE; with an observer and a finite
// LST the position becomes topocentric with azimuth and altitude.
void CalcMoonPosition(const TBodyData& Sun, const TBodyData* Observer, TBodyData& Moon, double JDE,
                      double LST);
// TopoDistance, TopoDec and TopoRA of the Moon seen from the observer.
void CalcTopocentric(const TBodyData& Observer, TBodyData& Moon, double LST);

// ---- Observer and refraction -------------------------------------------

// The observer on the WGS84 ellipsoid in the bodies' equatorial frame;
// Height in km, GMST in hours.
void CalcObserverPosition(TBodyData& Observer, double Lon, double Lat, double Height, double GMST);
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

// One UT day's two positions and the place, with the sines and cosines that
// every horizon altitude of the day shares, so a day's four searches for the
// Sun compute them once.
struct TRiseSetDay {
    const TBodyData* B1;
    const TBodyData* B2;
    double JD, Lon, Lat, k;
    double SinLat, CosLat;
    double SinDec1, CosDec1, SinDec2, CosDec2;
};
TRiseSetDay PrepareRiseSetDay(const TBodyData& B1, const TBodyData& B2, double JD, double Lon,
                              double Lat, double k);
// CalcRiseSetDay for a prepared day.
void CalcRiseSetPass(const TRiseSetDay& Day, TBodyData& Times, double H0);
// Sun events and twilights of the zone's calendar day JD0 in zone hours.
// Nested gives the raw universal rise, transit and set of that UT day instead.
void CalcSunRiseSet(std::int32_t Zone, bool Nested, double JD0, double DeltaT, double Lon,
                    double Lat, TBodyData& Times);
// Moon rise, transit and set of the zone's calendar day likewise.
void CalcMoonRiseSet(std::int32_t Zone, bool Nested, double JD0, double DeltaT, double Lon,
                     double Lat, TBodyData& Times);
// The event of the zone's day among the raw universal times of the previous,
// the same and the next UT day: the earliest zone time in 0 <= t < 24, or NaN.
double SelectDayEvent(std::int32_t Zone, double Previous, double Current, double Next);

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
