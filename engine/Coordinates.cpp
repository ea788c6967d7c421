// Angle reduction and the coordinate conversions every body shares.
#include "engine/Coordinates.h"

#include "engine/Constants.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace LumivoEngine {

namespace {

// Beyond this the turn-by-turn loop would take millions of passes.
constexpr double LoopLimit = TwoPi * 1e6;
// Below this a few single turns are cheaper than a binade's bookkeeping.
constexpr double BinadeStepsFrom = 32;
constexpr std::uint64_t ExponentMask = 0x7ff0000000000000;
constexpr std::uint64_t MantissaBitsAsExponent = std::uint64_t{52} << 52;

// Whole turns added to a negative x until it is positive, with the bits of
// adding 2pi one turn at a time. While x and x + 2pi lie in one binade
// [-2Low, -Low], every addition rounds 2pi to the binade's spacing u in the
// same way, so k of them add exactly k times that step. The one exception, a
// tie (2pi half-way between two multiples of u, as in [-128, -64]), rounds to
// the even neighbour: after the first turn the value is even and every later
// turn adds the same step. So two single turns show the step, and the turns
// that stay more than one spacing inside the binade are taken at once.
double AddTurnsUntilPositive(double x) {
    constexpr double TurnsPerRadian = 1 / TwoPi;
    while (x <= -BinadeStepsFrom) {
        // -x lies in [Low, 2 Low), whose doubles are Spacing apart.
        const std::uint64_t ExponentBits = std::bit_cast<std::uint64_t>(x) & ExponentMask;
        const double Low = std::bit_cast<double>(ExponentBits);
        const double Spacing = std::bit_cast<double>(ExponentBits - MantissaBitsAsExponent);
        const double x1 = x + TwoPi;
        const double x2 = x1 + TwoPi;
        const double Last = -Low - Spacing; // the last value the binade's step may reach
        if (!(x2 <= Last)) {
            x = x1;
            continue;
        }
        const double Step = x2 - x1; // exact: both lie on the binade's grid
        // A whole number of turns, at most one too many, which the check takes back.
        auto k = static_cast<double>(static_cast<std::int64_t>((Last - x2) * TurnsPerRadian));
        while (k > 0 && x2 + k * Step > Last) {
            k -= 1;
        }
        x = x2 + k * Step; // exact: k * Step and the sum lie on the grid
    }
    while (x <= 0) {
        x += TwoPi;
    }
    return x;
}

} // namespace

double NormalizeAngle(double x) {
    if (!std::isfinite(x)) {
        return std::nan("");
    }
    if (std::fabs(x) > LoopLimit) {
        x = std::fmod(x, TwoPi);
    }
    if (x <= 0) {
        x = AddTurnsUntilPositive(x);
    }
    // Below two turns the truncated quotient is 1 exactly from x = 2pi on (the
    // division cannot round a smaller x up to 1 or a larger one up to 2), so a
    // comparison gives its bits without the division.
    const double Turns = x < 2 * TwoPi ? (x >= TwoPi ? 1.0 : 0.0) : std::trunc(x / TwoPi);
    double r = x - TwoPi * Turns;
    // A quotient that rounds up to a whole turn leaves a tiny negative rest.
    if (r < 0) {
        r += TwoPi;
    }
    return r < TwoPi ? r : 0.0;
}

TSinCos ObliquityOf(double JDE) {
    const double T = (JDE - 2451545.0) / 36525;
    const double Eps =
        (23.439291666666666 + (-46.815 * T - 0.0006 * T * T + 0.00181 * T * T * T) / 3600) *
        0.017453292519943295;
    return SinCosOf(Eps);
}

void EclipticToEquatorial(TBodyData& Body, TSinCos Obliquity, TSinCos Lat, double TanLat) {
    const TEquatorial Equatorial = EquatorialOf(Obliquity, Lat, TanLat, SinCosOf(Body.Lon));
    Body.RA = Equatorial.RA;
    Body.Dec = Equatorial.Dec;
}

TEquatorial EquatorialOf(TSinCos Obliquity, TSinCos Lat, double TanLat, TSinCos Lon) {
    return {NormalizeAngle(std::atan2(Lon.Sin * Obliquity.Cos - TanLat * Obliquity.Sin, Lon.Cos)),
            std::asin(Lat.Sin * Obliquity.Cos + Lat.Cos * Obliquity.Sin * Lon.Sin)};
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

TPlace PlaceOf(double Lon, double Lat) {
    return {Lon, Lat, SinCosOf(Lat)};
}

} // namespace LumivoEngine
