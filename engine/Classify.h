// The record's enumerations from the computed angles.
#pragma once

#include "engine/Lumivo.h"

#include <bit>
#include <cstdint>

namespace LumivoEngine {

// Phase class 0..8 of an elongation in radians: even classes lie within one
// day's elongation of an exact quarter, 8 being the next new moon.
std::int32_t PhaseIndexOf(double F);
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
