// The searches of whole UT days: the Sun's rise, set and twilights and the
// Moon's rise and set. A UT day's positions are computed once and read by the
// searches of every zone day around it.
#include "engine/DaySearch.h"

#include "engine/Moon.h"
#include "engine/Sun.h"
#include "engine/TimeScales.h"

#include <cmath>

namespace LumivoEngine {

namespace {

// The Sun's search altitudes with their sines.
struct TAltitude {
    double H0, SinH0;
};
constexpr TAltitude Horizon{0.0, 0.0};
constexpr TAltitude Civil{CivilAltitude, SinCivilAltitude};
constexpr TAltitude Nautical{NauticalAltitude, SinNauticalAltitude};
constexpr TAltitude Astronomical{AstronomicalAltitude, SinAstronomicalAltitude};
// In the order of TSunDays and TSearchUTDay::SunTimes.
constexpr TAltitude SunAltitudes[SunAltitudeCount] = {Horizon, Civil, Nautical, Astronomical};
constexpr double SecondsPerDay = 86400;

// The Moon at the second instant of a day: its search reads the horizon
// correction (diameter and parallax) of the first position only.
void MoonDirectionAt(double JDE, TSearchPosition& Position) {
    double SinSunM = 0;
    const double SunLon = SunLongitudeAt(JDE, SinSunM);
    TBodyData Moon; // filled by CalcMoonDirection
    CalcMoonDirection(Moon, JDE, SunLon, SinSunM, ObliquityOf(JDE));
    Position = SearchPositionOf(Moon);
}

} // namespace

void CalcSearchUTDay(double JD, double DeltaT, const TPlace& Place, TSearchUTDay& Day) {
    // Every field of the Sun's part is written; the Moon's waits for AddMoonSearch.
    Day.HasMoon = false;
    Day.JD = JD;
    Day.Clock = SiderealDayOf(JD);
    const double JDE = JD + DeltaT / SecondsPerDay;
    Day.Obliquity = ObliquityOf(JDE);
    TBodyData Sun; // filled by CalcSunEquatorial
    CalcSunEquatorial(Sun, JDE, Day.Obliquity, Day.SinSunM);
    Day.SunLon = Sun.Lon;
    Day.Sun = SearchPositionOf(Sun);
    for (int a = 0; a < SunAltitudeCount; ++a) {
        const TAltitude& Altitude = SunAltitudes[a];
        Day.SunTimes[a] = PositionTimesOf(Day.Sun, Place, Altitude.SinH0, Altitude.H0 == 0);
    }
}

void AddMoonSearch(double DeltaT, const TPlace& Place, TSearchUTDay& Day) {
    // The day's start shares the Sun and the obliquity with the Sun's search.
    TBodyData Moon; // filled by CalcMoonGeocentric
    CalcMoonGeocentric(Moon, Day.JD + DeltaT / SecondsPerDay, Day.SunLon, Day.SinSunM,
                       Day.Obliquity);
    Day.Moon1 = SearchPositionOf(Moon);
    MoonDirectionAt(Day.JD + 0.5 + DeltaT / SecondsPerDay, Day.Moon2);
    Day.MoonTimes1 = PositionTimesOf(Day.Moon1, Place, 0.0);
    Day.MoonTimes2 = PositionTimesOf(Day.Moon2, Place, 0.0);
    Day.HasMoon = true;
}

void SearchSunDays(const TSearchUTDays& Days, const TPlace& Place, double Zone, TSunDays& Result) {
    TDayTimes(*const Targets[SunAltitudeCount])[SearchDayCount] = {
        &Result.RiseSet, &Result.Civil, &Result.Nautical, &Result.Astronomical};
    for (int a = 0; a < SunAltitudeCount; ++a) {
        const TAltitude& Altitude = SunAltitudes[a];
        // Only the horizon's transit is read; the twilights skip theirs.
        const bool WithTransit = Altitude.H0 == 0;
        for (int d = 0; d < SearchDayCount; ++d) {
            const TSearchUTDay& Day = *Days[d];
            const TSearchUTDay& Next = *Days[d + 1];
            const TSelectionDay Selection{Zone, d};
            (*Targets[a])[d] =
                CalcRiseSetOfDay({Day.Clock, &Day.Sun, &Next.Sun, 1, WithTransit}, Place,
                                 Altitude.H0, Day.SunTimes[a], Next.SunTimes[a], &Selection);
        }
    }
}

void SearchMoonDays(const TSearchUTDays& Days, const TPlace& Place, double Zone,
                    TDayTimes (&Result)[SearchDayCount]) {
    for (int d = 0; d < SearchDayCount; ++d) {
        const TSearchUTDay& Day = *Days[d];
        const TSelectionDay Selection{Zone, d};
        Result[d] = CalcRiseSetOfDay({Day.Clock, &Day.Moon1, &Day.Moon2, 0.5}, Place, std::nan(""),
                                     Day.MoonTimes1, Day.MoonTimes2, &Selection);
    }
}

} // namespace LumivoEngine
