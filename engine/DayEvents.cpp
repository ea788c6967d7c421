// The Sun's and the Moon's events of the zone's calendar day, chosen from the
// searches of the UT day and its two neighbours.
#include "engine/LumivoInternal.h"

#include <cmath>

namespace LumivoEngine {

namespace {

constexpr double SecondsPerDay = 86400;
constexpr int DayCount = SearchDayCount;

double StartOfUTDay(double JD0) {
    return std::floor(JD0 - 0.5) + 0.5;
}

// Selects field Field of three daily searches for the zone's day.
double SelectField(std::int32_t Zone, const TBodyData (&Days)[DayCount], double TBodyData::*Field) {
    return SelectDayEvent(Zone, Days[0].*Field, Days[1].*Field, Days[2].*Field);
}

void SelectSunEvents(std::int32_t Zone, const TSunDays& Days, TBodyData& Times) {
    Times = TBodyData{};
    Times.NoEvent = Days.RiseSet[1].NoEvent;
    Times.Rise = SelectField(Zone, Days.RiseSet, &TBodyData::Rise);
    Times.Transit = SelectField(Zone, Days.RiseSet, &TBodyData::Transit);
    Times.Set = SelectField(Zone, Days.RiseSet, &TBodyData::Set);
    Times.CivilTwilightMorning = SelectField(Zone, Days.Civil, &TBodyData::Rise);
    Times.CivilTwilightEvening = SelectField(Zone, Days.Civil, &TBodyData::Set);
    Times.NauticalTwilightMorning = SelectField(Zone, Days.Nautical, &TBodyData::Rise);
    Times.NauticalTwilightEvening = SelectField(Zone, Days.Nautical, &TBodyData::Set);
    Times.AstronomicalTwilightMorning = SelectField(Zone, Days.Astronomical, &TBodyData::Rise);
    Times.AstronomicalTwilightEvening = SelectField(Zone, Days.Astronomical, &TBodyData::Set);
}

void SelectMoonEvents(std::int32_t Zone, const TBodyData (&Days)[DayCount], TBodyData& Times) {
    Times = TBodyData{};
    Times.NoEvent = Days[1].NoEvent;
    Times.Rise = SelectField(Zone, Days, &TBodyData::Rise);
    Times.Transit = SelectField(Zone, Days, &TBodyData::Transit);
    Times.Set = SelectField(Zone, Days, &TBodyData::Set);
}

} // namespace

double SelectDayEvent(std::int32_t Zone, double Previous, double Current, double Next) {
    const double Candidates[] = {Previous - 24, Current, Next + 24};
    double Best = std::nan("");
    for (const double c : Candidates) {
        const double ZoneTime = Zone + c;
        if (ZoneTime >= 0 && ZoneTime < 24 && !(ZoneTime >= Best)) {
            Best = ZoneTime;
        }
    }
    return Best;
}

void CalcSunRiseSet(std::int32_t Zone, bool Nested, double JD0, double DeltaT, double Lon,
                    double Lat, TBodyData& Times) {
    const double JD = StartOfUTDay(JD0);
    Times = TBodyData{};
    if (Nested) {
        TBodyData P1{};
        TBodyData P2{};
        CalcSunPosition(P1, JD + DeltaT / SecondsPerDay, std::nan(""), std::nan(""));
        CalcSunPosition(P2, JD + 1 + DeltaT / SecondsPerDay, std::nan(""), std::nan(""));
        CalcRiseSetDay(P1, P2, Times, JD, Lon, Lat, 1, std::nan(""));
        return;
    }
    TSunDayStarts Starts;
    CalcSunDayStarts(JD, DeltaT, Starts);
    TSunDays Days;
    SearchSunDays(Starts, JD, PlaceOf(Lon, Lat), Days);
    SelectSunEvents(Zone, Days, Times);
}

void CalcMoonRiseSet(std::int32_t Zone, bool Nested, double JD0, double DeltaT, double Lon,
                     double Lat, TBodyData& Times) {
    const double JD = StartOfUTDay(JD0);
    Times = TBodyData{};
    const TPlace Place = PlaceOf(Lon, Lat);
    if (Nested) {
        SearchMoonDay(JD, DeltaT, Place, Times);
        return;
    }
    TSunDayStarts Starts;
    CalcSunDayStarts(JD, DeltaT, Starts);
    TBodyData Days[DayCount];
    SearchMoonDays(Starts, JD, DeltaT, Place, Days);
    SelectMoonEvents(Zone, Days, Times);
}

void CalcDayEvents(std::int32_t Zone, double JD0, double DeltaT, const TPlace& Place,
                   TBodyData& SunTimes, TBodyData& MoonTimes) {
    const double JD = StartOfUTDay(JD0);
    TSunDayStarts Starts;
    CalcSunDayStarts(JD, DeltaT, Starts);
    TSunDays SunDays;
    SearchSunDays(Starts, JD, Place, SunDays);
    SelectSunEvents(Zone, SunDays, SunTimes);
    TBodyData MoonDays[DayCount];
    SearchMoonDays(Starts, JD, DeltaT, Place, MoonDays);
    SelectMoonEvents(Zone, MoonDays, MoonTimes);
}

} // namespace LumivoEngine
