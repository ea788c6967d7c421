#pragma once
// Zone offsets as text: "+05:30" for output, and the offsets a user types.
#include <QString>

// The offsets the engine is given: UTC-12:00 .. UTC+14:00, in seconds.
inline constexpr int MinZoneSeconds = -12 * 3600;
inline constexpr int MaxZoneSeconds = 14 * 3600;

// "+01:00", "-03:30", "+00:00"; "+00:53:28" when the offset has seconds
// (a local mean time). The sign is always written.
QString ZoneOffsetText(int ASeconds);
// «Europe/Berlin (UTC+02:00)»: a zone's id with the offset it has at the
// moment meant.
QString ZoneIdWithOffsetText(const QString& AZoneId, int ASeconds);
// The same characters (plain ASCII) written to AOut (room for ZoneOffsetTextMax);
// returns their count.
inline constexpr int ZoneOffsetTextMax = 16;
int WriteZoneOffsetText(int ASeconds, char* AOut);

// A typed offset in multiples of 15 minutes from -12:00 to +14:00: whole hours
// ("2", "+2", "-11"), hours and minutes ("5:30", "+5:45", "-03:30") or decimal
// hours ("5.5", "5,75", "-9.5"); spaces around the text are ignored. False
// for anything else, ASeconds then unchanged.
bool TryParseZoneOffset(const QString& AText, int& ASeconds);
