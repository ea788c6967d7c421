// Hours as "hh:mm" or "hh:mm:ss" for the result fields.
#include "engine/TimeText.h"

#include "engine/Lumivo.h"
#include "engine/Rounding.h"
#include "engine/TwoDigits.h"

#include <cmath>
#include <cstdint>

using namespace LumivoEngine;

namespace LumivoEngine {

namespace {

constexpr double MSecsPerDay = 86400000.0;
constexpr std::uint64_t WholeMSecsPerDay = 86400000;

TClock ClockOfSeconds(unsigned Seconds) {
    return {Seconds / 3600, Seconds / 60 % 60, Seconds % 60};
}

// The second of the day of the platform's split.
unsigned PlatformSecondOfDay(double Hours) {
    const double MSecs = std::fmod(std::fabs(RoundHalfEven(Hours / 24 * MSecsPerDay)), MSecsPerDay);
    return static_cast<unsigned>(MSecs / 1000);
}

// The same second for record hours: the same product, rounded to the nearest
// whole number with ties to the even one, taken modulo one day. The product of
// record hours lies below 2^52, where RoundHalfEvenWhole needs no rounding
// mode and no branch.
unsigned RecordSecondOfDay(double Hours) {
    const auto MSecs = static_cast<std::uint64_t>(RoundHalfEvenWhole(Hours / 24 * MSecsPerDay));
    return static_cast<unsigned>(MSecs / 1000 % 86400);
}

static_assert(WholeMSecsPerDay == 1000 * 86400);

} // namespace

TClock SplitTimeOfDay(double Hours) {
    return ClockOfSeconds(PlatformSecondOfDay(Hours));
}

TClock SplitHoursOfRecord(double Hours) {
    return ClockOfSeconds(RecordSecondOfDay(Hours));
}

} // namespace LumivoEngine

namespace {

// "hh:mm" of the second of the day rounded to the minute (23:59:30 and later
// is the next day's midnight) into T, its separator and end already there.
void PutShortClock(TTimeText& T, unsigned Second) {
    unsigned Minute = (Second + 30) / 60;
    if (Minute == 24 * 60) {
        Minute = 0;
    }
    PutTwoDigits(T.Text, Minute / 60);
    PutTwoDigits(T.Text + 3, Minute % 60);
}

} // namespace

TTimeText HoursToTimeText(bool Short, double Hours) {
    // The text of a missing time, whose digits a clock writes over.
    TTimeText T = Short ? TTimeText{"--:--", 5} : TTimeText{"--:--:--", 8};
    if (!std::isfinite(Hours)) {
        return T;
    }
    const unsigned Second =
        IsRecordHours(Hours) ? RecordSecondOfDay(Hours) : PlatformSecondOfDay(Hours);
    if (Short) {
        PutShortClock(T, Second);
    } else {
        PutClockOfSecond(T.Text, Second);
    }
    return T;
}

std::string HoursToTimeStr(bool Short, double Hours) {
    const TTimeText T = HoursToTimeText(Short, Hours);
    return std::string(T.Text, static_cast<std::size_t>(T.Length));
}
