// The Sun's and the Moon's events of the zone's calendar day, chosen from the
// searches of the UT day and its two neighbours.
#include "engine/DayEvents.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace LumivoEngine {

namespace {

constexpr int DayCount = SearchDayCount;

// A zone time that lies in the zone's day and before the best so far (NaN:
// none yet), else the best so far; chosen by a mask of the bits, without a
// branch that the processor would have to guess.
double Earlier(double ZoneTime, double Best) {
    const bool InDay = InZoneDay(ZoneTime);
    const bool Take = InDay & !(ZoneTime >= Best);
    const std::uint64_t Mask = -static_cast<std::uint64_t>(Take);
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(ZoneTime) & Mask) |
                                 (std::bit_cast<std::uint64_t>(Best) & ~Mask));
}

// The events of a zone day in one row: the Sun's ten, the Moon's three and a
// spare one, so that the selection takes them two at a time.
enum TEventColumn {
    ecSunRise,
    ecSunTransit,
    ecSunSet,
    ecCivilMorning,
    ecCivilEvening,
    ecNauticalMorning,
    ecNauticalEvening,
    ecAstronomicalMorning,
    ecAstronomicalEvening,
    ecMoonRise,
    ecMoonTransit,
    ecMoonSet,
    ecSpare,
    EventColumnCount
};
using TEventRow = double[EventColumnCount];

// The raw universal times of one searched UT day in the columns' order.
void FillEventRow(const TSunDays& Sun, const TDayTimes& Moon, int d, TEventRow& Row) {
    Row[ecSunRise] = Sun.RiseSet[d].Rise;
    Row[ecSunTransit] = Sun.RiseSet[d].Transit;
    Row[ecSunSet] = Sun.RiseSet[d].Set;
    Row[ecCivilMorning] = Sun.Civil[d].Rise;
    Row[ecCivilEvening] = Sun.Civil[d].Set;
    Row[ecNauticalMorning] = Sun.Nautical[d].Rise;
    Row[ecNauticalEvening] = Sun.Nautical[d].Set;
    Row[ecAstronomicalMorning] = Sun.Astronomical[d].Rise;
    Row[ecAstronomicalEvening] = Sun.Astronomical[d].Set;
    Row[ecMoonRise] = Moon.Rise;
    Row[ecMoonTransit] = Moon.Transit;
    Row[ecMoonSet] = Moon.Set;
    Row[ecSpare] = 0;
}

// SelectDayEvent of every column: the same steps per value, written as
// loops without calls that the compiler may take two columns at a time.
void SelectEventRows(double Zone, const TEventRow (&Rows)[DayCount], TEventRow& Best) {
    for (int e = 0; e < EventColumnCount; ++e) {
        Best[e] = Earlier(CandidateZoneTime(Zone, 0, Rows[0][e]), std::nan(""));
    }
    for (int e = 0; e < EventColumnCount; ++e) {
        Best[e] = Earlier(CandidateZoneTime(Zone, 1, Rows[1][e]), Best[e]);
    }
    for (int e = 0; e < EventColumnCount; ++e) {
        Best[e] = Earlier(CandidateZoneTime(Zone, 2, Rows[2][e]), Best[e]);
    }
}

void SelectEvents(double Zone, const TSunDays& SunDays, const TDayTimes (&MoonDays)[DayCount],
                  TSunEvents& Sun, TMoonEvents& Moon) {
    TEventRow Rows[DayCount];
    for (int d = 0; d < DayCount; ++d) {
        FillEventRow(SunDays, MoonDays[d], d, Rows[d]);
    }
    TEventRow Best;
    SelectEventRows(Zone, Rows, Best);
    Sun.NoEvent = SunDays.RiseSet[1].NoEvent;
    Sun.Rise = Best[ecSunRise];
    Sun.Transit = Best[ecSunTransit];
    Sun.Set = Best[ecSunSet];
    Sun.CivilTwilightMorning = Best[ecCivilMorning];
    Sun.CivilTwilightEvening = Best[ecCivilEvening];
    Sun.NauticalTwilightMorning = Best[ecNauticalMorning];
    Sun.NauticalTwilightEvening = Best[ecNauticalEvening];
    Sun.AstronomicalTwilightMorning = Best[ecAstronomicalMorning];
    Sun.AstronomicalTwilightEvening = Best[ecAstronomicalEvening];
    Moon.NoEvent = MoonDays[1].NoEvent;
    Moon.Rise = Best[ecMoonRise];
    Moon.Transit = Best[ecMoonTransit];
    Moon.Set = Best[ecMoonSet];
}

} // namespace

double SelectDayEvent(double Zone, double Previous, double Current, double Next) {
    double Best = Earlier(CandidateZoneTime(Zone, 0, Previous), std::nan(""));
    Best = Earlier(CandidateZoneTime(Zone, 1, Current), Best);
    return Earlier(CandidateZoneTime(Zone, 2, Next), Best);
}

double StartOfUTDay(double JD0) {
    return std::floor(JD0 - 0.5) + 0.5;
}

void SelectDayEvents(const TSearchUTDays& Days, const TPlace& Place, double Zone,
                     TSunEvents& SunTimes, TMoonEvents& MoonTimes) {
    TSunDays SunDays;
    SearchSunDays(Days, Place, Zone, SunDays);
    TDayTimes MoonDays[DayCount];
    SearchMoonDays(Days, Place, Zone, MoonDays);
    SelectEvents(Zone, SunDays, MoonDays, SunTimes, MoonTimes);
}

void SearchDaysAround(double JD, double DeltaT, const TPlace& Place,
                      TSearchUTDay (&Days)[SearchDayCount + 1], TSearchUTDays& Around,
                      TMomentPositions* Moment) {
    TSearchUTDayFill Fills[SearchDayCount + 1];
    for (int i = 0; i <= SearchDayCount; ++i) {
        Fills[i] = {&Days[i], JD + (i - 1), true, i < SearchDayCount};
        Around[i] = &Days[i];
    }
    SearchUTDays(Fills, DeltaT, Place, Moment);
}

void CalcDayEvents(double Zone, double JD0, double DeltaT, const TPlace& Place, TBodyData& SunTimes,
                   TBodyData& MoonTimes) {
    TSearchUTDay Days[SearchDayCount + 1];
    TSearchUTDays Around{};
    SearchDaysAround(StartOfUTDay(JD0), DeltaT, Place, Days, Around, nullptr);
    TSunEvents Sun;
    TMoonEvents Moon;
    SelectDayEvents(Around, Place, Zone, Sun, Moon);
    SunTimes = TBodyData{};
    SunTimes.NoEvent = Sun.NoEvent;
    SunTimes.Rise = Sun.Rise;
    SunTimes.Transit = Sun.Transit;
    SunTimes.Set = Sun.Set;
    SunTimes.CivilTwilightMorning = Sun.CivilTwilightMorning;
    SunTimes.CivilTwilightEvening = Sun.CivilTwilightEvening;
    SunTimes.NauticalTwilightMorning = Sun.NauticalTwilightMorning;
    SunTimes.NauticalTwilightEvening = Sun.NauticalTwilightEvening;
    SunTimes.AstronomicalTwilightMorning = Sun.AstronomicalTwilightMorning;
    SunTimes.AstronomicalTwilightEvening = Sun.AstronomicalTwilightEvening;
    MoonTimes = TBodyData{};
    MoonTimes.NoEvent = Moon.NoEvent;
    MoonTimes.Rise = Moon.Rise;
    MoonTimes.Transit = Moon.Transit;
    MoonTimes.Set = Moon.Set;
}

} // namespace LumivoEngine
