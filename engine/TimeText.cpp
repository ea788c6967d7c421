// Hours as "hh:mm" or "hh:mm:ss" for the result fields.
#include "engine/TimeText.h"

#include "engine/Lumivo.h"
#include "engine/Rounding.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace LumivoEngine;

namespace LumivoEngine {

namespace {

constexpr double MSecsPerDay = 86400000.0;
constexpr std::int64_t WholeMSecsPerDay = 86400000;

TClock ClockOfSeconds(unsigned Seconds) {
    return {Seconds / 3600, Seconds / 60 % 60, Seconds % 60};
}

} // namespace

TClock SplitTimeOfDay(double Hours) {
    const double MSecs = std::fmod(std::fabs(RoundHalfEven(Hours / 24 * MSecsPerDay)), MSecsPerDay);
    return ClockOfSeconds(static_cast<unsigned>(MSecs / 1000));
}

TClock SplitHoursOfRecord(double Hours) {
    // The same product, rounded to the nearest whole number with ties to the
    // even one, taken modulo one day; truncating and comparing the fraction
    // is exact below 2^52 and needs no rounding mode.
    const double Scaled = Hours / 24 * MSecsPerDay;
    const auto Whole = static_cast<std::int64_t>(Scaled);
    const double Fraction = Scaled - static_cast<double>(Whole);
    const bool Up = Fraction > 0.5 || (Fraction == 0.5 && (Whole & 1) != 0);
    return ClockOfSeconds(static_cast<unsigned>((Whole + (Up ? 1 : 0)) % WholeMSecsPerDay / 1000));
}

} // namespace LumivoEngine

namespace {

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

TTimeText HoursToTimeText(bool Short, double Hours) {
    TTimeText T{};
    if (!std::isfinite(Hours)) {
        const char* Missing = Short ? "--:--" : "--:--:--";
        T.Length = Short ? 5 : 8;
        std::memcpy(T.Text, Missing, static_cast<std::size_t>(T.Length) + 1);
        return T;
    }
    const TClock Split = IsRecordHours(Hours) ? SplitHoursOfRecord(Hours) : SplitTimeOfDay(Hours);
    const TClock C = Short ? RoundToMinute(Split) : Split;
    const unsigned Parts[] = {C.Hour, C.Minute, C.Second};
    const int Count = Short ? 2 : 3;
    int n = 0;
    for (int i = 0; i < Count; ++i) {
        if (i > 0) {
            T.Text[n++] = ':';
        }
        T.Text[n++] = static_cast<char>('0' + Parts[i] / 10);
        T.Text[n++] = static_cast<char>('0' + Parts[i] % 10);
    }
    T.Text[n] = '\0';
    T.Length = n;
    return T;
}

std::string HoursToTimeStr(bool Short, double Hours) {
    const TTimeText T = HoursToTimeText(Short, Hours);
    return std::string(T.Text, static_cast<std::size_t>(T.Length));
}
