// The searches of whole UT days: the Sun's rise, set and twilights and the
// Moon's rise and set. A UT day's positions are computed once and read by the
// searches of every zone day around it.
#include "engine/DaySearch.h"

#include "engine/TimeScales.h"

#include <algorithm>
#include <cmath>

namespace LumivoEngine {

namespace {

// The sines of the Sun's search altitudes (horizon, civil, nautical,
// astronomical) in the order of TSunDays and TSearchUTDay::SunTimes.
constexpr double SinSunAltitudes[SunAltitudeCount] = {0.0, SinCivilAltitude, SinNauticalAltitude,
                                                      SinAstronomicalAltitude};
constexpr double SecondsPerDay = 86400;

constexpr int MaxFills = SearchDayCount + 1;

// The inputs of a Moon's job; its direction and true anomaly are written by CalcMoonDirections.
void SetMoonJob(TMoonDirectionJob& Job, double JDE, double SunLon, double SinSunM,
                TSinCos Obliquity) {
    Job.JDE = JDE;
    Job.SunLon = SunLon;
    Job.SinSunM = SinSunM;
    Job.Obliquity = Obliquity;
}

// SearchPositionOf written field by field, the declination's sine and cosine
// first: every other field is read after the library call, so none waits across it.
void SetSearchPosition(TSearchPosition& Position, const double& RA, const double& Dec,
                       const double& Diameter, const double& Parallax) {
    Position.DecTrig = SinCosOf(Dec);
    Position.RA = RA;
    Position.Dec = Dec;
    Position.Diameter = Diameter;
    Position.Parallax = Parallax;
}

// The Sun's part of the days that take it: the clock, the obliquity and the
// Sun at 0 h UT with its times for the four altitudes.
void SearchSunParts(std::span<const TSearchUTDayFill> Fills, double DeltaT, const TPlace& Place,
                    TMomentPositions* Moment) {
    TSunJob Jobs[MaxFills + 1];
    TSearchUTDay* Days[MaxFills];
    int n = 0;
    for (const TSearchUTDayFill& Fill : Fills) {
        if (!Fill.Sun) {
            continue;
        }
        TSearchUTDay& Day = *Fill.Day;
        // Every field of the Sun's part is written; the Moon's waits for its own search.
        Day.HasMoon = false;
        Day.HasCorrections = false;
        Day.JD = Fill.JD;
        Days[n++] = &Day;
    }
    // The clocks, the dynamical dates and the obliquities two days at a time;
    // a last day alone takes both lanes (its second goes to the moment's job,
    // which the moment writes over).
    const TPair DayDeltaT = PairOf(DeltaT / SecondsPerDay);
    double Obliquities[MaxFills + 1];
    for (int i = 0; i < n; i += 2) {
        TSearchUTDay& First = *Days[i];
        TSearchUTDay& Second = i + 1 < n ? *Days[i + 1] : First;
        const TPair JD{First.JD, Second.JD};
        SiderealDaysOf(JD, First.Clock, Second.Clock);
        const TPair JDE = JD + DayDeltaT;
        Jobs[i].JDE = JDE[0];
        Jobs[i + 1].JDE = JDE[1];
        StorePair(&Obliquities[i], ObliquityAnglesOf(JDE));
    }
    for (int i = 0; i < n; ++i) {
        TSearchUTDay& Day = *Days[i];
        Day.Obliquity = SinCosOf(Obliquities[i]);
        Jobs[i].Obliquity = Day.Obliquity;
    }
    if (Moment != nullptr) {
        Jobs[n].JDE = Moment->JDE;
        Jobs[n].Obliquity = Moment->Obliquity;
    }
    CalcSunEquatorials({Jobs, static_cast<std::size_t>(n + (Moment != nullptr ? 1 : 0))});
    if (Moment != nullptr) {
        Moment->Sun = Jobs[n].Sun;
    }
    for (int i = 0; i < n; ++i) {
        TSearchUTDay& Day = *Days[i];
        const TSunPosition& Sun = Jobs[i].Sun;
        SetSearchPosition(Day.Sun, Sun.RA, Sun.Dec, Sun.Diameter, Sun.Parallax);
        Day.SinSunM = Sun.SinMeanAnomaly;
        Day.SunLon = Sun.Lon;
    }
    for (int i = 0; i < n; ++i) {
        // Only the horizon's transit is read; the twilights skip theirs.
        AltitudeTimesOf(Days[i]->Sun, Place, SinSunAltitudes, Days[i]->SunTimes);
    }
}

// The Moon's part of the days that take it: the Moon at 0 h UT, which shares
// the Sun and the obliquity with the Sun's part, and at 12 h UT, whose search
// reads the horizon correction (diameter and parallax) of the first position only.
void SearchMoonParts(std::span<const TSearchUTDayFill> Fills, double DeltaT, const TPlace& Place,
                     TMomentPositions* Moment) {
    constexpr int Jobs = 2 * MaxFills + 1;
    TMoonDirectionJob Directions[Jobs];
    TSearchUTDay* Days[MaxFills];
    const double DayDeltaT = DeltaT / SecondsPerDay;
    int n = 0;
    for (const TSearchUTDayFill& Fill : Fills) {
        if (!Fill.Moon) {
            continue;
        }
        TSearchUTDay& Day = *Fill.Day;
        TMoonDirectionJob* Pair = &Directions[2 * n];
        SetMoonJob(Pair[0], Day.JD + DayDeltaT, Day.SunLon, Day.SinSunM, Day.Obliquity);
        Pair[1].JDE = Day.JD + 0.5 + DayDeltaT;
        Days[n++] = &Day;
    }
    // The Sun and the obliquity at 12 h UT, each read back from its job after its library call.
    for (int i = 0; i < n; ++i) {
        TMoonDirectionJob& At12h = Directions[2 * i + 1];
        At12h.Obliquity = ObliquityOf(At12h.JDE);
    }
    for (int i = 0; i < n; ++i) {
        TMoonDirectionJob& At12h = Directions[2 * i + 1];
        At12h.SunLon = SunLongitudeAt(At12h.JDE, At12h.SinSunM);
    }
    if (Moment != nullptr) {
        SetMoonJob(Directions[2 * n], Moment->JDE, Moment->Sun.Lon, Moment->Sun.SinMeanAnomaly,
                   Moment->Obliquity);
    }
    CalcMoonDirections({Directions, static_cast<std::size_t>(2 * n + (Moment != nullptr ? 1 : 0))});
    if (Moment != nullptr) {
        Moment->Moon = Directions[2 * n].Direction;
        Moment->MoonTrueAnomaly = Directions[2 * n].TrueAnomaly;
    }
    for (int i = 0; i < n; ++i) {
        TSearchUTDay& Day = *Days[i];
        const TMoonDirectionJob* Pair = &Directions[2 * i];
        // As SetSearchPosition: the library calls first, the copies after them.
        Day.Moon1.DecTrig = SinCosOf(Pair[0].Direction.Dec);
        Day.Moon2.DecTrig = SinCosOf(Pair[1].Direction.Dec);
        const TMoonDistance Distance = MoonDistanceOf(Pair[0].TrueAnomaly);
        Day.Moon1.Diameter = Distance.Diameter;
        Day.Moon1.Parallax = Distance.Parallax;
        Day.Moon1.RA = Pair[0].Direction.RA;
        Day.Moon1.Dec = Pair[0].Direction.Dec;
        Day.Moon2.RA = Pair[1].Direction.RA;
        Day.Moon2.Dec = Pair[1].Direction.Dec;
        Day.Moon2.Diameter = 0.0;
        Day.Moon2.Parallax = 0.0;
    }
    for (int i = 0; i < n; ++i) {
        TSearchUTDay& Day = *Days[i];
        PositionTimesOf(Day.Moon1, Day.Moon2, Place, 0.0, Day.MoonTimes1, Day.MoonTimes2);
        Day.HasMoon = true;
        Day.HasCorrections = false;
    }
}

} // namespace

void SearchUTDays(std::span<const TSearchUTDayFill> Fills, double DeltaT, const TPlace& Place,
                  TMomentPositions* Moment) {
    // The moment rides with the first days; days beyond them take further passes.
    const auto Count = std::min(Fills.size(), static_cast<std::size_t>(MaxFills));
    SearchSunParts(Fills.first(Count), DeltaT, Place, Moment);
    SearchMoonParts(Fills.first(Count), DeltaT, Place, Moment);
    if (Fills.size() > Count) {
        SearchUTDays(Fills.subspan(Count), DeltaT, Place, nullptr);
    }
}

} // namespace LumivoEngine
