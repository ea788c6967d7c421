#pragma once
// A zone as the settings file stores it: the IANA id of a named zone
// ("Europe/Berlin") or a fixed offset with its sign ("+05:30", taken from a
// computer whose zone has no id).
#include "places/ZoneSpec.h"

#include <QString>

// Reads AText into AZone; false, and AZone unchanged, for a zone this
// computer does not know or an offset outside the engine's range.
bool TryReadZoneText(const QString& AText, TZoneSpec& AZone);
