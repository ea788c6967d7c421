// The Sun's and the Moon's events of the zone's calendar day, chosen from the
// searches of the UT day and its two neighbours. In the searches and
// selections Zone is the zone offset in hours; an offset with minutes or
// seconds has a fraction.
#pragma once

#include "engine/Coordinates.h"
#include "engine/DaySearch.h"

namespace LumivoEngine {

// The Sun's and the Moon's events of a zone's calendar day in zone hours, NaN
// where there is none; NoEvent as the day itself has it.
struct TSunEvents {
    bool NoEvent;
    double Rise, Transit, Set;
    double CivilTwilightMorning, CivilTwilightEvening;
    double NauticalTwilightMorning, NauticalTwilightEvening;
    double AstronomicalTwilightMorning, AstronomicalTwilightEvening;
};
struct TMoonEvents {
    bool NoEvent;
    double Rise, Transit, Set;
};
// The events of the zone's calendar day from the searched UT days around it.
void SelectDayEvents(const TSearchUTDays& Days, const TPlace& Place, double Zone,
                     TSunEvents& SunTimes, TMoonEvents& MoonTimes);
// The UT day in which the zone's calendar day starting at JD0 (0 h UT of its date) lies.
double StartOfUTDay(double JD0);
// Searches the UT days JD-1 .. JD+2 around a zone day starting in the UT day
// JD into Days, the moment's positions riding along where given.
void SearchDaysAround(double JD, double DeltaT, const TPlace& Place,
                      TSearchUTDay (&Days)[SearchDayCount + 1], TSearchUTDays& Around,
                      TMomentPositions* Moment);
// The Sun's and the Moon's events of the zone's calendar day JD0 (0 h UT of
// its date) in zone hours, from the searches of the UT day and its two
// neighbours, which both bodies share.
void CalcDayEvents(double Zone, double JD0, double DeltaT, const TPlace& Place,
                   TSunEvents& SunTimes, TMoonEvents& MoonTimes);
// The event of the zone's day among the raw universal times of the previous,
// the same and the next UT day: the earliest zone time in 0 <= t < 24, or NaN.
double SelectDayEvent(double Zone, double Previous, double Current, double Next);

} // namespace LumivoEngine
