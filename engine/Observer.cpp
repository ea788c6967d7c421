// The observer on the WGS84 ellipsoid, in the bodies' equatorial frame.
#include "engine/Observer.h"

#include "engine/Constants.h"

#include <cmath>

namespace LumivoEngine {

namespace {

constexpr double EquatorialRadius = 6378.137;
constexpr double AxisRatio = 0.9966471893352525; // polar / equatorial radius

} // namespace

void CalcObserverPosition(TBodyData& Observer, double Lon, double Lat, double Height, double GMST) {
    const TObserverPosition Position = ObserverPositionOf(PlaceOf(Lon, Lat), Height, GMST);
    Observer = TBodyData{};
    Observer.X = Position.Position.X;
    Observer.Y = Position.Position.Y;
    Observer.Z = Position.Position.Z;
    Observer.Radius = Position.Radius;
    Observer.Lon = Lon;
    Observer.Lat = Lat;
}

TObserverPosition ObserverPositionOf(const TPlace& Place, double Height, double GMST) {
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
