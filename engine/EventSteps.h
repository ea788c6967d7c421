// The steps from the sidereal times of an event at a day's two positions to
// its universal and zone time, taken on pairs of events at once (rise and set
// of one search): each lane gets the bits of the step taken on its value alone.
#pragma once

#include "engine/Constants.h"
#include "engine/Coordinates.h"
#include "engine/DoublePair.h"
#include "engine/TimeScales.h"

#include <cmath>
#include <limits>

namespace LumivoEngine {

inline constexpr double SiderealHoursPerDay = 24.07;
inline constexpr double HoursPerRadian = 3.819718634205488; // 12/pi
// Below this size a negative y / 24 may underflow to -0 (see FloorDays).
inline constexpr double TinyHours = 1e-300;
// A pair's second time further back than this belongs to the next sidereal day.
inline constexpr double WrapJumpHours = 18;

// The steps' pair constants, in memory (see TPairConstant).
namespace StepConstants {
[[gnu::visibility("hidden")]] extern const TPairConstant TwoDays;   // 48 hours
[[gnu::visibility("hidden")]] extern const TPairConstant DayBefore; // -24 hours
[[gnu::visibility("hidden")]] extern const TPairConstant WrapJump;  // WrapJumpHours
[[gnu::visibility("hidden")]] extern const TPairConstant Tiny;      // TinyHours
[[gnu::visibility("hidden")]] extern const TPairConstant HoursPerRadian;
[[gnu::visibility(
    "hidden")]] extern const TPairConstant RiseOffset; // 24 hours to the rise, -0 to the set
[[gnu::visibility("hidden")]] extern const TPairConstant UTPerSiderealHour;
// SiderealHoursPerDay times the days between a day's two positions: the
// Sun's (a day), the Moon's (half a day) and both transits' (Sun, Moon).
[[gnu::visibility("hidden")]] extern const TPairConstant SunDayHours;
[[gnu::visibility("hidden")]] extern const TPairConstant MoonDayHours;
[[gnu::visibility("hidden")]] extern const TPairConstant TransitDayHours;
// A zero horizon correction, taken from the rise and added to the set.
[[gnu::visibility("hidden")]] extern const TPairConstant NoCorrection; // -0 and 0
[[gnu::visibility("hidden")]] extern const TPairConstant NaN;
// What the selection's days before, of and after the zone day add to their
// hours: -24, -0 and 24.
[[gnu::visibility("hidden")]] extern const TPairConstant DayShifts[3];
} // namespace StepConstants

// Remainder of t by 24 with the sign of t. Below 48 hours the truncated
// quotient is -1, 0 or 1, and it is 1 exactly from t = 24 on (the division
// cannot round a smaller t up to 1), so comparisons give the same bits: the
// quotient is one or zero with the sign of t, taken without a branch.
// The remainder is never -0.
inline double SignedRemainder24(double t) {
    if (t < 48 && t > -48) {
        // Taking away 24 q, which is 24 or 0 with the sign of t, is adding
        // -24, 24 or +0: a zero with the sign of t taken away is +0 added.
        return t + ((t >= 24 ? -24.0 : 0.0) + (t <= -24 ? 24.0 : 0.0));
    }
    return t - 24 * std::trunc(t / 24);
}
[[gnu::always_inline]] inline TPair SignedRemainder24(TPair t) {
    const TPair Magnitude = AbsPair(t);
    if (BothLanes(Less(Magnitude, PairOf(StepConstants::TwoDays)))) {
        // Adding -24, 24 or +0, as the scalar steps do.
        const TPair Day = PairOf(PairConstants::HoursPerDay);
        const TPair DayBefore = PairOf(StepConstants::DayBefore);
        return t + Or(And(GreaterEqual(t, Day), DayBefore), And(LessEqual(t, DayBefore), Day));
    }
    return TPair{SignedRemainder24(t[0]), SignedRemainder24(t[1])};
}

// floor(y / 24) with the same bits: below 48 hours the quotient reaches k
// exactly from y = 24 k on, counted here without a branch; a zero keeps the
// sign of y.
// A negative y so small that y / 24 underflows to -0 floors to -0, not -1.
inline double FloorDays(double y) {
    if (y < 48 && y >= -48 && !(y < 0 && y > -TinyHours)) {
        const int DaysBelow = (y < 0) + (y < -24) - (y >= 24);
        return std::copysign(0.0, y) - static_cast<double>(DaysBelow);
    }
    return std::floor(y / 24);
}
// 24 FloorDays(y) lane by lane, the hours of y's whole days, with the same bits.
[[gnu::always_inline]] inline TPair WholeDayHours(TPair y) {
    // The pair leaves the short cut for the division at -48 and at zeros and
    // tiny values of either sign too, where it gives the same bits.
    const TPair Magnitude = AbsPair(y);
    const TPair Day = PairOf(PairConstants::HoursPerDay);
    if (BothLanes(And(Less(Magnitude, PairOf(StepConstants::TwoDays)),
                      GreaterEqual(Magnitude, PairOf(StepConstants::Tiny))))) {
        // The whole days are small integers, their hours exact in a double;
        // with no zero and no tiny y here, no whole day is +0 hours, as 24
        // times the division's floor is then.
        return And(GreaterEqual(y, Day), Day) - And(Less(y, PairOf(0)), Day) -
               And(Less(y, PairOf(StepConstants::DayBefore)), Day);
    }
    return Day * TPair{FloorDays(y[0]), FloorDays(y[1])};
}

// Rise and set in sidereal hours, each reduced by SignedRemainder24, of a body
// at right ascension RA whose hour angle at the altitude is H, for the
// longitude Lon (radians). The set's lane adds -0, which changes no value.
[[gnu::always_inline]] inline TPair RiseSetHours(double RA, double H, double Lon) {
    // The angles are formed one at a time, then scaled and reduced as a pair.
    const TPair Angles{RA - H - Lon, RA + H - Lon};
    return SignedRemainder24(Angles * PairOf(StepConstants::HoursPerRadian) +
                             PairOf(StepConstants::RiseOffset));
}

// The transit in sidereal hours, reduced so.
inline double TransitHours(double RA, double Lon) {
    return SignedRemainder24((RA - Lon) * HoursPerRadian);
}

// The sidereal hours by which local mean midnight at the place's longitude
// leads Greenwich's; negative for west longitudes.
inline double LongitudeSiderealHours(const TPlace& Place) {
    constexpr double LongitudeRate = 1.002738;
    return (Place.Lon * Deg / 15) * LongitudeRate;
}
// Greenwich sidereal time at local mean midnight of a day whose clock reads G
// at 0 h UT; it may be negative for east longitudes.
inline double LocalMidnightSidereal(double G, const TPlace& Place) {
    return G - LongitudeSiderealHours(Place);
}

// Sidereal times at which events moving linearly from t1 to t2 over a day of
// Kh = SiderealHoursPerDay k sidereal hours (lane by lane) meet the clock started at G, the
// pairs first brought into the day starting at T00: the second position's time
// belongs to the next sidereal day after a wrap past 24, then both move by
// whole days so that T00 <= t1 < T00 + 24. The wrap is t1 > t2 with
// |t1 - t2| > WrapJumpHours: a difference of two doubles is positive exactly
// where the first is the greater, so it is t1 - t2 > WrapJumpHours.
[[gnu::always_inline]] inline TPair InterpolateEvents(TPair t1, TPair t2, double T00, double G,
                                                      TPair Kh) {
    // Taking away -24 adds 24; taking away +0 leaves every value as it is, -0 too.
    const TPairMask Wrapped = Greater(t1 - t2, PairOf(StepConstants::WrapJump));
    t2 -= And(Wrapped, PairOf(StepConstants::DayBefore));
    const TPair Days = WholeDayHours(t1 - PairOf(T00));
    t1 -= Days;
    t2 -= Days;
    return (Kh * t1 - (t2 - t1) * PairOf(G)) / (Kh + t1 - t2);
}

// Universal times of the day whose sidereal origin is T0.
inline TPair SiderealToUTFromOrigin(double T0, TPair GST) {
    return (GST - PairOf(T0)) * PairOf(StepConstants::UTPerSiderealHour);
}

// The zone times of raw universal times v of the selection's day DayIndex (0
// the day before, 1 the day itself, 2 the day after); the day before and the
// day after count their hours from their own 0 h. The day itself adds -0 to
// v, which changes no value.
inline TPair CandidateZoneTimes(double Zone, int DayIndex, TPair v) {
    return PairOf(Zone) + (v + PairOf(StepConstants::DayShifts[DayIndex]));
}
// The best zone times of a day before any is taken: 24 hours, above every
// time of the zone's calendar day 0 <= t < 24.
inline TPair NoZoneTimes() {
    return PairOf(PairConstants::HoursPerDay);
}
// The zone times that lie in the zone's day and before the best so far (from
// NoZoneTimes on), else the best so far, lane by lane and without a branch. A
// time before the day is made NaN, which the minimum never takes; a time from
// 24 hours on is never below the best.
inline TPair Earlier(TPair ZoneTime, TPair Best) {
    return MinPair(Or(ZoneTime, Less(ZoneTime, PairOf(0))), Best);
}
// The best zone times with NaN where none was taken.
inline TPair ZoneTimesOrNaN(TPair Best) {
    return SelectPair(Less(Best, PairOf(PairConstants::HoursPerDay)), Best,
                      PairOf(StepConstants::NaN));
}

} // namespace LumivoEngine
