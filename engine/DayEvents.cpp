// The Sun's and the Moon's events of the zone's calendar day, chosen from the
// searches of the UT day and its two neighbours.
#include "engine/DayEvents.h"

#include "engine/EventSteps.h"

#include <cmath>
#include <limits>

namespace LumivoEngine {

namespace {

constexpr int DayCount = SearchDayCount;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The earliest zone times so far of the zone day's events, NaN where none is
// found yet; rise and set (or morning and evening) share a pair.
struct TBestTimes {
    TPair SunRiseSet = PairOf(NaN);
    TPair Twilights[SunAltitudeCount - 1] = {PairOf(NaN), PairOf(NaN), PairOf(NaN)};
    TPair MoonRiseSet = PairOf(NaN);
    TPair Transits = PairOf(NaN); // the Sun's and the Moon's
    // Whether the day itself has no rise and set, the Sun's and the Moon's.
    bool SunNoEvent = false, MoonNoEvent = false;
};

// Takes the raw universal times of a selection day's search where they come earlier.
TPair TakeEarlier(double Zone, int DayIndex, TPair UT, TPair Best) {
    return Earlier(CandidateZoneTimes(Zone, DayIndex, UT), Best);
}

// The twilights of one UT day: no horizon correction and no transit, the same
// steps as the horizon's with a zero correction.
void TakeTwilights(const TSearchUTDay& Day, const TSearchUTDay& Next, const TPlace& Place,
                   double Zone, int DayIndex, TBestTimes& Best) {
    const double G = Day.Clock.G;
    const double T00 = LocalMidnightSidereal(G, Place);
    for (int a = 1; a < SunAltitudeCount; ++a) {
        const TPositionTimes& r1 = Day.SunTimes[a];
        const TPositionTimes& r2 = Next.SunTimes[a];
        if (r1.NoEvent || r2.NoEvent) {
            continue;
        }
        const TPair GST = InterpolateEvents(LoadPair(&r1.Rise), LoadPair(&r2.Rise), T00, G,
                                            PairOf(SiderealHoursPerDay));
        const TPair UT = SiderealToUTFromOrigin(Day.Clock.T0, GST + TPair{-0.0, 0.0});
        Best.Twilights[a - 1] = TakeEarlier(Zone, DayIndex, UT, Best.Twilights[a - 1]);
    }
}

// The Sun's and the Moon's rise, transit and set of one UT day.
void TakeHorizonEvents(const TSearchUTDay& Day, const TSearchUTDay& Next, const TPlace& Place,
                       double Zone, int DayIndex, TBestTimes& Best) {
    const THorizonTimes Times =
        CalcHorizonOfDay({&Day.Clock, &Day.Sun, &Next.Sun, &Day.Moon1, &Day.Moon2, &Day.SunTimes[0],
                          &Next.SunTimes[0], &Day.MoonTimes1, &Day.MoonTimes2},
                         Place, {Zone, DayIndex});
    if (DayIndex == 1) {
        Best.SunNoEvent = Times.SunNoEvent;
        Best.MoonNoEvent = Times.MoonNoEvent;
    }
    Best.SunRiseSet = TakeEarlier(Zone, DayIndex, Times.SunRiseSet, Best.SunRiseSet);
    Best.MoonRiseSet = TakeEarlier(Zone, DayIndex, Times.MoonRiseSet, Best.MoonRiseSet);
    Best.Transits = TakeEarlier(Zone, DayIndex, Times.Transits, Best.Transits);
}

void StoreSunEvents(const TBestTimes& Best, TSunEvents& Times) {
    Times.NoEvent = Best.SunNoEvent;
    Times.Rise = Best.SunRiseSet[0];
    Times.Transit = Best.Transits[0];
    Times.Set = Best.SunRiseSet[1];
    Times.CivilTwilightMorning = Best.Twilights[0][0];
    Times.CivilTwilightEvening = Best.Twilights[0][1];
    Times.NauticalTwilightMorning = Best.Twilights[1][0];
    Times.NauticalTwilightEvening = Best.Twilights[1][1];
    Times.AstronomicalTwilightMorning = Best.Twilights[2][0];
    Times.AstronomicalTwilightEvening = Best.Twilights[2][1];
}

void StoreMoonEvents(const TBestTimes& Best, TMoonEvents& Times) {
    Times.NoEvent = Best.MoonNoEvent;
    Times.Rise = Best.MoonRiseSet[0];
    Times.Transit = Best.Transits[1];
    Times.Set = Best.MoonRiseSet[1];
}

} // namespace

double SelectDayEvent(double Zone, double Previous, double Current, double Next) {
    TPair Best = TakeEarlier(Zone, 0, PairOf(Previous), PairOf(NaN));
    Best = TakeEarlier(Zone, 1, PairOf(Current), Best);
    return TakeEarlier(Zone, 2, PairOf(Next), Best)[0];
}

double StartOfUTDay(double JD0) {
    return std::floor(JD0 - 0.5) + 0.5;
}

void SelectDayEvents(const TSearchUTDays& Days, const TPlace& Place, double Zone,
                     TSunEvents& SunTimes, TMoonEvents& MoonTimes) {
    TBestTimes Best;
    for (int d = 0; d < DayCount; ++d) {
        TakeHorizonEvents(*Days[d], *Days[d + 1], Place, Zone, d, Best);
        TakeTwilights(*Days[d], *Days[d + 1], Place, Zone, d, Best);
    }
    StoreSunEvents(Best, SunTimes);
    StoreMoonEvents(Best, MoonTimes);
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
