#include "format/FixedNumberText.h"

#include "format/NumberUtils.h"
#include "format/StringUtils.h"
#include "platform/FormatSettings.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// f called with std::integral_constant<int, D> for ADecimals = D (0..6; any
// other count as 6), so that each count takes its own instance of f's steps.
template <class TFunction>
[[gnu::always_inline]] inline auto WithDecimals(int ADecimals, TFunction f) {
    switch (ADecimals) {
    case 0:
        return f(std::integral_constant<int, 0>{});
    case 1:
        return f(std::integral_constant<int, 1>{});
    case 2:
        return f(std::integral_constant<int, 2>{});
    case 3:
        return f(std::integral_constant<int, 3>{});
    case 4:
        return f(std::integral_constant<int, 4>{});
    case 5:
        return f(std::integral_constant<int, 5>{});
    default:
        return f(std::integral_constant<int, 6>{});
    }
}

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

// The value times 10^Decimals rounded half away from zero, exactly, for a
// value that is a double: its mantissa times 5^Decimals is a whole number
// of at most 67 bits, and the binary exponent left over only shifts it.
template <int Decimals>
[[gnu::always_inline]] inline bool TryExactScaledRound(double AValue, std::uint64_t& AMagnitude) {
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
    // value * 10^Decimals = product * 2^shift
    const int shift = biased - 1075 + Decimals;
    if constexpr (Decimals <= 4) {
        // The product has at most 63 bits: whole-number arithmetic of 64 bits.
        const std::uint64_t product = mantissa * PowersOfFive[Decimals];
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
        // Half a unit added, the sum below 2^64: the quotient rounds half up.
        AMagnitude = (product + (std::uint64_t(1) << (right - 1))) >> right;
        return true;
    } else {
        const TWide product = TWide(mantissa) * PowersOfFive[Decimals];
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
        AMagnitude = static_cast<std::uint64_t>((product + (TWide(1) << (right - 1))) >> right);
        return true;
    }
}

// The same for ADecimals (0..6) given at run time.
bool TryExactScaledRound(double AValue, int ADecimals, std::uint64_t& AMagnitude) {
    return WithDecimals(ADecimals, [&](auto Decimals) {
        return TryExactScaledRound<decltype(Decimals)::value>(AValue, AMagnitude);
    });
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

// The digits of AWhole in groups of three from the right, AThSeparator (when
// not 0) between them; their count. Below 10^9 the groups come from two
// quotients by 1000, larger numbers go the groups' general way.
template <class TChar>
[[gnu::always_inline]] inline int PutWholeGroups(TChar* AText, std::uint64_t AWhole,
                                                 TChar AThSeparator) {
    if (AWhole < 1000) {
        return PutFirstGroup(AText, static_cast<std::uint32_t>(AWhole));
    }
    if (AWhole >= 1000000000) {
        return PutGroups(AText, AWhole, AThSeparator);
    }
    const auto whole = static_cast<std::uint32_t>(AWhole);
    const std::uint32_t thousands = whole / 1000;
    int n = 0;
    if (thousands < 1000) {
        n = PutFirstGroup(AText, thousands);
    } else {
        const std::uint32_t millions = thousands / 1000;
        n = PutFirstGroup(AText, millions);
        if (AThSeparator != 0) {
            AText[n++] = AThSeparator;
        }
        PutTriple(AText + n, thousands - millions * 1000, 3);
        n += 3;
    }
    if (AThSeparator != 0) {
        AText[n++] = AThSeparator;
    }
    PutTriple(AText + n, whole - thousands * 1000, 3);
    return n + 3;
}

// Writes the digits of AMagnitude / 10^Decimals (0..6), the integer part
// grouped in threes from the right and the decimals from the left, as
// InsertThousandSeparators does; returns the count of characters. The
// integer part goes out three digits at a time, the decimals as six digits
// of which the first Decimals are kept. A char text has room for four
// characters more than it gets.
template <int Decimals, class TChar>
int ComposeText(bool ANegative, std::uint64_t AMagnitude, TChar ADecimalSep, TChar AThSeparator,
                TChar* AText) {
    constexpr auto unit = static_cast<std::uint64_t>(PowersOfFive[Decimals]) << Decimals;
    const std::uint64_t whole = AMagnitude / unit;
    int n = 0;
    if (ANegative) {
        AText[n++] = '-';
    }
    n += PutWholeGroups(AText + n, whole, AThSeparator);
    if constexpr (Decimals > 0) {
        const auto fraction = static_cast<std::uint32_t>(AMagnitude - whole * unit);
        AText[n++] = ADecimalSep;
        const std::uint32_t six = fraction * SixDecimalScales[Decimals];
        const std::uint32_t high = six / 1000;
        PutTriple(AText + n, high, 3);
        if constexpr (Decimals <= 3) {
            return n + Decimals;
        } else {
            n += 3;
            if (AThSeparator != 0) {
                AText[n++] = AThSeparator;
            }
            PutTriple(AText + n, six - high * 1000, 3);
            return n + Decimals - 3;
        }
    }
    return n;
}

// The same for ADecimals (0..6) given at run time.
template <class TChar>
int ComposeText(bool ANegative, std::uint64_t AMagnitude, int ADecimals, TChar ADecimalSep,
                TChar AThSeparator, TChar* AText) {
    return WithDecimals(ADecimals, [&](auto Decimals) {
        return ComposeText<decltype(Decimals)::value>(ANegative, AMagnitude, ADecimalSep,
                                                      AThSeparator, AText);
    });
}

// The ASCII text of a double with Decimals decimals: the exact rounding and
// the digits in one piece for that count. 0 when the rounding needs more.
template <int Decimals>
int WriteExactText(double AValue, char ADecimalSep, char AThSeparator, char* AOut) {
    std::uint64_t magnitude = 0;
    if (!TryExactScaledRound<Decimals>(AValue, magnitude)) {
        return 0;
    }
    return ComposeText<Decimals, char>(std::signbit(AValue) && magnitude != 0, magnitude,
                                       ADecimalSep, AThSeparator, AOut);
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

TFixedTextForm MakeFixedTextForm(int ADigits, int ADecimals, QChar AThSeparator,
                                 QChar ADecimalSeparator) {
    TFixedTextForm form{ADecimals, 0, static_cast<char>(ADecimalSeparator.unicode()),
                        static_cast<char>(AThSeparator.unicode())};
    // The digit limit 10^n - 1 is a double up to n = 15.
    const int integerDigits = ADigits - ADecimals;
    if (FastFormat(ADigits, ADecimals) && integerDigits <= 15 && AThSeparator.unicode() < 0x80 &&
        PlainSeparators(ADecimalSeparator, AThSeparator)) {
        form.Limit = DoubleDigitLimits[integerDigits];
    }
    return form;
}

int WriteFixedNumberText(double AValue, int ADigits, int ADecimals, QChar AThSeparator,
                         QChar ADecimalSeparator, char* AOut) {
    return WriteFixedNumberText(
        AValue, MakeFixedTextForm(ADigits, ADecimals, AThSeparator, ADecimalSeparator), AOut);
}

// Marked hot: with its early returns the compiler otherwise takes the digits'
// way for rare and writes its quotients by constants as divisions.
[[gnu::hot]] int WriteFixedNumberText(double AValue, const TFixedTextForm& AForm, char* AOut) {
    if (!(std::fabs(AValue) < AForm.Limit)) {
        return 0;
    }
    const char decimalSep = AForm.DecimalSeparator;
    const char group = AForm.ThSeparator;
    return WithDecimals(AForm.Decimals, [&](auto Decimals) {
        return WriteExactText<decltype(Decimals)::value>(AValue, decimalSep, group, AOut);
    });
}
