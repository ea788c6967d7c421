#pragma once
// Every field of TLumivoData in record order, under its record name, with the
// kind of value it holds: the columns of the CSV output and the keys of the
// JSON record.
#include "engine/Lumivo.h"

#include <cstdint>
#include <span>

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

// All 43 fields, in the order of the record.
std::span<const TRecordField> RecordFields();
