// The Sun on a fixed orbit referred to the epoch 1990 January 0.0.
#pragma once

#include "engine/BodyData.h"
#include "engine/Coordinates.h"

#include <span>

namespace LumivoEngine {

// The Sun's ecliptic position, mean anomaly, distance, diameter and parallax
// at JDE (CalcSunPosition without the equatorial and horizontal values), and
// the sine of the mean anomaly, which the Moon reads.
void CalcSunEcliptic(TBodyData& Sun, double JDE, double& SinMeanAnomaly);
// The Sun's ecliptic longitude at JDE and the sine of its mean anomaly: what the Moon reads.
double SunLongitudeAt(double JDE, double& SinMeanAnomaly);
// The Sun at JDE; Lat or LST NaN skips azimuth and altitude.
void CalcSunPosition(TBodyData& Sun, double JDE, double Lat, double LST);
// The Sun at JDE without azimuth and altitude, the obliquity at JDE given; also
// gives the sine of the mean anomaly.
void CalcSunEquatorial(TBodyData& Sun, double JDE, TSinCos Obliquity, double& SinMeanAnomaly);
// One instant of a batch of Suns: what CalcSunEquatorial reads and fills.
struct TSunJob {
    double JDE;
    TSinCos Obliquity;
    TBodyData* Sun;
    double SinMeanAnomaly;
};
// CalcSunEquatorial for several instants, each step taken for all of them
// before the next, so that their library calls overlap; the same values.
void CalcSunEquatorials(std::span<TSunJob> Jobs);

} // namespace LumivoEngine
