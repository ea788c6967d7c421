/*
 * Lets both decimal marks work by rewriting the wrong one inside the text. The separators are read
 * from FormatSettings at each call, and the owning field supplies the test as a callback.
 */
#include "controls/DecimalInput.h"

#include "platform/FormatSettings.h"

#include <utility>

QChar OtherDecimalSeparator() {
    return FormatSettings().DecimalSeparator == u',' ? QChar(u'.') : QChar(u',');
}

bool IsGroupSeparator(QChar AKey, QChar AThSep, TNumFloatFormat AFormat) {
    return (!AThSep.isNull() && AKey == AThSep) ||
           (AFormat == TNumFloatFormat::ffNumber && AKey == FormatSettings().ThousandSeparator);
}

bool IsOtherDecimalSeparator(QChar AKey, QChar AThSep, TNumFloatFormat AFormat) {
    // Grouping wins: with decimal "," and AThSep ".", a "." stays as it is.
    return AKey == OtherDecimalSeparator() && !IsGroupSeparator(AKey, AThSep, AFormat);
}

TDecimalSeparatorValidator::TDecimalSeparatorValidator(QObject* AParent,
                                                       std::function<bool(QChar)> AIsOther)
    : QValidator(AParent), FIsOther(std::move(AIsOther)) {}

QValidator::State TDecimalSeparatorValidator::validate(QString& AInput, int& /*APos*/) const {
    const QChar decimal = FormatSettings().DecimalSeparator;
    for (QChar& c : AInput) {
        // One character replaces one, so the cursor position stays valid.
        if (FIsOther(c))
            c = decimal;
    }
    return Acceptable;
}
