#pragma once
// The split of hours into the clock of the result fields' time texts.
namespace LumivoEngine {

struct TClock {
    unsigned Hour, Minute, Second;
};

// The platform's time split: whole milliseconds (ties to even), taken without
// sign and modulo one day. Any finite hours.
TClock SplitTimeOfDay(double Hours);

// The same clock for 0 <= Hours < 1e9 (every time a record holds) in whole
// numbers, without library calls.
TClock SplitHoursOfRecord(double Hours);

// Whether SplitHoursOfRecord takes these hours.
inline bool IsRecordHours(double Hours) {
    return Hours >= 0 && Hours < 1e9;
}

} // namespace LumivoEngine
