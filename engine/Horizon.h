#pragma once
// Where rise and set put a body: the model takes the moment its refracted
// upper limb touches the horizon. These are the altitudes its centre has then,
// in the record's own terms (apparent, refraction included; the Sun seen from
// the Earth's centre, the Moon from the observer), so a curve of SunAlt or
// MoonAlt over the day crosses them at the record's rise and set.
#include "engine/Lumivo.h"

// Degrees, from the record's diameter (and, for the Sun, its distance).
double SunRiseSetAltitude(const TLumivoData& Data);
double MoonRiseSetAltitude(const TLumivoData& Data);
