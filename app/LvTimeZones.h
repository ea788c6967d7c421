#pragma once
// The fixed list of whole-hour zones offered in the window's zone box.
#include <QString>
#include <array>
#include <cstdint>

struct TTimeZone {
    std::int32_t Offset;  // hours from UTC
    const char* ZoneName; // shown in the list (UTF-8)
    const char* Regions;  // places in the zone (UTF-8); shown nowhere
};

inline constexpr int MinTimeZoneOffset = -11;
inline constexpr int MaxTimeZoneOffset = 12;
// List position of the zone selected when nothing else was chosen (+1 hour).
inline constexpr int DefaultTimeZoneIndex = 12;

extern const std::array<TTimeZone, 24> TimeZones;

// The list text of one offset in -11..12, e.g. "Mitteleurop. Zeit (MEZ) (+1)".
QString TimeZoneText(int AOffset);

// Position in the list <-> offset in hours. A position of -1 (nothing selected) gives -12.
inline constexpr int TimeZoneOffsetOfIndex(int AIndex) {
    return AIndex + MinTimeZoneOffset;
}
inline constexpr int TimeZoneIndexOfOffset(int AOffset) {
    return AOffset - MinTimeZoneOffset;
}

// An entry of the list with the daylight-saving box beside it.
struct TWholeHourZone {
    int Offset; // hours, MinTimeZoneOffset..MaxTimeZoneOffset
    bool DaylightSaving;
};

// The entry nearest to an offset of AOffsetSeconds (daylight saving
// included when ADaylightSaving): the box ticked and the hour below it, the
// offset rounded to the nearest hour (half hours away from zero) and kept
// inside the list.
TWholeHourZone NearestWholeHourZone(int AOffsetSeconds, bool ADaylightSaving);
