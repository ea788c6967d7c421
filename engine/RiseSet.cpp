// Rise, transit and set of one UT day by interpolating between two positions.
#include "engine/LumivoInternal.h"

#include <cmath>

namespace LumivoEngine {

namespace {

constexpr double HoursPerRadian = 3.819718634205488;       // 12/pi
constexpr double HorizonRefraction = 0.009890199094634533; // 34 arc minutes
constexpr double SiderealHoursPerDay = 24.07;
constexpr double LongitudeRate = 1.002738;
constexpr double WrapJump = 18;
constexpr double SecondsPerRadian = 13750.987083139757;

// Remainder of t by 24 with the sign of t.
double SignedRemainder24(double t) {
    return t - 24 * std::trunc(t / 24);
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
void PlaceInDay(TEventPair& P, double T00) {
    const double n = std::floor((P.t1 - T00) / 24);
    P.t1 -= 24 * n;
    P.t2 -= 24 * n;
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

double AltitudeOrHorizon(double H0) {
    return std::isnan(H0) ? 0.0 : H0;
}

void StoreNoEvent(TBodyData& Times) {
    Times.NoEvent = true;
    Times.Rise = Times.Transit = Times.Set = std::nan("");
}

} // namespace

TPlace PlaceOf(double Lon, double Lat) {
    return {Lon, Lat, SinCosOf(Lat)};
}

TSearchPosition SearchPositionOf(const TBodyData& Body) {
    return {Body.RA, Body.Dec, SinCosOf(Body.Dec), Body.Diameter, Body.Parallax};
}

TPositionTimes PositionTimesOf(const TSearchPosition& P, const TPlace& Place, double SinH0) {
    const double CosH =
        (SinH0 - Place.LatTrig.Sin * P.DecTrig.Sin) / (Place.LatTrig.Cos * P.DecTrig.Cos);
    if (std::fabs(CosH) > 1) {
        return {true, 0, 0, 0};
    }
    const double H = std::acos(CosH);
    TPositionTimes Times{};
    Times.Transit = SignedRemainder24((P.RA - Place.Lon) * HoursPerRadian);
    Times.Rise = SignedRemainder24((P.RA - H - Place.Lon) * HoursPerRadian + 24);
    Times.Set = SignedRemainder24((P.RA + H - Place.Lon) * HoursPerRadian);
    return Times;
}

void CalcRiseSetGST(const TBodyData& Body, TBodyData& Times, double Lon, double Lat, double H0) {
    const TPositionTimes r =
        PositionTimesOf(SearchPositionOf(Body), PlaceOf(Lon, Lat), std::sin(AltitudeOrHorizon(H0)));
    Times = TBodyData{};
    Times.NoEvent = r.NoEvent;
    Times.Rise = r.Rise;
    Times.Transit = r.Transit;
    Times.Set = r.Set;
}

double InterpolateEventTime(double G, double t1, double t2, double k) {
    return (SiderealHoursPerDay * k * t1 - (t2 - t1) * G) / (SiderealHoursPerDay * k + t1 - t2);
}

TSearchDay SearchDayOf(double JD, const TSearchPosition& B1, const TSearchPosition& B2, double k) {
    return {JD, CalcGMST(JD), SiderealDayOrigin(JD), &B1, &B2, k};
}

void CalcRiseSetDay(const TBodyData& B1, const TBodyData& B2, TBodyData& Times, double JD,
                    double Lon, double Lat, double k, double H0) {
    const TPlace Place = PlaceOf(Lon, Lat);
    const TSearchPosition P1 = SearchPositionOf(B1);
    const TSearchPosition P2 = SearchPositionOf(B2);
    const double SinH0 = std::sin(AltitudeOrHorizon(H0));
    CalcRiseSetOfDay(SearchDayOf(JD, P1, P2, k), Place, H0, PositionTimesOf(P1, Place, SinH0),
                     PositionTimesOf(P2, Place, SinH0), Times);
}

void CalcRiseSetOfDay(const TSearchDay& Day, const TPlace& Place, double H0,
                      const TPositionTimes& Times1, const TPositionTimes& Times2,
                      TBodyData& Times) {
    Times = TBodyData{};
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
        r1 = PositionTimesOf(B1, Place, SinCorrected);
        r2 = PositionTimesOf(B2, Place, SinCorrected);
        Corrected = false;
    }
    if (r1.NoEvent || r2.NoEvent) {
        StoreNoEvent(Times);
        return;
    }
    TEventPair Transit{r1.Transit, r2.Transit};
    TEventPair Rise{r1.Rise, r2.Rise};
    TEventPair Set{r1.Set, r2.Set};
    const double G = Day.G;
    // Greenwich sidereal time at local mean midnight; it may be negative for
    // east longitudes, and the pairs follow it there.
    const double T00 = G - (Place.Lon * Deg / 15) * LongitudeRate;
    for (TEventPair* P : {&Transit, &Rise, &Set}) {
        UnwrapPair(*P);
        PlaceInDay(*P, T00);
    }
    const double Dt = Corrected ? HorizonTimeCorrection(B1, B2, Place, x) : 0.0;
    const double k = Day.k;
    Times.Transit =
        SiderealToUTFromOrigin(Day.T0, InterpolateEventTime(G, Transit.t1, Transit.t2, k));
    Times.Rise = SiderealToUTFromOrigin(Day.T0, InterpolateEventTime(G, Rise.t1, Rise.t2, k) - Dt);
    Times.Set = SiderealToUTFromOrigin(Day.T0, InterpolateEventTime(G, Set.t1, Set.t2, k) + Dt);
}

} // namespace LumivoEngine
