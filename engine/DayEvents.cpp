// The Sun's and the Moon's events of the zone's calendar day, chosen from the
// searches of the UT day and its two neighbours.
#include "engine/LumivoInternal.h"

#include <cmath>

namespace LumivoEngine {

namespace {

constexpr double CivilAltitude = -0.10471975511965978;
constexpr double NauticalAltitude = -0.20943951023931956;
constexpr double AstronomicalAltitude = -0.3141592653589793;
constexpr double SecondsPerDay = 86400;

// The previous, the same and the next UT day.
constexpr int DayCount = 3;

double StartOfUTDay(double JD0) {
    return std::floor(JD0 - 0.5) + 0.5;
}

struct TSunDays {
    TBodyData RiseSet[DayCount];
    TBodyData Civil[DayCount];
    TBodyData Nautical[DayCount];
    TBodyData Astronomical[DayCount];
};

// The Sun at 0 h UT of the days JD-1 .. JD+2; day d runs from Sun[d] to Sun[d+1].
void SearchSunDays(double JD, double DeltaT, double Lon, double Lat, TSunDays& Days) {
    TBodyData Sun[DayCount + 1];
    for (int i = 0; i <= DayCount; ++i) {
        CalcSunPosition(Sun[i], JD + (i - 1) + DeltaT / SecondsPerDay, std::nan(""), std::nan(""));
    }
    const double NoAltitude = std::nan("");
    for (int d = 0; d < DayCount; ++d) {
        const TRiseSetDay Day = PrepareRiseSetDay(Sun[d], Sun[d + 1], JD + (d - 1), Lon, Lat, 1);
        CalcRiseSetPass(Day, Days.RiseSet[d], NoAltitude);
        CalcRiseSetPass(Day, Days.Civil[d], CivilAltitude);
        CalcRiseSetPass(Day, Days.Nautical[d], NauticalAltitude);
        CalcRiseSetPass(Day, Days.Astronomical[d], AstronomicalAltitude);
    }
}

// Selects field Field of three daily searches for the zone's day.
double SelectField(std::int32_t Zone, const TBodyData (&Days)[DayCount], double TBodyData::*Field) {
    return SelectDayEvent(Zone, Days[0].*Field, Days[1].*Field, Days[2].*Field);
}

// The Moon at t and t + 12 h, each from the Sun at the same moment (the Moon
// reads only the Sun's ecliptic longitude and mean anomaly).
void MoonPair(double JD, double DeltaT, TBodyData& M1, TBodyData& M2) {
    TBodyData Sun{};
    CalcSunEcliptic(Sun, JD + DeltaT / SecondsPerDay);
    CalcMoonPosition(Sun, nullptr, M1, JD + DeltaT / SecondsPerDay, std::nan(""));
    CalcSunEcliptic(Sun, JD + 0.5 + DeltaT / SecondsPerDay);
    CalcMoonPosition(Sun, nullptr, M2, JD + 0.5 + DeltaT / SecondsPerDay, std::nan(""));
}

void SearchMoonDay(double JD, double DeltaT, double Lon, double Lat, TBodyData& Times) {
    TBodyData M1{};
    TBodyData M2{};
    MoonPair(JD, DeltaT, M1, M2);
    CalcRiseSetDay(M1, M2, Times, JD, Lon, Lat, 0.5, std::nan(""));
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
    TSunDays Days;
    SearchSunDays(JD, DeltaT, Lon, Lat, Days);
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

void CalcMoonRiseSet(std::int32_t Zone, bool Nested, double JD0, double DeltaT, double Lon,
                     double Lat, TBodyData& Times) {
    const double JD = StartOfUTDay(JD0);
    Times = TBodyData{};
    if (Nested) {
        SearchMoonDay(JD, DeltaT, Lon, Lat, Times);
        return;
    }
    TBodyData Days[DayCount];
    for (int d = 0; d < DayCount; ++d) {
        SearchMoonDay(JD + (d - 1), DeltaT, Lon, Lat, Days[d]);
    }
    Times.NoEvent = Days[1].NoEvent;
    Times.Rise = SelectField(Zone, Days, &TBodyData::Rise);
    Times.Transit = SelectField(Zone, Days, &TBodyData::Transit);
    Times.Set = SelectField(Zone, Days, &TBodyData::Set);
}

} // namespace LumivoEngine
