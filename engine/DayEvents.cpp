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

// Selects field Field of three daily searches for the zone's day.
double SelectField(double Zone, const TDayTimes (&Days)[DayCount], double TDayTimes::*Field) {
    return SelectDayEvent(Zone, Days[0].*Field, Days[1].*Field, Days[2].*Field);
}

void SelectSunEvents(double Zone, const TSunDays& Days, TSunEvents& Times) {
    Times.NoEvent = Days.RiseSet[1].NoEvent;
    Times.Rise = SelectField(Zone, Days.RiseSet, &TDayTimes::Rise);
    Times.Transit = SelectField(Zone, Days.RiseSet, &TDayTimes::Transit);
    Times.Set = SelectField(Zone, Days.RiseSet, &TDayTimes::Set);
    Times.CivilTwilightMorning = SelectField(Zone, Days.Civil, &TDayTimes::Rise);
    Times.CivilTwilightEvening = SelectField(Zone, Days.Civil, &TDayTimes::Set);
    Times.NauticalTwilightMorning = SelectField(Zone, Days.Nautical, &TDayTimes::Rise);
    Times.NauticalTwilightEvening = SelectField(Zone, Days.Nautical, &TDayTimes::Set);
    Times.AstronomicalTwilightMorning = SelectField(Zone, Days.Astronomical, &TDayTimes::Rise);
    Times.AstronomicalTwilightEvening = SelectField(Zone, Days.Astronomical, &TDayTimes::Set);
}

void SelectMoonEvents(double Zone, const TDayTimes (&Days)[DayCount], TMoonEvents& Times) {
    Times.NoEvent = Days[1].NoEvent;
    Times.Rise = SelectField(Zone, Days, &TDayTimes::Rise);
    Times.Transit = SelectField(Zone, Days, &TDayTimes::Transit);
    Times.Set = SelectField(Zone, Days, &TDayTimes::Set);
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
    SelectSunEvents(Zone, SunDays, SunTimes);
    TDayTimes MoonDays[DayCount];
    SearchMoonDays(Days, Place, Zone, MoonDays);
    SelectMoonEvents(Zone, MoonDays, MoonTimes);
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

void CalcDayEvents(double Zone, double JD0, double DeltaT, const TPlace& Place,
                   TSunEvents& SunTimes, TMoonEvents& MoonTimes) {
    TSearchUTDay Days[SearchDayCount + 1];
    TSearchUTDays Around{};
    SearchDaysAround(StartOfUTDay(JD0), DeltaT, Place, Days, Around, nullptr);
    SelectDayEvents(Around, Place, Zone, SunTimes, MoonTimes);
}

} // namespace LumivoEngine
