// Splitting a day count since 1899-12-30 into calendar date and time of day.
#include "engine/DateTimeSplit.h"

#include "engine/Rounding.h"

#include <chrono>
#include <cmath>

namespace LumivoEngine {

namespace {

constexpr double MSecsPerDay = 86400000.0;
// 0001-01-01 and the day after 9999-12-31 as day counts.
constexpr double FirstDay = -693593.0;
constexpr double EndDay = 2958466.0;

} // namespace

bool SplitLumivoDateTime(TDateTime Value, TDayCountSplit& Split) {
    if (!(Value > FirstDay - 1 && Value < EndDay)) {
        return false;
    }
    // Like the platform: the day is the count truncated towards zero and the
    // time of day is taken without sign, so -1.25 is 1899-12-29 06:00. The
    // milliseconds of a day below 2958466 days are whole numbers below 2^58,
    // and the whole days a conversion truncates.
    const double MSecs = std::fabs(RoundHalfEven(Value * MSecsPerDay));
    const auto WholeDays = static_cast<std::int32_t>(MSecs / MSecsPerDay);
    const std::int32_t Days = Value < 0 ? -WholeDays : WholeDays;
    // Rounding may carry the last moment before a bound across it: the years
    // 1..9999 are the day counts FirstDay .. EndDay - 1.
    if (Days < static_cast<std::int32_t>(FirstDay) || Days >= static_cast<std::int32_t>(EndDay)) {
        return false;
    }
    Split = {Days,
             static_cast<std::uint32_t>(MSecs - static_cast<double>(WholeDays) * MSecsPerDay)};
    return true;
}

bool DecodeLumivoDateTime(TDateTime Value, TDateTimeParts& Parts) {
    Parts = {};
    TDayCountSplit Split{};
    if (!SplitLumivoDateTime(Value, Split)) {
        return false;
    }
    using namespace std::chrono;
    const sys_days Base = year{1899} / December / 30;
    const year_month_day Date{Base + days{Split.Days}};
    const TClockParts Clock = ClockPartsOf(Split.MSecOfDay);
    Parts.Year = static_cast<std::uint16_t>(static_cast<int>(Date.year()));
    Parts.Month = static_cast<std::uint16_t>(static_cast<unsigned>(Date.month()));
    Parts.Day = static_cast<std::uint16_t>(static_cast<unsigned>(Date.day()));
    Parts.Hour = static_cast<std::uint16_t>(Clock.Hour);
    Parts.Minute = static_cast<std::uint16_t>(Clock.Minute);
    Parts.Second = static_cast<std::uint16_t>(Clock.Second);
    Parts.MSec = static_cast<std::uint16_t>(Clock.MSec);
    return true;
}

} // namespace LumivoEngine
