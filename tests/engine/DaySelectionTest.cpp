// The zone day's events are the selection over three complete searches of the
// UT days before, of and after the date: the shared positions and the spared
// horizon corrections of the whole-day search must not change a single bit.
#include "EngineTestUtils.h"
#include "engine/Constants.h"
#include "engine/DayEvents.h"
#include "engine/Moon.h"
#include "engine/RiseSet.h"
#include "engine/Sun.h"
#include "engine/TimeScales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using namespace EngineTest;
using namespace LumivoEngine;

namespace {

constexpr double DeltaTSeconds = 69;
constexpr double Civil = -6 * Rad;
constexpr double Nautical = -12 * Rad;
constexpr double Astronomical = -18 * Rad;

// The reference: every UT day searched completely on its own, from its own
// positions, with no selection to spare anything.
TDayTimes CompleteDaySearch(const TSearchPosition& B1, const TSearchPosition& B2, double JD,
                            double k, const TPlace& Place, double H0) {
    const double SinH0 = std::sin(std::isnan(H0) ? 0.0 : H0);
    return CalcRiseSetOfDay({SiderealDayOf(JD), &B1, &B2, k}, Place, H0,
                            PositionTimesOf(B1, Place, SinH0), PositionTimesOf(B2, Place, SinH0));
}

// Raw universal times of one UT day's Sun search at altitude H0 (NaN the horizon)
// from the Sun at 0 h UT of the day and of the next.
TDayTimes RawSunDay(double JD, const TPlace& Place, double H0) {
    TBodyData P1{};
    TBodyData P2{};
    CalcSunPosition(P1, JD + DeltaTSeconds / 86400, std::nan(""), std::nan(""));
    CalcSunPosition(P2, JD + 1 + DeltaTSeconds / 86400, std::nan(""), std::nan(""));
    return CompleteDaySearch(SearchPositionOf(P1), SearchPositionOf(P2), JD, 1, Place, H0);
}

// The Moon at JDE with what the search reads of it; the second position of a
// day needs no distance.
TSearchPosition MoonSearchPosition(double JDE, bool WithDistance) {
    double SinSunM = 0;
    const double SunLon = SunLongitudeAt(JDE, SinSunM);
    TBodyData Moon{};
    if (WithDistance) {
        CalcMoonGeocentric(Moon, JDE, SunLon, SinSunM, ObliquityOf(JDE));
    } else {
        CalcMoonDirection(Moon, JDE, SunLon, SinSunM, ObliquityOf(JDE));
    }
    return SearchPositionOf(Moon);
}

// Raw universal times of one UT day's Moon search from its positions at 0 h and 12 h UT.
TDayTimes RawMoonDay(double JD, const TPlace& Place) {
    const TSearchPosition M1 = MoonSearchPosition(JD + DeltaTSeconds / 86400, true);
    const TSearchPosition M2 = MoonSearchPosition(JD + 0.5 + DeltaTSeconds / 86400, false);
    return CompleteDaySearch(M1, M2, JD, 0.5, Place, std::nan(""));
}

bool SameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The selection of one field over the three raw days.
template <typename Raw> double Selected(std::int32_t Zone, Raw Day, double TDayTimes::*Field) {
    return SelectDayEvent(Zone, Day(-1).*Field, Day(0).*Field, Day(1).*Field);
}

struct Place {
    const char* Name;
    double Lat, Lon;
};

const Place Places[] = {
    {"Berlin", 52.52, 13.405},   {"New York", 40.71, -74.0},   {"Sydney", -33.87, 151.2},
    {"Quito", -0.18, -78.47},    {"Reykjavik", 64.15, -21.94}, {"Tromso", 69.65, 18.96},
    {"McMurdo", -77.85, 166.67}, {"Auckland", -36.85, 174.76}, {"Honolulu", 21.31, -157.86},
};

} // namespace

TEST(DaySelection, EqualsTheSelectionOverCompleteDaySearches) {
    std::string Failures;
    for (const Place& P : Places) {
        const double Lat = P.Lat * Rad;
        const double Lon = P.Lon * Rad;
        for (std::int32_t Zone = -12; Zone <= 14; ++Zone) {
            // A date every 23 days over two years, shifted with the zone.
            for (int n = 0; n < 32; ++n) {
                const double JD0 = 2460310.5 + 23 * n + (Zone + 12) % 23;
                TSunEvents Sun{};
                TMoonEvents Moon{};
                const TPlace Place = PlaceOf(Lon, Lat);
                CalcDayEvents(Zone, JD0, DeltaTSeconds, Place, Sun, Moon);
                auto SunDay = [&](int d) { return RawSunDay(JD0 + d, Place, std::nan("")); };
                auto MoonDay = [&](int d) { return RawMoonDay(JD0 + d, Place); };
                auto TwilightDay = [&](double H0) {
                    return [&, H0](int d) { return RawSunDay(JD0 + d, Place, H0); };
                };
                struct Check {
                    const char* Name;
                    double Actual, Expected;
                };
                const Check Checks[] = {
                    {"SunRise", Sun.Rise, Selected(Zone, SunDay, &TDayTimes::Rise)},
                    {"SunTransit", Sun.Transit, Selected(Zone, SunDay, &TDayTimes::Transit)},
                    {"SunSet", Sun.Set, Selected(Zone, SunDay, &TDayTimes::Set)},
                    {"CivilMorning", Sun.CivilTwilightMorning,
                     Selected(Zone, TwilightDay(Civil), &TDayTimes::Rise)},
                    {"NauticalEvening", Sun.NauticalTwilightEvening,
                     Selected(Zone, TwilightDay(Nautical), &TDayTimes::Set)},
                    {"AstroMorning", Sun.AstronomicalTwilightMorning,
                     Selected(Zone, TwilightDay(Astronomical), &TDayTimes::Rise)},
                    {"MoonRise", Moon.Rise, Selected(Zone, MoonDay, &TDayTimes::Rise)},
                    {"MoonTransit", Moon.Transit, Selected(Zone, MoonDay, &TDayTimes::Transit)},
                    {"MoonSet", Moon.Set, Selected(Zone, MoonDay, &TDayTimes::Set)},
                };
                for (const Check& C : Checks) {
                    if (!SameValue(C.Actual, C.Expected)) {
                        Failures += std::string(P.Name) + " zone " + std::to_string(Zone) +
                                    " JD0 " + std::to_string(JD0) + " " + C.Name + ": " +
                                    std::to_string(C.Actual) + " instead of " +
                                    std::to_string(C.Expected) + "\n";
                    }
                }
            }
        }
    }
    EXPECT_EQ(Failures, "");
}

// Days searched together, more of them than one pass takes, are each the day
// searched alone, bit for bit.
TEST(DaySelection, DaysSearchedTogetherEqualDaysSearchedAlone) {
    constexpr int Count = 7;
    const TPlace Place = PlaceOf(13.4 * Rad, 52.5 * Rad);
    const double JD = 2460482.5;
    TSearchUTDay Together[Count];
    TSearchUTDayFill Fills[Count];
    for (int i = 0; i < Count; ++i) {
        Fills[i] = {&Together[i], JD + i, true, i % 3 != 2};
    }
    SearchUTDays(Fills, DeltaTSeconds, Place);
    const auto SameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const auto SamePosition = [&](const TSearchPosition& a, const TSearchPosition& b) {
        return SameBits(a.RA, b.RA) && SameBits(a.Dec, b.Dec) && SameBits(a.Diameter, b.Diameter) &&
               SameBits(a.Parallax, b.Parallax);
    };
    const auto SameTimes = [&](const TPositionTimes& a, const TPositionTimes& b) {
        return a.NoEvent == b.NoEvent && SameBits(a.Rise, b.Rise) &&
               SameBits(a.Transit, b.Transit) && SameBits(a.Set, b.Set);
    };
    for (int i = 0; i < Count; ++i) {
        SCOPED_TRACE(i);
        TSearchUTDay Alone;
        const TSearchUTDayFill Fill{&Alone, JD + i, true, Fills[i].Moon};
        SearchUTDays({&Fill, 1}, DeltaTSeconds, Place);
        const TSearchUTDay& Day = Together[i];
        EXPECT_TRUE(SamePosition(Day.Sun, Alone.Sun));
        for (int a = 0; a < SunAltitudeCount; ++a) {
            EXPECT_TRUE(SameTimes(Day.SunTimes[a], Alone.SunTimes[a])) << a;
        }
        ASSERT_EQ(Day.HasMoon, Alone.HasMoon);
        if (Day.HasMoon) {
            EXPECT_TRUE(SamePosition(Day.Moon1, Alone.Moon1));
            EXPECT_TRUE(SamePosition(Day.Moon2, Alone.Moon2));
            EXPECT_TRUE(SameTimes(Day.MoonTimes1, Alone.MoonTimes1));
            EXPECT_TRUE(SameTimes(Day.MoonTimes2, Alone.MoonTimes2));
        }
    }
}
