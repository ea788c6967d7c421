#pragma once
// The text of a numeric result field: a fixed number of decimals, grouped in
// threes. For the decimals the display table uses the digits come straight
// from the value whenever its rounding is certain (always for a value that is
// a double); anything else takes the exact decimal expansion.
#include "platform/Extended.h"

#include <QChar>
#include <QString>

// InsertThousandSeparators(NumFloatToStr(AValue, ffFixed, ADigits, ADecimals),
// AThSeparator), character for character.
QString FixedNumberText(Extended AValue, int ADigits, int ADecimals, QChar AThSeparator);

// The same text of a double as ASCII in AOut, which has room for
// FixedNumberTextMax characters: its length, or 0 when the text needs the
// exact expansion or a character beyond ASCII (AOut then holds nothing of use).
inline constexpr int FixedNumberTextMax = 64;
int WriteFixedNumberText(double AValue, int ADigits, int ADecimals, QChar AThSeparator, char* AOut);
// The same with the decimal separator given, FormatSettings()' one for the
// form above: a caller writing many texts reads the settings once.
int WriteFixedNumberText(double AValue, int ADigits, int ADecimals, QChar AThSeparator,
                         QChar ADecimalSeparator, char* AOut);

// A format and its separators checked once, for the many texts of a long
// run: WriteFixedNumberText with it writes the very text of the form above.
struct TFixedTextForm {
    int Decimals;
    double Limit; // the magnitudes below it take the direct way, 0 when none does
    char DecimalSeparator;
    char ThSeparator; // 0 for none
};
TFixedTextForm MakeFixedTextForm(int ADigits, int ADecimals, QChar AThSeparator,
                                 QChar ADecimalSeparator);
int WriteFixedNumberText(double AValue, const TFixedTextForm& AForm, char* AOut);

// The same text, always through the exact decimal expansion.
QString FixedNumberTextExact(Extended AValue, int ADigits, int ADecimals, QChar AThSeparator);
