#include "cli/ShortestNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Up to this many decimals the digits are looked for directly.
constexpr int MostDecimals = 5;
constexpr double PowersOfTen[MostDecimals + 1] = {1, 10, 100, 1e3, 1e4, 1e5};

// The whole number nearest to AValue (0 <= AValue < 2^52).
double NearestWhole(double AValue) {
    constexpr double Shift = 0x1p52;
    return (AValue + Shift) - Shift;
}

// The number of ADecimals decimals that reads back to AMagnitude, when there
// is one. Below 10^9 the scaled value stays under 2^52, so at most one such
// number exists, the scaled value rounds to it, and dividing it back is the
// correctly rounded reading.
bool TryDecimals(double AMagnitude, int ADecimals, double& AWhole) {
    AWhole = NearestWhole(AMagnitude * PowersOfTen[ADecimals]);
    return AWhole / PowersOfTen[ADecimals] == AMagnitude;
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes ADigits / 10^ADecimals as std::to_chars writes a shortest number:
// fixed notation unless the scientific one is shorter. Returns the length.
qsizetype WriteShortest(bool ANegative, std::uint64_t ADigits, int ADecimals, char* AOut) {
    // The significant digits without trailing zeros, and the exponent of the first.
    char written[24];
    char* const end = written + sizeof written;
    char* first = end;
    while (ADigits >= 100) {
        const auto pair = static_cast<std::size_t>(ADigits % 100) * 2;
        ADigits /= 100;
        *--first = DigitPairs[pair + 1];
        *--first = DigitPairs[pair];
    }
    if (ADigits >= 10) {
        const auto pair = static_cast<std::size_t>(ADigits) * 2;
        *--first = DigitPairs[pair + 1];
        *--first = DigitPairs[pair];
    } else {
        *--first = static_cast<char>('0' + ADigits);
    }
    const char* last = end;
    while (last - first > 1 && last[-1] == '0')
        --last;
    const int trailing = static_cast<int>(end - last);
    const int count = static_cast<int>(last - first);
    const char* const digits = first;
    const int exponent = count - 1 + trailing - ADecimals;
    const int fixedLength = exponent >= 0 ? std::max(exponent + 1, count) + (count > exponent + 1)
                                          : 1 + 1 + (-exponent - 1) + count;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const int scientificLength = count + (count > 1) + 2 + (magnitude >= 100 ? 3 : 2);
    char* out = AOut;
    if (ANegative)
        *out++ = '-';
    if (fixedLength <= scientificLength) {
        if (exponent >= 0) {
            for (int i = 0; i <= exponent; ++i)
                *out++ = i < count ? digits[i] : '0';
            if (count > exponent + 1) {
                *out++ = '.';
                for (int i = exponent + 1; i < count; ++i)
                    *out++ = digits[i];
            }
        } else {
            *out++ = '0';
            *out++ = '.';
            for (int i = 0; i < -exponent - 1; ++i)
                *out++ = '0';
            for (int i = 0; i < count; ++i)
                *out++ = digits[i];
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            for (int i = 1; i < count; ++i)
                *out++ = digits[i];
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        if (magnitude >= 100)
            *out++ = static_cast<char>('0' + magnitude / 100);
        *out++ = static_cast<char>('0' + magnitude / 10 % 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
    }
    return out - AOut;
}

// The shortest digits of a number with few decimals (the engine rounds most
// fields so): the fewest decimals with a number that reads back to AValue
// give the fewest digits, as std::to_chars picks them. False for other
// numbers, which std::to_chars writes.
bool TryFewDecimals(double AValue, char (&ABuffer)[32], qsizetype& ALength) {
    const double magnitude = std::fabs(AValue);
    if (!(magnitude >= 1e-3 && magnitude < 1e9))
        return false;
    // A number with fewer decimals is one with the most decimals too, with
    // zeros at the end: the one number of the most decimals holds them all,
    // and its trailing zeros are the decimals it does without.
    double whole = 0;
    if (!TryDecimals(magnitude, MostDecimals, whole))
        return false;
    ALength = WriteShortest(std::signbit(AValue), static_cast<std::uint64_t>(whole), MostDecimals,
                            ABuffer);
    return true;
}

// The digits of AValue in ABuffer; their count, or 0 when AValue is not finite.
qsizetype ShortestDigits(double AValue, char (&ABuffer)[32]) {
    if (!std::isfinite(AValue))
        return 0;
    qsizetype length = 0;
    if (TryFewDecimals(AValue, ABuffer, length))
        return length;
    // The shortest form of std::to_chars is exact by definition: reading it
    // gives AValue back, and it never depends on the C locale.
    const auto result = std::to_chars(ABuffer, ABuffer + sizeof ABuffer, AValue);
    return static_cast<qsizetype>(result.ptr - ABuffer);
}

} // namespace

qsizetype WriteShortestNumber(double AValue, char (&ABuffer)[32]) {
    return ShortestDigits(AValue, ABuffer);
}

bool AppendShortestNumber(QString& AOut, double AValue) {
    char buffer[32];
    const qsizetype length = ShortestDigits(AValue, buffer);
    AOut.append(QLatin1String(buffer, length));
    return length > 0;
}

bool AppendShortestNumber(std::string& AOut, double AValue) {
    char buffer[32];
    const qsizetype length = ShortestDigits(AValue, buffer);
    AOut.append(buffer, static_cast<std::size_t>(length));
    return length > 0;
}

QString ShortestNumberText(double AValue) {
    QString text;
    AppendShortestNumber(text, AValue);
    return text;
}
