// The Sun on a fixed orbit referred to the epoch 1990 January 0.0.
#pragma once

#include "engine/BodyData.h"
#include "engine/Constants.h"
#include "engine/Coordinates.h"

#include <cmath>
#include <span>

namespace LumivoEngine {

// The orbit's mean motion and its longitudes at the epoch (radians, days).
namespace SunOrbit {
inline constexpr double DailyMotion = 0.017202791632524146;
inline constexpr double LonAtEpoch = 4.876507578297351;
inline constexpr double LonOfPerigee = 4.935239984568769;
inline constexpr double TwiceEccentricity = 0.033426;
} // namespace SunOrbit
// The mean anomaly at JDE and the true anomaly of a mean anomaly and its sine.
inline double SunMeanAnomalyAt(double JDE) {
    using namespace SunOrbit;
    return (JDE - OrbitEpoch) * DailyMotion + LonAtEpoch - LonOfPerigee;
}
inline double SunTrueAnomalyOf(double M, double SinM) {
    return M + SunOrbit::TwiceEccentricity * SinM;
}
// The ecliptic longitude of a true anomaly.
inline double LongitudeOf(double TrueAnomaly) {
    return NormalizeAngle(TrueAnomaly + SunOrbit::LonOfPerigee);
}
// The Sun's ecliptic longitude at JDE and the sine of its mean anomaly: what
// the Moon reads; inline in the steps of the searched days.
inline double SunLongitudeAt(double JDE, double& SinMeanAnomaly) {
    const double M = SunMeanAnomalyAt(JDE);
    SinMeanAnomaly = std::sin(M);
    return LongitudeOf(SunTrueAnomalyOf(M, SinMeanAnomaly));
}
// The Sun at JDE; Lat or LST NaN skips azimuth and altitude.
void CalcSunPosition(TBodyData& Sun, double JDE, double Lat, double LST);
// The Sun at JDE without azimuth and altitude, the obliquity at JDE given; also
// gives the sine of the mean anomaly.
void CalcSunEquatorial(TBodyData& Sun, double JDE, TSinCos Obliquity, double& SinMeanAnomaly);
// The Sun at one instant without azimuth and altitude, with the sine of its
// mean anomaly, which the Moon reads.
// The mean anomaly, which the batch's first step writes before its library
// call, lies apart from the values written after that call, so that it is
// written when it comes and does not wait across the call.
struct TSunPosition {
    double RA, Dec, MeanAnomaly, Diameter, Parallax, Distance, SinMeanAnomaly, Lon;
};
// The working values of one instant of a batch, beside its inputs (see
// TMoonSteps): the true anomaly and the longitude's sine and cosine.
struct TSunSteps {
    TSunSteps() {}
    double TrueAnomaly;
    TSinCos Lon;
};
// One instant of a batch of Suns: what CalcSunEquatorial reads and gives, and
// the batch's working values.
struct TSunJob {
    double JDE;
    TSinCos Obliquity;
    TSunPosition Sun;
    TSunSteps Steps = {};
};
// CalcSunEquatorial for several instants, each step taken for all of them
// before the next, so that their library calls overlap; the same values.
void CalcSunEquatorials(std::span<TSunJob> Jobs);
// Zeroes the record, then fills it with a position.
void SunRecordOf(const TSunPosition& Position, TBodyData& Sun);

} // namespace LumivoEngine
