// The observer on the WGS84 ellipsoid, in the bodies' equatorial frame.
#pragma once

#include "engine/BodyData.h"
#include "engine/Constants.h"
#include "engine/Coordinates.h"

#include <cmath>

namespace LumivoEngine {

// The observer on the WGS84 ellipsoid in the bodies' equatorial frame;
// Height in km, GMST in hours.
void CalcObserverPosition(TBodyData& Observer, double Lon, double Lat, double Height, double GMST);
// The observer's rectangular coordinates and distance from the Earth's centre,
// for a place whose latitude's sine and cosine are known.
struct TObserverPosition {
    TVector Position;
    double Radius;
};
namespace ObserverConstants {
inline constexpr double EquatorialRadius = 6378.137;
inline constexpr double AxisRatio = 0.9966471893352525; // polar / equatorial radius
} // namespace ObserverConstants
inline TObserverPosition ObserverPositionOf(const TPlace& Place, double Height, double GMST) {
    using namespace ObserverConstants;
    const double c = Place.LatTrig.Cos;
    const double SinLat = Place.LatTrig.Sin;
    const double s2 = SinLat * SinLat;
    const double q = AxisRatio * AxisRatio;
    const double C = 1 / std::sqrt(c * c + q * s2);
    const double A1 = EquatorialRadius * C + Height;
    const double A2 = EquatorialRadius * q * C + Height;
    const double Rho = std::sqrt(A1 * A1 * c * c + A2 * A2 * s2);
    double GeocentricLat = std::acos(A1 * c / Rho);
    if (Place.Lat < 0) {
        GeocentricLat = -GeocentricLat;
    }
    const TVector Fixed = CartesianOf(Place.Lon, SinCosOf(GeocentricLat), Rho);

    // Turn the Earth-fixed position by the Greenwich sidereal angle.
    const double Theta = GMST / 24 * TwoPi;
    return {{std::cos(Theta) * Fixed.X - std::sin(Theta) * Fixed.Y,
             std::sin(Theta) * Fixed.X + std::cos(Theta) * Fixed.Y, Fixed.Z},
            Rho};
}

} // namespace LumivoEngine
