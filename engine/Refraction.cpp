// Atmospheric refraction added to the geometric altitudes for display.
#include "engine/Refraction.h"

#include "engine/Constants.h"

#include <cmath>

namespace LumivoEngine {

namespace {

// Refraction in degrees for an apparent altitude in degrees.
double RefractionOfApparent(double a) {
    return 1 / std::tan((a + 7.31 / (a + 4.4)) * Rad) * 1.0053763440860215 / 60;
}

} // namespace

// Near the horizon the formula is for apparent altitudes, so solve
// a - R(a) = hd for a with three secant passes. The first starts from a = hd
// with no step before it, which is the plain step hd + R; the refraction at
// the third pass's altitude is the result.
double RefractionNearHorizon(double hd) {
    constexpr double Tolerance = 1e-12;
    const double R0 = RefractionOfApparent(hd);
    const double a1 = hd + R0;
    const double R1 = RefractionOfApparent(a1);
    const double d1 = a1 - hd;
    const double d2 = (R1 - R0) - d1;
    const double a2 = (std::fabs(d1) <= Tolerance || std::fabs(d2) <= Tolerance)
                          ? hd + R1
                          : a1 - (hd + R1 - a1) * d1 / d2;
    return RefractionOfApparent(a2);
}

} // namespace LumivoEngine
