/*
 * Writes an extended value as general, scientific, fixed, grouped or currency text. FloatToStrF
 * deals with non-finite values, limits the arguments and picks the format; FloatToStr is a fixed
 * choice of the general one. Each format rounds the exact digits and builds the sign, integer
 * part, fraction and exponent from that result. Fixed, grouped and currency text fall back to
 * GeneralText when the integer part has more digits than the precision allows.
 */
#include "platform/FloatToText.h"

#include "platform/CurrencyLayout.h"
#include "platform/DecimalDigits.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MinPrecision = 2;
constexpr int MaxPrecision = 18;
constexpr int MaxDecimals = 18;
// The currency format keeps every digit the type holds.
constexpr int CurrencyPrecision = 18;
// Below 0.0001 the general format turns scientific.
constexpr int LowestFixedExponent = -3;

int ClampPrecision(int APrecision) {
    return std::clamp(APrecision, MinPrecision, MaxPrecision);
}
int ClampDecimals(int ADecimals) {
    return std::clamp(ADecimals, 0, MaxDecimals);
}
int ExponentDigits(int ADigits) {
    return (ADigits < 0 || ADigits > 4) ? 0 : ADigits;
}

QString NonFiniteText(Extended AValue) {
    if (std::isnan(AValue)) {
        return QStringLiteral("NAN");
    }
    return AValue < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString Latin(const std::string& AText) {
    return QString::fromLatin1(AText.data(), static_cast<qsizetype>(AText.size()));
}

// The sign is judged after rounding: -0.001 at two decimals becomes zero and gets no minus.
QString SignText(const TDecimalDigits& ADigits) {
    return (ADigits.Negative && !ADigits.IsZero()) ? QStringLiteral("-") : QString();
}

QString ExponentText(int AExponent, int AMinDigits, bool APlusSign) {
    QString digits = QString::number(std::abs(AExponent));
    // Zeros go in before the sign is added, so -5 with two digits gives "E-05". A longer exponent
    // is not cut.
    digits = digits.rightJustified(AMinDigits, u'0');
    if (AExponent < 0) {
        return QStringLiteral("E-") + digits;
    }
    return (APlusSign ? QStringLiteral("E+") : QStringLiteral("E")) + digits;
}

QString GroupedInteger(const std::string& ADigits, QChar AThousandSeparator) {
    QString text = Latin(ADigits);
    if (AThousandSeparator.isNull()) {
        return text;
    }
    // Working from the right keeps the positions still to come valid: "1234567" gets separators at
    // 4 and 1. "123" starts at 0 and gets none.
    for (auto pos = text.size() - 3; pos > 0; pos -= 3) {
        text.insert(pos, AThousandSeparator);
    }
    return text;
}

// d.ddd with the digits of ARounded, the mantissa of both scientific forms.
QString ScientificMantissa(const TDecimalDigits& ARounded, int AFractionDigits,
                           const TFormatSettings& ASettings) {
    // Zero has no digits, and substr(1) on an empty string would throw.
    const std::string digits = ARounded.IsZero() ? std::string("0") : ARounded.Digits;
    QString text = Latin(digits.substr(0, 1));
    std::string rest = digits.substr(1);
    // A negative count writes just the digits there are. ExponentFormatText asks for APrecision -
    // 1, which only pads, as the digits are already rounded to APrecision.
    if (AFractionDigits >= 0) {
        rest.resize(static_cast<std::size_t>(AFractionDigits), '0');
    }
    if (!rest.empty()) {
        text += ASettings.DecimalSeparator + Latin(rest);
    }
    return text;
}

QString GeneralText(Extended AValue, int APrecision, int AExpDigits,
                    const TFormatSettings& ASettings) {
    const TDecimalDigits rounded =
        RoundToSignificant(ExactDecimalDigits(AValue), APrecision, TTieRule::trAwayFromZero);
    if (rounded.IsZero()) {
        return QStringLiteral("0");
    }
    const QString sign = SignText(rounded);
    // Tested after rounding, since a carry can raise Exponent. At precision 15, 999999999999999.9
    // rounds to Exponent 16 and is written as 1E15. 0.0001 has Exponent -3 and stays fixed, while
    // 0.00001 has -4 and becomes 1E-5.
    if (rounded.Exponent > APrecision || rounded.Exponent < LowestFixedExponent) {
        // Digits reads as 0.ddd but the mantissa is d.ddd, so the written exponent is one less.
        return sign + ScientificMantissa(rounded, -1, ASettings) +
               ExponentText(rounded.Exponent - 1, ExponentDigits(AExpDigits), false);
    }
    QString text = sign + Latin(IntegerPartText(rounded));
    const std::string fraction = FullFractionText(rounded);
    if (!fraction.empty()) {
        text += ASettings.DecimalSeparator + Latin(fraction);
    }
    return text;
}

QString ExponentFormatText(Extended AValue, int APrecision, int AExpDigits,
                           const TFormatSettings& ASettings) {
    const TDecimalDigits rounded =
        RoundToSignificant(ExactDecimalDigits(AValue), APrecision, TTieRule::trAwayFromZero);
    // Without the check zero would be written with exponent -1. 1500 at precision 4 with two
    // exponent digits gives 1.500E+03.
    const int exponent = rounded.IsZero() ? 0 : rounded.Exponent - 1;
    return SignText(rounded) + ScientificMantissa(rounded, APrecision - 1, ASettings) +
           ExponentText(exponent, ExponentDigits(AExpDigits), true);
}

// At most APrecision significant digits and at most ADecimals decimals.
TDecimalDigits FixedDigits(Extended AValue, int APrecision, int ADecimals) {
    const TDecimalDigits exact = ExactDecimalDigits(AValue);
    if (exact.IsZero()) {
        return exact;
    }
    // The tighter limit is applied in one step, because rounding twice could carry a digit up
    // wrongly. 1234.5678 at precision 6 and four decimals keeps min(6, 8) digits, giving 1234.57,
    // which AmountText fills to 1234.5700.
    const int keep = std::min(APrecision, exact.Exponent + ADecimals);
    return RoundToDigitCount(exact, keep, TTieRule::trAwayFromZero);
}

// The unsigned amount: grouped integer digits and exactly ADecimals decimals.
QString AmountText(const TDecimalDigits& ARounded, int ADecimals, QChar AThousandSeparator,
                   const TFormatSettings& ASettings) {
    QString text = GroupedInteger(IntegerPartText(ARounded), AThousandSeparator);
    if (ADecimals > 0) {
        text += ASettings.DecimalSeparator + Latin(FractionPartText(ARounded, ADecimals));
    }
    return text;
}

QString FixedText(Extended AValue, int APrecision, int ADecimals, QChar AThousandSeparator,
                  const TFormatSettings& ASettings) {
    const TDecimalDigits rounded = FixedDigits(AValue, APrecision, ADecimals);
    // The integer part has more digits than the precision covers. ADecimals then serves as the
    // least count of exponent digits: 123456 at precision 4 with two decimals gives 1.235E05.
    if (rounded.Exponent > APrecision) {
        return GeneralText(AValue, APrecision, ADecimals, ASettings);
    }
    return SignText(rounded) + AmountText(rounded, ADecimals, AThousandSeparator, ASettings);
}

QString CurrencyText(Extended AValue, int ADecimals, const TFormatSettings& ASettings) {
    const TDecimalDigits rounded = FixedDigits(AValue, CurrencyPrecision, ADecimals);
    // The layout places the minus, so both branches produce an unsigned amount.
    const QString amount =
        rounded.Exponent > CurrencyPrecision
            ? GeneralText(std::fabs(AValue), CurrencyPrecision, 0, ASettings)
            : AmountText(rounded, ADecimals, ASettings.ThousandSeparator, ASettings);
    const bool negative = rounded.Negative && !rounded.IsZero();
    return ApplyCurrencyLayout(amount, negative, ASettings);
}

} // namespace

QString FloatToStrF(Extended AValue, TFloatFormat AFormat, int APrecision, int ADigits,
                    const TFormatSettings& ASettings) {
    // This must come first: ExactDecimalDigits returns empty digits for these values, and they
    // would print as zero.
    if (!std::isfinite(AValue)) {
        return NonFiniteText(AValue);
    }
    const int precision = ClampPrecision(APrecision);
    switch (AFormat) {
    case TFloatFormat::ffExponent:
        return ExponentFormatText(AValue, precision, ADigits, ASettings);
    case TFloatFormat::ffFixed:
        // The null separator turns grouping off, the one difference from ffNumber.
        return FixedText(AValue, precision, ClampDecimals(ADigits), QChar(), ASettings);
    case TFloatFormat::ffNumber:
        return FixedText(AValue, precision, ClampDecimals(ADigits), ASettings.ThousandSeparator,
                         ASettings);
    case TFloatFormat::ffCurrency:
        return CurrencyText(AValue, ClampDecimals(ADigits), ASettings);
    case TFloatFormat::ffGeneral:
        break;
    }
    return GeneralText(AValue, precision, ADigits, ASettings);
}

QString FloatToStrF(Extended AValue, TFloatFormat AFormat, int APrecision, int ADigits) {
    return FloatToStrF(AValue, AFormat, APrecision, ADigits, FormatSettings());
}

QString FloatToStr(Extended AValue, const TFormatSettings& ASettings) {
    // Fifteen digits hide the binary tail of a stored double, so 0.1 is written as 0.1.
    return FloatToStrF(AValue, TFloatFormat::ffGeneral, 15, 0, ASettings);
}

QString FloatToStr(Extended AValue) {
    return FloatToStr(AValue, FormatSettings());
}
