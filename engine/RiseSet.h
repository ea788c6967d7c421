// Rise, transit and set of one UT day by interpolating between two positions.
#pragma once

#include "engine/BodyData.h"
#include "engine/Coordinates.h"
#include "engine/DoublePair.h"

namespace LumivoEngine {

// What a search reads of one position of a body.
struct TSearchPosition {
    double RA, Dec;
    TSinCos DecTrig;
    double Diameter, Parallax;
};
inline TSearchPosition SearchPositionOf(double RA, double Dec, double Diameter, double Parallax) {
    return {RA, Dec, SinCosOf(Dec), Diameter, Parallax};
}
inline TSearchPosition SearchPositionOf(const TBodyData& Body) {
    return SearchPositionOf(Body.RA, Body.Dec, Body.Diameter, Body.Parallax);
}

// Sidereal times of rise, transit and set of one position for one altitude;
// rise and set lie next to each other, so that a search reads them as a pair.
struct TPositionTimes {
    double Rise, Set, Transit;
    bool NoEvent; // the body stays above or below the altitude
};
// SinH0 is the sine of the altitude; a position that two days share is searched
// once. Without WithTransit, Transit stays 0: the twilights read rise and set only.
TPositionTimes PositionTimesOf(const TSearchPosition& P, const TPlace& Place, double SinH0,
                               bool WithTransit = true);
// PositionTimesOf of two positions at one altitude, with their transits.
void PositionTimesOf(const TSearchPosition& P1, const TSearchPosition& P2, const TPlace& Place,
                     double SinH0, TPositionTimes& Times1, TPositionTimes& Times2);
// PositionTimesOf of one position at four altitudes, which share the
// position's terms: the first with its transit, the others without.
inline constexpr int AltitudeCount = 4;
void AltitudeTimesOf(const TSearchPosition& P, const TPlace& Place,
                     const double (&SinH0)[AltitudeCount], TPositionTimes (&Times)[AltitudeCount]);

// The sidereal clock of the UT day starting at JD, which every pass of the day reads.
struct TSiderealDay {
    double JD;
    double G;  // CalcGMST(JD)
    double T0; // SiderealDayOrigin(JD)
};
TSiderealDay SiderealDayOf(double JD);

// One UT day of a search: its clock and the positions at JD and JD + k.
// Without WithTransit the day's transit is not searched and comes out NaN.
struct TSearchDay {
    TSiderealDay Clock;
    const TSearchPosition* B1;
    const TSearchPosition* B2;
    double k;
    bool WithTransit = true;
};
// Raw universal times (not reduced) of rise, transit and set of one UT day;
// NaN and NoEvent when the body does not reach the altitude.
struct TDayTimes {
    double Rise, Set, Transit;
    bool NoEvent;
};
// A search that is one of the three UT days of the zone day's selection
// (DayIndex 0 the day before, 1 the day itself, 2 the day after).
struct TSelectionDay {
    double Zone; // hours, may have a fraction
    int DayIndex;
};
// Raw universal times (not reduced) of rise, transit and set of a prepared
// UT day, from positions B1 at JD and B2 at JD + k, given the times of both positions at the
// altitude H0 (NaN means 0). With a selection day before or after the zone
// day, a rise and set that the selection cannot take whatever their horizon
// correction come out NaN.
TDayTimes CalcRiseSetOfDay(const TSearchDay& Day, const TPlace& Place, double H0,
                           const TPositionTimes& r1, const TPositionTimes& r2,
                           const TSelectionDay* Selection = nullptr);

} // namespace LumivoEngine
