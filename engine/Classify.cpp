// The record's enumerations from the computed angles.
#include "engine/Classify.h"

#include <cmath>

namespace LumivoEngine {

namespace {

// Elongation gained in one day over a synodic month, and its complement to a quarter.
constexpr double OneDayElongation = 0.2127729531723531;
constexpr double QuarterMinusOneDay = 1.3580233736225436;
constexpr double Quarter = 1.5707963267948966;

// The classes of any finite elongation.
std::int32_t WidePhaseIndexOf(double F) {
    if (!std::isfinite(F)) {
        return 0;
    }
    const double InQuarter = F - Quarter * std::trunc(F / Quarter);
    if (InQuarter < OneDayElongation || InQuarter > QuarterMinusOneDay) {
        return 2 * static_cast<std::int32_t>(std::round(F / Quarter));
    }
    return 2 * static_cast<std::int32_t>(std::floor(F / Quarter)) + 1;
}

} // namespace

std::int32_t PhaseIndexOf(double F) {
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

} // namespace LumivoEngine
