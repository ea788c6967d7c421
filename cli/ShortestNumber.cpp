#include "cli/ShortestNumber.h"

#include <charconv>
#include <cmath>

QString ShortestNumberText(double AValue) {
    if (!std::isfinite(AValue))
        return {};
    // The shortest form of std::to_chars is exact by definition: strtod of it
    // gives AValue back, and it never depends on the C locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, AValue);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}
