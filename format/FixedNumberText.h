#pragma once
// The text of a numeric result field: a fixed number of decimals, grouped in
// threes. For the decimals the display table uses the digits come straight
// from the scaled value whenever its rounding is certain; anything else takes
// the exact decimal expansion.
#include "platform/Extended.h"

#include <QChar>
#include <QString>

// InsertThousandSeparators(NumFloatToStr(AValue, ffFixed, ADigits, ADecimals),
// AThSeparator), character for character.
QString FixedNumberText(Extended AValue, int ADigits, int ADecimals, QChar AThSeparator);

// The same text, always through the exact decimal expansion.
QString FixedNumberTextExact(Extended AValue, int ADigits, int ADecimals, QChar AThSeparator);
