// Angle reduction and the coordinate conversions every body shares.
#include "engine/LumivoInternal.h"

#include <cmath>

namespace LumivoEngine {

namespace {

// Beyond this the turn-by-turn loop would take millions of passes.
constexpr double LoopLimit = TwoPi * 1e6;

} // namespace

double NormalizeAngle(double x) {
    if (!std::isfinite(x)) {
        return std::nan("");
    }
    if (std::fabs(x) > LoopLimit) {
        x = std::fmod(x, TwoPi);
    }
    while (x <= 0) {
        x += TwoPi;
    }
    double r = x - TwoPi * std::trunc(x / TwoPi);
    // A quotient that rounds up to a whole turn leaves a tiny negative rest.
    if (r < 0) {
        r += TwoPi;
    }
    return r < TwoPi ? r : 0.0;
}

void EclipticToEquatorial(TBodyData& Body, double JDE) {
    const double T = (JDE - 2451545.0) / 36525;
    const double Eps =
        (23.439291666666666 + (-46.815 * T - 0.0006 * T * T + 0.00181 * T * T * T) / 3600) *
        0.017453292519943295;
    const double SinLon = std::sin(Body.Lon);
    Body.RA = NormalizeAngle(std::atan2(SinLon * std::cos(Eps) - std::tan(Body.Lat) * std::sin(Eps),
                                        std::cos(Body.Lon)));
    Body.Dec =
        std::asin(std::sin(Body.Lat) * std::cos(Eps) + std::cos(Body.Lat) * std::sin(Eps) * SinLon);
}

void EquatorialToHorizontal(TBodyData& Body, double Lat, double LST) {
    const double H = LST - Body.RA;
    const double CosDec = std::cos(Body.Dec);
    const double SinDec = std::sin(Body.Dec);
    Body.Az = NormalizeAngle(std::atan2(
        -CosDec * std::sin(H), SinDec * std::cos(Lat) - CosDec * std::cos(H) * std::sin(Lat)));
    Body.Alt = std::asin(SinDec * std::sin(Lat) + CosDec * std::cos(H) * std::cos(Lat));
}

void SphericalToCartesian(TBodyData& Body, double RA, double Dec, double R) {
    Body = TBodyData{};
    Body.X = R * std::cos(Dec) * std::cos(RA);
    Body.Y = R * std::cos(Dec) * std::sin(RA);
    Body.Z = R * std::sin(Dec);
}

} // namespace LumivoEngine
