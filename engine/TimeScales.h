// Julian dates, sidereal times, the equation of time and the Delta T estimate.
#pragma once

#include "engine/Constants.h"
#include "engine/DoublePair.h"

#include <cmath>
#include <cstdint>

namespace LumivoEngine {

// Julian date at 0 h UT of a Gregorian date (no Julian calendar for early dates).
double CalcJulianDay(std::uint16_t Day, std::uint16_t Month, std::uint16_t Year);
// Julian date at 0 h UT of the day Days after 1899-12-30: the same value as
// CalcJulianDay of that date, a whole number and a half, exact.
inline double JulianDayOfDayCount(std::int32_t Days) {
    return static_cast<double>(Days) + 2415018.5;
}
// Universal time in hours of a Greenwich sidereal time on the day of JD; not
// reduced, so times before or after the day keep their day.
double SiderealToUT(double JD, double GST);
// Apparent minus mean solar time in minutes.
double CalcEquationOfTime(double JD);
// Delta T in seconds for a year and month (1..12).
double EstimateDeltaTForMonth(int Year, int Month);
// The truncations and floors of the time scales, inline in their callers.
namespace TimeScaleSteps {
// std::trunc and std::floor of a value that is not -0, which none of the
// sums and quotients here is; from 2^52 on, and for NaN, the value itself.
// Below, a conversion to an integer truncates.
inline double TruncOf(double x) {
    return std::fabs(x) < 0x1p52 ? static_cast<double>(static_cast<std::int64_t>(x)) : x;
}
inline double FloorOf(double x) {
    const double Truncated = TruncOf(x);
    return Truncated - (Truncated > x ? 1.0 : 0.0);
}
inline double Frac(double x) {
    return x - TruncOf(x);
}
} // namespace TimeScaleSteps
// t reduced into 0 <= t < 24 by truncation; NaN stays NaN.
inline double ReduceHours(double t) {
    // TruncOf differs from std::trunc only in the sign of a zero, which shows
    // only where t is -0: the final sum makes that rest +0 as std::trunc's
    // would be; no other rest is -0, so adding zero keeps it.
    const double r = t - 24 * TimeScaleSteps::TruncOf(t / 24);
    return r < 0 ? r + 24 : r + 0.0;
}
// Local mean sidereal time in hours for a longitude in radians (east positive).
inline double CalcLMST(double Lon, double GMST) {
    return ReduceHours(Lon * Deg / 15 + GMST);
}
// The epoch J2000 and the Julian century in days, from which the sidereal
// time and the obliquity count their centuries T.
inline constexpr double J2000Day = 2451545.0;
inline constexpr double DaysPerJulianCentury = 36525;
// The sidereal time at 0 h UT before its reduction, in hours:
// AtEpoch + PerCentury * T + PerCenturySquared * T * T, with T the Julian
// centuries of that 0 h from J2000.
namespace SiderealTerms {
inline constexpr double AtEpoch = 6.697374558;
inline constexpr double PerCentury = 2400.051336;
inline constexpr double PerCenturySquared = 0.000025862;
} // namespace SiderealTerms
namespace TimeScaleSteps {
// Sidereal time at 0 h UT of the day containing JD, before reduction.
inline double SiderealAtZeroHours(double JD, double& J0) {
    using namespace SiderealTerms;
    J0 = FloorOf(JD - 0.5) + 0.5;
    const double T = (J0 - J2000Day) / DaysPerJulianCentury;
    return AtEpoch + PerCentury * T + PerCenturySquared * T * T;
}
} // namespace TimeScaleSteps
// Greenwich mean sidereal time in hours, 0 <= h < 24; inline in the moment's steps.
inline double CalcGMST(double JD) {
    using namespace TimeScaleSteps;
    const double h = Frac(JD - 0.5) * 24;
    double J0 = 0;
    const double T0 = SiderealAtZeroHours(JD, J0);
    return ReduceHours(T0 + 1.002737909 * h);
}
// The obliquity of the ecliptic: AtJ2000 degrees and (PerCentury * T -
// PerCenturySquared * T * T + PerCenturyCubed * T * T * T) arc seconds, with T
// the Julian centuries of the dynamical date from J2000.
namespace ObliquityTerms {
inline constexpr double AtJ2000 = 23.439291666666666;
inline constexpr double PerCentury = -46.815;
inline constexpr double PerCenturySquared = 0.0006;
inline constexpr double PerCenturyCubed = 0.00181;
inline constexpr double ArcsecondsPerDegree = 3600;
} // namespace ObliquityTerms
// The obliquity of the ecliptic in radians at the dynamical date JDE.
inline double ObliquityAngleOf(double JDE) {
    using namespace ObliquityTerms;
    const double T = (JDE - J2000Day) / DaysPerJulianCentury;
    return (AtJ2000 + (PerCentury * T - PerCenturySquared * T * T + PerCenturyCubed * T * T * T) /
                          ArcsecondsPerDegree) *
           Rad;
}
// The reduced sidereal time at 0 h UT of the day of JD, from which SiderealToUT counts.
double SiderealDayOrigin(double JD);
// Universal hours per sidereal hour.
inline constexpr double UTPerSiderealHour = 0.9972695663;
// The pair constants of SiderealDayOrigins, in memory (see TPairConstant).
namespace TimeScaleConstants {
[[gnu::visibility("hidden")]] extern const TPairConstant J2000;
[[gnu::visibility("hidden")]] extern const TPairConstant DaysPerCentury;
[[gnu::visibility("hidden")]] extern const TPairConstant AtEpoch;
[[gnu::visibility("hidden")]] extern const TPairConstant PerCentury;
[[gnu::visibility("hidden")]] extern const TPairConstant PerCenturySquared;
[[gnu::visibility("hidden")]] extern const TPairConstant ObliquityAtJ2000;
[[gnu::visibility("hidden")]] extern const TPairConstant ObliquityPerCentury;
[[gnu::visibility("hidden")]] extern const TPairConstant ObliquityPerCenturySquared;
[[gnu::visibility("hidden")]] extern const TPairConstant ObliquityPerCenturyCubed;
[[gnu::visibility("hidden")]] extern const TPairConstant ArcsecondsPerDegree;
[[gnu::visibility("hidden")]] extern const TPairConstant RadiansPerDegree;
} // namespace TimeScaleConstants
// ObliquityAngleOf of two dates at once, lane by lane the same bits.
inline TPair ObliquityAnglesOf(TPair JDE) {
    using namespace TimeScaleConstants;
    const TPair T = (JDE - PairOf(J2000)) / PairOf(DaysPerCentury);
    return (PairOf(ObliquityAtJ2000) +
            (PairOf(ObliquityPerCentury) * T - PairOf(ObliquityPerCenturySquared) * T * T +
             PairOf(ObliquityPerCenturyCubed) * T * T * T) /
                PairOf(ArcsecondsPerDegree)) *
           PairOf(RadiansPerDegree);
}
// SiderealDayOrigin of two dates at once, lane by lane the same bits, and the
// lanes whose JD - 0.5 is whole (the date is 0 h UT). False, with nothing
// written, where JD - 0.5 is NaN or not within (-2^31, 2^31): the single
// form takes those. Inline in the steps of the searched days.
inline bool SiderealDayOrigins(TPair JD, TPair& T0, TPairMask& AtZeroHours) {
    using namespace TimeScaleConstants;
    const TPair x = JD - PairOf(PairConstants::Half);
    if (!BothLanes(Less(AbsPair(x), PairOf(PairConstants::Int32Limit)))) {
        return false;
    }
    // The single form's floor, polynomial and reduction step by step; the
    // truncations are conversions to 32-bit integers, which only a -0 part
    // could tell from std::trunc, and neither the floor nor the reduction reads
    // that sign. The hours of a date within 2^31 days of J2000 stay far below
    // 24 * 2^31. They are never -0 (their first term is not), so neither is
    // their rest, and adding a zero where the rest is not negative keeps it.
    const TPair Whole = TruncatedPair(x);
    const TPair J0 = (Whole - OneWhere(Greater(Whole, x))) + PairOf(PairConstants::Half);
    const TPair T = (J0 - PairOf(J2000)) / PairOf(DaysPerCentury);
    const TPair Hours =
        PairOf(AtEpoch) + PairOf(PerCentury) * T + PairOf(PerCenturySquared) * T * T;
    const TPair Day = PairOf(PairConstants::HoursPerDay);
    const TPair Rest = Hours - Day * TruncatedPair(Hours / Day);
    T0 = Rest + And(Less(Rest, PairOf(0.0)), Day);
    AtZeroHours = Equal(Whole, x);
    return true;
}
// SiderealToUT of a day whose origin T0 (SiderealDayOrigin) is known.
inline double SiderealToUTFromOrigin(double T0, double GST) {
    return (GST - T0) * UTPerSiderealHour;
}

} // namespace LumivoEngine
