// Hours as "hh:mm" or "hh:mm:ss" for the result fields.
#include "engine/LumivoInternal.h"

#include <cmath>
#include <cstdio>

using namespace LumivoEngine;

namespace {

constexpr double MSecsPerDay = 86400000.0;

struct TClock {
    unsigned Hour, Minute, Second;
};

// The platform's time split: whole milliseconds (ties to even), taken without
// sign and modulo one day.
TClock SplitTimeOfDay(double Hours) {
    const double MSecs = std::fmod(std::fabs(RoundHalfEven(Hours / 24 * MSecsPerDay)), MSecsPerDay);
    const auto Seconds = static_cast<unsigned>(MSecs / 1000);
    return {Seconds / 3600, Seconds / 60 % 60, Seconds % 60};
}

// Rounded to the minute; 23:59:30 and later is the next day's midnight.
TClock RoundToMinute(TClock C) {
    if (C.Second >= 30) {
        if (++C.Minute == 60) {
            C.Minute = 0;
            C.Hour = (C.Hour + 1) % 24;
        }
    }
    return C;
}

} // namespace

std::string HoursToTimeStr(bool Short, double Hours) {
    if (!std::isfinite(Hours)) {
        return Short ? "--:--" : "--:--:--";
    }
    const TClock C = SplitTimeOfDay(Hours);
    char Text[16];
    if (Short) {
        const TClock R = RoundToMinute(C);
        std::snprintf(Text, sizeof Text, "%2.2u:%2.2u", R.Hour, R.Minute);
    } else {
        std::snprintf(Text, sizeof Text, "%2.2u:%2.2u:%2.2u", C.Hour, C.Minute, C.Second);
    }
    return Text;
}
