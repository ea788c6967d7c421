// Splitting a day count since 1899-12-30 into calendar date and time of day.
#pragma once

#include "engine/Lumivo.h"
#include "engine/Rounding.h"

#include <cmath>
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
inline bool SplitLumivoDateTime(TDateTime Value, TDayCountSplit& Split) {
    constexpr std::uint64_t MSecsPerDay = 86400000;
    // 0001-01-01 and the day after 9999-12-31 as day counts.
    constexpr std::int32_t FirstDay = -693593;
    constexpr std::int32_t EndDay = 2958466;
    if (!(Value > FirstDay - 1 && Value < EndDay)) {
        return false;
    }
    // Like the platform: the day is the count truncated towards zero and the
    // time of day is taken without sign, so -1.25 is 1899-12-29 06:00. The
    // milliseconds of a day count below 2958466 are below 2^48 and exact as
    // integers, and so are their whole days and the rest.
    const auto MSecs = static_cast<std::uint64_t>(
        RoundHalfEvenWhole(std::fabs(Value) * static_cast<double>(MSecsPerDay)));
    const auto WholeDays = static_cast<std::int32_t>(MSecs / MSecsPerDay);
    const std::int32_t Days = Value < 0 ? -WholeDays : WholeDays;
    // Rounding may carry the last moment before a bound across it: the years
    // 1..9999 are the day counts FirstDay .. EndDay - 1.
    if (Days < FirstDay || Days >= EndDay) {
        return false;
    }
    Split = {Days, static_cast<std::uint32_t>(MSecs -
                                              static_cast<std::uint64_t>(WholeDays) * MSecsPerDay)};
    return true;
}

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
