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

bool DecodeLumivoDateTime(TDateTime Value, TDateTimeParts& Parts) {
    Parts = {};
    if (!std::isfinite(Value) || Value <= FirstDay - 1 || Value >= EndDay) {
        return false;
    }
    // Like the platform: the day is the count truncated towards zero and the
    // time of day is taken without sign, so -1.25 is 1899-12-29 06:00.
    const double MSecs = std::fabs(RoundHalfEven(Value * MSecsPerDay));
    const auto WholeDays = static_cast<std::int64_t>(std::floor(MSecs / MSecsPerDay));
    const std::int64_t Days = Value < 0 ? -WholeDays : WholeDays;
    auto TimeMs = static_cast<std::int64_t>(MSecs - static_cast<double>(WholeDays) * MSecsPerDay);

    using namespace std::chrono;
    const sys_days Base = year{1899} / December / 30;
    const year_month_day Date{Base + days{Days}};
    if (static_cast<int>(Date.year()) < 1 || static_cast<int>(Date.year()) > 9999) {
        return false;
    }
    Parts.Year = static_cast<std::uint16_t>(static_cast<int>(Date.year()));
    Parts.Month = static_cast<std::uint16_t>(static_cast<unsigned>(Date.month()));
    Parts.Day = static_cast<std::uint16_t>(static_cast<unsigned>(Date.day()));
    Parts.MSec = static_cast<std::uint16_t>(TimeMs % 1000);
    TimeMs /= 1000;
    Parts.Second = static_cast<std::uint16_t>(TimeMs % 60);
    TimeMs /= 60;
    Parts.Minute = static_cast<std::uint16_t>(TimeMs % 60);
    Parts.Hour = static_cast<std::uint16_t>(TimeMs / 60);
    return true;
}

} // namespace LumivoEngine
