// The Sun's and the Moon's events of the zone's calendar day, chosen from the
// searches of the UT day and its two neighbours.
#include "engine/DayEvents.h"

#include "engine/EventSteps.h"
#include "engine/HorizonSteps.h"

#include <cmath>

namespace LumivoEngine {

namespace {

constexpr int DayCount = SearchDayCount;

// The earliest zone times so far of the zone day's events, from NoZoneTimes
// on; rise and set (or morning and evening) share a pair.
struct TBestTimes {
    TPair SunRiseSet = NoZoneTimes();
    TPair Twilights[SunAltitudeCount - 1] = {NoZoneTimes(), NoZoneTimes(), NoZoneTimes()};
    TPair MoonRiseSet = NoZoneTimes();
    TPair Transits = NoZoneTimes(); // the Sun's and the Moon's
    // Whether the day itself has no rise and set, the Sun's and the Moon's.
    bool SunNoEvent = false, MoonNoEvent = false;
};

// Takes the raw universal times of a selection day's search where they come earlier.
TPair TakeEarlier(double Zone, int DayIndex, TPair UT, TPair Best) {
    return Earlier(CandidateZoneTimes(Zone, DayIndex, UT), Best);
}

// The twilights of one UT day whose local midnight is T00: no horizon
// correction and no transit, the same steps as the horizon's with a zero
// correction.
void TakeTwilights(const TSearchUTDay& Day, const TSearchUTDay& Next, double T00, double Zone,
                   int DayIndex, TBestTimes& Best) {
    const double G = Day.Clock.G;
    const double T0 = Day.Clock.T0;
    for (int a = 1; a < SunAltitudeCount; ++a) {
        const TPositionTimes& r1 = Day.SunTimes[a];
        const TPositionTimes& r2 = Next.SunTimes[a];
        if (r1.NoEvent || r2.NoEvent) {
            continue;
        }
        const TPair GST = InterpolateEvents(LoadPair(&r1.Rise), LoadPair(&r2.Rise), T00, G,
                                            PairOf(StepConstants::SunDayHours));
        const TPair UT = SiderealToUTFromOrigin(T0, GST + PairOf(StepConstants::NoCorrection));
        Best.Twilights[a - 1] = TakeEarlier(Zone, DayIndex, UT, Best.Twilights[a - 1]);
    }
}

// What the Sun's and the Moon's searches at the horizon read of one UT day.
THorizonDay HorizonDayOf(const TSearchUTDay& Day, const TSearchUTDay& Next, double T00) {
    return {&Day.Clock,       T00,
            &Day.Sun,         &Next.Sun,
            &Day.Moon1,       &Day.Moon2,
            &Day.SunTimes[0], &Next.SunTimes[0],
            &Day.MoonTimes1,  &Day.MoonTimes2};
}

// The Sun's and the Moon's rise, transit and set of one UT day, its time
// corrections given where Corrections is not null.
void TakeHorizonEvents(const THorizonDay& Day, const TPlace& Place, double Zone, int DayIndex,
                       const TPair* Corrections, TBestTimes& Best) {
    const THorizonTimes Times = CalcHorizonOfDay(Day, Place, {Zone, DayIndex}, Corrections);
    if (DayIndex == 1) {
        Best.SunNoEvent = Times.SunNoEvent;
        Best.MoonNoEvent = Times.MoonNoEvent;
    }
    Best.SunRiseSet = TakeEarlier(Zone, DayIndex, Times.SunRiseSet, Best.SunRiseSet);
    Best.MoonRiseSet = TakeEarlier(Zone, DayIndex, Times.MoonRiseSet, Best.MoonRiseSet);
    Best.Transits = TakeEarlier(Zone, DayIndex, Times.Transits, Best.Transits);
}

void StoreSunEvents(const TBestTimes& Best, TPair Transits, TSunEvents& Times) {
    const TPair RiseSet = ZoneTimesOrNaN(Best.SunRiseSet);
    const TPair Civil = ZoneTimesOrNaN(Best.Twilights[0]);
    const TPair Nautical = ZoneTimesOrNaN(Best.Twilights[1]);
    const TPair Astronomical = ZoneTimesOrNaN(Best.Twilights[2]);
    Times.NoEvent = Best.SunNoEvent;
    Times.Rise = RiseSet[0];
    Times.Transit = Transits[0];
    Times.Set = RiseSet[1];
    Times.CivilTwilightMorning = Civil[0];
    Times.CivilTwilightEvening = Civil[1];
    Times.NauticalTwilightMorning = Nautical[0];
    Times.NauticalTwilightEvening = Nautical[1];
    Times.AstronomicalTwilightMorning = Astronomical[0];
    Times.AstronomicalTwilightEvening = Astronomical[1];
}

void StoreMoonEvents(const TBestTimes& Best, TPair Transits, TMoonEvents& Times) {
    const TPair RiseSet = ZoneTimesOrNaN(Best.MoonRiseSet);
    Times.NoEvent = Best.MoonNoEvent;
    Times.Rise = RiseSet[0];
    Times.Transit = Transits[1];
    Times.Set = RiseSet[1];
}

// HorizonTimeCorrectionsOf the zone day itself.
TPair ZoneDayCorrections(const TSearchUTDays& Days, const TPlace& Place) {
    // The corrections read no local midnight.
    return HorizonTimeCorrectionsOf(HorizonDayOf(*Days[1], *Days[2], 0.0), Place);
}

} // namespace

double SelectDayEvent(double Zone, double Previous, double Current, double Next) {
    TPair Best = TakeEarlier(Zone, 0, PairOf(Previous), NoZoneTimes());
    Best = TakeEarlier(Zone, 1, PairOf(Current), Best);
    return ZoneTimesOrNaN(TakeEarlier(Zone, 2, PairOf(Next), Best))[0];
}

double StartOfUTDay(double JD0) {
    return std::floor(JD0 - 0.5) + 0.5;
}

void SelectDayEvents(const TSearchUTDays& Days, const TPlace& Place, double Zone,
                     TSunEvents& SunTimes, TMoonEvents& MoonTimes) {
    TBestTimes Best;
    // Every search of a day starts from its local midnight at the place.
    const double LongitudeHours = LongitudeSiderealHours(Place);
    // The day itself nearly always takes the time corrections of both bodies,
    // both at once: taken with the search where it held them, else first, so
    // that their library calls overlap the steps of the days before and after.
    const TPair Corrections =
        Days[1]->HasCorrections ? LoadPair(Days[1]->Corrections) : ZoneDayCorrections(Days, Place);
    for (int d = 0; d < DayCount; ++d) {
        const double T00 = Days[d]->Clock.G - LongitudeHours;
        TakeHorizonEvents(HorizonDayOf(*Days[d], *Days[d + 1], T00), Place, Zone, d,
                          d == 1 ? &Corrections : nullptr, Best);
        TakeTwilights(*Days[d], *Days[d + 1], T00, Zone, d, Best);
    }
    const TPair Transits = ZoneTimesOrNaN(Best.Transits);
    StoreSunEvents(Best, Transits, SunTimes);
    StoreMoonEvents(Best, Transits, MoonTimes);
}

void SearchDaysAround(double JD, double DeltaT, const TPlace& Place,
                      TSearchUTDay (&Days)[SearchDayCount + 1], TSearchUTDays& Around,
                      TMomentPositions* Moment) {
    TSearchUTDayFill Fills[SearchDayCount + 1];
    // Four fills written out, without a loop.
#pragma GCC unroll 4
    for (int i = 0; i <= SearchDayCount; ++i) {
        Fills[i] = {&Days[i], JD + (i - 1), true, i < SearchDayCount};
        Around[i] = &Days[i];
    }
    SearchUTDays(Fills, DeltaT, Place, Moment);
    // The zone day's corrections are taken with its search, so that their
    // library calls overlap the caller's steps between search and selection
    // (the bodies at the moment of a calculation).
    StorePair(Days[1].Corrections, ZoneDayCorrections(Around, Place));
    Days[1].HasCorrections = true;
}

void CalcDayEvents(double Zone, double JD0, double DeltaT, const TPlace& Place,
                   TSunEvents& SunTimes, TMoonEvents& MoonTimes) {
    TSearchUTDay Days[SearchDayCount + 1];
    TSearchUTDays Around{};
    SearchDaysAround(StartOfUTDay(JD0), DeltaT, Place, Days, Around, nullptr);
    SelectDayEvents(Around, Place, Zone, SunTimes, MoonTimes);
}

} // namespace LumivoEngine
