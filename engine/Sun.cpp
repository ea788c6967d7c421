// The Sun on a fixed orbit referred to the epoch 1990 January 0.0.
#include "engine/Sun.h"

#include "engine/Constants.h"

#include <cmath>

namespace LumivoEngine {

namespace {

constexpr double Eccentricity = 0.016713;
constexpr double DiameterAtMeanDistance = 0.009304838934572329;
constexpr double SemiMajorAxis = 149598500.0;

// The longitude and the mean anomaly; returns the true anomaly. The mean
// anomaly is written before its sine's library call and read back after it.
double LongitudeStep(TSunPosition& Sun, double JDE) {
    Sun.MeanAnomaly = SunMeanAnomalyAt(JDE);
    Sun.SinMeanAnomaly = std::sin(Sun.MeanAnomaly);
    const double Nu = SunTrueAnomalyOf(Sun.MeanAnomaly, Sun.SinMeanAnomaly);
    Sun.Lon = LongitudeOf(Nu);
    return Nu;
}

void DistanceStep(TSunPosition& Sun, double TrueAnomaly) {
    const double Rho =
        (1 - Eccentricity * Eccentricity) / (1 + Eccentricity * std::cos(TrueAnomaly));
    Sun.Diameter = DiameterAtMeanDistance / Rho;
    Sun.Distance = Rho * SemiMajorAxis;
    Sun.Parallax = EarthRadius / Sun.Distance;
}

// EquatorialOf for the Sun's latitude 0, whose sine, cosine and tangent are
// exactly 0, 1 and 0. The declination keeps its term 0 * cos(obliquity), which
// gives a zero sine its sign. The right ascension drops the tangent's term
// 0 * sin(obliquity): subtracting it can change nothing but the sign of a zero
// first argument, which the longitude's sine gives only for a longitude of +0
// (or one so small that the product underflows), whose cosine is 1; atan2 of
// +-0 and 1 is +-0, which both reduce to 0.
void EquatorialStep(TSunPosition& Sun, TSinCos Obliquity, TSinCos Lon) {
    const double Y = Lon.Sin * Obliquity.Cos;
    const double SinDec = 0.0 * Obliquity.Cos + Obliquity.Sin * Lon.Sin;
    Sun.RA = NormalizeHalfTurnAngle(std::atan2(Y, Lon.Cos));
    Sun.Dec = std::asin(SinDec);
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
