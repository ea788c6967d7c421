#pragma once
// "." and "," both stand for the decimal separator in a number typed or
// pasted into a numeric control, so «8.5» never silently becomes 85 under a
// German locale: the other one of the two is taken as the locale's decimal
// separator wherever the field does not use it to group digits.
#include "format/NumberUtils.h"

#include <QChar>
#include <QValidator>
#include <functional>

// The one of "." and "," that is not the locale's decimal separator.
QChar OtherDecimalSeparator();

// Whether AKey groups digits in a field's own text: its separator AThSep
// (QChar() for none), and with ffNumber the locale's thousands separator.
bool IsGroupSeparator(QChar AKey, QChar AThSep, TNumFloatFormat AFormat);

// Whether AKey is that other separator and groups no digits in the field.
bool IsOtherDecimalSeparator(QChar AKey, QChar AThSep, TNumFloatFormat AFormat);

// Turns the other separator into the decimal separator in every edit of the
// field's text, typed and pasted alike; it never refuses a text.
class TDecimalSeparatorValidator : public QValidator {
    Q_OBJECT

public:
    // AIsOther tells the other separator of the field, as IsOtherDecimalSeparator.
    TDecimalSeparatorValidator(QObject* AParent, std::function<bool(QChar)> AIsOther);

    State validate(QString& AInput, int& APos) const override;

private:
    std::function<bool(QChar)> FIsOther;
};
