// The zone day's events are the selection over three complete searches of the
// UT days before, of and after the date: the shared positions and the spared
// horizon corrections of the whole-day search must not change a single bit.
#include "EngineTestUtils.h"
#include "engine/LumivoInternal.h"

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

// Raw universal times of one UT day's complete Sun search at altitude H0.
TBodyData RawSunDay(double JD, double Lon, double Lat, double H0) {
    TBodyData P1{};
    TBodyData P2{};
    CalcSunPosition(P1, JD + DeltaTSeconds / 86400, std::nan(""), std::nan(""));
    CalcSunPosition(P2, JD + 1 + DeltaTSeconds / 86400, std::nan(""), std::nan(""));
    TBodyData Times{};
    CalcRiseSetDay(P1, P2, Times, JD, Lon, Lat, 1, H0);
    return Times;
}

TBodyData RawMoonDay(double JD, double Lon, double Lat) {
    TBodyData Times{};
    CalcMoonRiseSet(0, true, JD, DeltaTSeconds, Lon, Lat, Times);
    return Times;
}

bool SameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// The selection of one field over the three raw days.
template <typename Raw> double Selected(std::int32_t Zone, Raw Day, double TBodyData::*Field) {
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
                TBodyData Sun{};
                TBodyData Moon{};
                CalcDayEvents(Zone, JD0, DeltaTSeconds, PlaceOf(Lon, Lat), Sun, Moon);
                auto SunDay = [&](int d) { return RawSunDay(JD0 + d, Lon, Lat, std::nan("")); };
                auto MoonDay = [&](int d) { return RawMoonDay(JD0 + d, Lon, Lat); };
                auto TwilightDay = [&](double H0) {
                    return [&, H0](int d) { return RawSunDay(JD0 + d, Lon, Lat, H0); };
                };
                struct Check {
                    const char* Name;
                    double Actual, Expected;
                };
                const Check Checks[] = {
                    {"SunRise", Sun.Rise, Selected(Zone, SunDay, &TBodyData::Rise)},
                    {"SunTransit", Sun.Transit, Selected(Zone, SunDay, &TBodyData::Transit)},
                    {"SunSet", Sun.Set, Selected(Zone, SunDay, &TBodyData::Set)},
                    {"CivilMorning", Sun.CivilTwilightMorning,
                     Selected(Zone, TwilightDay(Civil), &TBodyData::Rise)},
                    {"NauticalEvening", Sun.NauticalTwilightEvening,
                     Selected(Zone, TwilightDay(Nautical), &TBodyData::Set)},
                    {"AstroMorning", Sun.AstronomicalTwilightMorning,
                     Selected(Zone, TwilightDay(Astronomical), &TBodyData::Rise)},
                    {"MoonRise", Moon.Rise, Selected(Zone, MoonDay, &TBodyData::Rise)},
                    {"MoonTransit", Moon.Transit, Selected(Zone, MoonDay, &TBodyData::Transit)},
                    {"MoonSet", Moon.Set, Selected(Zone, MoonDay, &TBodyData::Set)},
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
