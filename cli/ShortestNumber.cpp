#include "cli/ShortestNumber.h"

#include <charconv>
#include <cmath>

namespace {

// The digits of AValue in ABuffer; their count, or 0 when AValue is not finite.
qsizetype ShortestDigits(double AValue, char (&ABuffer)[32]) {
    if (!std::isfinite(AValue))
        return 0;
    // The shortest form of std::to_chars is exact by definition: reading it
    // gives AValue back, and it never depends on the C locale.
    const auto result = std::to_chars(ABuffer, ABuffer + sizeof ABuffer, AValue);
    return static_cast<qsizetype>(result.ptr - ABuffer);
}

} // namespace

bool AppendShortestNumber(QString& AOut, double AValue) {
    char buffer[32];
    const qsizetype length = ShortestDigits(AValue, buffer);
    AOut.append(QLatin1String(buffer, length));
    return length > 0;
}

bool AppendShortestNumber(std::string& AOut, double AValue) {
    char buffer[32];
    const qsizetype length = ShortestDigits(AValue, buffer);
    AOut.append(buffer, static_cast<std::size_t>(length));
    return length > 0;
}

QString ShortestNumberText(double AValue) {
    QString text;
    AppendShortestNumber(text, AValue);
    return text;
}
