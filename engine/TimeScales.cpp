// Julian dates, sidereal times, the equation of time and the Delta T estimate.
#include "engine/TimeScales.h"

#include "engine/Constants.h"
#include "engine/DateTimeSplit.h"
#include "engine/Lumivo.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace LumivoEngine {

using namespace TimeScaleSteps;

// January and February count as months 13 and 14 of the year before, which puts the leap day at
// the end of the counted year. For 1 January 2000, Y is 1999 and M is 13: 2452653 + 428 + 1 + 2 -
// 19 + 4 - 1524.5 gives 2451544.5.
double CalcJulianDay(std::uint16_t Day, std::uint16_t Month, std::uint16_t Year) {
    double Y = Year;
    double M = Month;
    if (M <= 2) {
        Y -= 1;
        M += 12;
    }
    return FloorOf(365.25 * (Y + 4716)) + FloorOf(30.6001 * (M + 1)) + Day + 2 - FloorOf(Y / 100) +
           FloorOf(Y / 400) - 1524.5;
}

double SiderealDayOrigin(double JD) {
    double J0 = 0;
    return ReduceHours(SiderealAtZeroHours(JD, J0));
}

double SiderealToUT(double JD, double GST) {
    return SiderealToUTFromOrigin(SiderealDayOrigin(JD), GST);
}

double CalcEquationOfTime(double JD) {
    const double T = (JD - 2451545.0) / 36525;
    const double Eps = (23.439291 - 0.0013 * T) / Deg;
    const double M =
        (357.05291 + 35999.0503 * T - 0.0001559 * T * T - 0.00000048 * T * T * T) / Deg;
    const double e = 0.01670617 - 0.000042037 * T - 0.0000001236 * T * T;
    const double TanHalf = std::tan(Eps / 2);
    const double y = TanHalf * TanHalf;
    // The mean longitude L0 is a series in Julian millennia, not centuries, hence the tenth of T.
    const double Tau = T / 10;
    const double Tau2 = Tau * Tau;
    const double L0 = (280.46644567 + 360007.6982779 * Tau + 0.03032 * Tau2 + Tau2 * Tau / 49931 +
                       Tau2 * Tau2 / 15299) /
                      Deg;
    const double E = y * std::sin(2 * L0) - 2 * e * std::sin(M) +
                     y * (4 * e * std::sin(M) * std::cos(2 * L0) - (y / 2) * std::sin(4 * L0));
    // E is an angle in radians; a full turn is 1440 minutes, so the factor is 1440 / (2 * pi).
    return E * 229.1831180523293;
}

double EstimateDeltaTForMonth(int Year, int Month) {
    // Counts years from 2000 to the middle of the month: January 2000 gives 0.5 / 12, about 0.042.
    const double t = Year + (Month - 0.5) / 12 - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

} // namespace LumivoEngine

using namespace LumivoEngine;

double EstimateDeltaT(TDateTime ADate) {
    TDateTimeParts Parts{};
    // A date that can't be decoded yields NaN instead of an estimate.
    if (!DecodeLumivoDateTime(ADate, Parts)) {
        return std::nan("");
    }
    return EstimateDeltaTForMonth(Parts.Year, Parts.Month);
}

double EstimateDeltaT() {
    // The user's calendar date, as the clock on the desktop shows it.
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
#if defined(_WIN32)
    localtime_s(&Local, &Now);
#else
    localtime_r(&Now, &Local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, while the estimate takes the full year and
    // months 1 to 12.
    return EstimateDeltaTForMonth(Local.tm_year + 1900, Local.tm_mon + 1);
}
