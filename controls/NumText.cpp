/*
 * Reads numbers from field text in two steps: blanks and group separators are removed, then the
 * prefix parser or the plain float parser takes the rest. The throwing reader wraps the one that
 * returns false.
 */
#include "controls/NumText.h"

#include "format/StringUtils.h"
#include "platform/ConvertError.h"
#include "platform/FormatSettings.h"
#include "platform/TextToFloat.h"

#include <algorithm>

namespace {

QString WithoutDigitGroups(const QString& AText, TNumFloatFormat AFormat) {
    QString text = RemoveSpaces(AText);
    const TFormatSettings& settings = FormatSettings();
    // "1.234,50" becomes "1234,50" under a German locale. If both separators were the same
    // character, removing it would also delete the decimal separator and turn "1,5" into 15.
    if (AFormat == TNumFloatFormat::ffNumber &&
        settings.ThousandSeparator != settings.DecimalSeparator)
        text.remove(settings.ThousandSeparator);
    return text;
}

bool IsPrefixLetter(QChar Key) {
    // Index 0 (no letter) and the unscaled index (a blank) are no letters.
    return std::any_of(PrefixChars.begin() + 1, PrefixChars.end(),
                       [Key](char16_t letter) { return letter != u' ' && Key == QChar(letter); });
}

} // namespace

bool TryReadNumText(const QString& AText, TNumFloatFormat AFormat, Extended& AValue) {
    const QString text = WithoutDigitGroups(AText, AFormat);
    if (AFormat == TNumFloatFormat::ffPrefix) {
        // A local takes the result, so a failed parse cannot touch AValue.
        Extended value = 0;
        if (!TryPrefixStrToFloat(text, value))
            return false;
        AValue = value;
        return true;
    }
    return TryStrToFloat(text, AValue);
}

Extended ReadNumText(const QString& AText, TNumFloatFormat AFormat) {
    Extended value = 0;
    if (!TryReadNumText(AText, AFormat, value))
        RaiseInvalidFloat(AText);
    return value;
}

bool IsNumberChar(QChar Key, bool APrefixLetters) {
    if (Key == u'+' || Key == u'-' || (Key >= u'0' && Key <= u'9') ||
        Key == FormatSettings().DecimalSeparator)
        return true;
    // Here "E" and "e" pass only if PrefixChars contains them.
    if (APrefixLetters)
        return IsPrefixLetter(Key);
    return Key == u'E' || Key == u'e';
}
