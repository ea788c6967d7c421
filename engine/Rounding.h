// Rounding of the values stored in the result record; every step is inline,
// so that a field's constant decimals fold.
#pragma once

#include "engine/DoublePair.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace LumivoEngine {

// The largest fraction of a whole number's magnitude that rounds down to it,
// from an even and from an odd whole number (see RoundHalfEven).
inline constexpr double RoundsDownUpTo[] = {0.5, 0.5 - 0x1p-54};

// The nearest whole number to a magnitude 0 <= m < 2^52, a tie going to the
// even one, whatever the FPU mode. The conversion to an integer truncates in
// every mode and the fraction it leaves is exact; the magnitude goes up by one
// above one half, and at one half from an odd whole number: no double lies
// between one half and the one below it, so that is a fraction above the one
// below one half.
inline std::int64_t RoundHalfEvenWhole(double m) {
    const std::int64_t Whole = static_cast<std::int64_t>(m);
    const double Fraction = m - static_cast<double>(Whole);
    return Whole + (Fraction > RoundsDownUpTo[Whole & 1] ? 1 : 0);
}
// The same as a double: every whole number up to 2^52 is one exactly.
inline double RoundHalfEvenMagnitude(double m) {
    return static_cast<double>(RoundHalfEvenWhole(m));
}

// Nearest whole number, a tie going to the even one, whatever the FPU mode.
// From 2^52 on every double is whole, and NaN and the infinities stay as they
// are. Below, the magnitude is rounded and its sign put back last, so a value
// that rounds to zero keeps it.
inline double RoundHalfEven(double v) {
    const double Magnitude = std::fabs(v);
    if (!(Magnitude < 0x1p52)) {
        return v;
    }
    return std::copysign(RoundHalfEvenMagnitude(Magnitude), v);
}

// The scale of Decimals digits, 10^Decimals.
inline double ScaleOfDecimals(int Decimals) {
    // Powers of ten up to 10^22 are exact doubles.
    static constexpr double Scales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    return Decimals >= 0 && Decimals < 9 ? Scales[Decimals] : std::pow(10.0, Decimals);
}

// x rounded to Decimals digits, ties to the even multiple. NaN and the
// infinities come through the scaling and the rounding as they are.
inline double RoundToDecimals(double x, int Decimals) {
    const double Scale = ScaleOfDecimals(Decimals);
    return RoundHalfEven(x * Scale) / Scale;
}

// RoundToDecimals of a stored field whose scaled value is as a rule at least
// +0 and below 2^52, where the rounding takes no sign: the bits of those
// values order as the values do, and those of a negative value, of NaN and of
// any value from 2^52 on lie above them.
inline double RoundStoredToDecimals(double x, int Decimals) {
    const double Scale = ScaleOfDecimals(Decimals);
    const double v = x * Scale;
    if (std::bit_cast<std::uint64_t>(v) < std::bit_cast<std::uint64_t>(0x1p52)) [[likely]] {
        return RoundHalfEvenMagnitude(v) / Scale;
    }
    return RoundHalfEven(v) / Scale;
}

// An angle of 0..360 degrees rounded likewise; a result of 360 becomes 0.
inline double RoundStoredAngle(double Degrees, int Decimals) {
    // 359.9996 rounded to three decimals would read 360; the circle starts again at 0.
    const double r = RoundToDecimals(Degrees, Decimals);
    return r >= 360 ? 0.0 : r;
}

// The pair constants of the rounding and the scales of one, two and three
// decimals in both lanes, in memory (see TPairConstant).
namespace RoundingConstants {
[[gnu::visibility("hidden")]] extern const TPairConstant Tenths;
[[gnu::visibility("hidden")]] extern const TPairConstant Hundredths;
[[gnu::visibility("hidden")]] extern const TPairConstant Thousandths;
// Degrees per radian, in which the stored angles are kept.
[[gnu::visibility("hidden")]] extern const TPairConstant DegreesPerRadian;
} // namespace RoundingConstants

// Two stored values rounded at once: lane by lane RoundToDecimals with the
// lane's scale, a power of ten. Where both magnitudes lie below 2^31 they
// convert to 32-bit whole numbers together and take RoundHalfEven's steps
// packed.
inline TPair RoundPairToScales(TPair x, TPair Scales) {
    const TPair v = x * Scales;
    const TPair Magnitude = AbsPair(v);
    // Every stored field of a calculation with valid inputs lies below 2^31.
    if (BothLanes(Less(Magnitude, PairOf(PairConstants::Int32Limit)))) [[likely]] {
        const TWholeParts Whole = WholePartsOf(Magnitude);
        // The fraction must exceed one half, from an odd whole number the
        // double just below it.
        const TPair UpAbove = StepsBelow(PairOf(PairConstants::Half), Whole.OddBits);
        const TPair Step = OneWhere(Greater(Magnitude - Whole.Whole, UpAbove));
        return Or(Whole.Whole + Step, SignsOf(v)) / Scales;
    }
    return TPair{RoundHalfEven(v[0]) / Scales[0], RoundHalfEven(v[1]) / Scales[1]};
}

// RoundPairToScales, and a result that reaches the lane's WrapAt read as 0, as
// RoundStoredAngle does at 360 (NaN, which nothing reaches, wraps nothing).
inline TPair RoundStoredPair(TPair x, TPair Scales, TPair WrapAt) {
    const TPair r = RoundPairToScales(x, Scales);
    return SelectPair(GreaterEqual(r, WrapAt), PairOf(0.0), r);
}

} // namespace LumivoEngine
