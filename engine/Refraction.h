// Atmospheric refraction added to the geometric altitudes for display.
#pragma once

#include "engine/Constants.h"

#include <cmath>

namespace LumivoEngine {

// Refraction in degrees near the horizon, for a geometric altitude in degrees
// from -2 up to 15.
double RefractionNearHorizon(double hd);

// Refraction in degrees for a geometric altitude in radians (0 outside -2..90
// degrees); inline, so that the altitude's degrees are the caller's.
inline double CalcRefraction(double Alt) {
    const double hd = Alt * Deg;
    if (hd < -2 || hd >= 90) {
        return 0;
    }
    if (hd > 15) {
        return 4.5878 / (283 * std::tan(Alt));
    }
    return RefractionNearHorizon(hd);
}

} // namespace LumivoEngine
