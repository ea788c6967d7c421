// The normalized and the SI prefix notations: a mantissa of a few significant
// digits scaled by a power of 1000.
#include "format/NumberUtils.h"

#include "platform/DecimalDigits.h"
#include "platform/FloatToText.h"
#include "platform/FormatSettings.h"
#include "platform/TextToFloat.h"
#include "platform/TrimText.h"

#include <algorithm>
#include <cmath>

namespace {

// FloatToNormStr and FloatToPrefixStr turn a request for one digit into a whole number before any
// scaling, so scaled mantissas start at two digits. Other requests are clamped to 2 to 8, except
// that FloatToNormStr takes zero or less as a request for the default.
constexpr int MinSigDigits = 2;
constexpr int MaxSigDigits = 8;
constexpr int DefaultNormDigits = 4;
// Beyond these magnitudes a value keeps the unscaled index.
constexpr double SmallestScaled = 1e-15;
constexpr double LargestScaled = 1e15;

// Lower magnitude bounds of the prefix indexes 2 to 10.
constexpr std::array<double, 9> PrefixBounds = {9.99e-14, 9.99e-11, 9.99e-8,     9.99e-5, 0.0999,
                                                999.0,    999000.0, 999000000.0, 9.99e11};

QString Latin(const std::string& AText) {
    return QString::fromLatin1(AText.data(), static_cast<qsizetype>(AText.size()));
}

bool IsUnscalable(Extended AValue) {
    const double a = std::fabs(static_cast<double>(AValue));
    return !std::isfinite(a) || a > LargestScaled;
}

// Values the own notations cannot scale are written in the exponent format,
// so no digit is ever cut; not-a-number and infinities get the platform's words.
QString UnscalableText(Extended AValue, int ADigits, QChar ADecSep) {
    return FloatToStrF(AValue, TFloatFormat::ffExponent, ADigits, 0,
                       FormatSettingsWithSeparator(ADecSep));
}

// The whole number nearest to AValue, an exact half to the even neighbour.
QString WholeNumberText(Extended AValue, QChar ADecSep) {
    if (IsUnscalable(AValue)) {
        return UnscalableText(AValue, MinSigDigits, ADecSep);
    }
    // Half to even makes 2.5 a 2 and 3.5 a 4. A negative value that rounds to zero, such as -0.4,
    // loses its sign.
    const TDecimalDigits rounded =
        RoundToDecimals(ExactDecimalDigits(AValue), 0, TTieRule::trToEven);
    const QString sign = (rounded.Negative && !rounded.IsZero()) ? QStringLiteral("-") : QString();
    return sign + Latin(IntegerPartText(rounded));
}

// Mantissa digits of |AValue| with ADigits significant digits as the text
// between the optional sign and the end.
QString MantissaText(const TDecimalDigits& AExact, int ADigits, QChar ASep) {
    // Integer digits are counted after rounding because a carry can add one: 9.9996 at 4 digits
    // becomes 10.00, so k is 2 and two decimals remain. Counting before the carry would leave
    // three, «10.000». The text itself is rounded from AExact again, so no value is rounded twice.
    const TDecimalDigits significant = RoundToSignificant(AExact, ADigits, TTieRule::trToEven);
    const int k = significant.IntegerDigitCount();
    // A value that rounds up to 1 already has k = 1 and does not come here, so the leading zero
    // can be fixed text: 0.5 at 4 digits gives «0.5000».
    if (k == 0) {
        const TDecimalDigits rounded = RoundToDecimals(AExact, ADigits, TTieRule::trToEven);
        return QStringLiteral("0") + ASep + Latin(FractionPartText(rounded, ADigits));
    }
    const TDecimalDigits rounded = RoundToDecimals(AExact, ADigits - k, TTieRule::trToEven);
    if (k < ADigits) {
        return Latin(IntegerPartText(rounded)) + ASep +
               Latin(FractionPartText(rounded, ADigits - k));
    }
    return Latin(IntegerPartText(rounded));
}

// «1.500» becomes «1.5», «2.000» «2»; an exponent text keeps its exponent.
QString TrimmedMantissa(QString AMantissa, QChar ASep) {
    const qsizetype exponentPos = AMantissa.indexOf(u'E');
    if (exponentPos >= 0) {
        return TrimmedMantissa(AMantissa.left(exponentPos), ASep) + AMantissa.mid(exponentPos);
    }
    // Without a separator the trailing zeros belong to the whole number: «120» must not become
    // «12».
    if (!AMantissa.contains(ASep)) {
        return AMantissa;
    }
    while (AMantissa.endsWith(u'0')) {
        AMantissa.chop(1);
    }
    if (AMantissa.endsWith(ASep)) {
        AMantissa.chop(1);
    }
    return AMantissa;
}

// Gives 0 when the text ends in a digit, thus has no prefix, the table index for a known prefix
// character, and -1 for anything else. The search starts at 1 because 0 is taken by the digit
// case.
int PrefixIndexOf(QChar ALast) {
    if (ALast >= u'0' && ALast <= u'9') {
        return 0;
    }
    for (int i = 1; i < static_cast<int>(PrefixChars.size()); ++i) {
        if (ALast == QChar(PrefixChars[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    return -1;
}

} // namespace

// Replaces AValue by its mantissa. The index starts at 1 and grows by one for each bound reached:
// 1500 reaches six, ends at index 7 and is later written with E3 (3 * 7 - 18).
int ScaleToPrefix(Extended& AValue) {
    const double a = std::fabs(static_cast<double>(AValue));
    // The negated test also catches not-a-number, which fails both comparisons. Zero and
    // infinities leave here too, with AValue unchanged.
    if (!(a >= SmallestScaled && a <= LargestScaled)) {
        return PrefixIndexNone;
    }
    int index = 1;
    for (const double bound : PrefixBounds) {
        index += a >= bound ? 1 : 0;
    }
    AValue *= PrefixFactors[static_cast<std::size_t>(index)];
    return index;
}

QString FloatToSigStr(Extended AValue, int ADigits, QChar ADecSep, int& AIndex) {
    const QChar sep = ResolveDecimalSeparator(ADecSep);
    AIndex = ScaleToPrefix(AValue);
    const int digits = std::clamp(ADigits, MinSigDigits, MaxSigDigits);
    // A value still above the limit was not scaled, so AIndex is PrefixIndexNone and the callers
    // append neither a second exponent nor a prefix.
    if (IsUnscalable(AValue)) {
        return UnscalableText(AValue, digits, sep);
    }
    const TDecimalDigits exact = ExactDecimalDigits(AValue);
    // Zero and magnitudes below 1e-15 arrive unscaled and vanish at 2 to 8 decimals. At 4 digits
    // they become «0.0000», without a sign even when negative.
    if (RoundToDecimals(exact, digits, TTieRule::trToEven).IsZero()) {
        return QStringLiteral("0") + sep + QString(digits, u'0');
    }
    const QString mantissa = MantissaText(exact, digits, sep);
    return exact.Negative ? QStringLiteral("-") + mantissa : mantissa;
}

QString FloatToNormStr(Extended AValue, int ADigits, QChar ADecSep) {
    const QChar sep = ResolveDecimalSeparator(ADecSep);
    if (ADigits == 1) {
        return WholeNumberText(AValue, sep);
    }
    int index = PrefixIndexNone;
    QString mantissa;
    if (ADigits <= 0) {
        mantissa = TrimmedMantissa(FloatToSigStr(AValue, DefaultNormDigits, sep, index), sep);
    } else {
        mantissa = FloatToSigStr(AValue, ADigits, sep, index);
    }
    if (index == PrefixIndexNone) {
        return mantissa;
    }
    return mantissa + u'E' + QString::number(3 * index - 18);
}

QString FloatToPrefixStr(Extended AValue, int ADigits, const QString& AUnitSep, QChar ADecSep) {
    const QChar sep = ResolveDecimalSeparator(ADecSep);
    if (ADigits == 1) {
        return WholeNumberText(AValue, sep);
    }
    int index = PrefixIndexNone;
    const QString mantissa = FloatToSigStr(AValue, ADigits, sep, index);
    if (index == PrefixIndexNone) {
        return mantissa;
    }
    return mantissa + AUnitSep + QChar(PrefixChars[static_cast<std::size_t>(index)]);
}

// AValue is written only on success; blank text succeeds as zero.
bool TryPrefixStrToFloat(const QString& AText, Extended& AValue, QChar ADecSep) {
    QString text = TrimText(AText);
    if (text.isEmpty()) {
        AValue = 0;
        return true;
    }
    const int index = PrefixIndexOf(text.back());
    if (index < 0) {
        return false;
    }
    // Blanks between number and prefix, as a unit separator leaves them, would otherwise stay at
    // the end of the number text.
    if (index > 0) {
        text.chop(1);
        while (text.endsWith(u' ')) {
            text.chop(1);
        }
    }
    Extended number = 0;
    if (!TryStrToFloat(text, number, ADecSep)) {
        return false;
    }
    // Scaling a value near the top of the range may overflow; that is no number either.
    const Extended value = number / PrefixFactors[static_cast<std::size_t>(index)];
    if (!std::isfinite(value)) {
        return false;
    }
    AValue = value;
    return true;
}
