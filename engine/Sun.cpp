// The Sun on a fixed orbit referred to the epoch 1990 January 0.0.
#include "engine/Sun.h"

#include "engine/Constants.h"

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

} // namespace

void CalcSunEquatorials(std::span<TSunJob> Jobs) {
    for (TSunJob& Job : Jobs) {
        Job.Steps.TrueAnomaly = LongitudeStep(Job.Sun, Job.JDE);
    }
    for (TSunJob& Job : Jobs) {
        DistanceStep(Job.Sun, Job.Steps.TrueAnomaly);
        Job.Steps.Lon = SinCosOf(Job.Sun.Lon);
    }
    for (TSunJob& Job : Jobs) {
        EquatorialStep(Job.Sun, Job.Obliquity, Job.Steps.Lon);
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
