/*
 * Chooses the formatter for a number by its format: the normalized and prefix notations are handed
 * the decimal separator read here, the rest go to FloatToStrF under the format that PlatformFormat
 * returns.
 */
#include "format/NumberUtils.h"

#include "platform/FloatToText.h"
#include "platform/FormatSettings.h"

namespace {

TFloatFormat PlatformFormat(TNumFloatFormat AFormat) {
    switch (AFormat) {
    case TNumFloatFormat::ffExponent:
        return TFloatFormat::ffExponent;
    case TNumFloatFormat::ffFixed:
        return TFloatFormat::ffFixed;
    case TNumFloatFormat::ffNumber:
        return TFloatFormat::ffNumber;
    case TNumFloatFormat::ffCurrency:
        return TFloatFormat::ffCurrency;
    // Serves ffGeneral; NumFloatToStr handles ffNormalized and ffPrefix itself, so they do not get
    // this far.
    default:
        return TFloatFormat::ffGeneral;
    }
}

} // namespace

QString NumFloatToStr(Extended AValue, TNumFloatFormat AFormat, int ADigits, int ADecimal) {
    const QChar sep = FormatSettings().DecimalSeparator;
    switch (AFormat) {
    case TNumFloatFormat::ffNormalized:
        return FloatToNormStr(AValue, ADigits, sep);
    case TNumFloatFormat::ffPrefix:
        return FloatToPrefixStr(AValue, ADigits, QStringLiteral(" "), sep);
    default:
        return FloatToStrF(AValue, PlatformFormat(AFormat), ADigits, ADecimal);
    }
}
