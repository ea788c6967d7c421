// Rounding of the values stored in the result record.
#include "engine/LumivoInternal.h"

#include <cmath>

namespace LumivoEngine {

double RoundHalfEven(double v) {
    if (std::fabs(v - std::trunc(v)) == 0.5) {
        return 2 * std::round(v / 2);
    }
    return std::round(v);
}

double RoundToDecimals(double x, int Decimals) {
    // Powers of ten up to 10^22 are exact doubles.
    static constexpr double Scales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (!std::isfinite(x)) {
        return x;
    }
    const double Scale =
        Decimals >= 0 && Decimals < 9 ? Scales[Decimals] : std::pow(10.0, Decimals);
    return RoundHalfEven(x * Scale) / Scale;
}

double RoundStoredAngle(double Degrees, int Decimals) {
    // 359.9996 rounded to three decimals would read 360; the circle starts again at 0.
    const double r = RoundToDecimals(Degrees, Decimals);
    return r >= 360 ? 0.0 : r;
}

} // namespace LumivoEngine
