// The city search text (--city, the «Ort suchen» dialog) on arbitrary bytes,
// through the system's city library: every city found has coordinates on the
// globe and a listed zone or none.
#include "places/GeonamesGazetteer.h"
#include "places/NamedZones.h"

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
    static const TGeonamesGazetteer gazetteer;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
    for (const TCity& city : gazetteer.Search(text)) {
        if (!(std::fabs(city.Lat) <= 90) || !(std::fabs(city.Lon) <= 180))
            std::abort();
        if (!city.ZoneId.isEmpty() && !IsNamedZoneId(city.ZoneId))
            std::abort();
    }
    return 0;
}
