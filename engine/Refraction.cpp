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

// Near the horizon the formula is for apparent altitudes, so solve
// a - R(a) = hd for a with three secant passes.
double RefractionNearHorizon(double hd) {
    constexpr double Tolerance = 1e-12;
    double a = hd;
    double PrevA = hd;
    double PrevR = 0;
    double R = 0;
    for (int Pass = 0; Pass < 3; ++Pass) {
        R = RefractionOfApparent(a);
        const double d1 = a - PrevA;
        const double d2 = (R - PrevR) - d1;
        const double Next = (std::fabs(d1) <= Tolerance || std::fabs(d2) <= Tolerance)
                                ? hd + R
                                : a - (hd + R - a) * d1 / d2;
        PrevA = a;
        PrevR = R;
        a = Next;
    }
    return R;
}

} // namespace

double CalcRefraction(double Alt) {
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
