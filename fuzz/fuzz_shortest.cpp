// The shortest number texts of lumivo-cli's files against std::to_chars, on
// any double and on numbers of few decimals as the record holds them: both
// must agree character for character.
#include "cli/ShortestNumber.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

void ExpectStdText(double AValue) {
    char expected[32];
    char* end = expected;
    if (std::isfinite(AValue))
        end = std::to_chars(expected, expected + sizeof expected, AValue).ptr;
    char buffer[32];
    const qsizetype length = WriteShortestNumber(AValue, buffer);
    if (std::string(expected, end) != std::string(buffer, static_cast<std::size_t>(length)))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
    if (ASize < sizeof(double))
        return 0;
    double value = 0;
    std::memcpy(&value, AData, sizeof value);
    ExpectStdText(value);
    // Whole digits over a power of ten, and that value's neighbours.
    std::int64_t digits = 0;
    std::memcpy(&digits, AData, sizeof digits);
    const int decimals = ASize > sizeof(double) ? AData[sizeof(double)] % 18 : 0;
    const double few = static_cast<double>(digits % 100000000000000) / std::pow(10.0, decimals);
    for (const double v : {few, std::nextafter(few, 0.0), std::nextafter(few, 1e300)})
        ExpectStdText(v);
    return 0;
}
