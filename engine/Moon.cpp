// The Moon: mean orbit referred to 1990 January 0.0 with seven periodic
// corrections, its distance, the view from the observer and the phase.
#include "engine/LumivoInternal.h"

#include <cmath>

namespace LumivoEngine {

namespace {

constexpr double Epoch = 2447891.5;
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
constexpr double Eccentricity = 0.0549;
constexpr double SemiMajorAxis = 384401.0;
constexpr double DiameterAtA = 0.009042550854582622;
constexpr double ParallaxAtA = 0.016592845198710092;

void CalcPhase(TBodyData& Moon, double SunLon) {
    const double F = NormalizeAngle(Moon.TrueLon - SunLon);
    Moon.PhaseAngle = F;
    Moon.PhaseNumber = (1 - std::cos(F)) / 2;
    Moon.PhaseIndex = PhaseIndexOf(F);
}

} // namespace

void CalcTopocentric(const TBodyData& Observer, TBodyData& Moon, double LST) {
    const double Delta = Moon.Distance;
    const double Rho = Observer.Radius;
    const double Phi = Observer.Lat;
    const double x =
        Delta * std::cos(Moon.Dec) * std::cos(Moon.RA) - Rho * std::cos(Phi) * std::cos(LST);
    const double y =
        Delta * std::cos(Moon.Dec) * std::sin(Moon.RA) - Rho * std::cos(Phi) * std::sin(LST);
    const double z = Delta * std::sin(Moon.Dec) - Rho * std::sin(Phi);
    Moon.TopoDistance = std::sqrt(x * x + y * y + z * z);
    Moon.TopoDec = std::asin(z / Moon.TopoDistance);
    Moon.TopoRA = NormalizeAngle(std::atan2(y, x));
}

void CalcMoonPosition(const TBodyData& Sun, const TBodyData* Observer, TBodyData& Moon, double JDE,
                      double LST) {
    Moon = TBodyData{};
    const double SunLon = Sun.Lon;
    const double SunM = Sun.MeanAnomaly;
    const double D = JDE - Epoch;
    const double l = DailyMotion * D + MeanLonAtEpoch;
    const double Mm = l - PerigeeRate * D - PerigeeAtEpoch;
    const double N = NodeAtEpoch - NodeRate * D;
    const double Ev = Evection * std::sin(2 * (l - SunLon) - Mm);
    const double SinSunM = std::sin(SunM);
    const double Ae = AnnualEquation * SinSunM;
    const double A3 = ThirdCorrection * SinSunM;
    const double Mc = Mm + Ev - Ae - A3;
    const double Ec = CentreEquation * std::sin(Mc);
    const double A4 = FourthCorrection * std::sin(2 * Mc);
    const double lc = l + Ev + Ec - Ae + A4;
    const double V = Variation * std::sin(2 * (lc - SunLon));
    const double lt = lc + V;
    const double Nc = N - NodeCorrection * SinSunM;

    const double SinArg = std::sin(lt - Nc);
    Moon.Lon = NormalizeAngle(std::atan2(SinArg * std::cos(Inclination), std::cos(lt - Nc)) + Nc);
    Moon.Lat = std::asin(SinArg * std::sin(Inclination));
    Moon.TrueLon = lt;
    EclipticToEquatorial(Moon, JDE);

    const double Rho = (1 - Eccentricity * Eccentricity) / (1 + Eccentricity * std::cos(Mc + Ec));
    Moon.Diameter = DiameterAtA / Rho;
    Moon.Parallax = ParallaxAtA / Rho;
    Moon.Distance = Rho * SemiMajorAxis;

    if (Observer != nullptr && !std::isnan(LST)) {
        CalcTopocentric(*Observer, Moon, LST);
        Moon.GeoRA = Moon.RA;
        Moon.GeoDec = Moon.Dec;
        Moon.RA = Moon.TopoRA;
        Moon.Dec = Moon.TopoDec;
        EquatorialToHorizontal(Moon, Observer->Lat, LST);
    }
    CalcPhase(Moon, SunLon);
}

} // namespace LumivoEngine
