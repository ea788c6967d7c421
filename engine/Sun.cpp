// The Sun on a fixed orbit referred to the epoch 1990 January 0.0.
#include "engine/Sun.h"

#include "engine/Constants.h"

#include <cmath>

namespace LumivoEngine {

namespace {

constexpr double DailyMotion = 0.017202791632524146;
constexpr double LonAtEpoch = 4.876507578297351;
constexpr double LonOfPerigee = 4.935239984568769;
constexpr double TwiceEccentricity = 0.033426;
constexpr double Eccentricity = 0.016713;
constexpr double DiameterAtMeanDistance = 0.009304838934572329;
constexpr double SemiMajorAxis = 149598500.0;

// The mean anomaly, its sine and the true anomaly at JDE.
struct TSunAnomaly {
    double M, SinM, Nu;
};

TSunAnomaly SunAnomalyAt(double JDE) {
    const double M = (JDE - OrbitEpoch) * DailyMotion + LonAtEpoch - LonOfPerigee;
    const double SinM = std::sin(M);
    return {M, SinM, M + TwiceEccentricity * SinM};
}

double LongitudeOf(const TSunAnomaly& A) {
    return NormalizeAngle(A.Nu + LonOfPerigee);
}

} // namespace

void CalcSunEcliptic(TBodyData& Sun, double JDE, double& SinMeanAnomaly) {
    Sun = TBodyData{};
    const TSunAnomaly A = SunAnomalyAt(JDE);
    SinMeanAnomaly = A.SinM;
    Sun.Lon = LongitudeOf(A);
    Sun.Lat = 0;
    Sun.MeanAnomaly = A.M;
    const double Rho = (1 - Eccentricity * Eccentricity) / (1 + Eccentricity * std::cos(A.Nu));
    Sun.Diameter = DiameterAtMeanDistance / Rho;
    Sun.Distance = Rho * SemiMajorAxis;
    Sun.Parallax = EarthRadius / Sun.Distance;
}

double SunLongitudeAt(double JDE, double& SinMeanAnomaly) {
    const TSunAnomaly A = SunAnomalyAt(JDE);
    SinMeanAnomaly = A.SinM;
    return LongitudeOf(A);
}

void CalcSunEquatorial(TBodyData& Sun, double JDE, TSinCos Obliquity, double& SinMeanAnomaly) {
    CalcSunEcliptic(Sun, JDE, SinMeanAnomaly);
    // The Sun's latitude is 0, whose sine, cosine and tangent are exactly 0, 1 and 0.
    EclipticToEquatorial(Sun, Obliquity, {0.0, 1.0}, 0.0);
}

void CalcSunPosition(TBodyData& Sun, double JDE, double Lat, double LST) {
    double SinMeanAnomaly = 0;
    CalcSunEquatorial(Sun, JDE, ObliquityOf(JDE), SinMeanAnomaly);
    if (!std::isnan(Lat) && !std::isnan(LST)) {
        EquatorialToHorizontal(Sun, Lat, LST);
    }
}

} // namespace LumivoEngine
