// Splitting a day count since 1899-12-30 into calendar date and time of day.
#include "engine/DateTimeSplit.h"

#include <chrono>

namespace LumivoEngine {

// The range check and rounding happen in SplitLumivoDateTime; this adds the proleptic Gregorian
// date and the clock fields.
bool DecodeLumivoDateTime(TDateTime Value, TDateTimeParts& Parts) {
    // Cleared before the split, so a rejected value leaves every field zero.
    Parts = {};
    TDayCountSplit Split{};
    if (!SplitLumivoDateTime(Value, Split)) {
        return false;
    }
    using namespace std::chrono;
    const sys_days Base = year{1899} / December / 30;
    // Negative Days count back from the base; 2.75 gives Days 2, hence 1900-01-01, and 64800000
    // ms, hence 18:00.
    const year_month_day Date{Base + days{Split.Days}};
    const TClockParts Clock = ClockPartsOf(Split.MSecOfDay);
    // The split admits only years 1..9999, so the narrowing loses nothing.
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
