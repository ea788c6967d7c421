// The Moon: mean orbit referred to 1990 January 0.0 with seven periodic
// corrections, its distance, the view from the observer and the phase.
#include "engine/Moon.h"

#include "engine/Classify.h"
#include "engine/Constants.h"

#include <cmath>

namespace LumivoEngine {

namespace {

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

} // namespace

void CalcTopocentric(const TBodyData& Observer, TBodyData& Moon, double LST) {
    CalcTopocentric(Observer, SinCosOf(Observer.Lat),
                    CartesianOf(Moon.RA, SinCosOf(Moon.Dec), Moon.Distance), Moon, LST);
}

void CalcTopocentric(const TBodyData& Observer, TSinCos ObserverLat, const TVector& Geocentric,
                     TBodyData& Moon, double LST) {
    const double Rho = Observer.Radius;
    const double x = Geocentric.X - Rho * ObserverLat.Cos * std::cos(LST);
    const double y = Geocentric.Y - Rho * ObserverLat.Cos * std::sin(LST);
    const double z = Geocentric.Z - Rho * ObserverLat.Sin;
    Moon.TopoDistance = std::sqrt(x * x + y * y + z * z);
    Moon.TopoDec = std::asin(z / Moon.TopoDistance);
    Moon.TopoRA = NormalizeAngle(std::atan2(y, x));
}

double CalcMoonDirection(TBodyData& Moon, double JDE, double SunLon, double SinSunM,
                         TSinCos Obliquity) {
    Moon = TBodyData{};
    const double D = JDE - OrbitEpoch;
    const double l = DailyMotion * D + MeanLonAtEpoch;
    const double Mm = l - PerigeeRate * D - PerigeeAtEpoch;
    const double N = NodeAtEpoch - NodeRate * D;
    const double Ev = Evection * std::sin(2 * (l - SunLon) - Mm);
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
    EclipticToEquatorial(Moon, Obliquity, SinCosOf(Moon.Lat), std::tan(Moon.Lat));
    return Mc + Ec;
}

void CalcMoonDistance(TBodyData& Moon, double TrueAnomaly) {
    const double Rho =
        (1 - Eccentricity * Eccentricity) / (1 + Eccentricity * std::cos(TrueAnomaly));
    Moon.Diameter = DiameterAtA / Rho;
    Moon.Parallax = ParallaxAtA / Rho;
    Moon.Distance = Rho * SemiMajorAxis;
}

void CalcMoonGeocentric(TBodyData& Moon, double JDE, double SunLon, double SinSunM,
                        TSinCos Obliquity) {
    CalcMoonDistance(Moon, CalcMoonDirection(Moon, JDE, SunLon, SinSunM, Obliquity));
}

void CalcMoonPhase(TBodyData& Moon, double SunLon) {
    const double F = NormalizeAngle(Moon.TrueLon - SunLon);
    Moon.PhaseAngle = F;
    Moon.PhaseNumber = (1 - std::cos(F)) / 2;
    Moon.PhaseIndex = PhaseIndexOf(F);
}

void CalcMoonPosition(const TBodyData& Sun, const TBodyData* Observer, TBodyData& Moon, double JDE,
                      double LST) {
    CalcMoonGeocentric(Moon, JDE, Sun.Lon, std::sin(Sun.MeanAnomaly), ObliquityOf(JDE));
    if (Observer != nullptr && !std::isnan(LST)) {
        CalcTopocentric(*Observer, Moon, LST);
        Moon.GeoRA = Moon.RA;
        Moon.GeoDec = Moon.Dec;
        Moon.RA = Moon.TopoRA;
        Moon.Dec = Moon.TopoDec;
        EquatorialToHorizontal(Moon, Observer->Lat, LST);
    }
    CalcMoonPhase(Moon, Sun.Lon);
}

} // namespace LumivoEngine
