// The searches of whole UT days: the Sun's rise, set and twilights and the
// Moon's rise and set on the days JD-1, JD and JD+1, each position computed once.
#include "engine/LumivoInternal.h"

#include <cmath>

namespace LumivoEngine {

namespace {

constexpr double CivilAltitude = -0.10471975511965978;
constexpr double NauticalAltitude = -0.20943951023931956;
constexpr double AstronomicalAltitude = -0.3141592653589793;
constexpr double SecondsPerDay = 86400;
constexpr int StartCount = SearchDayCount + 1;

// One altitude's search of the three days; day d runs from position d to d + 1,
// so the end of one day is the start of the next and each position is searched once.
void SearchSunAltitude(const TSearchDay (&Days)[SearchDayCount],
                       const TSearchPosition (&Positions)[StartCount], const TPlace& Place,
                       double Zone, double H0, TDayTimes (&Times)[SearchDayCount]) {
    const double SinH0 = std::sin(H0);
    TPositionTimes r[StartCount];
    for (int i = 0; i < StartCount; ++i) {
        r[i] = PositionTimesOf(Positions[i], Place, SinH0);
    }
    for (int d = 0; d < SearchDayCount; ++d) {
        const TSelectionDay Selection{Zone, d};
        Times[d] = CalcRiseSetOfDay(Days[d], Place, H0, r[d], r[d + 1], &Selection);
    }
}

// The Moon at JDE from the Sun's ecliptic position at the same moment.
void MoonAt(double JDE, TSearchPosition& Position) {
    double SinSunM = 0;
    const double SunLon = SunLongitudeAt(JDE, SinSunM);
    TBodyData Moon{};
    CalcMoonGeocentric(Moon, JDE, SunLon, SinSunM, ObliquityOf(JDE));
    Position = SearchPositionOf(Moon);
}

// The Moon at the second instant of a day: its search reads the horizon
// correction (diameter and parallax) of the first position only.
void MoonDirectionAt(double JDE, TSearchPosition& Position) {
    double SinSunM = 0;
    const double SunLon = SunLongitudeAt(JDE, SinSunM);
    TBodyData Moon{};
    CalcMoonDirection(Moon, JDE, SunLon, SinSunM, ObliquityOf(JDE));
    Position = SearchPositionOf(Moon);
}

// The Moon's search of one UT day from its positions at JD and JD + 12 h.
TDayTimes SearchMoonPositions(const TSiderealDay& Clock, const TSearchPosition& M1,
                              const TSearchPosition& M2, const TPlace& Place,
                              const TSelectionDay* Selection) {
    const double SinH0 = std::sin(0.0);
    return CalcRiseSetOfDay({Clock, &M1, &M2, 0.5}, Place, std::nan(""),
                            PositionTimesOf(M1, Place, SinH0), PositionTimesOf(M2, Place, SinH0),
                            Selection);
}

} // namespace

void CalcDayStarts(double JD, double DeltaT, TDayStarts& Starts) {
    for (int d = 0; d < SearchDayCount; ++d) {
        Starts.Clock[d] = SiderealDayOf(JD + (d - 1));
    }
    for (int i = 0; i < StartCount; ++i) {
        const double JDE = JD + (i - 1) + DeltaT / SecondsPerDay;
        Starts.Obliquity[i] = ObliquityOf(JDE);
        CalcSunEquatorial(Starts.Sun[i], JDE, Starts.Obliquity[i], Starts.SinMeanAnomaly[i]);
    }
}

void SearchSunDays(const TDayStarts& Starts, const TPlace& Place, double Zone, TSunDays& Days) {
    TSearchPosition Positions[StartCount];
    for (int i = 0; i < StartCount; ++i) {
        Positions[i] = SearchPositionOf(Starts.Sun[i]);
    }
    TSearchDay SearchDays[SearchDayCount];
    for (int d = 0; d < SearchDayCount; ++d) {
        SearchDays[d] = {Starts.Clock[d], &Positions[d], &Positions[d + 1], 1};
    }
    SearchSunAltitude(SearchDays, Positions, Place, Zone, 0.0, Days.RiseSet);
    SearchSunAltitude(SearchDays, Positions, Place, Zone, CivilAltitude, Days.Civil);
    SearchSunAltitude(SearchDays, Positions, Place, Zone, NauticalAltitude, Days.Nautical);
    SearchSunAltitude(SearchDays, Positions, Place, Zone, AstronomicalAltitude, Days.Astronomical);
}

void SearchMoonDays(const TDayStarts& Starts, double DeltaT, const TPlace& Place, double Zone,
                    TDayTimes (&Days)[SearchDayCount]) {
    for (int d = 0; d < SearchDayCount; ++d) {
        const double DayJD = Starts.Clock[d].JD;
        // The day's start shares the Sun and the obliquity with the Sun's search.
        TBodyData Moon{};
        CalcMoonGeocentric(Moon, DayJD + DeltaT / SecondsPerDay, Starts.Sun[d].Lon,
                           Starts.SinMeanAnomaly[d], Starts.Obliquity[d]);
        const TSearchPosition M1 = SearchPositionOf(Moon);
        TSearchPosition M2{};
        MoonDirectionAt(DayJD + 0.5 + DeltaT / SecondsPerDay, M2);
        const TSelectionDay Selection{Zone, d};
        Days[d] = SearchMoonPositions(Starts.Clock[d], M1, M2, Place, &Selection);
    }
}

TDayTimes SearchMoonDay(double JD, double DeltaT, const TPlace& Place) {
    TSearchPosition M1{};
    TSearchPosition M2{};
    MoonAt(JD + DeltaT / SecondsPerDay, M1);
    MoonDirectionAt(JD + 0.5 + DeltaT / SecondsPerDay, M2);
    return SearchMoonPositions(SiderealDayOf(JD), M1, M2, Place, nullptr);
}

} // namespace LumivoEngine
