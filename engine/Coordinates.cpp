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

TSinCos SinCosOf(double x) {
    return {std::sin(x), std::cos(x)};
}

TSinCos ObliquityOf(double JDE) {
    const double T = (JDE - 2451545.0) / 36525;
    const double Eps =
        (23.439291666666666 + (-46.815 * T - 0.0006 * T * T + 0.00181 * T * T * T) / 3600) *
        0.017453292519943295;
    return SinCosOf(Eps);
}

void EclipticToEquatorial(TBodyData& Body, double JDE) {
    EclipticToEquatorial(Body, ObliquityOf(JDE), SinCosOf(Body.Lat), std::tan(Body.Lat));
}

void EclipticToEquatorial(TBodyData& Body, TSinCos Obliquity, TSinCos Lat, double TanLat) {
    const double SinLon = std::sin(Body.Lon);
    Body.RA = NormalizeAngle(
        std::atan2(SinLon * Obliquity.Cos - TanLat * Obliquity.Sin, std::cos(Body.Lon)));
    Body.Dec = std::asin(Lat.Sin * Obliquity.Cos + Lat.Cos * Obliquity.Sin * SinLon);
}

void EquatorialToHorizontal(TBodyData& Body, double Lat, double LST) {
    EquatorialToHorizontal(Body, SinCosOf(Body.Dec), SinCosOf(Lat), LST);
}

void EquatorialToHorizontal(TBodyData& Body, TSinCos Dec, TSinCos Lat, double LST) {
    const double H = LST - Body.RA;
    const TSinCos HourAngle = SinCosOf(H);
    Body.Az = NormalizeAngle(std::atan2(-Dec.Cos * HourAngle.Sin,
                                        Dec.Sin * Lat.Cos - Dec.Cos * HourAngle.Cos * Lat.Sin));
    Body.Alt = std::asin(Dec.Sin * Lat.Sin + Dec.Cos * HourAngle.Cos * Lat.Cos);
}

TVector CartesianOf(double RA, TSinCos Dec, double R) {
    return {R * Dec.Cos * std::cos(RA), R * Dec.Cos * std::sin(RA), R * Dec.Sin};
}

void SphericalToCartesian(TBodyData& Body, double RA, double Dec, double R) {
    Body = TBodyData{};
    const TVector v = CartesianOf(RA, SinCosOf(Dec), R);
    Body.X = v.X;
    Body.Y = v.Y;
    Body.Z = v.Z;
}

} // namespace LumivoEngine
