#include "format/FixedNumberText.h"

#include "format/NumberUtils.h"
#include "format/StringUtils.h"
#include "platform/FormatSettings.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

__extension__ typedef unsigned __int128 TWide;

constexpr int MaxFastDecimals = 6;
constexpr long double Scales[MaxFastDecimals + 1] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
constexpr std::uint64_t PowersOfFive[MaxFastDecimals + 1] = {1, 5, 25, 125, 625, 3125, 15625};
// Below this the scaled value's rounding error stays under 2^-24.
constexpr long double MaxScaled = 1099511627776.0L; // 2^40
// A fraction this close to one half may be a tie in the exact value.
constexpr long double TieMargin = 1.0L / (1 << 22);
// 10^n - 1 for the digit limit of the fixed format, n = 0..18.
constexpr long double DigitLimits[] = {0,         9,         99,        999,       9999,
                                       99999,     999999,    9999999,   99999999,  999999999,
                                       1e10L - 1, 1e11L - 1, 1e12L - 1, 1e13L - 1, 1e14L - 1,
                                       1e15L - 1, 1e16L - 1, 1e17L - 1, 1e18L - 1};

// The same limits as doubles, where they are exact (n = 0..15).
constexpr double DoubleDigitLimits[] = {0,
                                        9,
                                        99,
                                        999,
                                        9999,
                                        99999,
                                        999999,
                                        9999999,
                                        99999999,
                                        999999999,
                                        9999999999,
                                        99999999999,
                                        999999999999,
                                        9999999999999,
                                        99999999999999,
                                        999999999999999};

bool IsPlainSeparator(QChar AChar) {
    return AChar == u'.' || AChar == u',';
}

// The value times 10^ADecimals rounded half away from zero, exactly, for a
// value that is a double: its mantissa times 5^ADecimals is a whole number
// of at most 67 bits, and the binary exponent left over only shifts it.
[[gnu::always_inline]] inline bool TryExactScaledRound(double AValue, int ADecimals,
                                                       std::uint64_t& AMagnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(std::fabs(AValue));
    const int biased = static_cast<int>(bits >> 52);
    if (bits == 0) {
        AMagnitude = 0;
        return true;
    }
    if (biased == 0 || biased == 2047) {
        return false; // below the normal doubles, or not finite
    }
    const std::uint64_t mantissa = (bits & ((std::uint64_t(1) << 52) - 1)) | std::uint64_t(1) << 52;
    // value * 10^ADecimals = product * 2^shift
    const int shift = biased - 1075 + ADecimals;
    if (ADecimals <= 4) {
        // The product has at most 63 bits: whole-number arithmetic of 64 bits.
        const std::uint64_t product = mantissa * PowersOfFive[ADecimals];
        if (shift >= 0) {
            if (shift > 0 && (shift >= 64 || (product >> (64 - shift)) != 0)) {
                return false;
            }
            AMagnitude = product << shift;
            return true;
        }
        const int right = -shift;
        if (right > 63) {
            AMagnitude = 0; // below one half
            return true;
        }
        const std::uint64_t whole = product >> right;
        const std::uint64_t rest = product - (whole << right);
        AMagnitude = whole + (rest >= (std::uint64_t(1) << (right - 1)) ? 1 : 0);
        return true;
    }
    const TWide product = TWide(mantissa) * PowersOfFive[ADecimals];
    if (shift >= 0) {
        if (shift >= 64 || (product >> (64 - shift)) != 0) {
            return false;
        }
        AMagnitude = static_cast<std::uint64_t>(product << shift);
        return true;
    }
    const int right = -shift;
    if (right > 68) {
        AMagnitude = 0; // below one half
        return true;
    }
    const TWide whole = product >> right;
    const TWide rest = product - (whole << right);
    const TWide half = TWide(1) << (right - 1);
    AMagnitude = static_cast<std::uint64_t>(whole) + (rest >= half ? 1 : 0);
    return true;
}

// The value times 10^ADecimals rounded half away from zero, when that is certain.
bool TryScaledRound(Extended AValue, int ADecimals, std::uint64_t& AMagnitude) {
    const double value = static_cast<double>(AValue);
    if (static_cast<Extended>(value) == AValue &&
        TryExactScaledRound(value, ADecimals, AMagnitude)) {
        return true;
    }
    const long double Scaled = std::fabs(AValue) * Scales[ADecimals];
    if (!(Scaled < MaxScaled)) {
        return false;
    }
    const long double Whole = std::floor(Scaled);
    const long double Fraction = Scaled - Whole; // exact: both below 2^40
    if (std::fabs(Fraction - 0.5L) <= TieMargin) {
        return false;
    }
    AMagnitude = static_cast<std::uint64_t>(Whole) + (Fraction > 0.5L ? 1 : 0);
    return true;
}

// The three digits of every number below 1000, and room to copy four
// characters from the last one.
constexpr std::array<char, 3004> Triples = [] {
    std::array<char, 3004> triples{};
    for (std::size_t i = 0; i < 1000; ++i) {
        triples[3 * i] = static_cast<char>('0' + i / 100);
        triples[3 * i + 1] = static_cast<char>('0' + i / 10 % 10);
        triples[3 * i + 2] = static_cast<char>('0' + i % 10);
    }
    return triples;
}();

constexpr std::uint32_t SixDecimalScales[MaxFastDecimals + 1] = {1000000, 100000, 10000, 1000,
                                                                 100,     10,     1};

// The last ACount (1..3) digits of AValue < 1000; a char text gets four
// characters written, the ones after the digits are of no use.
template <class TChar> void PutTriple(TChar* AText, std::uint32_t AValue, int ACount) {
    const char* const digits = Triples.data() + 3 * AValue + 3 - ACount;
    if constexpr (sizeof(TChar) == 1) {
        std::memcpy(AText, digits, 4);
    } else {
        for (int i = 0; i < ACount; ++i)
            AText[i] = static_cast<TChar>(digits[i]);
    }
}

// The digits of AValue < 1000 without leading zeros ("0" for 0); their count.
template <class TChar> int PutFirstGroup(TChar* AText, std::uint32_t AValue) {
    const int digits = AValue >= 100 ? 3 : AValue >= 10 ? 2 : 1;
    PutTriple(AText, AValue, digits);
    return digits;
}

// The digits of AWhole >= 1000 in groups of three from the right, AThSeparator
// (when not 0) between them; their count. Apart from the one-group way, which
// most fields take.
template <class TChar>
[[gnu::noinline]] int PutGroups(TChar* AText, std::uint64_t AWhole, TChar AThSeparator) {
    std::uint32_t groups[7]; // below 2^64: at most seven
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint32_t>(AWhole % 1000);
        AWhole /= 1000;
    } while (AWhole != 0);
    int n = PutFirstGroup(AText, groups[count - 1]);
    for (int i = count - 2; i >= 0; --i) {
        if (AThSeparator != 0) {
            AText[n++] = AThSeparator;
        }
        PutTriple(AText + n, groups[i], 3);
        n += 3;
    }
    return n;
}

// AMagnitude split into its whole part and its ADecimals (0..6) decimals,
// each quotient by a constant.
template <int Decimals>
void SplitDecimals(std::uint64_t AMagnitude, std::uint64_t& AWhole, std::uint32_t& AFraction) {
    constexpr auto unit = static_cast<std::uint64_t>(PowersOfFive[Decimals]) << Decimals;
    AWhole = AMagnitude / unit;
    AFraction = static_cast<std::uint32_t>(AMagnitude % unit);
}

[[gnu::always_inline]] inline void SplitDecimals(std::uint64_t AMagnitude, int ADecimals,
                                                 std::uint64_t& AWhole, std::uint32_t& AFraction) {
    switch (ADecimals) {
    case 0:
        return SplitDecimals<0>(AMagnitude, AWhole, AFraction);
    case 1:
        return SplitDecimals<1>(AMagnitude, AWhole, AFraction);
    case 2:
        return SplitDecimals<2>(AMagnitude, AWhole, AFraction);
    case 3:
        return SplitDecimals<3>(AMagnitude, AWhole, AFraction);
    case 4:
        return SplitDecimals<4>(AMagnitude, AWhole, AFraction);
    case 5:
        return SplitDecimals<5>(AMagnitude, AWhole, AFraction);
    default:
        return SplitDecimals<6>(AMagnitude, AWhole, AFraction);
    }
}

// Writes the digits of AMagnitude / 10^ADecimals (0..6), the integer part
// grouped in threes from the right and the decimals from the left, as
// InsertThousandSeparators does; returns the count of characters. The
// integer part goes out three digits at a time, the decimals as six digits
// of which the first ADecimals are kept. A char text has room for four
// characters more than it gets.
template <class TChar>
int ComposeText(bool ANegative, std::uint64_t AMagnitude, int ADecimals, TChar ADecimalSep,
                TChar AThSeparator, TChar* AText) {
    std::uint64_t whole = 0;
    std::uint32_t fraction = 0;
    SplitDecimals(AMagnitude, ADecimals, whole, fraction);
    const bool grouped = AThSeparator != 0;
    int n = 0;
    if (ANegative) {
        AText[n++] = '-';
    }
    n += whole < 1000 ? PutFirstGroup(AText + n, static_cast<std::uint32_t>(whole))
                      : PutGroups(AText + n, whole, AThSeparator);
    if (ADecimals > 0) {
        AText[n++] = ADecimalSep;
        const std::uint32_t six = fraction * SixDecimalScales[ADecimals];
        PutTriple(AText + n, six / 1000, 3);
        if (ADecimals <= 3) {
            return n + ADecimals;
        }
        n += 3;
        if (grouped) {
            AText[n++] = AThSeparator;
        }
        PutTriple(AText + n, six % 1000, 3);
        n += ADecimals - 3;
    }
    return n;
}

// Whether the separators leave the fast path's text unambiguous.
[[gnu::always_inline]] inline bool PlainSeparators(QChar ADecimalSep, QChar AThSeparator) {
    return IsPlainSeparator(ADecimalSep) && AThSeparator != ADecimalSep &&
           !AThSeparator.isDigit() && AThSeparator != u'-';
}

// Whether the fast path may take the format: a value that has more than
// ADigits significant digits before the decimals' end (or could round up to
// more) takes the exact way; ALimit is the largest magnitude it may have.
bool FastFormat(int ADigits, int ADecimals) {
    return ADecimals >= 0 && ADecimals <= MaxFastDecimals && ADigits <= 18 &&
           ADigits - ADecimals >= 0;
}

// The rounded magnitude of the fast path, false where the exact expansion decides.
bool TryFastMagnitude(Extended AValue, int ADigits, int ADecimals, QChar ADecimalSep,
                      QChar AThSeparator, std::uint64_t& AMagnitude) {
    return FastFormat(ADigits, ADecimals) && std::fabs(AValue) < DigitLimits[ADigits - ADecimals] &&
           PlainSeparators(ADecimalSep, AThSeparator) &&
           TryScaledRound(AValue, ADecimals, AMagnitude);
}

} // namespace

QString FixedNumberTextExact(Extended AValue, int ADigits, int ADecimals, QChar AThSeparator) {
    return InsertThousandSeparators(
        NumFloatToStr(AValue, TNumFloatFormat::ffFixed, ADigits, ADecimals), AThSeparator);
}

QString FixedNumberText(Extended AValue, int ADigits, int ADecimals, QChar AThSeparator) {
    const QChar DecimalSep = FormatSettings().DecimalSeparator;
    std::uint64_t Magnitude = 0;
    if (!TryFastMagnitude(AValue, ADigits, ADecimals, DecimalSep, AThSeparator, Magnitude)) {
        return FixedNumberTextExact(AValue, ADigits, ADecimals, AThSeparator);
    }
    char16_t Text[FixedNumberTextMax];
    const int Length =
        ComposeText<char16_t>(std::signbit(AValue) && Magnitude != 0, Magnitude, ADecimals,
                              DecimalSep.unicode(), AThSeparator.unicode(), Text);
    return QString(reinterpret_cast<const QChar*>(Text), Length);
}

int WriteFixedNumberText(double AValue, int ADigits, int ADecimals, QChar AThSeparator,
                         char* AOut) {
    return WriteFixedNumberText(AValue, ADigits, ADecimals, AThSeparator,
                                FormatSettings().DecimalSeparator, AOut);
}

int WriteFixedNumberText(double AValue, int ADigits, int ADecimals, QChar AThSeparator,
                         QChar ADecimalSeparator, char* AOut) {
    // The digit limit 10^n - 1 is a double up to n = 15.
    const int integerDigits = ADigits - ADecimals;
    if (!FastFormat(ADigits, ADecimals) || integerDigits > 15 ||
        !(std::fabs(AValue) < DoubleDigitLimits[integerDigits]) || AThSeparator.unicode() >= 0x80) {
        return 0;
    }
    std::uint64_t Magnitude = 0;
    if (!PlainSeparators(ADecimalSeparator, AThSeparator) ||
        !TryExactScaledRound(AValue, ADecimals, Magnitude)) {
        return 0;
    }
    return ComposeText<char>(std::signbit(AValue) && Magnitude != 0, Magnitude, ADecimals,
                             static_cast<char>(ADecimalSeparator.unicode()),
                             static_cast<char>(AThSeparator.unicode()), AOut);
}
