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
    CalcObserverPosition(Observer, PlaceOf(Lon, Lat), Height, GMST);
}

void CalcObserverPosition(TBodyData& Observer, const TPlace& Place, double Height, double GMST) {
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
    SphericalToCartesian(Observer, Place.Lon, GeocentricLat, Rho);

    // Turn the Earth-fixed position by the Greenwich sidereal angle.
    const double Theta = GMST / 24 * TwoPi;
    const double X = Observer.X;
    const double Y = Observer.Y;
    Observer.X = std::cos(Theta) * X - std::sin(Theta) * Y;
    Observer.Y = std::sin(Theta) * X + std::cos(Theta) * Y;
    Observer.Radius = Rho;
    Observer.Lon = Place.Lon;
    Observer.Lat = Place.Lat;
}

} // namespace LumivoEngine
