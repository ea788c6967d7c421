// The Sun on a fixed orbit referred to the epoch 1990 January 0.0.
#pragma once

#include "engine/BodyData.h"
#include "engine/Coordinates.h"

#include <span>

namespace LumivoEngine {

// The Sun's ecliptic longitude at JDE and the sine of its mean anomaly: what the Moon reads.
double SunLongitudeAt(double JDE, double& SinMeanAnomaly);
// The Sun at JDE; Lat or LST NaN skips azimuth and altitude.
void CalcSunPosition(TBodyData& Sun, double JDE, double Lat, double LST);
// The Sun at JDE without azimuth and altitude, the obliquity at JDE given; also
// gives the sine of the mean anomaly.
void CalcSunEquatorial(TBodyData& Sun, double JDE, TSinCos Obliquity, double& SinMeanAnomaly);
// The Sun at one instant without azimuth and altitude, with the sine of its
// mean anomaly, which the Moon reads.
struct TSunPosition {
    double Lon, MeanAnomaly, SinMeanAnomaly, RA, Dec, Diameter, Distance, Parallax;
};
// One instant of a batch of Suns: what CalcSunEquatorial reads and gives.
struct TSunJob {
    double JDE;
    TSinCos Obliquity;
    TSunPosition Sun;
};
// CalcSunEquatorial for several instants, each step taken for all of them
// before the next, so that their library calls overlap; the same values.
void CalcSunEquatorials(std::span<TSunJob> Jobs);
// Zeroes the record, then fills it with a position.
void SunRecordOf(const TSunPosition& Position, TBodyData& Sun);

} // namespace LumivoEngine
