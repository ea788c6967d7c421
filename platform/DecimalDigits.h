#pragma once
// The exact decimal expansion of an extended value and its rounding. Every
// binary floating-point value has a finite decimal expansion; generating it
// with integer arithmetic makes the written digits independent of the C
// library and of the FPU's rounding mode.
#include "platform/Extended.h"

#include <cstdint>
#include <string>

// value = (Negative ? -1 : 1) * 0.Digits * 10^Exponent. Digits holds '0'..'9'
// without leading or trailing zeros; it is empty for zero.
struct TDecimalDigits {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;

    bool IsZero() const { return Digits.empty(); }
    // Count of digits before the decimal point (0 for values below 1).
    int IntegerDigitCount() const { return Exponent > 0 ? Exponent : 0; }
};

// How an exact half between two candidates is rounded.
enum class TTieRule : std::uint8_t { trAwayFromZero, trToEven };

// The exact expansion of a finite AValue (the sign of -0 is kept).
TDecimalDigits ExactDecimalDigits(Extended AValue);

// ADigits rounded to AKeep leading digits (AKeep <= 0 may give zero or a carry to 1).
TDecimalDigits RoundToDigitCount(const TDecimalDigits& ADigits, int AKeep, TTieRule ARule);
// Rounded to ADecimals digits after the decimal point (negative: to tens, hundreds, ...).
TDecimalDigits RoundToDecimals(const TDecimalDigits& ADigits, int ADecimals, TTieRule ARule);
// Rounded to at most ASignificant significant digits.
TDecimalDigits RoundToSignificant(const TDecimalDigits& ADigits, int ASignificant, TTieRule ARule);

// The digits before the decimal point, "0" when there are none.
std::string IntegerPartText(const TDecimalDigits& ADigits);
// Exactly ACount digits after the decimal point, zero-filled (no rounding).
std::string FractionPartText(const TDecimalDigits& ADigits, int ACount);
// Every digit after the decimal point, leading zeros included ("" for whole numbers).
std::string FullFractionText(const TDecimalDigits& ADigits);
