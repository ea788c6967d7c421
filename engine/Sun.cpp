// The Sun on a fixed orbit referred to the epoch 1990 January 0.0.
#include "engine/LumivoInternal.h"

#include <cmath>

namespace LumivoEngine {

namespace {

constexpr double Epoch = 2447891.5;
constexpr double DailyMotion = 0.017202791632524146;
constexpr double LonAtEpoch = 4.876507578297351;
constexpr double LonOfPerigee = 4.935239984568769;
constexpr double TwiceEccentricity = 0.033426;
constexpr double Eccentricity = 0.016713;
constexpr double DiameterAtMeanDistance = 0.009304838934572329;
constexpr double SemiMajorAxis = 149598500.0;
constexpr double EarthRadius = 6378.137;

} // namespace

void CalcSunEcliptic(TBodyData& Sun, double JDE) {
    Sun = TBodyData{};
    const double M = (JDE - Epoch) * DailyMotion + LonAtEpoch - LonOfPerigee;
    const double Nu = M + TwiceEccentricity * std::sin(M);
    Sun.Lon = NormalizeAngle(Nu + LonOfPerigee);
    Sun.Lat = 0;
    Sun.MeanAnomaly = M;
    const double Rho = (1 - Eccentricity * Eccentricity) / (1 + Eccentricity * std::cos(Nu));
    Sun.Diameter = DiameterAtMeanDistance / Rho;
    Sun.Distance = Rho * SemiMajorAxis;
    Sun.Parallax = EarthRadius / Sun.Distance;
}

void CalcSunPosition(TBodyData& Sun, double JDE, double Lat, double LST) {
    CalcSunEcliptic(Sun, JDE);
    EclipticToEquatorial(Sun, JDE);
    if (!std::isnan(Lat) && !std::isnan(LST)) {
        EquatorialToHorizontal(Sun, Lat, LST);
    }
}

} // namespace LumivoEngine
