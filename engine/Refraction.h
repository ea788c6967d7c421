// Atmospheric refraction added to the geometric altitudes for display.
#pragma once

namespace LumivoEngine {

// Refraction in degrees for a geometric altitude in radians (0 outside -2..90 degrees).
double CalcRefraction(double Alt);

} // namespace LumivoEngine
