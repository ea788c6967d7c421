#pragma once
// Numbers for files that programs read: "." as decimal separator and the
// fewest digits that read back to the very same double.
#include <QString>
#include <string>

// Shortest round-trip text of a finite AValue ("2460482.91667", "-2.01", "1e+21");
// an empty text for NaN and infinities, which have no number form.
QString ShortestNumberText(double AValue);

// Appends that text to AOut; false (and nothing appended) when AValue is not finite.
bool AppendShortestNumber(QString& AOut, double AValue);
// The same text as bytes (it is plain ASCII).
bool AppendShortestNumber(std::string& AOut, double AValue);
// The same text in ABuffer: its length, 0 when AValue is not finite.
qsizetype WriteShortestNumber(double AValue, char (&ABuffer)[32]);
