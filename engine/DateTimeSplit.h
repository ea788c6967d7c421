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

// The same split before the calendar: the whole days since 1899-12-30 (the
// count truncated towards zero) and the milliseconds of the time of day.
// False where DecodeLumivoDateTime is false.
struct TDayCountSplit {
    std::int32_t Days;
    std::uint32_t MSecOfDay; // 0 .. 86 399 999
};
bool SplitLumivoDateTime(TDateTime Value, TDayCountSplit& Split);

// The clock of a time of day in milliseconds below one day.
struct TClockParts {
    std::uint32_t Hour, Minute, Second, MSec;
};
inline TClockParts ClockPartsOf(std::uint32_t MSecOfDay) {
    const std::uint32_t Seconds = MSecOfDay / 1000;
    const std::uint32_t Minutes = Seconds / 60;
    return {Minutes / 60, Minutes % 60, Seconds % 60, MSecOfDay % 1000};
}

} // namespace LumivoEngine
