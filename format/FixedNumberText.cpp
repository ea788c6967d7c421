#include "format/FixedNumberText.h"

#include "format/NumberUtils.h"
#include "format/StringUtils.h"
#include "platform/FormatSettings.h"

#include <bit>
#include <cmath>
#include <cstdint>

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
bool TryExactScaledRound(double AValue, int ADecimals, std::uint64_t& AMagnitude) {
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

// Writes the digits of AMagnitude / 10^ADecimals, the integer part grouped from
// the right and the decimals from the left, as InsertThousandSeparators does;
// returns the count of characters.
template <class TChar>
int ComposeText(bool ANegative, std::uint64_t AMagnitude, int ADecimals, TChar ADecimalSep,
                TChar AThSeparator, TChar* AText) {
    // The digits from the last, in pairs.
    static constexpr char Pairs[] = "0001020304050607080910111213141516171819"
                                    "2021222324252627282930313233343536373839"
                                    "4041424344454647484950515253545556575859"
                                    "6061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    char Digits[24];
    int Count = 0;
    while (AMagnitude >= 100) {
        const auto Pair = static_cast<std::size_t>(AMagnitude % 100) * 2;
        AMagnitude /= 100;
        Digits[Count++] = Pairs[Pair + 1];
        Digits[Count++] = Pairs[Pair];
    }
    Digits[Count++] = static_cast<char>('0' + AMagnitude % 10);
    if (AMagnitude >= 10) {
        Digits[Count++] = static_cast<char>('0' + AMagnitude / 10);
    }
    while (Count <= ADecimals) {
        Digits[Count++] = '0'; // the integer part is at least "0"
    }
    const int IntegerDigits = Count - ADecimals;
    const bool Grouped = AThSeparator != 0;
    int n = 0;
    if (ANegative) {
        AText[n++] = '-';
    }
    // A separator before every group of three but the first, counted down.
    int UntilGroup = IntegerDigits % 3 == 0 ? 3 : IntegerDigits % 3;
    for (int i = Count - 1; i >= ADecimals; --i) {
        if (UntilGroup == 0) {
            if (Grouped) {
                AText[n++] = AThSeparator;
            }
            UntilGroup = 3;
        }
        AText[n++] = static_cast<TChar>(Digits[i]);
        --UntilGroup;
    }
    if (ADecimals > 0) {
        AText[n++] = ADecimalSep;
        for (int i = 0; i < ADecimals; ++i) {
            if (Grouped && i > 0 && i % 3 == 0) {
                AText[n++] = AThSeparator;
            }
            AText[n++] = static_cast<TChar>(Digits[ADecimals - 1 - i]);
        }
    }
    return n;
}

// Whether the separators leave the fast path's text unambiguous.
bool PlainSeparators(QChar ADecimalSep, QChar AThSeparator) {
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
    // The digit limit 10^n - 1 is a double up to n = 15.
    const int integerDigits = ADigits - ADecimals;
    if (!FastFormat(ADigits, ADecimals) || integerDigits > 15 ||
        !(std::fabs(AValue) < DoubleDigitLimits[integerDigits]) || AThSeparator.unicode() >= 0x80) {
        return 0;
    }
    const QChar DecimalSep = FormatSettings().DecimalSeparator;
    std::uint64_t Magnitude = 0;
    if (!PlainSeparators(DecimalSep, AThSeparator) ||
        !TryExactScaledRound(AValue, ADecimals, Magnitude)) {
        return 0;
    }
    return ComposeText<char>(std::signbit(AValue) && Magnitude != 0, Magnitude, ADecimals,
                             static_cast<char>(DecimalSep.unicode()),
                             static_cast<char>(AThSeparator.unicode()), AOut);
}
