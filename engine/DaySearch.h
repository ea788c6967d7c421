// The searches of whole UT days: the Sun's rise, set and twilights and the
// Moon's rise and set.
#pragma once

#include "engine/Coordinates.h"
#include "engine/Moon.h"
#include "engine/RiseSet.h"
#include "engine/Sun.h"
#include "engine/TimeScales.h"

#include <span>

namespace LumivoEngine {

// The twilights' altitudes -6, -12 and -18 degrees in radians, and their sines
// as the library computes them (checked in the tests), so that no calculation
// asks the library for them again.
inline constexpr double CivilAltitude = -0.10471975511965978;
inline constexpr double NauticalAltitude = -0.20943951023931956;
inline constexpr double AstronomicalAltitude = -0.3141592653589793;
inline constexpr double SinCivilAltitude = -0x1.ac2609b3c576cp-4;
inline constexpr double SinNauticalAltitude = -0x1.a9cd9ac4258f6p-3;
inline constexpr double SinAstronomicalAltitude = -0x1.3c6ef372fe94fp-2;

// The zone day's events are chosen from the searches of three UT days: the
// day before, the day itself and the day after.
inline constexpr int SearchDayCount = 3;

// The searched positions of one UT day, which the searches of every zone day
// around it read: its sidereal clock, the Sun at 0 h UT with its times for the
// four altitudes (horizon, civil, nautical, astronomical), and, once added, the
// Moon at 0 h and 12 h UT with its times at the horizon. Where HasCorrections,
// the day as the zone day itself holds the time corrections of the Sun's and
// the Moon's rise and set (HorizonTimeCorrectionsOf), taken with its search.
inline constexpr int SunAltitudeCount = AltitudeCount;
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
    bool HasCorrections;
    double Corrections[2]; // the Sun's and the Moon's
};
// One UT day to search: with Sun, its Sun's part for the day starting at JD;
// with Moon, its Moon's part added, which reads the Sun's part (searched here
// or already held by the day).
struct TSearchUTDayFill {
    TSearchUTDay* Day;
    double JD;
    bool Sun, Moon;
};
// The Sun and the Moon at the moment of a calculation, which may ride along in
// the steps of the searched days: JDE and the obliquity are given, the rest is
// written (the Moon reads the Sun's longitude and mean anomaly at its
// instant); the Moon's distance is left to the caller.
struct TMomentPositions {
    double JDE;
    TSinCos Obliquity;
    TSunPosition Sun;
    TMoonDirection Moon;
    double MoonTrueAnomaly;
};
// SiderealDayOf of the days JD[0] and JD[1] at once, the same values; inline
// in the Sun's part of the searched days.
inline void SiderealDaysOf(TPair JD, TSiderealDay& First, TSiderealDay& Second) {
    TPair T0;
    TPairMask AtZeroHours;
    // At 0 h UT the clock's sidereal time is its origin, as SiderealDayOf takes it.
    if (SiderealDayOrigins(JD, T0, AtZeroHours) && BothLanes(AtZeroHours)) {
        First = {JD[0], T0[0], T0[0]};
        Second = {JD[1], T0[1], T0[1]};
    } else {
        First = SiderealDayOf(JD[0]);
        Second = SiderealDayOf(JD[1]);
    }
}

// Searches the days for a place together, SearchDayCount + 1 of them at a
// time: each step is taken for every day before the next, so that the library
// calls of different days overlap; every value is the same as from a day
// searched alone.
void SearchUTDays(std::span<const TSearchUTDayFill> Fills, double DeltaT, const TPlace& Place,
                  TMomentPositions* Moment = nullptr);

// The UT days JD-1 .. JD+2 around a zone day starting in the UT day JD; the
// Moon's part is read of the first three.
using TSearchUTDays = const TSearchUTDay * [SearchDayCount + 1];
} // namespace LumivoEngine
