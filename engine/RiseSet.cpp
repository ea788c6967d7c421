// Rise, transit and set of one UT day by interpolating between two positions.
#include "engine/RiseSet.h"

#include "engine/Constants.h"
#include "engine/EventSteps.h"
#include "engine/HorizonSteps.h"
#include "engine/TimeScales.h"

#include <cmath>
#include <limits>

namespace LumivoEngine {

namespace {

constexpr double SecondsPerRadian = 13750.987083139757;

// The times of a position at RA whose hour angle at the altitude has cosine
// CosH, written into Times; without WithTransit the transit stays 0. NoEvent
// is |CosH| > 1: the body stays above or below the altitude.
[[gnu::always_inline]] inline void SetTimesAtHourAngle(TPositionTimes& Times, double RA,
                                                       const TPlace& Place, double CosH,
                                                       bool WithTransit, bool NoEvent) {
    Times.NoEvent = NoEvent;
    Times.Transit = 0;
    if (Times.NoEvent) {
        Times.Rise = Times.Set = 0;
        return;
    }
    StorePair(&Times.Rise, RiseSetHours(RA, std::acos(CosH), Place.Lon));
    if (WithTransit) {
        Times.Transit = TransitHours(RA, Place.Lon);
    }
}

// The lanes whose |CosH| > 1 as LaneBits gives them.
inline int NoEventLanes(TPair CosH) {
    return LaneBits(Greater(AbsPair(CosH), PairOf(PairConstants::One)));
}

} // namespace

// Hours by which the refracted upper limb leads the centre at rise and set.
double HorizonTimeCorrection(const TSearchPosition& B1, const TSearchPosition& B2,
                             const TPlace& Place, double x) {
    if (x == 0) {
        return 0;
    }
    const double Psi = (B1.Dec + B2.Dec) / 2;
    const double CosPsi = std::cos(Psi);
    const double PsiPrime = std::acos(Place.LatTrig.Sin / CosPsi);
    const double y = std::asin(std::sin(x) / std::sin(PsiPrime));
    return SecondsPerRadian * y / CosPsi / 3600;
}

TPair HorizonTimeCorrections(const TSearchPosition& Sun1, const TSearchPosition& Sun2,
                             const TSearchPosition& Moon1, const TSearchPosition& Moon2,
                             const TPlace& Place, TPair x) {
    // Each lane's steps are its own, so that neither waits for the other's
    // calls; each call of one lane is followed by the same call of the other.
    const double SunPsi = (Sun1.Dec + Sun2.Dec) / 2;
    const double MoonPsi = (Moon1.Dec + Moon2.Dec) / 2;
    const double SunCosPsi = std::cos(SunPsi);
    const double MoonCosPsi = std::cos(MoonPsi);
    const double SunSinX = std::sin(x[0]);
    const double MoonSinX = std::sin(x[1]);
    const double SunPsiPrime = std::acos(Place.LatTrig.Sin / SunCosPsi);
    const double MoonPsiPrime = std::acos(Place.LatTrig.Sin / MoonCosPsi);
    const double SunSinPsiPrime = std::sin(SunPsiPrime);
    const double MoonSinPsiPrime = std::sin(MoonPsiPrime);
    const double SunY = std::asin(SunSinX / SunSinPsiPrime);
    const double MoonY = std::asin(MoonSinX / MoonSinPsiPrime);
    const TPair y{SunY, MoonY};
    return PairOf(SecondsPerRadian) * y / TPair{SunCosPsi, MoonCosPsi} / PairOf(3600);
}

TPositionTimes PositionTimesOf(const TSearchPosition& P, const TPlace& Place, double SinH0,
                               bool WithTransit) {
    TPositionTimes Times;
    const double CosH =
        (SinH0 - Place.LatTrig.Sin * P.DecTrig.Sin) / (Place.LatTrig.Cos * P.DecTrig.Cos);
    SetTimesAtHourAngle(Times, P.RA, Place, CosH, WithTransit, std::fabs(CosH) > 1);
    return Times;
}

void PositionTimesOf(const TSearchPosition& P1, const TSearchPosition& P2, const TPlace& Place,
                     double SinH0, TPositionTimes& Times1, TPositionTimes& Times2) {
    const TPair SinProduct = PairOf(Place.LatTrig.Sin) * TPair{P1.DecTrig.Sin, P2.DecTrig.Sin};
    const TPair CosProduct = PairOf(Place.LatTrig.Cos) * TPair{P1.DecTrig.Cos, P2.DecTrig.Cos};
    const TPair CosH = (PairOf(SinH0) - SinProduct) / CosProduct;
    SetTimesAtHourAngle(Times1, P1.RA, Place, CosH[0], true, std::fabs(CosH[0]) > 1);
    SetTimesAtHourAngle(Times2, P2.RA, Place, CosH[1], true, std::fabs(CosH[1]) > 1);
}

void AltitudeTimesOf(const TSearchPosition& P, const TPlace& Place,
                     const double (&SinH0)[AltitudeCount], TPositionTimes (&Times)[AltitudeCount]) {
    const TPair SinProduct = PairOf(Place.LatTrig.Sin * P.DecTrig.Sin);
    const TPair CosProduct = PairOf(Place.LatTrig.Cos * P.DecTrig.Cos);
    const TPair CosH01 = (LoadPair(&SinH0[0]) - SinProduct) / CosProduct;
    const TPair CosH23 = (LoadPair(&SinH0[2]) - SinProduct) / CosProduct;
    const int NoEvents = NoEventLanes(CosH01) | NoEventLanes(CosH23) << 2;
    SetTimesAtHourAngle(Times[0], P.RA, Place, CosH01[0], true, (NoEvents & 1) != 0);
    SetTimesAtHourAngle(Times[1], P.RA, Place, CosH01[1], false, (NoEvents & 2) != 0);
    SetTimesAtHourAngle(Times[2], P.RA, Place, CosH23[0], false, (NoEvents & 4) != 0);
    SetTimesAtHourAngle(Times[3], P.RA, Place, CosH23[1], false, (NoEvents & 8) != 0);
}

TSiderealDay SiderealDayOf(double JD) {
    const double T0 = SiderealDayOrigin(JD);
    // At 0 h UT (JD - 0.5 whole) the clock has run for no hours: CalcGMST adds
    // a zero to the unreduced origin, a sum that is never -0, so its reduction
    // is the origin itself, bit for bit.
    // Every double from 2^52 on is whole; below, adding and taking away 2^52
    // rounds a magnitude to the nearest whole number, which is itself only
    // where it is whole.
    const double Magnitude = std::fabs(JD - 0.5);
    const bool AtZeroHours =
        Magnitude < 0x1p52 ? (Magnitude + 0x1p52) - 0x1p52 == Magnitude : std::isfinite(JD);
    return {JD, AtZeroHours ? T0 : CalcGMST(JD), T0};
}

TDayTimes CalcRiseSetOfDay(const TSearchDay& Day, const TPlace& Place, double H0,
                           const TPositionTimes& Times1, const TPositionTimes& Times2,
                           const TSelectionDay* Selection) {
    TPositionTimes Limb[2];
    const double T00 = LocalMidnightSidereal(Day.Clock.G, Place);
    const TRiseSetOfDay RiseSet =
        RiseSetOf(Day.Clock, T00, *Day.B1, *Day.B2, PairOf(SiderealHoursPerDay * Day.k),
                  Day.WithTransit, Place, H0, Times1, Times2, Selection, Limb, {false, 0.0});
    TDayTimes Times;
    StorePair(&Times.Rise, RiseSet.UT);
    Times.NoEvent = RiseSet.NoEvent;
    Times.Transit = std::numeric_limits<double>::quiet_NaN();
    if (Day.WithTransit && !RiseSet.NoEvent) {
        // The transit takes both lanes of a pair.
        const TPair t1 = PairOf(RiseSet.Used[0]->Transit);
        const TPair t2 = PairOf(RiseSet.Used[1]->Transit);
        Times.Transit = TransitsOf(Day.Clock, T00, t1, t2, PairOf(SiderealHoursPerDay * Day.k))[0];
    }
    return Times;
}

} // namespace LumivoEngine
