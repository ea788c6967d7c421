// A zone name (--tz, a saved place's zone, the settings file) on arbitrary
// bytes: what is taken is a listed zone, and its own id is taken as itself.
#include "places/NamedZones.h"
#include "places/ZoneSpec.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
    const QByteArray id(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
    TZoneSpec choice;
    if (!TZoneSpec::TryNamed(id, choice))
        return 0;
    if (!choice.IsNamed() || !IsNamedZoneId(choice.Id()))
        std::abort();
    TZoneSpec again;
    if (!TZoneSpec::TryNamed(choice.Id(), again) || !(again == choice))
        std::abort();
    return 0;
}
