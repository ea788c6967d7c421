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
double HorizonCorrection(const TBodyData& B1, double H0) {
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
double HorizonTimeCorrection(const TBodyData& B1, const TBodyData& B2, double Lat, double x) {
    if (x == 0) {
        return 0;
    }
    const double Psi = (B1.Dec + B2.Dec) / 2;
    const double PsiPrime = std::acos(std::sin(Lat) / std::cos(Psi));
    const double y = std::asin(std::sin(x) / std::sin(PsiPrime));
    return SecondsPerRadian * y / std::cos(Psi) / 3600;
}

// Rise, transit and set sidereal times of one position from its sines and cosines.
void RiseSetGSTFromTrig(double RA, double SinDec, double CosDec, double SinLat, double CosLat,
                        double Lon, double SinH0, TBodyData& Times) {
    Times = TBodyData{};
    const double CosH = (SinH0 - SinLat * SinDec) / (CosLat * CosDec);
    if (std::fabs(CosH) > 1) {
        Times.NoEvent = true;
        return;
    }
    const double H = std::acos(CosH);
    Times.Transit = SignedRemainder24((RA - Lon) * HoursPerRadian);
    Times.Rise = SignedRemainder24((RA - H - Lon) * HoursPerRadian + 24);
    Times.Set = SignedRemainder24((RA + H - Lon) * HoursPerRadian);
}

void SearchBothPositions(const TRiseSetDay& Day, double H0, TBodyData& r1, TBodyData& r2) {
    const double SinH0 = std::sin(H0);
    RiseSetGSTFromTrig(Day.B1->RA, Day.SinDec1, Day.CosDec1, Day.SinLat, Day.CosLat, Day.Lon, SinH0,
                       r1);
    RiseSetGSTFromTrig(Day.B2->RA, Day.SinDec2, Day.CosDec2, Day.SinLat, Day.CosLat, Day.Lon, SinH0,
                       r2);
}

} // namespace

void CalcRiseSetGST(const TBodyData& Body, TBodyData& Times, double Lon, double Lat, double H0) {
    if (std::isnan(H0)) {
        H0 = 0;
    }
    RiseSetGSTFromTrig(Body.RA, std::sin(Body.Dec), std::cos(Body.Dec), std::sin(Lat),
                       std::cos(Lat), Lon, std::sin(H0), Times);
}

double InterpolateEventTime(double G, double t1, double t2, double k) {
    return (SiderealHoursPerDay * k * t1 - (t2 - t1) * G) / (SiderealHoursPerDay * k + t1 - t2);
}

TRiseSetDay PrepareRiseSetDay(const TBodyData& B1, const TBodyData& B2, double JD, double Lon,
                              double Lat, double k) {
    return {&B1,
            &B2,
            JD,
            Lon,
            Lat,
            k,
            std::sin(Lat),
            std::cos(Lat),
            std::sin(B1.Dec),
            std::cos(B1.Dec),
            std::sin(B2.Dec),
            std::cos(B2.Dec)};
}

void CalcRiseSetDay(const TBodyData& B1, const TBodyData& B2, TBodyData& Times, double JD,
                    double Lon, double Lat, double k, double H0) {
    CalcRiseSetPass(PrepareRiseSetDay(B1, B2, JD, Lon, Lat, k), Times, H0);
}

void CalcRiseSetPass(const TRiseSetDay& Day, TBodyData& Times, double H0) {
    Times = TBodyData{};
    if (std::isnan(H0)) {
        H0 = 0;
    }
    const TBodyData& B1 = *Day.B1;
    const TBodyData& B2 = *Day.B2;
    const double x = HorizonCorrection(B1, H0);
    TBodyData r1{};
    TBodyData r2{};
    SearchBothPositions(Day, H0, r1, r2);
    bool Corrected = x != 0;
    // A centre that stays just below 0 degrees may still show its refracted
    // upper limb: look again at the corrected horizon, whose times need no
    // further correction.
    if ((r1.NoEvent || r2.NoEvent) && x > 0) {
        SearchBothPositions(Day, -x, r1, r2);
        Corrected = false;
    }
    if (r1.NoEvent || r2.NoEvent) {
        Times.NoEvent = true;
        Times.Rise = Times.Transit = Times.Set = std::nan("");
        return;
    }
    TEventPair Transit{r1.Transit, r2.Transit};
    TEventPair Rise{r1.Rise, r2.Rise};
    TEventPair Set{r1.Set, r2.Set};
    const double G = CalcGMST(Day.JD);
    // Greenwich sidereal time at local mean midnight; it may be negative for
    // east longitudes, and the pairs follow it there.
    const double T00 = G - (Day.Lon * Deg / 15) * LongitudeRate;
    for (TEventPair* P : {&Transit, &Rise, &Set}) {
        UnwrapPair(*P);
        PlaceInDay(*P, T00);
    }
    const double Dt = Corrected ? HorizonTimeCorrection(B1, B2, Day.Lat, x) : 0.0;
    const double k = Day.k;
    Times.Transit = SiderealToUT(Day.JD, InterpolateEventTime(G, Transit.t1, Transit.t2, k));
    Times.Rise = SiderealToUT(Day.JD, InterpolateEventTime(G, Rise.t1, Rise.t2, k) - Dt);
    Times.Set = SiderealToUT(Day.JD, InterpolateEventTime(G, Set.t1, Set.t2, k) + Dt);
}

} // namespace LumivoEngine
