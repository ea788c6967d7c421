// Rise, transit and set of one UT day by interpolating between two positions.
#include "engine/RiseSet.h"

#include "engine/Constants.h"
#include "engine/EventSteps.h"
#include "engine/TimeScales.h"

#include <cmath>
#include <limits>

namespace LumivoEngine {

namespace {

constexpr double SecondsPerRadian = 13750.987083139757;

bool IsHorizon(double H0) {
    return std::fabs(H0) <= 1e-12;
}

// Semi-diameter, parallax and refraction at the horizon; no correction for twilights.
double HorizonCorrection(const TSearchPosition& B1, double H0) {
    return IsHorizon(H0) ? B1.Diameter / 2 - B1.Parallax + HorizonRefraction : 0.0;
}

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

// An upper bound of |HorizonTimeCorrection| from |sin x| <= |x|,
// asin z <= z pi/2, sin(acos q) = sqrt(1 - q^2) and cos Psi >= 1 - Psi^2/2,
// widened by a margin far beyond the rounding of the library and of these
// steps; infinite where that bound would not be small.
double HorizonTimeBound(const TSearchPosition& B1, const TSearchPosition& B2, const TPlace& Place,
                        double x) {
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    const double Psi = (B1.Dec + B2.Dec) / 2;
    const double CosPsiLow = 1 - Psi * Psi / 2;
    if (!(CosPsiLow > 0.5)) {
        return Infinite;
    }
    const double q = std::fabs(Place.LatTrig.Sin) / CosPsiLow;
    if (!(q < 0.99)) {
        return Infinite;
    }
    // 12/pi hours per radian times pi/2 from the arcsine bound.
    constexpr double HoursPerLimbRadian = 6;
    return 1.01 * HoursPerLimbRadian * std::fabs(x) / (std::sqrt(1 - q * q) * CosPsiLow);
}

// Whether events at sidereal times GST, moved by any correction within Bound,
// would all still fall outside the zone's calendar day. The steps to a zone
// time never decrease, so the two ends of each range decide.
bool OutsideZoneDay(const TSelectionDay& Selection, double T0, TPair GST, double Bound) {
    const TPair Earliest = CandidateZoneTimes(Selection.Zone, Selection.DayIndex,
                                              SiderealToUTFromOrigin(T0, GST - PairOf(Bound)));
    const TPair Latest = CandidateZoneTimes(Selection.Zone, Selection.DayIndex,
                                            SiderealToUTFromOrigin(T0, GST + PairOf(Bound)));
    return BothLanes(Or(Less(Latest, PairOf(0)), GreaterEqual(Earliest, PairOf(24))));
}

double AltitudeOrHorizon(double H0) {
    return std::isnan(H0) ? 0.0 : H0;
}

TDayTimes NoEventTimes() {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    return {NaN, NaN, NaN, true};
}

} // namespace

TSearchPosition SearchPositionOf(const TBodyData& Body) {
    return SearchPositionOf(Body.RA, Body.Dec, Body.Diameter, Body.Parallax);
}

TSearchPosition SearchPositionOf(double RA, double Dec, double Diameter, double Parallax) {
    return {RA, Dec, SinCosOf(Dec), Diameter, Parallax};
}

namespace {

// The cosine of the hour angle at which the body at declination Dec (given by
// its sine and cosine) reaches altitude SinH0, from the place's and the
// position's shared terms.
struct THourAngleTerms {
    double SinProduct, CosProduct;
};
THourAngleTerms HourAngleTermsOf(const TSearchPosition& P, const TPlace& Place) {
    return {Place.LatTrig.Sin * P.DecTrig.Sin, Place.LatTrig.Cos * P.DecTrig.Cos};
}

// The times of a position whose hour angle at the altitude has cosine CosH.
TPositionTimes TimesAtHourAngle(const TSearchPosition& P, const TPlace& Place, double CosH,
                                bool WithTransit) {
    if (std::fabs(CosH) > 1) {
        return {0, 0, 0, true};
    }
    TPositionTimes Times;
    StorePair(&Times.Rise, RiseSetHours(P.RA, std::acos(CosH), Place.Lon));
    Times.Transit = WithTransit ? TransitHours(P.RA, Place.Lon) : 0.0;
    Times.NoEvent = false;
    return Times;
}

} // namespace

TPositionTimes PositionTimesOf(const TSearchPosition& P, const TPlace& Place, double SinH0,
                               bool WithTransit) {
    const THourAngleTerms Terms = HourAngleTermsOf(P, Place);
    return TimesAtHourAngle(P, Place, (SinH0 - Terms.SinProduct) / Terms.CosProduct, WithTransit);
}

void AltitudeTimesOf(const TSearchPosition& P, const TPlace& Place,
                     const double (&SinH0)[AltitudeCount], TPositionTimes (&Times)[AltitudeCount]) {
    const THourAngleTerms Terms = HourAngleTermsOf(P, Place);
    const TPair SinProduct = PairOf(Terms.SinProduct);
    const TPair CosProduct = PairOf(Terms.CosProduct);
    double CosH[AltitudeCount];
    StorePair(&CosH[0], (LoadPair(&SinH0[0]) - SinProduct) / CosProduct);
    StorePair(&CosH[2], (LoadPair(&SinH0[2]) - SinProduct) / CosProduct);
    for (int a = 0; a < AltitudeCount; ++a) {
        TPositionTimes& T = Times[a];
        T.NoEvent = std::fabs(CosH[a]) > 1;
        T.Transit = 0;
        if (T.NoEvent) {
            T.Rise = T.Set = 0;
            continue;
        }
        StorePair(&T.Rise, RiseSetHours(P.RA, std::acos(CosH[a]), Place.Lon));
    }
    if (!Times[0].NoEvent) {
        Times[0].Transit = TransitHours(P.RA, Place.Lon);
    }
}

TSiderealDay SiderealDayOf(double JD) {
    const double T0 = SiderealDayOrigin(JD);
    // At 0 h UT (JD - 0.5 whole) the clock has run for no hours: CalcGMST adds
    // a zero to the unreduced origin, a sum that is never -0, so its reduction
    // is the origin itself, bit for bit.
    const double Whole = JD - 0.5;
    const bool AtZeroHours = std::isfinite(JD) && Whole == std::trunc(Whole);
    return {JD, AtZeroHours ? T0 : CalcGMST(JD), T0};
}

TDayTimes CalcRiseSetOfDay(const TSearchDay& Day, const TPlace& Place, double H0,
                           const TPositionTimes& Times1, const TPositionTimes& Times2,
                           const TSelectionDay* Selection) {
    H0 = AltitudeOrHorizon(H0);
    const TSearchPosition& B1 = *Day.B1;
    const TSearchPosition& B2 = *Day.B2;
    const double x = HorizonCorrection(B1, H0);
    TPositionTimes r1 = Times1;
    TPositionTimes r2 = Times2;
    bool Corrected = x != 0;
    // A centre that stays just below 0 degrees may still show its refracted
    // upper limb: look again at the corrected horizon, whose times need no
    // further correction.
    if ((r1.NoEvent || r2.NoEvent) && x > 0) {
        const double SinCorrected = std::sin(-x);
        r1 = PositionTimesOf(B1, Place, SinCorrected, Day.WithTransit);
        r2 = PositionTimesOf(B2, Place, SinCorrected, Day.WithTransit);
        Corrected = false;
    }
    if (r1.NoEvent || r2.NoEvent) {
        return NoEventTimes();
    }
    const double G = Day.Clock.G;
    const double T0 = Day.Clock.T0;
    const double T00 = LocalMidnightSidereal(G, Place);
    const double Kh = SiderealHoursPerDay * Day.k;
    TDayTimes Times;
    Times.NoEvent = false;
    Times.Transit = std::numeric_limits<double>::quiet_NaN();
    if (Day.WithTransit) {
        // The transit takes both lanes of a pair.
        const TPair Transit = InterpolateEvents(PairOf(r1.Transit), PairOf(r2.Transit), T00, G, Kh);
        Times.Transit = SiderealToUTFromOrigin(T0, Transit[0]);
    }
    const TPair GST = InterpolateEvents(LoadPair(&r1.Rise), LoadPair(&r2.Rise), T00, G, Kh);
    if (Corrected && Selection != nullptr) {
        // The correction costs five library calls; a day whose rise and set
        // the selection cannot take is spared them.
        const double Bound = HorizonTimeBound(B1, B2, Place, x);
        if (OutsideZoneDay(*Selection, T0, GST, Bound)) {
            Times.Rise = Times.Set = std::numeric_limits<double>::quiet_NaN();
            return Times;
        }
    }
    const double Dt = Corrected ? HorizonTimeCorrection(B1, B2, Place, x) : 0.0;
    // The rise comes earlier and the set later by the correction.
    StorePair(&Times.Rise, SiderealToUTFromOrigin(T0, GST + TPair{-Dt, Dt}));
    return Times;
}

} // namespace LumivoEngine
