// Splitting a day count since 1899-12-30 into calendar date and time of day.
#pragma once

#include "engine/Lumivo.h"

#include <cstdint>

namespace LumivoEngine {

struct TDateTimeParts {
    std::uint16_t Year, Month, Day;
    std::uint16_t Hour, Minute, Second, MSec;
};

// Splits a day count the way the platform does: rounded to whole milliseconds
// (ties to even), the time of day taken without sign. False for a value that
// is not finite or lies outside the years 1..9999.
bool DecodeLumivoDateTime(TDateTime Value, TDateTimeParts& Parts);

} // namespace LumivoEngine
