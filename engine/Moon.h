// The Moon: its mean orbit with the periodic corrections, its distance, the
// view from the observer and the phase.
#pragma once

#include "engine/BodyData.h"
#include "engine/Classify.h"
#include "engine/Coordinates.h"

#include <cmath>
#include <cstdint>
#include <span>

namespace LumivoEngine {

// The Moon at JDE from the Sun at the same JDE; with an observer and a finite
// LST the position becomes topocentric with azimuth and altitude.
void CalcMoonPosition(const TBodyData& Sun, const TBodyData* Observer, TBodyData& Moon, double JDE,
                      double LST);
// TopoDistance, TopoDec and TopoRA of the Moon seen from the observer.
void CalcTopocentric(const TBodyData& Observer, TBodyData& Moon, double LST);
// The Moon's distance, declination and right ascension seen from an observer
// at ObserverRadius from the Earth's centre, the sine and cosine of the
// observer's latitude and the Moon's geocentric rectangular coordinates given.
struct TTopocentric {
    double Distance, Dec, RA;
};
// Inline where the moment reads it: the observer's terms are read after the
// sidereal angle's library call, and the declination's argument is the one
// value that waits across the right ascension's.
inline TTopocentric TopocentricOf(const double& ObserverRadius, const TSinCos& ObserverLat,
                                  const TVector& Geocentric, double LST) {
    const TSinCos Angle = SinCosOf(LST);
    const double Rho = ObserverRadius;
    const double x = Geocentric.X - Rho * ObserverLat.Cos * Angle.Cos;
    const double y = Geocentric.Y - Rho * ObserverLat.Cos * Angle.Sin;
    const double z = Geocentric.Z - Rho * ObserverLat.Sin;
    const double Distance = std::sqrt(x * x + y * y + z * z);
    const double SinDec = z / Distance;
    const double RA = NormalizeHalfTurnAngle(std::atan2(y, x));
    return {Distance, std::asin(SinDec), RA};
}
// The view from the observer replaces RA and Dec; the geocentric ones are
// kept as GeoRA and GeoDec.
inline void TakeTopocentric(TBodyData& Moon) {
    Moon.GeoRA = Moon.RA;
    Moon.GeoDec = Moon.Dec;
    Moon.RA = Moon.TopoRA;
    Moon.Dec = Moon.TopoDec;
}
// Zeroes the record, then the Moon's geocentric ecliptic and equatorial position,
// distance, diameter, parallax and true longitude at JDE, from the Sun's
// longitude and the sine of its mean anomaly at JDE and the obliquity at JDE.
// CalcMoonPosition without the observer and the phase.
void CalcMoonGeocentric(TBodyData& Moon, double JDE, double SunLon, double SinSunM,
                        TSinCos Obliquity);
// CalcMoonGeocentric without distance, diameter and parallax; returns the true
// anomaly (corrected anomaly plus the equation of the centre) that they need.
double CalcMoonDirection(TBodyData& Moon, double JDE, double SunLon, double SinSunM,
                         TSinCos Obliquity);
// The Moon's geocentric direction at one instant.
struct TMoonDirection {
    double Lon, Lat, TrueLon, RA, Dec;
};
// The working values of one instant's direction, which the steps of a batch
// write and the later steps read; they lie beside the instant's inputs, so
// that a step walks one record per instant. Each step makes only the library
// calls after which it needs nothing it held before them: what a later step
// reads goes through these values. Left unset until a batch writes them.
// Values that one step writes after different library calls lie apart, so
// that each is written when it comes and none is held across the next call to
// be written together with its neighbour.
struct TMoonSteps {
    TMoonSteps() {}
    double TanLat;
    double l, Mm, Ev, Ae, Mc, Ec, lc, V, Nc;
    TSinCos Lat;
    double LonY, LonX, SinLat; // atan2's arguments of the longitude and the latitude's sine
    TSinCos Lon;
};
// One instant of a batch of Moon directions: what CalcMoonDirection reads, the
// direction and the true anomaly it gives, and the batch's working values.
struct TMoonDirectionJob {
    double JDE, SunLon, SinSunM;
    TSinCos Obliquity;
    TMoonDirection Direction;
    double TrueAnomaly;
    TMoonSteps Steps = {};
};
// CalcMoonDirection for several instants, each step taken for all of them
// before the next, so that the library calls of different instants follow
// each other and overlap; every value comes out as from CalcMoonDirection.
void CalcMoonDirections(std::span<TMoonDirectionJob> Jobs);
// Zeroes the record, then fills it with a direction.
void MoonRecordOf(const TMoonDirection& Direction, TBodyData& Moon);
// Distance, diameter and parallax of the Moon from its true anomaly.
struct TMoonDistance {
    double Distance, Diameter, Parallax;
};
// The orbit's size and shape: its eccentricity, its semi-major axis in km and
// the Moon's angular diameter and parallax at that distance in radians.
namespace MoonOrbit {
inline constexpr double Eccentricity = 0.0549;
inline constexpr double SemiMajorAxis = 384401.0;
inline constexpr double DiameterAtA = 0.009042550854582622;
inline constexpr double ParallaxAtA = 0.016592845198710092;
} // namespace MoonOrbit
// Inline in the steps of the searched days and the moment.
inline TMoonDistance MoonDistanceOf(double TrueAnomaly) {
    using namespace MoonOrbit;
    const double Rho =
        (1 - Eccentricity * Eccentricity) / (1 + Eccentricity * std::cos(TrueAnomaly));
    return {Rho * SemiMajorAxis, DiameterAtA / Rho, ParallaxAtA / Rho};
}
void CalcMoonDistance(TBodyData& Moon, double TrueAnomaly);
// PhaseAngle, PhaseNumber and PhaseIndex of a Moon with TrueLon set.
void CalcMoonPhase(TBodyData& Moon, double SunLon);
// The elongation, the illuminated fraction and the phase class of the Moon
// from its true longitude and the Sun's longitude.
struct TMoonPhase {
    double Angle, Number;
    std::int32_t Index;
};
inline TMoonPhase MoonPhaseOf(double TrueLon, double SunLon) {
    const double F = NormalizeAngle(TrueLon - SunLon);
    return {F, (1 - std::cos(F)) / 2, PhaseIndexOf(F)};
}

} // namespace LumivoEngine
