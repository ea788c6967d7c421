// The record's enumerations from the computed angles.
#include "engine/Classify.h"

#include <cmath>

namespace LumivoEngine {

using namespace PhaseClassConstants;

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

} // namespace LumivoEngine
