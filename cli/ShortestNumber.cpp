#include "cli/ShortestNumber.h"

#include "engine/TwoDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using LumivoEngine::PutTwoDigits;

// Up to this many decimals the digits are looked for directly.
constexpr int MostDecimals = 5;
constexpr double PowersOfTen[MostDecimals + 1] = {1, 10, 100, 1e3, 1e4, 1e5};

// The whole part of 0 <= AValue < 2^63 through the signed conversion, one
// instruction where the unsigned one takes several.
std::uint64_t WholeOf(double AValue) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(AValue));
}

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

// Writes ADigits / 10^ADecimals as std::to_chars writes a shortest number:
// fixed notation unless the scientific one is shorter. Returns the length.
qsizetype WriteShortest(bool ANegative, std::uint64_t ADigits, int ADecimals, char* AOut) {
    // The significant digits without trailing zeros, and the exponent of the first.
    char written[24];
    char* const end = written + sizeof written;
    char* first = end;
    while (ADigits >= 100) {
        first -= 2;
        PutTwoDigits(first, static_cast<unsigned>(ADigits % 100));
        ADigits /= 100;
    }
    if (ADigits >= 10) {
        first -= 2;
        PutTwoDigits(first, static_cast<unsigned>(ADigits));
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

constexpr std::array<std::uint64_t, 20> PowersOfTenWhole = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The eight digits of AValue < 10^8 as the values 0..9 of the bytes of one
// word, the first digit in the lowest byte: two four-digit halves, then four
// pairs, then eight digits, each split done in all lanes at once (a quotient
// by 100 or 10 as a product and a shift, exact in that range).
[[gnu::always_inline]] inline std::uint64_t EightDigitLanes(std::uint32_t AValue) {
    std::uint64_t lanes = AValue / 10000 | std::uint64_t(AValue % 10000) << 32;
    std::uint64_t high = (lanes * 10486) >> 20 & 0x0000007F0000007FULL;
    lanes = high | (lanes - high * 100) << 16;
    high = (lanes * 103) >> 10 & 0x000F000F000F000FULL;
    return high | (lanes - high * 10) << 8;
}

constexpr std::uint64_t DigitZeros = 0x3030303030303030ULL;
constexpr bool LittleEndian = std::endian::native == std::endian::little;

// The text of eight digit lanes, eight bytes.
[[gnu::always_inline]] inline void PutLanes(char* AOut, std::uint64_t ALanes) {
    if constexpr (LittleEndian) {
        const std::uint64_t text = ALanes | DigitZeros;
        std::memcpy(AOut, &text, 8);
    } else {
        for (int i = 0; i < 8; ++i, ALanes >>= 8)
            AOut[i] = static_cast<char>('0' + (ALanes & 0xff));
    }
}

// The ACount (1..8) last digits of AValue < 10^8; eight bytes written.
[[gnu::always_inline]] inline void PutLastDigits(char* AOut, std::uint32_t AValue, int ACount) {
    if constexpr (LittleEndian) {
        PutLanes(AOut, EightDigitLanes(AValue) >> (8 * (8 - ACount)));
    } else {
        char digits[8];
        PutLanes(digits, EightDigitLanes(AValue));
        std::memcpy(AOut, digits + 8 - ACount, static_cast<std::size_t>(ACount));
    }
}

// The eight digits of AValue < 10^8, zero-padded, two at a time from the
// pair table: AValue / 10^6 as a fixed-point number with 57 fraction bits,
// each next pair the whole part of the fraction times 100 (exact for every
// AValue below 10^8). Each pair waits for one product only, where the
// lanes' splits wait for one another.
[[gnu::always_inline]] inline void PutEightDigits(char* AOut, std::uint32_t AValue) {
    constexpr int Bits = 57;
    constexpr std::uint64_t Fraction = (std::uint64_t(1) << Bits) - 1;
    std::uint64_t fixed = AValue * ((std::uint64_t(1) << Bits) / 1000000 + 1);
    PutTwoDigits(AOut, static_cast<unsigned>(fixed >> Bits));
    fixed = (fixed & Fraction) * 100;
    PutTwoDigits(AOut + 2, static_cast<unsigned>(fixed >> Bits));
    fixed = (fixed & Fraction) * 100;
    PutTwoDigits(AOut + 4, static_cast<unsigned>(fixed >> Bits));
    fixed = (fixed & Fraction) * 100;
    PutTwoDigits(AOut + 6, static_cast<unsigned>(fixed >> Bits));
}

// The ACount digits of AValue < 10^ACount, zero-padded. Up to sixteen digits
// are the leading ones of a group of eight or sixteen, AValue moved to its
// front by a product with a power of ten; up to sixteen bytes are written.
void PutDigits(char* AOut, std::uint64_t AValue, int ACount) {
    if (ACount <= 8) {
        PutLanes(AOut, EightDigitLanes(static_cast<std::uint32_t>(
                           AValue * PowersOfTenWhole[static_cast<std::size_t>(8 - ACount)])));
        return;
    }
    if (ACount <= 16) {
        const std::uint64_t front =
            AValue * PowersOfTenWhole[static_cast<std::size_t>(16 - ACount)];
        PutEightDigits(AOut, static_cast<std::uint32_t>(front / 100000000));
        PutEightDigits(AOut + 8, static_cast<std::uint32_t>(front % 100000000));
        return;
    }
    for (; ACount > 8; ACount -= 8) {
        PutLanes(AOut + ACount - 8,
                 EightDigitLanes(static_cast<std::uint32_t>(AValue % 100000000)));
        AValue /= 100000000;
    }
    auto rest = static_cast<std::uint32_t>(AValue);
    for (; ACount >= 2; ACount -= 2) {
        PutTwoDigits(AOut + ACount - 2, rest % 100);
        rest /= 100;
    }
    if (ACount == 1)
        *AOut = static_cast<char>('0' + rest);
}

// The number of digits of AValue: the bit length gives the count or one
// more, and one comparison decides.
int DigitCount(std::uint64_t AValue) {
    const std::uint64_t value = AValue | 1; // as many digits
    const int guess = (std::bit_width(value) * 1233) >> 12;
    return guess + 1 - (value < PowersOfTenWhole[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// The digits of AValue < 10^10, and up to eight bytes more; the end.
[[gnu::always_inline]] inline char* PutWhole(char* AOut, std::uint64_t AValue) {
    if (AValue < 100) {
        // One digit is the second character of its pair "0d": the pair is
        // copied from one character on (its second character of no use), so
        // that one digit or two take no branch of their own.
        const auto value = static_cast<unsigned>(AValue);
        const unsigned single = value < 10 ? 1 : 0;
        std::memcpy(AOut, LumivoEngine::TwoDigitTexts + 2 * value + single, 2);
        return AOut + 2 - single;
    }
    const int length = DigitCount(AValue);
    if (length <= 8) {
        PutLastDigits(AOut, static_cast<std::uint32_t>(AValue), length);
    } else {
        PutLastDigits(AOut, static_cast<std::uint32_t>(AValue / 100000000), length - 8);
        PutLanes(AOut + length - 8,
                 EightDigitLanes(static_cast<std::uint32_t>(AValue % 100000000)));
    }
    return AOut + length;
}

// ADigits / 10^ADecimals in fixed notation (the last decimal is not 0, the
// whole part below 10^10); AWhole is that whole part or one less. Returns the end.
char* WriteFixed(char* AOut, std::uint64_t ADigits, int ADecimals, std::uint64_t AWhole) {
    const std::uint64_t unit = PowersOfTenWhole[static_cast<std::size_t>(ADecimals)];
    if ((AWhole + 1) * unit <= ADigits)
        ++AWhole;
    AOut = PutWhole(AOut, AWhole);
    *AOut++ = '.';
    PutDigits(AOut, ADigits - AWhole * unit, ADecimals);
    return AOut + ADecimals;
}

// The text of ADigits / 10^ADecimals, the shortest digits of AValue: fixed
// notation straight for a fraction of at least 1e-3 whose last decimal is
// not 0 (below 10^10 fixed notation is the shorter one for it), else the way
// that weighs the scientific notation.
qsizetype WriteDecimal(double AValue, std::uint64_t ADigits, int ADecimals, char* AOut) {
    const double magnitude = std::fabs(AValue);
    if (ADecimals <= 0 || magnitude < 1e-3)
        return WriteShortest(std::signbit(AValue), ADigits, ADecimals, AOut);
    char* out = AOut;
    if (std::signbit(AValue))
        *out++ = '-';
    return WriteFixed(out, ADigits, ADecimals, WholeOf(magnitude)) - AOut;
}

// The text of ADigits / 10^5, the shortest digits of AValue (at least 1e-3).
qsizetype WriteFewDecimals(double AValue, std::uint64_t ADigits, char (&ABuffer)[32]) {
    const std::uint64_t digits = ADigits;
    // The whole part straight from the value, which is ADigits / 10^5 to the
    // last bit: truncated it is the quotient, without waiting for ADigits.
    const std::uint64_t whole = WholeOf(std::fabs(AValue));
    const auto decimals = static_cast<std::uint32_t>(digits - whole * 100000);
    if (decimals == 0) {
        // A whole number: its zeros may make the scientific notation shorter.
        return WriteShortest(std::signbit(AValue), digits, MostDecimals, ABuffer);
    }
    // Fixed notation is the shorter one for a fraction of at least 1e-3: the
    // five decimals, without the zeros at their end.
    char* out = ABuffer;
    if (std::signbit(AValue))
        *out++ = '-';
    out = PutWhole(out, whole);
    *out++ = '.';
    // The five decimals in the first lanes of eight: the zeros at their end
    // and the three lanes after them are the zero bytes at the word's top.
    const std::uint64_t lanes = EightDigitLanes(decimals * 1000);
    PutLanes(out, lanes);
    int zeros = 0;
    if constexpr (LittleEndian) {
        zeros = std::countl_zero(lanes) / 8 - 3;
    } else {
        zeros = decimals % 10000 == 0  ? 4
                : decimals % 1000 == 0 ? 3
                : decimals % 100 == 0  ? 2
                : decimals % 10 == 0   ? 1
                                       : 0;
    }
    return out + MostDecimals - zeros - ABuffer;
}

// The shortest digits of a number with few decimals (the engine rounds most
// fields so): the fewest decimals with a number that reads back to AValue
// give the fewest digits, as std::to_chars picks them. False for other
// numbers.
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
    ALength = WriteFewDecimals(AValue, WholeOf(whole), ABuffer);
    return true;
}

// Full-precision numbers of the magnitudes records hold (hours, minutes,
// degrees) are found exactly in integers. A double m * 2^-q reads back from
// every decimal inside its rounding interval, m * 2^-q +- 2^-q / 2 (the ends
// belong to it when m is even). Scaled by 10^D with 2^q <= 10^D < 10 * 2^q,
// the interval holds at least one whole number and at most one multiple of
// ten: the shortest text is the multiple of the highest power of ten inside,
// else the whole number nearest to the scaled value.
constexpr int LowestExponent = -11; // 2^-11 <= magnitude: q <= 63, 10^D < 2^64
constexpr int HighestExponent = 29; // magnitude < 2^30

struct TDecimalScale {
    int Decimals;         // D
    std::uint64_t Factor; // 10^D * 2^(53-q), a whole number below 10 * 2^53
};

// 10^D * 2^(53-q) for q above 53 too: 10^D holds 2^D, and D >= q - 53 there.
constexpr std::uint64_t ScaleFactor(std::uint64_t APower, int AQ) {
    return AQ <= 53 ? APower << (53 - AQ) : APower >> (AQ - 53);
}

constexpr std::array<TDecimalScale, 64> DecimalScales = [] {
    std::array<TDecimalScale, 64> scales{};
    for (int q = 0; q < 64; ++q) {
        // The least D with 10^D >= 2^q, compared as integers.
        int decimals = 0;
        std::uint64_t power = 1;
        while (power < std::uint64_t(1) << q) {
            power *= 10;
            ++decimals;
        }
        scales[static_cast<std::size_t>(q)] = {decimals, ScaleFactor(power, q)};
    }
    return scales;
}();

// AOdd * 10^D / 2^(q+1) for AOdd < 2^54, exact in 64.64 fixed point: the
// whole part and the fraction in units of 2^-64 (one 64 x 64 bit product,
// AOdd * 2^10 times 10^D * 2^(53-q)).
struct TFixedPoint {
    std::uint64_t Whole;
    std::uint64_t Fraction;
};

TFixedPoint HalfUnitsScaled(std::uint64_t AOdd, std::uint64_t AFactor) {
    __extension__ using TWide = unsigned __int128;
    const TWide product = static_cast<TWide>(AOdd << 10) * AFactor;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

// ALength and the text of AValue's shortest digits, when its magnitude lies
// where the exact integer search holds (see DecimalScales); false otherwise.
bool TryFullDigits(double AValue, char (&ABuffer)[32], qsizetype& ALength) {
    const auto bits = std::bit_cast<std::uint64_t>(AValue);
    const int exponent = static_cast<int>(bits >> 52 & 0x7ff) - 1023;
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    // A power of two has a narrower interval below it; std::to_chars writes those.
    if (exponent < LowestExponent || exponent > HighestExponent || fraction == 0)
        return false;
    const std::uint64_t m = fraction | std::uint64_t(1) << 52;
    const TDecimalScale scale = DecimalScales[static_cast<std::size_t>(52 - exponent)];
    // The scaled value and the interval's ends, (2m -+ 1) / 2 * 10^D / 2^q.
    const TFixedPoint low = HalfUnitsScaled(2 * m - 1, scale.Factor);
    const TFixedPoint high = HalfUnitsScaled(2 * m + 1, scale.Factor);
    const bool ends = (m & 1) == 0;
    const std::uint64_t first = low.Whole + ((low.Fraction != 0 || !ends) ? 1 : 0);
    const std::uint64_t last = high.Whole - ((high.Fraction == 0 && !ends) ? 1 : 0);
    // A multiple of ten inside the interval, or else the whole number
    // nearest to the scaled value: either is about as likely for a full
    // number, so both are worked out and one taken without a branch.
    const std::uint64_t tens = last / 10;
    const bool multiple = tens * 10 >= first;
    constexpr std::uint64_t Half = std::uint64_t(1) << 63;
    const TFixedPoint scaled = HalfUnitsScaled(2 * m, scale.Factor);
    // The choice by a mask: a branch on it would be a guess.
    const std::uint64_t take = 0 - static_cast<std::uint64_t>(multiple);
    // A value half-way between two whole numbers is left to std::to_chars
    // when it would take the nearest one (one rare test of both); any other
    // fraction from one half on rounds up.
    if (((scaled.Fraction ^ Half) | take) == 0)
        return false;
    const std::uint64_t nearest = scaled.Whole + (scaled.Fraction >> 63);
    std::uint64_t digits = (tens & take) | (nearest & ~take);
    int decimals = scale.Decimals - static_cast<int>(take & 1);
    if ((tens / 10) * 100 >= first) {
        // The one multiple of a higher power of ten (rare, and a multiple
        // of ten too), its zeros dropped.
        for (std::uint64_t power = 100; power <= last; power *= 10) {
            const std::uint64_t higher = digits / 10;
            if (higher * power < first)
                break;
            digits = higher;
            --decimals;
        }
    }
    ALength = WriteDecimal(AValue, digits, decimals, ABuffer);
    return true;
}

// The digits of AValue in ABuffer; their count, or 0 when AValue is not finite.
qsizetype ShortestDigits(double AValue, char (&ABuffer)[32]) {
    if (!std::isfinite(AValue))
        return 0;
    qsizetype length = 0;
    // Numbers of few decimals first: their test is one product and one
    // quotient, and most fields of a record hold such numbers.
    if (TryFewDecimals(AValue, ABuffer, length) || TryFullDigits(AValue, ABuffer, length))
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
