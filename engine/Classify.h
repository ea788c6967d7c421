// The record's enumerations from the computed angles.
#pragma once

#include "engine/Lumivo.h"

#include <cstdint>

namespace LumivoEngine {

// Phase class 0..8 of an elongation in radians: even classes lie within one
// day's elongation of an exact quarter, 8 being the next new moon.
std::int32_t PhaseIndexOf(double F);
// Zodiac sign of an ecliptic longitude in degrees (a full 360 is Aries again).
TStarSign StarSignOf(double LonDegrees);
// The record's phase of a phase class; 8 is stored as new moon.
TLunarPhase LunarPhaseOf(std::int32_t PhaseIndex);

} // namespace LumivoEngine
