#pragma once
// Two decimal digits from a table, for the clock and offset texts written
// for every event of a long run.
#include <cstring>

inline constexpr char TwoDigitTexts[] =
    "00010203040506070809101112131415161718192021222324252627282930313233"
    "34353637383940414243444546474849505152535455565758596061626364656667"
    "6869707172737475767778798081828384858687888990919293949596979899";

// The two digits of 0 <= AValue < 100 at AOut.
inline void PutTwoDigits(char* AOut, int AValue) {
    std::memcpy(AOut, TwoDigitTexts + 2 * AValue, 2);
}
