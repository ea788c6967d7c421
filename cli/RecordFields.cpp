/*
 * Holds one table that ties each listed record member to its name, its kind and a function reading
 * it as a double. Callers walk the span and call Get on a record, so one loop handles numbers,
 * event hours and enumerations alike. The kind tells them how to turn the double back into text.
 */
#include "cli/RecordFields.h"

#include <array>
#include <type_traits>

namespace {

// Enumerations go through int, which a double holds exactly, so casting back to int gives the same
// ordinal.
template <class T> double AsDouble(T AValue) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<double>(static_cast<int>(AValue));
    else
        return static_cast<double>(AValue);
}

// The name text is made from the member itself, so a column can never carry
// another field's name.
#define LV_FIELD(NAME, KIND)                                                                       \
    TRecordField {                                                                                 \
#NAME, TRecordFieldKind::KIND,                                                             \
            [](const TLumivoData& AData) { return AsDouble(AData.NAME); }                          \
    }

// The size has to match the entries: one too many fails to compile, while one too few leaves a
// last entry whose Name and Get are null. Position sets the output order, so a new member goes
// where its column belongs.
const std::array<TRecordField, 43> Fields = {
    LV_FIELD(Lat, rkNumber),
    LV_FIELD(Lon, rkNumber),
    LV_FIELD(DateTime, rkDateTime),
    LV_FIELD(Zone, rkInteger),
    LV_FIELD(DeltaT, rkNumber),
    LV_FIELD(JD, rkNumber),
    LV_FIELD(GMST, rkHours),
    LV_FIELD(LMST, rkHours),
    LV_FIELD(EOT, rkNumber),
    LV_FIELD(SunDistance, rkNumber),
    LV_FIELD(SunDistanceObserver, rkNumber),
    LV_FIELD(SunLon, rkNumber),
    LV_FIELD(SunRA, rkHours),
    LV_FIELD(SunDec, rkNumber),
    LV_FIELD(SunAz, rkNumber),
    LV_FIELD(SunAlt, rkNumber),
    LV_FIELD(SunDiameter, rkNumber),
    LV_FIELD(SunAstronomicalTwilightMorning, rkEventTime),
    LV_FIELD(SunNauticalTwilightMorning, rkEventTime),
    LV_FIELD(SunCivilTwilightMorning, rkEventTime),
    LV_FIELD(SunRise, rkEventTime),
    LV_FIELD(SunTransit, rkEventTime),
    LV_FIELD(SunSet, rkEventTime),
    LV_FIELD(SunCivilTwilightEvening, rkEventTime),
    LV_FIELD(SunNauticalTwilightEvening, rkEventTime),
    LV_FIELD(SunAstronomicalTwilightEvening, rkEventTime),
    LV_FIELD(SunSign, rkStarSign),
    LV_FIELD(MoonDistance, rkNumber),
    LV_FIELD(MoonDistanceObserver, rkNumber),
    LV_FIELD(MoonLon, rkNumber),
    LV_FIELD(MoonLat, rkNumber),
    LV_FIELD(MoonRA, rkHours),
    LV_FIELD(MoonDec, rkNumber),
    LV_FIELD(MoonAz, rkNumber),
    LV_FIELD(MoonAlt, rkNumber),
    LV_FIELD(MoonDiameter, rkNumber),
    LV_FIELD(MoonRise, rkEventTime),
    LV_FIELD(MoonTransit, rkEventTime),
    LV_FIELD(MoonSet, rkEventTime),
    LV_FIELD(MoonPhaseNumber, rkNumber),
    LV_FIELD(MoonAge, rkNumber),
    LV_FIELD(MoonPhase, rkLunarPhase),
    LV_FIELD(MoonSign, rkStarSign),
};

#undef LV_FIELD

} // namespace

// The span views the static table, so it stays valid after the call and owns nothing.
std::span<const TRecordField> RecordFields() {
    return Fields;
}
