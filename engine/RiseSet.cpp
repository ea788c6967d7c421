// Rise, transit and set of one UT day by interpolating between two positions.
#include "engine/RiseSet.h"

#include "engine/Constants.h"
#include "engine/TimeScales.h"

#include <cmath>
#include <limits>

namespace LumivoEngine {

namespace {

constexpr double HoursPerRadian = 3.819718634205488; // 12/pi
constexpr double SiderealHoursPerDay = 24.07;
constexpr double LongitudeRate = 1.002738;
constexpr double WrapJump = 18;
constexpr double SecondsPerRadian = 13750.987083139757;

// Remainder of t by 24 with the sign of t. Below 48 hours the truncated
// quotient is -1, 0 or 1, and it is 1 exactly from t = 24 on (the division
// cannot round a smaller t up to 1), so comparisons give the same bits: the
// quotient is one or zero with the sign of t, taken without a branch.
inline double SignedRemainder24(double t) {
    if (t < 48 && t > -48) {
        const double q = std::copysign(static_cast<double>(std::fabs(t) >= 24), t);
        return t - 24 * q;
    }
    return t - 24 * std::trunc(t / 24);
}

// floor(y / 24) with the same bits: below 48 hours the quotient reaches k
// exactly from y = 24 k on, counted here without a branch; a zero keeps the
// sign of y.
// A negative y so small that y / 24 underflows to -0 floors to -0, not -1.
inline double FloorDays(double y) {
    constexpr double Tiny = 1e-300;
    if (y < 48 && y >= -48 && !(y < 0 && y > -Tiny)) {
        const int DaysBelow = (y < 0) + (y < -24) - (y >= 24);
        return std::copysign(0.0, y) - static_cast<double>(DaysBelow);
    }
    return std::floor(y / 24);
}

bool IsHorizon(double H0) {
    return std::fabs(H0) <= 1e-12;
}

// Semi-diameter, parallax and refraction at the horizon; no correction for twilights.
double HorizonCorrection(const TSearchPosition& B1, double H0) {
    return IsHorizon(H0) ? B1.Diameter / 2 - B1.Parallax + HorizonRefraction : 0.0;
}

struct TEventPair {
    double t1, t2;
};

// The second position's time belongs to the next sidereal day after a wrap past 24.
void UnwrapPair(TEventPair& P) {
    if (P.t1 > P.t2 && std::fabs(P.t1 - P.t2) > WrapJump) {
        P.t2 += 24;
    }
}

// Moves the pair by whole days so that T00 <= t1 < T00 + 24.
inline void PlaceInDay(TEventPair& P, double T00) {
    const double n = FloorDays(P.t1 - T00);
    P.t1 -= 24 * n;
    P.t2 -= 24 * n;
}

// Both steps that bring a pair into the search's day.
void AlignPair(TEventPair& P, double T00) {
    UnwrapPair(P);
    PlaceInDay(P, T00);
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

// Whether an event at sidereal time GST, moved by any correction within Bound,
// would still fall outside the zone's calendar day. The steps to a zone time
// never decrease, so the two ends of the range decide.
bool OutsideZoneDay(const TSelectionDay& Selection, double T0, double GST, double Bound) {
    const double Earliest = CandidateZoneTime(Selection.Zone, Selection.DayIndex,
                                              SiderealToUTFromOrigin(T0, GST - Bound));
    const double Latest = CandidateZoneTime(Selection.Zone, Selection.DayIndex,
                                            SiderealToUTFromOrigin(T0, GST + Bound));
    return Latest < 0 || Earliest >= 24;
}

double AltitudeOrHorizon(double H0) {
    return std::isnan(H0) ? 0.0 : H0;
}

TDayTimes NoEventTimes() {
    const double NaN = std::nan("");
    return {true, NaN, NaN, NaN};
}

// Sidereal time at which an event moving linearly from t1 to t2 over k days
// meets the sidereal clock started at G.
double InterpolateEventTime(double G, double t1, double t2, double k) {
    return (SiderealHoursPerDay * k * t1 - (t2 - t1) * G) / (SiderealHoursPerDay * k + t1 - t2);
}

} // namespace

TSearchPosition SearchPositionOf(const TBodyData& Body) {
    return SearchPositionOf(Body.RA, Body.Dec, Body.Diameter, Body.Parallax);
}

TSearchPosition SearchPositionOf(double RA, double Dec, double Diameter, double Parallax) {
    return {RA, Dec, SinCosOf(Dec), Diameter, Parallax};
}

TPositionTimes PositionTimesOf(const TSearchPosition& P, const TPlace& Place, double SinH0,
                               bool WithTransit) {
    const double CosH =
        (SinH0 - Place.LatTrig.Sin * P.DecTrig.Sin) / (Place.LatTrig.Cos * P.DecTrig.Cos);
    if (std::fabs(CosH) > 1) {
        return {true, 0, 0, 0};
    }
    const double H = std::acos(CosH);
    TPositionTimes Times{};
    if (WithTransit) {
        Times.Transit = SignedRemainder24((P.RA - Place.Lon) * HoursPerRadian);
    }
    Times.Rise = SignedRemainder24((P.RA - H - Place.Lon) * HoursPerRadian + 24);
    Times.Set = SignedRemainder24((P.RA + H - Place.Lon) * HoursPerRadian);
    return Times;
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

TDayTimes CalcTwilightOfDay(const TSiderealDay& Clock, const TPlace& Place,
                            const TPositionTimes& r1, const TPositionTimes& r2) {
    if (r1.NoEvent || r2.NoEvent) {
        return NoEventTimes();
    }
    TEventPair Rise{r1.Rise, r2.Rise};
    TEventPair Set{r1.Set, r2.Set};
    const double G = Clock.G;
    const double T0 = Clock.T0;
    const double T00 = G - (Place.Lon * Deg / 15) * LongitudeRate;
    constexpr double k = 1;
    AlignPair(Rise, T00);
    AlignPair(Set, T00);
    const double RiseGST = InterpolateEventTime(G, Rise.t1, Rise.t2, k);
    const double SetGST = InterpolateEventTime(G, Set.t1, Set.t2, k);
    // No correction at a twilight: the same steps as the horizon's with a zero one.
    constexpr double Dt = 0.0;
    return {false, SiderealToUTFromOrigin(T0, RiseGST - Dt), std::nan(""),
            SiderealToUTFromOrigin(T0, SetGST + Dt)};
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
    TEventPair Rise{r1.Rise, r2.Rise};
    TEventPair Set{r1.Set, r2.Set};
    const double G = Day.Clock.G;
    const double T0 = Day.Clock.T0;
    // Greenwich sidereal time at local mean midnight; it may be negative for
    // east longitudes, and the pairs follow it there.
    const double T00 = G - (Place.Lon * Deg / 15) * LongitudeRate;
    const double k = Day.k;
    TDayTimes Times{};
    Times.Transit = std::nan("");
    if (Day.WithTransit) {
        TEventPair Transit{r1.Transit, r2.Transit};
        AlignPair(Transit, T00);
        Times.Transit =
            SiderealToUTFromOrigin(T0, InterpolateEventTime(G, Transit.t1, Transit.t2, k));
    }
    AlignPair(Rise, T00);
    AlignPair(Set, T00);
    const double RiseGST = InterpolateEventTime(G, Rise.t1, Rise.t2, k);
    const double SetGST = InterpolateEventTime(G, Set.t1, Set.t2, k);
    if (Corrected && Selection != nullptr) {
        // The correction costs five library calls; a day whose rise and set
        // the selection cannot take is spared them.
        const double Bound = HorizonTimeBound(B1, B2, Place, x);
        if (OutsideZoneDay(*Selection, T0, RiseGST, Bound) &&
            OutsideZoneDay(*Selection, T0, SetGST, Bound)) {
            Times.Rise = Times.Set = std::nan("");
            return Times;
        }
    }
    const double Dt = Corrected ? HorizonTimeCorrection(B1, B2, Place, x) : 0.0;
    Times.Rise = SiderealToUTFromOrigin(T0, RiseGST - Dt);
    Times.Set = SiderealToUTFromOrigin(T0, SetGST + Dt);
    return Times;
}

} // namespace LumivoEngine
