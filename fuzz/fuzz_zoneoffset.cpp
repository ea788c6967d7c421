// A typed zone offset (--zone) on arbitrary text: what reads lies in the
// engine's range in quarter hours, and its own text reads back to it.
#include "places/ZoneOffsetText.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
    int seconds = 0;
    if (!TryParseZoneOffset(text, seconds))
        return 0;
    if (seconds < MinZoneSeconds || seconds > MaxZoneSeconds || seconds % 900 != 0)
        std::abort();
    int again = 1;
    if (!TryParseZoneOffset(ZoneOffsetText(seconds), again) || again != seconds)
        std::abort();
    return 0;
}
