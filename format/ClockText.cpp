#include "format/ClockText.h"

#include <cstdint>

namespace {

constexpr std::int64_t MSecsPerDay = 86400000;

void PutTwoDigits(char* AOut, unsigned AValue) {
    AOut[0] = static_cast<char>('0' + AValue / 10);
    AOut[1] = static_cast<char>('0' + AValue % 10);
}

} // namespace

TTimeText ClockText(bool AShort, double AHours) {
    if (!(AHours >= 0 && AHours < 1e9)) {
        return HoursToTimeText(AShort, AHours);
    }
    // The milliseconds of the day as HoursToTimeText takes them: the same
    // product, rounded to the nearest whole number with ties to the even one,
    // taken modulo one day; truncating and comparing the fraction is exact
    // below 2^52 and needs no rounding mode.
    const double Scaled = AHours / 24 * static_cast<double>(MSecsPerDay);
    const auto Whole = static_cast<std::int64_t>(Scaled);
    const double Fraction = Scaled - static_cast<double>(Whole);
    const bool Up = Fraction > 0.5 || (Fraction == 0.5 && (Whole & 1) != 0);
    const auto Seconds = static_cast<unsigned>((Whole + (Up ? 1 : 0)) % MSecsPerDay / 1000);
    unsigned Hour = Seconds / 3600;
    unsigned Minute = Seconds / 60 % 60;
    const unsigned Second = Seconds % 60;
    TTimeText T{};
    if (AShort) {
        // Rounded to the minute; 23:59:30 and later is the next day's midnight.
        if (Second >= 30 && ++Minute == 60) {
            Minute = 0;
            Hour = (Hour + 1) % 24;
        }
        PutTwoDigits(T.Text, Hour);
        T.Text[2] = ':';
        PutTwoDigits(T.Text + 3, Minute);
        T.Length = 5;
    } else {
        PutTwoDigits(T.Text, Hour);
        T.Text[2] = ':';
        PutTwoDigits(T.Text + 3, Minute);
        T.Text[5] = ':';
        PutTwoDigits(T.Text + 6, Second);
        T.Length = 8;
    }
    T.Text[T.Length] = '\0';
    return T;
}
