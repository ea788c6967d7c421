// The record's enumerations from the computed angles.
#pragma once

#include "engine/Lumivo.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace LumivoEngine {

namespace PhaseClassConstants {
// Elongation gained in one day over a synodic month, and its complement to a quarter.
inline constexpr double OneDayElongation = 0.2127729531723531;
inline constexpr double QuarterMinusOneDay = 1.3580233736225436;
inline constexpr double Quarter = 1.5707963267948966;
} // namespace PhaseClassConstants
// PhaseIndexOf of any elongation (NaN and the infinities are class 0).
std::int32_t WidePhaseIndexOf(double F);
// Phase class 0..8 of an elongation in radians: even classes lie within one
// day's elongation of an exact quarter, 8 being the next new moon.
inline std::int32_t PhaseIndexOf(double F) {
    using namespace PhaseClassConstants;
    // Below 2^30 radians the whole quarters are a conversion to an integer
    // (the rest's sign of zero does not change its class). A rest beyond one
    // day's elongation has the sign of F, so there the quotient is positive
    // and its floor its whole part.
    if (!(std::fabs(F) < 0x1p30)) {
        return WidePhaseIndexOf(F);
    }
    const double Quarters = F / Quarter;
    const auto Whole = static_cast<std::int32_t>(Quarters);
    const double InQuarter = F - Quarter * static_cast<double>(Whole);
    if (InQuarter < OneDayElongation || InQuarter > QuarterMinusOneDay) {
        return 2 * static_cast<std::int32_t>(std::round(Quarters));
    }
    return 2 * Whole + 1;
}
// Zodiac sign of an ecliptic longitude in degrees (a full 360 is Aries again).
inline TStarSign StarSignOf(double LonDegrees) {
    // The conversion truncates as std::trunc would; a quotient in (-1, 0]
    // truncates to the first sign, which the range test gives as well. The
    // bits of the quotients from +0 up to 12 order as their values, and those
    // of a negative quotient or NaN lie above them: one comparison tests both ends.
    const double Signs = LonDegrees / 30;
    if (!(std::bit_cast<std::uint64_t>(Signs) < std::bit_cast<std::uint64_t>(12.0))) {
        return TStarSign::ssAries;
    }
    return static_cast<TStarSign>(static_cast<std::uint8_t>(Signs));
}
// The record's phase of a phase class; 8 is stored as new moon.
inline TLunarPhase LunarPhaseOf(std::int32_t PhaseIndex) {
    if (PhaseIndex < 1 || PhaseIndex > 7) {
        return TLunarPhase::lpNewMoon;
    }
    return static_cast<TLunarPhase>(static_cast<std::uint8_t>(PhaseIndex));
}

} // namespace LumivoEngine
