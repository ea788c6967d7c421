// Angle reduction, the coordinate conversions every body shares and the place.
#pragma once

#include "engine/BodyData.h"
#include "engine/Constants.h"
#include "engine/TimeScales.h"

#include <cmath>
#include <cstdint>

namespace LumivoEngine {

// Beyond this many radians the turn-by-turn reduction would take millions of passes.
inline constexpr double TurnLoopLimit = TwoPi * 1e6;

// The whole part of 0 <= q < 2^63, as std::trunc gives it.
inline double WholePartOf(double q) {
    return static_cast<double>(static_cast<std::int64_t>(q));
}

// A positive angle up to TurnLoopLimit reduced into 0 <= x < 2pi: the whole
// part of its quotient by 2pi, below 10^6, is a conversion to an integer. A
// quotient that rounds up to a whole turn leaves a tiny negative rest.
inline double ReducePositiveAngle(double x) {
    const double Turns = WholePartOf(x / TwoPi);
    const double r = x - TwoPi * Turns;
    const double Rest = r < 0 ? r + TwoPi : r;
    return Rest < TwoPi ? Rest : 0.0;
}

inline constexpr double TurnsPerRadian = 1 / TwoPi;

// The whole turns in Radians >= 0, as the rounded quotient gives them.
inline double WholeTurns(double Radians) {
    return WholePartOf(Radians * TurnsPerRadian);
}

// x in (-64, -2pi]: the exact turns that keep it at or below zero, at most
// ten, whose multiple of 2pi is exact below 64 (checked where the reduction
// is defined).
// The count is that of -x, as the product of x and -1/2pi, which rounds as
// the product of -x and 1/2pi does, gives it.
inline double AddExactTurns(double x) {
    return x + WholePartOf(x * -TurnsPerRadian) * TwoPi;
}

// NormalizeAngle of an angle of at least 64 back, beyond TurnLoopLimit, or
// not finite.
double NormalizeWideAngle(double x);

// An angle reduced into 0 <= x < 2pi; NaN for a non-finite argument.
// The sign first: a positive angle below 2pi is reduced already. Within a
// turn below zero the reduction adds 2pi once; a sum that rounds up to 2pi is
// a whole turn. NaN fails every test and goes to the wide reduction.
inline double NormalizeAngle(double x) {
    if (x > 0) {
        if (x < TwoPi) {
            return x;
        }
        if (x <= TurnLoopLimit) {
            return ReducePositiveAngle(x);
        }
        return NormalizeWideAngle(x);
    }
    if (x > -TwoPi) {
        const double r = x + TwoPi;
        return r < TwoPi ? r : 0.0;
    }
    if (x > -64) {
        // The turns never fall one short (the product by the reciprocal of 2pi,
        // which is rounded up, does not round below a whole count), so the rest
        // is at least +0; below 2pi the reduction's quotient truncates to no
        // turn and leaves it as it is.
        const double Rest = AddExactTurns(x) + TwoPi;
        return Rest < TwoPi ? Rest : ReducePositiveAngle(Rest);
    }
    return NormalizeWideAngle(x);
}

// NormalizeAngle of an angle from -pi to pi, which every angle from atan2 is,
// or of NaN, without NormalizeAngle's tests of the range: a sum that rounds up
// to 2pi is a whole turn, and NaN, the one argument that compares neither
// below 2pi nor equal to itself, gives NormalizeAngle's NaN.
inline double NormalizeHalfTurnAngle(double x) {
    const double r = x + (x > 0 ? 0.0 : TwoPi);
    if (r < TwoPi) {
        return r;
    }
    return x == x ? 0.0 : std::nan("");
}

// The sine and cosine of one angle, for angles that several steps read.
struct TSinCos {
    double Sin, Cos;
};
inline TSinCos SinCosOf(double x) {
    return {std::sin(x), std::cos(x)};
}
// Sine and cosine of the obliquity of the ecliptic at the dynamical date JDE;
// inline in the steps of the searched days.
inline TSinCos ObliquityOf(double JDE) {
    return SinCosOf(ObliquityAngleOf(JDE));
}

// RA and Dec of an ecliptic position whose latitude's sine, cosine and
// tangent and longitude's sine and cosine are given, written to RA and Dec.
// Inline in the steps of the batches; both library arguments are worked out
// before either call, so that fewer values wait across a call, and RA is
// written before the declination's call, so that it does not wait across it.
inline void StoreEquatorialOf(TSinCos Obliquity, TSinCos Lat, double TanLat, TSinCos Lon,
                              double& RA, double& Dec) {
    const double Y = Lon.Sin * Obliquity.Cos - TanLat * Obliquity.Sin;
    const double SinDec = Lat.Sin * Obliquity.Cos + Lat.Cos * Obliquity.Sin * Lon.Sin;
    RA = NormalizeHalfTurnAngle(std::atan2(Y, Lon.Cos));
    Dec = std::asin(SinDec);
}
// The same as a value.
struct TEquatorial {
    double RA, Dec;
};
inline TEquatorial EquatorialOf(TSinCos Obliquity, TSinCos Lat, double TanLat, TSinCos Lon) {
    TEquatorial Equatorial;
    StoreEquatorialOf(Obliquity, Lat, TanLat, Lon, Equatorial.RA, Equatorial.Dec);
    return Equatorial;
}
// Az and Alt from RA and Dec for latitude Lat and local sidereal angle LST.
void EquatorialToHorizontal(TBodyData& Body, double Lat, double LST);
// Az and Alt of RA and Dec, the declination's and the latitude's sine and cosine given;
// like the rectangular coordinates and the place inline in the steps of a moment.
struct THorizontal {
    double Az, Alt;
};
inline THorizontal HorizontalOf(double RA, TSinCos Dec, TSinCos Lat, double LST) {
    const double H = LST - RA;
    const TSinCos HourAngle = SinCosOf(H);
    return {NormalizeHalfTurnAngle(std::atan2(
                -Dec.Cos * HourAngle.Sin, Dec.Sin * Lat.Cos - Dec.Cos * HourAngle.Cos * Lat.Sin)),
            std::asin(Dec.Sin * Lat.Sin + Dec.Cos * HourAngle.Cos * Lat.Cos)};
}
// Rectangular coordinates of (RA, Dec, R), the declination's sine and cosine given.
struct TVector {
    double X, Y, Z;
};
inline TVector CartesianOf(double RA, TSinCos Dec, double R) {
    return {R * Dec.Cos * std::cos(RA), R * Dec.Cos * std::sin(RA), R * Dec.Sin};
}

// The place of a search with its latitude's sine and cosine, which every
// search of one calculation shares.
struct TPlace {
    double Lon, Lat;
    TSinCos LatTrig;
};
inline TPlace PlaceOf(double Lon, double Lat) {
    return {Lon, Lat, SinCosOf(Lat)};
}

} // namespace LumivoEngine
