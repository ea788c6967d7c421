// Degrees as text: decimal degrees, degrees and decimal minutes, or degrees,
// minutes and decimal seconds, and the parse of such text.
#include "format/NumberUtils.h"

#include "platform/DecimalDigits.h"
#include "platform/FloatToText.h"
#include "platform/FormatSettings.h"
#include "platform/TextToFloat.h"

#include <QCoreApplication>
#include <cmath>
#include <initializer_list>

namespace {

// Serves as seconds per minute too, and as the excluded upper limit of both fields when parsing.
constexpr Extended MinutesPerDegree = 60;

QString FixedText(Extended AValue, int APrecision, int ADecimals,
                  const TFormatSettings& ASettings) {
    return FloatToStrF(AValue, TFloatFormat::ffFixed, APrecision, ADecimals, ASettings);
}

// A field that rounded up to a full 60 carries into the next larger one.
bool IsFullSixty(const QString& AText) {
    // Judged on the text because the rounding happens in the formatting: 59.9996 with three
    // decimals reads as 60.000. The callers pass minutes or seconds of at most 60, so no longer
    // number can start with these digits.
    return AText.startsWith(QStringLiteral("60"));
}

// Minutes and seconds always show two integer digits, judged on the rounded text.
QString TwoIntegerDigits(const QString& AText, QChar ASep) {
    // Only the characters before the separator count, so 5.25 becomes 05.25; a text without a
    // separator counts in full.
    const qsizetype sepPos = AText.indexOf(ASep);
    const qsizetype integerDigits = sepPos < 0 ? AText.size() : sepPos;
    return integerDigits < 2 ? QStringLiteral("0") + AText : AText;
}

// Takes the unsigned whole degrees, with any carry from the minutes already added.
QString WholeDegreesText(Extended ADegrees) {
    const std::string digits = IntegerPartText(ExactDecimalDigits(ADegrees));
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
}

// Separators are skipped, so 0:00:00.0 counts as all zero.
bool AllZeroDigits(const QString& AText) {
    for (const QChar c : AText) {
        if (c.isDigit() && c != u'0') {
            return false;
        }
    }
    return true;
}

// The sign goes in front of the whole text, and only when some digit is not zero.
QString SignedAngle(bool ANegative, const QString& AText) {
    // A small negative angle that rounds to zero in every field therefore shows no minus.
    return (ANegative && !AllZeroDigits(AText)) ? QStringLiteral("-") + AText : AText;
}

QString DecMinutesText(Extended ADegrees, Extended AMinutes, int ADigits, int ADecimal,
                       const TFormatSettings& ASettings) {
    // ADigits and ADecimal describe the angle in decimal degrees; the minutes field takes up two
    // of each. With ADecimal 5 the minutes show three decimals.
    QString t = FixedText(AMinutes, ADigits - 2, ADecimal - 2, ASettings);
    if (IsFullSixty(t)) {
        ADegrees += 1;
        // Formatting a zero again, rather than cutting the text, keeps the same number of decimals
        // as any other minutes value.
        t = FixedText(0, ADigits - 2, ADecimal - 2, ASettings);
    }
    return WholeDegreesText(ADegrees) + u':' + TwoIntegerDigits(t, ASettings.DecimalSeparator);
}

QString SecondsText(Extended ADegrees, Extended AMinutes, int ADigits, int ADecimal,
                    const TFormatSettings& ASettings) {
    Extended minutes = std::trunc(AMinutes);
    const Extended seconds = (AMinutes - minutes) * MinutesPerDegree;
    // Minutes and seconds take up two places each, so ADecimal 5 leaves one decimal for the
    // seconds.
    QString t = FixedText(seconds, ADigits - 4, ADecimal - 4, ASettings);
    if (IsFullSixty(t)) {
        minutes += 1;
        // The carry can run through two fields: 12 degrees, 59 minutes and 59.99 seconds with one
        // decimal becomes 13:00:00.0.
        if (minutes >= MinutesPerDegree) {
            minutes = 0;
            ADegrees += 1;
        }
        t = FixedText(0, ADigits - 4, ADecimal - 4, ASettings);
    }
    const QString mt = QString::number(static_cast<int>(minutes)).rightJustified(2, u'0');
    return WholeDegreesText(ADegrees) + u':' + mt + u':' +
           TwoIntegerDigits(t, ASettings.DecimalSeparator);
}

// The order of AKinds decides, not the position in the text: the first kind that occurs anywhere
// wins, even if another kind stands further left. Returns -1 if none occurs.
qsizetype FindFirstOf(const QString& AText, std::initializer_list<QChar> AKinds) {
    for (const QChar kind : AKinds) {
        const qsizetype pos = AText.indexOf(kind);
        if (pos >= 0) {
            return pos;
        }
    }
    return -1;
}

// Only the space character counts as blank. An empty or blank text gives the null character, which
// IsBlank tests for.
QChar FirstNonBlank(const QString& AText) {
    for (const QChar c : AText) {
        if (c != u' ') {
            return c;
        }
    }
    return QChar();
}

bool IsBlank(const QString& AText) {
    return FirstNonBlank(AText).isNull();
}

bool IsWhole(Extended AValue) {
    return AValue == std::trunc(AValue);
}

// Minutes and seconds carry no sign of their own and stay below 60.
TAngleFault ParseSubField(const QString& AText, QChar ASep, TAngleFault AOutOfRange,
                          Extended& AValue) {
    // The sign must be caught before the number is parsed, because the range test below has only
    // an upper limit and would let a negative value through.
    const QChar first = FirstNonBlank(AText);
    if (first == u'-' || first == u'+') {
        return TAngleFault::afSignedPart;
    }
    if (!TryStrToFloat(AText, AValue, ASep)) {
        return TAngleFault::afNotANumber;
    }
    // 60 itself is already out of range; AOutOfRange lets the caller say whether minutes or
    // seconds were meant.
    return AValue < MinutesPerDegree ? TAngleFault::afNone : AOutOfRange;
}

// The degree box lets the user type the seconds sign after the seconds.
QString WithoutSecondsSign(QString AText) {
    // Trailing blanks go first so that a sign followed by blanks is still found. Only one sign is
    // removed; a second one stays in the text for the number parse.
    while (AText.endsWith(u' ')) {
        AText.chop(1);
    }
    if (AText.endsWith(u'"')) {
        AText.chop(1);
    }
    return AText;
}

// Minutes (and seconds) from the text after the degree field; AMinutes holds
// both as minutes.
TAngleFault ParseMinutesPart(const QString& ARest, QChar ASep, Extended& AMinutes) {
    const qsizetype q = FindFirstOf(ARest, {u':', u'/', u'\''});
    if (q < 0) {
        // Without a further separator the whole rest is minutes, which may then have a fraction.
        return ParseSubField(ARest, ASep, TAngleFault::afMinutesRange, AMinutes);
    }
    Extended minutes = 0;
    if (const TAngleFault fault =
            ParseSubField(ARest.left(q), ASep, TAngleFault::afMinutesRange, minutes);
        fault != TAngleFault::afNone) {
        return fault;
    }
    const QString secondsText = ARest.mid(q + 1);
    Extended seconds = 0;
    // A separator with nothing after it, as in 30', means zero seconds, and the minutes may keep
    // their fraction because they are the last filled field.
    if (!IsBlank(secondsText)) {
        if (!IsWhole(minutes)) {
            return TAngleFault::afFractionBeforeField;
        }
        if (const TAngleFault fault = ParseSubField(WithoutSecondsSign(secondsText), ASep,
                                                    TAngleFault::afSecondsRange, seconds);
            fault != TAngleFault::afNone) {
            return fault;
        }
    }
    // 30 minutes and 36 seconds become 30 + 36 / 60 = 30.6 minutes.
    AMinutes = minutes + seconds / MinutesPerDegree;
    return TAngleFault::afNone;
}

} // namespace

QString DegToStr(Extended AValue, TAngleFormat AFormat, int ADigits, int ADecimal, QChar ADecSep) {
    const TFormatSettings settings = FormatSettingsWithSeparator(ADecSep);
    // NaN and infinities have no degrees and minutes to split, so they take the plain number
    // format whatever AFormat says.
    if (AFormat == TAngleFormat::afDecDegree || !std::isfinite(AValue)) {
        return FixedText(AValue, ADigits, ADecimal, settings);
    }
    // Splitting the magnitude lets truncation and carries work the same way for both signs;
    // SignedAngle puts the minus back. -12.51 splits into 12 degrees and 30.6 minutes, which
    // SecondsText writes as 12:30:36 before the sign.
    const Extended magnitude = std::fabs(AValue);
    const Extended degrees = std::trunc(magnitude);
    const Extended minutes = (magnitude - degrees) * MinutesPerDegree;
    const QString text = AFormat == TAngleFormat::afDecMinutes
                             ? DecMinutesText(degrees, minutes, ADigits, ADecimal, settings)
                             : SecondsText(degrees, minutes, ADigits, ADecimal, settings);
    return SignedAngle(AValue < 0, text);
}

TAngleFault ParseDeg(const QString& AText, Extended& AValue, QChar ADecSep) {
    // Blank input gives the value 0 but still reports afEmpty, so the caller can tell it from a
    // typed zero.
    if (IsBlank(AText)) {
        AValue = 0;
        return TAngleFault::afEmpty;
    }
    const QChar sep = ResolveDecimalSeparator(ADecSep);
    const qsizetype p = FindFirstOf(AText, {u':', u'/', u'\u00B0'});
    if (p < 0) {
        // Without a separator the text is one number in decimal degrees.
        return TryStrToFloat(AText, AValue, sep) ? TAngleFault::afNone : TAngleFault::afNotANumber;
    }
    const QString degreeText = AText.left(p);
    const QString rest = AText.mid(p + 1);
    Extended degrees = 0;
    if (!TryStrToFloat(degreeText, degrees, sep)) {
        return TAngleFault::afNotANumber;
    }
    // Nothing follows the degree separator, so a fraction in the degrees is allowed here, unlike
    // below.
    if (IsBlank(rest)) {
        AValue = degrees;
        return TAngleFault::afNone;
    }
    if (!IsWhole(degrees)) {
        return TAngleFault::afFractionBeforeField;
    }
    Extended minutes = 0;
    if (const TAngleFault fault = ParseMinutesPart(rest, sep, minutes);
        fault != TAngleFault::afNone) {
        return fault;
    }
    // The sign is read from the text because the number can't show it for -0:30, whose degrees are
    // not less than zero; that angle must come out as -0.5.
    const bool negative = FirstNonBlank(degreeText) == u'-';
    // The minutes move the value away from zero: -12:30 gives -12 - 0.5 = -12.5.
    AValue = negative ? degrees - minutes / MinutesPerDegree : degrees + minutes / MinutesPerDegree;
    return TAngleFault::afNone;
}

// Any fault gives false, afEmpty included. AValue is then left as it was, except that an entirely
// empty text sets it to 0.
bool TryStrToDeg(const QString& AText, Extended& AValue, QChar ADecSep) {
    if (AText.isEmpty()) {
        AValue = 0;
        return false;
    }
    Extended value = 0;
    if (ParseDeg(AText, value, ADecSep) != TAngleFault::afNone) {
        return false;
    }
    AValue = value;
    return true;
}

// Gives the message for a fault, and an empty string for afNone.
QString AngleFaultText(TAngleFault AFault) {
    switch (AFault) {
    case TAngleFault::afNone:
        break;
    case TAngleFault::afEmpty:
        return QCoreApplication::translate("AngleText", "keine Eingabe");
    case TAngleFault::afNotANumber:
        return QCoreApplication::translate("AngleText", "Grad, Minuten und Sekunden sind Zahlen");
    case TAngleFault::afSignedPart:
        return QCoreApplication::translate("AngleText", "ein Vorzeichen steht nur vor den Grad");
    case TAngleFault::afFractionBeforeField:
        return QCoreApplication::translate("AngleText", "nur das letzte Feld hat Nachkommastellen");
    case TAngleFault::afMinutesRange:
        return QCoreApplication::translate("AngleText", "Minuten 0…59");
    case TAngleFault::afSecondsRange:
        return QCoreApplication::translate("AngleText", "Sekunden 0…59");
    }
    return {};
}

// Writes AValue only on success, so an empty text leaves it unchanged here, unlike in the Extended
// form.
bool TryStrToDeg(const QString& AText, double& AValue, QChar ADecSep) {
    Extended value = 0;
    if (!TryStrToDeg(AText, value, ADecSep)) {
        return false;
    }
    AValue = static_cast<double>(value);
    return true;
}
