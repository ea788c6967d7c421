#include "cli/ShortestNumber.h"

#include <charconv>
#include <cmath>

bool AppendShortestNumber(QString& AOut, double AValue) {
    if (!std::isfinite(AValue))
        return false;
    // The shortest form of std::to_chars is exact by definition: reading it
    // gives AValue back, and it never depends on the C locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, AValue);
    AOut.append(QLatin1String(buffer, static_cast<qsizetype>(result.ptr - buffer)));
    return true;
}

QString ShortestNumberText(double AValue) {
    QString text;
    AppendShortestNumber(text, AValue);
    return text;
}
