// Rounding of the values stored in the result record; the two steps every
// stored field takes are inline, so that a field's constant decimals fold.
#pragma once

#include <cmath>

namespace LumivoEngine {

namespace RoundingDetail {

// std::round of a value whose fraction is not one half: the truncated value,
// moved one away from zero for a fraction above one half. Both steps are
// exact, so this is std::round without the library call. Below one half the
// step is a zero with the value's sign, which leaves the truncated value and
// its sign as they are, so no branch is needed.
inline double RoundNotHalf(double v, double Truncated, double Fraction) {
    return Truncated + std::copysign(Fraction > 0.5 ? 1.0 : 0.0, v);
}

} // namespace RoundingDetail

// Nearest whole number, a tie going to the even one, whatever the FPU mode.
inline double RoundHalfEven(double v) {
    const double Truncated = std::trunc(v);
    const double Fraction = std::fabs(v - Truncated);
    if (Fraction == 0.5) {
        return 2 * std::round(v / 2);
    }
    if (!std::isfinite(v)) {
        return std::round(v);
    }
    return RoundingDetail::RoundNotHalf(v, Truncated, Fraction);
}

// x rounded to Decimals digits, ties to the even multiple.
inline double RoundToDecimals(double x, int Decimals) {
    // Powers of ten up to 10^22 are exact doubles.
    static constexpr double Scales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (!std::isfinite(x)) {
        return x;
    }
    const double Scale =
        Decimals >= 0 && Decimals < 9 ? Scales[Decimals] : std::pow(10.0, Decimals);
    return RoundHalfEven(x * Scale) / Scale;
}

// An angle of 0..360 degrees rounded likewise; a result of 360 becomes 0.
double RoundStoredAngle(double Degrees, int Decimals);

} // namespace LumivoEngine
