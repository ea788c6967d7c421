// A saved place as it stands in the settings file, on arbitrary text: a place
// that reads is written back, and what was written reads again and writes the
// same text, so a place survives any number of starts and exits.
#include "format/LocationText.h"
#include "platform/FormatSettings.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckRoundTrip(const QString& AText) {
    TStoredLocation first;
    if (!TryReadLocation(AText, first))
        return;
    const QString written = LocationText(first.Name, first.Lat, first.Lon, first.Hgt);
    TStoredLocation second;
    if (!TryReadLocation(written, second))
        std::abort();
    if (LocationText(second.Name, second.Lat, second.Lon, second.Hgt) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        const TFormatSettingsScope settings(separator, QChar(u' '));
        CheckRoundTrip(text);
    }
    return 0;
}
