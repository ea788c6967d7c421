// The Moon: mean orbit referred to 1990 January 0.0 with seven periodic
// corrections, its distance, the view from the observer and the phase.
#include "engine/Moon.h"

#include "engine/Classify.h"
#include "engine/Constants.h"

#include <cmath>

namespace LumivoEngine {

namespace {

// Turns a dynamical date, the Sun's longitude and the sine of its anomaly into the Moon's
// direction, in eight passes over a batch of jobs. Each pass leaves values in Job.Steps or
// Job.Direction that later passes read, so their order is fixed. The single-date routines run a
// batch of one and copy its direction into a zeroed TBodyData. Distance, diameter and parallax
// then follow from the true anomaly, and CalcMoonPosition adds the observer's view and the phase.
// Angles are radians, rates radians per day.
constexpr double MeanLonAtEpoch = 5.556284436750021;
constexpr double DailyMotion = 0.22997150421858628;
constexpr double PerigeeAtEpoch = 0.6342598060246726;
constexpr double PerigeeRate = 0.0019443683452210149;
constexpr double NodeAtEpoch = 5.559050068029439;
constexpr double NodeRate = 0.0009242199067718253;
constexpr double Evection = 0.022233749341155764;
constexpr double AnnualEquation = 0.0032428217502054645;
constexpr double ThirdCorrection = 0.006457718232379019;
constexpr double CentreEquation = 0.10975677534091541;
constexpr double FourthCorrection = 0.0037350045992678655;
constexpr double Variation = 0.011489502465878671;
constexpr double NodeCorrection = 0.0027925268031909274;
constexpr double Inclination = 0.08980410151894616;

} // namespace

// Reads RA, Dec and Distance as geocentric values, so the distance must be set first and RA and
// Dec not yet replaced by topocentric ones.
void CalcTopocentric(const TBodyData& Observer, TBodyData& Moon, double LST) {
    const TTopocentric Topocentric =
        TopocentricOf(Observer.Radius, SinCosOf(Observer.Lat),
                      CartesianOf(Moon.RA, SinCosOf(Moon.Dec), Moon.Distance), LST);
    Moon.TopoDistance = Topocentric.Distance;
    Moon.TopoDec = Topocentric.Dec;
    Moon.TopoRA = Topocentric.RA;
}

namespace {

// The mean orbit with the corrected node, and the evection.
void MeanOrbitStep(const TMoonDirectionJob& Job, TMoonSteps& S) {
    // Days since the epoch, negative before it. Ten days after it, l is 2.2997 + 5.5563 = 7.8560,
    // already past a full turn; it stays unreduced because the later steps take sines and cosines
    // of it.
    const double D = Job.JDE - OrbitEpoch;
    S.l = DailyMotion * D + MeanLonAtEpoch;
    S.Mm = S.l - PerigeeRate * D - PerigeeAtEpoch;
    // The node moves backwards along the ecliptic, hence the subtracted rate.
    S.Nc = (NodeAtEpoch - NodeRate * D) - NodeCorrection * Job.SinSunM;
    S.Ev = Evection * std::sin(2 * (S.l - Job.SunLon) - S.Mm);
}

// The corrected anomaly with the equation of the centre.
void AnomalyStep(const TMoonDirectionJob& Job, TMoonSteps& S) {
    // Ae is kept in the steps because the longitude subtracts it again, while A3 enters the
    // anomaly only.
    S.Ae = AnnualEquation * Job.SinSunM;
    const double A3 = ThirdCorrection * Job.SinSunM;
    S.Mc = S.Mm + S.Ev - S.Ae - A3;
    S.Ec = CentreEquation * std::sin(S.Mc);
}

// The corrected longitude.
void LongitudeStep(TMoonSteps& S) {
    const double A4 = FourthCorrection * std::sin(2 * S.Mc);
    S.lc = S.l + S.Ev + S.Ec - S.Ae + A4;
}

// The variation, which gives the true orbital longitude.
void VariationStep(const TMoonDirectionJob& Job, TMoonSteps& S) {
    // Vanishes when the Moon is 0, 90, 180 or 270 degrees from the Sun and peaks between, at
    // +0.0115 for 45 degrees.
    S.V = Variation * std::sin(2 * (S.lc - Job.SunLon));
}

// Projects the orbit onto the ecliptic, measured from the node. A quarter turn past the node gives
// LonX 0 and SinLat sin(Inclination), the greatest latitude.
void NodeDistanceStep(TMoonDirectionJob& Job, TMoonSteps& S) {
    const double lt = S.lc + S.V;
    Job.Direction.TrueLon = lt;
    const double SinArg = std::sin(lt - S.Nc);
    S.LonY = SinArg * std::cos(Inclination);
    S.LonX = std::cos(lt - S.Nc);
    S.SinLat = SinArg * std::sin(Inclination);
}

void EclipticStep(TMoonDirectionJob& Job, const TMoonSteps& S) {
    TMoonDirection& Moon = Job.Direction;
    // atan2 keeps the quadrant; adding the node back can leave 0..2pi, so the sum is normalized.
    Moon.Lon = NormalizeAngle(std::atan2(S.LonY, S.LonX) + S.Nc);
    Moon.Lat = std::asin(S.SinLat);
}

void EclipticTrigStep(const TMoonDirectionJob& Job, TMoonSteps& S) {
    const TMoonDirection& Moon = Job.Direction;
    S.Lat = SinCosOf(Moon.Lat);
    S.TanLat = std::tan(Moon.Lat);
    S.Lon = SinCosOf(Moon.Lon);
}

void EquatorialStep(TMoonDirectionJob& Job, const TMoonSteps& S) {
    StoreEquatorialOf(Job.Obliquity, S.Lat, S.TanLat, S.Lon, Job.Direction.RA, Job.Direction.Dec);
    Job.TrueAnomaly = S.Mc + S.Ec;
}

// Each step over every instant, two instants per pass of its loop (a batch has
// an odd number of them as often as not), which halves the loops' own counting
// and tests.
template <typename TStep>
[[gnu::always_inline]] inline void EachInstant(std::span<TMoonDirectionJob> Jobs, TStep Step) {
#pragma GCC unroll 2
    for (TMoonDirectionJob& Job : Jobs) {
        Step(Job);
    }
}

} // namespace

// Jobs never read each other, so a batch gives each the result it would get alone; an empty span
// does nothing.
void CalcMoonDirections(std::span<TMoonDirectionJob> Jobs) {
    EachInstant(Jobs, [](TMoonDirectionJob& Job) { MeanOrbitStep(Job, Job.Steps); });
    EachInstant(Jobs, [](TMoonDirectionJob& Job) { AnomalyStep(Job, Job.Steps); });
    EachInstant(Jobs, [](TMoonDirectionJob& Job) { LongitudeStep(Job.Steps); });
    EachInstant(Jobs, [](TMoonDirectionJob& Job) { VariationStep(Job, Job.Steps); });
    EachInstant(Jobs, [](TMoonDirectionJob& Job) { NodeDistanceStep(Job, Job.Steps); });
    EachInstant(Jobs, [](TMoonDirectionJob& Job) { EclipticStep(Job, Job.Steps); });
    EachInstant(Jobs, [](TMoonDirectionJob& Job) { EclipticTrigStep(Job, Job.Steps); });
    EachInstant(Jobs, [](TMoonDirectionJob& Job) { EquatorialStep(Job, Job.Steps); });
}

// Clears everything else in the record, so distance and phase must be stored afterwards.
void MoonRecordOf(const TMoonDirection& Direction, TBodyData& Moon) {
    Moon = TBodyData{};
    Moon.Lon = Direction.Lon;
    Moon.Lat = Direction.Lat;
    Moon.TrueLon = Direction.TrueLon;
    Moon.RA = Direction.RA;
    Moon.Dec = Direction.Dec;
}

double CalcMoonDirection(TBodyData& Moon, double JDE, double SunLon, double SinSunM,
                         TSinCos Obliquity) {
    TMoonDirectionJob Job{JDE, SunLon, SinSunM, Obliquity, {}, 0.0};
    CalcMoonDirections({&Job, 1});
    MoonRecordOf(Job.Direction, Moon);
    return Job.TrueAnomaly;
}

void CalcMoonDistance(TBodyData& Moon, double TrueAnomaly) {
    const TMoonDistance Distance = MoonDistanceOf(TrueAnomaly);
    Moon.Diameter = Distance.Diameter;
    Moon.Parallax = Distance.Parallax;
    Moon.Distance = Distance.Distance;
}

void CalcMoonGeocentric(TBodyData& Moon, double JDE, double SunLon, double SinSunM,
                        TSinCos Obliquity) {
    // The inner call finishes first: it zeroes the record, then the distance is written into it.
    CalcMoonDistance(Moon, CalcMoonDirection(Moon, JDE, SunLon, SinSunM, Obliquity));
}

void CalcMoonPhase(TBodyData& Moon, double SunLon) {
    const TMoonPhase Phase = MoonPhaseOf(Moon.TrueLon, SunLon);
    Moon.PhaseAngle = Phase.Angle;
    Moon.PhaseNumber = Phase.Number;
    Moon.PhaseIndex = Phase.Index;
}

void CalcMoonPosition(const TBodyData& Sun, const TBodyData* Observer, TBodyData& Moon, double JDE,
                      double LST) {
    CalcMoonGeocentric(Moon, JDE, Sun.Lon, std::sin(Sun.MeanAnomaly), ObliquityOf(JDE));
    // Without an observer or with a NaN LST, the position stays geocentric and azimuth and
    // altitude remain zero.
    if (Observer != nullptr && !std::isnan(LST)) {
        CalcTopocentric(*Observer, Moon, LST);
        TakeTopocentric(Moon);
        // Must follow the topocentric step, since azimuth and altitude are derived from the
        // record's RA and Dec.
        EquatorialToHorizontal(Moon, Observer->Lat, LST);
    }
    // Works from TrueLon rather than RA and Dec, so the phase does not depend on the observer.
    CalcMoonPhase(Moon, Sun.Lon);
}

} // namespace LumivoEngine
