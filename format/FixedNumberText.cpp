#include "format/FixedNumberText.h"

#include "format/NumberUtils.h"
#include "format/StringUtils.h"
#include "platform/FormatSettings.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int MaxFastDecimals = 6;
constexpr long double Scales[MaxFastDecimals + 1] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
// Below this the scaled value's rounding error stays under 2^-24.
constexpr long double MaxScaled = 1099511627776.0L; // 2^40
// A fraction this close to one half may be a tie in the exact value.
constexpr long double TieMargin = 1.0L / (1 << 22);

bool IsPlainSeparator(QChar AChar) {
    return AChar == u'.' || AChar == u',';
}

// The value times 10^ADecimals rounded half away from zero, when that is certain.
bool TryScaledRound(Extended AValue, int ADecimals, std::uint64_t& AMagnitude) {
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
// the right and the decimals from the left, as InsertThousandSeparators does.
QString ComposeText(bool ANegative, std::uint64_t AMagnitude, int ADecimals, QChar ADecimalSep,
                    QChar AThSeparator) {
    char Digits[24];
    int Count = 0;
    do {
        Digits[Count++] = static_cast<char>('0' + AMagnitude % 10);
        AMagnitude /= 10;
    } while (AMagnitude != 0);
    while (Count <= ADecimals) {
        Digits[Count++] = '0'; // the integer part is at least "0"
    }
    const int IntegerDigits = Count - ADecimals;
    const bool Grouped = !AThSeparator.isNull();
    QChar Text[48];
    int n = 0;
    if (ANegative) {
        Text[n++] = u'-';
    }
    for (int i = 0; i < IntegerDigits; ++i) {
        if (Grouped && i > 0 && (IntegerDigits - i) % 3 == 0) {
            Text[n++] = AThSeparator;
        }
        Text[n++] = QLatin1Char(Digits[Count - 1 - i]);
    }
    if (ADecimals > 0) {
        Text[n++] = ADecimalSep;
        for (int i = 0; i < ADecimals; ++i) {
            if (Grouped && i > 0 && i % 3 == 0) {
                Text[n++] = AThSeparator;
            }
            Text[n++] = QLatin1Char(Digits[ADecimals - 1 - i]);
        }
    }
    return QString(Text, n);
}

// 10^AExponent as a long double, for the digit limit of the fixed format.
long double PowerOfTen(int AExponent) {
    long double p = 1;
    for (int i = 0; i < AExponent; ++i) {
        p *= 10;
    }
    return p;
}

} // namespace

QString FixedNumberTextExact(Extended AValue, int ADigits, int ADecimals, QChar AThSeparator) {
    return InsertThousandSeparators(
        NumFloatToStr(AValue, TNumFloatFormat::ffFixed, ADigits, ADecimals), AThSeparator);
}

QString FixedNumberText(Extended AValue, int ADigits, int ADecimals, QChar AThSeparator) {
    const QChar DecimalSep = FormatSettings().DecimalSeparator;
    // The fixed format keeps ADigits significant digits: a value that has more
    // before the decimals' end (or could round up to more) takes the exact way.
    const bool Fits = ADecimals >= 0 && ADecimals <= MaxFastDecimals && ADigits <= 18 &&
                      std::fabs(AValue) < PowerOfTen(ADigits - ADecimals) - 1;
    std::uint64_t Magnitude = 0;
    if (!Fits || !IsPlainSeparator(DecimalSep) || AThSeparator == DecimalSep ||
        AThSeparator.isDigit() || AThSeparator == u'-' ||
        !TryScaledRound(AValue, ADecimals, Magnitude)) {
        return FixedNumberTextExact(AValue, ADigits, ADecimals, AThSeparator);
    }
    return ComposeText(std::signbit(AValue) && Magnitude != 0, Magnitude, ADecimals, DecimalSep,
                       AThSeparator);
}
