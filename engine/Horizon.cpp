// The apparent altitudes of the Sun's and the Moon's centres at rise and set.
#include "engine/Horizon.h"

#include "engine/Constants.h"
#include "engine/Refraction.h"

#include <cmath>

using namespace LumivoEngine;

namespace {

double SemiDiameter(double DiameterArcMinutes) {
    return DiameterArcMinutes / 120 * Rad;
}

// A geometric altitude in radians as the record shows altitudes: degrees with refraction.
double Apparent(double Alt) {
    return Alt * Deg + CalcRefraction(Alt);
}

} // namespace

double SunRiseSetAltitude(const TLumivoData& Data) {
    const double Parallax = EarthRadius / Data.SunDistance;
    return Apparent(-(SemiDiameter(Data.SunDiameter) - Parallax + HorizonRefraction));
}

// The search corrects the geocentric centre by the parallax; seen from the
// observer, as MoonAlt is, that leaves the semi-diameter and the refraction.
double MoonRiseSetAltitude(const TLumivoData& Data) {
    return Apparent(-(SemiDiameter(Data.MoonDiameter) + HorizonRefraction));
}
