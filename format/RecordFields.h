#pragma once
// Every field of TLumivoData in record order, under its record name, with the
// kind of value it holds: the columns of the CSV output, the keys of the JSON
// record, and the values the display table shows (DisplayTable.h names its
// rows' fields through RecordField).
#include "engine/Lumivo.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

enum class TRecordFieldKind : std::uint8_t {
    rkNumber,    // a plain number in its record unit
    rkDateTime,  // day count since 1899-12-30, written as a number
    rkInteger,   // the zone offset
    rkHours,     // sidereal time or right ascension, a number of hours
    rkEventTime, // rise, transit, set, twilight: zone hours, NaN when missing
    rkStarSign,  // TStarSign ordinal
    rkLunarPhase // TLunarPhase ordinal
};

struct TRecordField {
    const char* Name; // the field's name in TLumivoData
    TRecordFieldKind Kind;
    // The value as a double: numbers and hours as stored, enumerations as ordinal.
    double (*Get)(const TLumivoData& AData);
};

namespace RecordFieldDetail {

template <auto Member> double ValueOf(const TLumivoData& AData) {
    return static_cast<double>(AData.*Member);
}

// The name text is made from the member itself, so a column can never carry
// another field's name.
#define LV_RECORD_FIELD(NAME, KIND)                                                                \
    TRecordField {                                                                                 \
#NAME, TRecordFieldKind::KIND, &ValueOf < &TLumivoData::NAME>                              \
    }

inline constexpr std::array<TRecordField, 43> Fields = {
    LV_RECORD_FIELD(Lat, rkNumber),
    LV_RECORD_FIELD(Lon, rkNumber),
    LV_RECORD_FIELD(DateTime, rkDateTime),
    LV_RECORD_FIELD(Zone, rkInteger),
    LV_RECORD_FIELD(DeltaT, rkNumber),
    LV_RECORD_FIELD(JD, rkNumber),
    LV_RECORD_FIELD(GMST, rkHours),
    LV_RECORD_FIELD(LMST, rkHours),
    LV_RECORD_FIELD(EOT, rkNumber),
    LV_RECORD_FIELD(SunDistance, rkNumber),
    LV_RECORD_FIELD(SunDistanceObserver, rkNumber),
    LV_RECORD_FIELD(SunLon, rkNumber),
    LV_RECORD_FIELD(SunRA, rkHours),
    LV_RECORD_FIELD(SunDec, rkNumber),
    LV_RECORD_FIELD(SunAz, rkNumber),
    LV_RECORD_FIELD(SunAlt, rkNumber),
    LV_RECORD_FIELD(SunDiameter, rkNumber),
    LV_RECORD_FIELD(SunAstronomicalTwilightMorning, rkEventTime),
    LV_RECORD_FIELD(SunNauticalTwilightMorning, rkEventTime),
    LV_RECORD_FIELD(SunCivilTwilightMorning, rkEventTime),
    LV_RECORD_FIELD(SunRise, rkEventTime),
    LV_RECORD_FIELD(SunTransit, rkEventTime),
    LV_RECORD_FIELD(SunSet, rkEventTime),
    LV_RECORD_FIELD(SunCivilTwilightEvening, rkEventTime),
    LV_RECORD_FIELD(SunNauticalTwilightEvening, rkEventTime),
    LV_RECORD_FIELD(SunAstronomicalTwilightEvening, rkEventTime),
    LV_RECORD_FIELD(SunSign, rkStarSign),
    LV_RECORD_FIELD(MoonDistance, rkNumber),
    LV_RECORD_FIELD(MoonDistanceObserver, rkNumber),
    LV_RECORD_FIELD(MoonLon, rkNumber),
    LV_RECORD_FIELD(MoonLat, rkNumber),
    LV_RECORD_FIELD(MoonRA, rkHours),
    LV_RECORD_FIELD(MoonDec, rkNumber),
    LV_RECORD_FIELD(MoonAz, rkNumber),
    LV_RECORD_FIELD(MoonAlt, rkNumber),
    LV_RECORD_FIELD(MoonDiameter, rkNumber),
    LV_RECORD_FIELD(MoonRise, rkEventTime),
    LV_RECORD_FIELD(MoonTransit, rkEventTime),
    LV_RECORD_FIELD(MoonSet, rkEventTime),
    LV_RECORD_FIELD(MoonPhaseNumber, rkNumber),
    LV_RECORD_FIELD(MoonAge, rkNumber),
    LV_RECORD_FIELD(MoonPhase, rkLunarPhase),
    LV_RECORD_FIELD(MoonSign, rkStarSign),
};

#undef LV_RECORD_FIELD

} // namespace RecordFieldDetail

// All fields, in the order of the record.
constexpr std::span<const TRecordField> RecordFields() {
    return RecordFieldDetail::Fields;
}

// Calls AVisit(std::integral_constant<std::size_t, I>{}) for every field I in
// record order: a writer of many records gets each field known when
// compiling, and reads its value directly instead of through Get.
template <class TVisit> constexpr void ForEachRecordField(TVisit&& AVisit) {
    [&AVisit]<std::size_t... I>(std::index_sequence<I...>) {
        (AVisit(std::integral_constant<std::size_t, I>{}), ...);
    }
    (std::make_index_sequence<RecordFieldDetail::Fields.size()>{});
}

// The row of the field named AName; a name that is no field does not compile.
consteval const TRecordField& RecordField(std::string_view AName) {
    for (const TRecordField& field : RecordFieldDetail::Fields) {
        if (AName == field.Name)
            return field;
    }
    throw "no such record field";
}
