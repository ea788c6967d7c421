// The record's enumerations from the computed angles.
#include "engine/Classify.h"

#include <cmath>

namespace LumivoEngine {

namespace {

// Elongation gained in one day over a synodic month, and its complement to a quarter.
constexpr double OneDayElongation = 0.2127729531723531;
constexpr double QuarterMinusOneDay = 1.3580233736225436;
constexpr double Quarter = 1.5707963267948966;

} // namespace

std::int32_t PhaseIndexOf(double F) {
    if (!std::isfinite(F)) {
        return 0;
    }
    const double InQuarter = F - Quarter * std::trunc(F / Quarter);
    if (InQuarter < OneDayElongation || InQuarter > QuarterMinusOneDay) {
        return 2 * static_cast<std::int32_t>(std::round(F / Quarter));
    }
    return 2 * static_cast<std::int32_t>(std::floor(F / Quarter)) + 1;
}

TStarSign StarSignOf(double LonDegrees) {
    // The conversion truncates as std::trunc would; a quotient in (-1, 0)
    // truncates to the first sign, which the range test gives as well.
    const double Signs = LonDegrees / 30;
    if (!(Signs >= 0 && Signs < 12)) {
        return TStarSign::ssAries;
    }
    return static_cast<TStarSign>(static_cast<std::uint8_t>(Signs));
}

TLunarPhase LunarPhaseOf(std::int32_t PhaseIndex) {
    if (PhaseIndex < 1 || PhaseIndex > 7) {
        return TLunarPhase::lpNewMoon;
    }
    return static_cast<TLunarPhase>(static_cast<std::uint8_t>(PhaseIndex));
}

} // namespace LumivoEngine
