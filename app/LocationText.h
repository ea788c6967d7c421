#pragma once
// A saved place's text from its list object; the text form itself lives with
// the other number and angle texts.
#include "app/PosData.h"
#include "format/LocationText.h"

inline QString LocationText(const QString& AName, const TPosData& APos) {
    return LocationText(AName, APos.Lat, APos.Lon, APos.Hgt);
}
