// Julian dates, sidereal times, the equation of time and the Delta T estimate.
#pragma once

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
inline double ReduceHours(double t) {
    const double r = t - 24 * std::trunc(t / 24);
    return r < 0 ? r + 24 : r;
}
// The reduced sidereal time at 0 h UT of the day of JD, from which SiderealToUT counts.
double SiderealDayOrigin(double JD);
// Universal hours per sidereal hour.
inline constexpr double UTPerSiderealHour = 0.9972695663;
// SiderealToUT of a day whose origin T0 (SiderealDayOrigin) is known.
inline double SiderealToUTFromOrigin(double T0, double GST) {
    return (GST - T0) * UTPerSiderealHour;
}

} // namespace LumivoEngine
