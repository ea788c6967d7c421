// The Sun on a fixed orbit referred to the epoch 1990 January 0.0.
#include "engine/Sun.h"

#include "engine/Constants.h"

#include <algorithm>
#include <cmath>

namespace LumivoEngine {

namespace {

constexpr double Eccentricity = 0.016713;
constexpr double DiameterAtMeanDistance = 0.009304838934572329;
constexpr double SemiMajorAxis = 149598500.0;

// The longitude and the mean anomaly; returns the true anomaly.
double LongitudeStep(TSunPosition& Sun, double JDE) {
    const TSunAnomaly A = SunAnomalyAt(JDE);
    Sun.SinMeanAnomaly = A.SinM;
    Sun.Lon = LongitudeOf(A);
    Sun.MeanAnomaly = A.M;
    return A.Nu;
}

void DistanceStep(TSunPosition& Sun, double TrueAnomaly) {
    const double Rho =
        (1 - Eccentricity * Eccentricity) / (1 + Eccentricity * std::cos(TrueAnomaly));
    Sun.Diameter = DiameterAtMeanDistance / Rho;
    Sun.Distance = Rho * SemiMajorAxis;
    Sun.Parallax = EarthRadius / Sun.Distance;
}

// The Sun's latitude is 0, whose sine, cosine and tangent are exactly 0, 1 and 0.
void EquatorialStep(TSunPosition& Sun, TSinCos Obliquity, TSinCos Lon) {
    const TEquatorial Equatorial = EquatorialOf(Obliquity, {0.0, 1.0}, 0.0, Lon);
    Sun.RA = Equatorial.RA;
    Sun.Dec = Equatorial.Dec;
}

// At most this many instants share one pass of the steps.
constexpr std::size_t SunBatch = 8;

void CalcSunBatch(std::span<TSunJob> Jobs) {
    double TrueAnomaly[SunBatch];
    TSinCos Lon[SunBatch];
    const std::size_t n = Jobs.size();
    for (std::size_t i = 0; i < n; ++i) {
        TrueAnomaly[i] = LongitudeStep(Jobs[i].Sun, Jobs[i].JDE);
    }
    for (std::size_t i = 0; i < n; ++i) {
        DistanceStep(Jobs[i].Sun, TrueAnomaly[i]);
        Lon[i] = SinCosOf(Jobs[i].Sun.Lon);
    }
    for (std::size_t i = 0; i < n; ++i) {
        EquatorialStep(Jobs[i].Sun, Jobs[i].Obliquity, Lon[i]);
    }
}

} // namespace

void CalcSunEquatorials(std::span<TSunJob> Jobs) {
    for (std::size_t First = 0; First < Jobs.size(); First += SunBatch) {
        CalcSunBatch(Jobs.subspan(First, std::min(SunBatch, Jobs.size() - First)));
    }
}

void SunRecordOf(const TSunPosition& Position, TBodyData& Sun) {
    Sun = TBodyData{};
    Sun.Lon = Position.Lon;
    Sun.Lat = 0;
    Sun.MeanAnomaly = Position.MeanAnomaly;
    Sun.Diameter = Position.Diameter;
    Sun.Distance = Position.Distance;
    Sun.Parallax = Position.Parallax;
    Sun.RA = Position.RA;
    Sun.Dec = Position.Dec;
}

void CalcSunEquatorial(TBodyData& Sun, double JDE, TSinCos Obliquity, double& SinMeanAnomaly) {
    TSunJob Job{JDE, Obliquity, {}};
    CalcSunEquatorials({&Job, 1});
    SunRecordOf(Job.Sun, Sun);
    SinMeanAnomaly = Job.Sun.SinMeanAnomaly;
}

void CalcSunPosition(TBodyData& Sun, double JDE, double Lat, double LST) {
    double SinMeanAnomaly = 0;
    CalcSunEquatorial(Sun, JDE, ObliquityOf(JDE), SinMeanAnomaly);
    if (!std::isnan(Lat) && !std::isnan(LST)) {
        EquatorialToHorizontal(Sun, Lat, LST);
    }
}

} // namespace LumivoEngine
