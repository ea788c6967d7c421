// Two decimal digits at a time from one table, for the clock, offset and
// number texts written for every field of a long run.
#pragma once

#include <cstring>

namespace LumivoEngine {

inline constexpr char TwoDigitTexts[] =
    "00010203040506070809101112131415161718192021222324252627282930313233"
    "34353637383940414243444546474849505152535455565758596061626364656667"
    "6869707172737475767778798081828384858687888990919293949596979899";

// The two digits of 0 <= Value < 100 at Out.
inline void PutTwoDigits(char* Out, unsigned Value) {
    std::memcpy(Out, TwoDigitTexts + 2 * Value, 2);
}

// "hh:mm:ss" of the second of the day 0 <= Second < 86400 at Out, eight characters.
inline void PutClockOfSecond(char* Out, unsigned Second) {
    const unsigned Hour = Second / 3600;
    const unsigned InHour = Second - Hour * 3600;
    const unsigned Minute = InHour / 60;
    PutTwoDigits(Out, Hour);
    Out[2] = ':';
    PutTwoDigits(Out + 3, Minute);
    Out[5] = ':';
    PutTwoDigits(Out + 6, InHour - Minute * 60);
}

} // namespace LumivoEngine
