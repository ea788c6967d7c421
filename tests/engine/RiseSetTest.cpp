// Rise, transit, set and twilight of the zone's calendar day.
#include "EngineTestUtils.h"
#include "engine/Constants.h"
#include "engine/DaySearch.h"
#include "engine/HorizonSteps.h"
#include "engine/TimeScales.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using namespace EngineTest;

namespace {

struct DayCase {
    const char* Name;
    double Lat, Lon;
    int Year;
    unsigned Month, Day;
    int Zone;
    double DeltaT;
    const char *Rise, *Transit, *Set;
    const char *CivilMorning, *CivilEvening, *NauticalMorning, *NauticalEvening;
    const char *AstroMorning, *AstroEvening;
    const char *MoonRise, *MoonTransit, *MoonSet;
};

// The first six rows are the worked examples' day table. The last three are this
// engine's own times, each found again as a crossing of the model's altitude by
// an independent bisection (within 40 s; DayScanTest checks a whole year so).
// clang-format off
const DayCase DayCases[] = {
    {"Berlin 2024-06-21", 52.52, 13.405, 2024, 6, 21, 2, 69,
     "04:43:21", "13:08:17", "21:33:11", "03:52:57", "22:23:35", "02:29:29", "23:47:00", "NaN", "NaN",
     "21:58:25", "00:03:53", "03:19:40"},
    {"Berlin 1990-06-21", 52.52, 13.405, 1990, 6, 21, 2, 57,
     "04:43:09", "13:08:07", "21:33:05", "03:52:45", "22:23:29", "02:29:15", "23:47:00", "NaN", "NaN",
     "02:43:48", "11:40:25", "20:49:27"},
    // Just after midnight: the 21st's own Moon transit, not the 22nd's at 01:06:32.
    {"New York 2024-06-21", 40.71, -74.0, 2024, 6, 21, -4, 69,
     "05:25:11", "12:57:57", "20:30:43", "04:51:41", "21:04:13", "04:09:01", "21:46:52", "03:18:37", "22:37:16",
     "20:50:57", "00:06:40", "04:28:59"},
    {"Sydney 2024-06-21", -33.87, 151.2, 2024, 6, 21, 10, 69,
     "07:00:07", "11:57:01", "16:53:56", "06:32:21", "17:21:42", "06:01:06", "17:52:56", "05:30:37", "18:23:25",
     "15:49:14", "23:29:05", "06:09:05"},
    {"Tromsø midnight sun", 69.65, 18.96, 2024, 6, 21, 2, 69,
     "NaN", "NaN", "NaN", "NaN", "NaN", "NaN", "NaN", "NaN", "NaN",
     "NaN", "NaN", "NaN"},
    {"Tromsø polar night", 69.65, 18.96, 2024, 12, 21, 1, 69,
     "NaN", "NaN", "NaN", "09:31:34", "13:53:38", "07:47:03", "15:38:08", "06:28:40", "16:56:31",
     "22:05:08", "04:33:04", "12:10:41"},
    // East of Greenwich the day must not slip to the previous one.
    {"Berlin 2024-09-21", 52.52, 13.405, 2024, 9, 21, 2, 69,
     "06:51:13", nullptr, "19:06:17", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     "20:08:18", "03:32:10", "11:38:27"},
    // The refracted upper limb rises although the centre stays below 0 degrees.
    {"Tromsø limb only", 69.65, 18.96, 2024, 1, 19, 1, 69,
     "10:47:56", "11:54:46", "13:02:26", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr},
    {"Tromsø no sunrise", 69.65, 18.96, 2024, 1, 12, 1, 69,
     "NaN", "NaN", "NaN", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr},
};
// clang-format on

std::string Check(const char* Name, const char* Expected, double Actual) {
    return Expected == nullptr ? std::string() : CompareClock(Name, Expected, Actual);
}

} // namespace

TEST(RiseSet, DayTableMatchesReferenceTimes) {
    for (const DayCase& c : DayCases) {
        SCOPED_TRACE(c.Name);
        TLumivoData d{};
        CalcLumivoData(c.Lat, c.Lon, 0, MakeDateTime(c.Year, c.Month, c.Day, 12), c.Zone, c.DeltaT,
                       d);
        const std::string Errors =
            Check("SunRise", c.Rise, d.SunRise) + Check("SunTransit", c.Transit, d.SunTransit) +
            Check("SunSet", c.Set, d.SunSet) +
            Check("CivilMorning", c.CivilMorning, d.SunCivilTwilightMorning) +
            Check("CivilEvening", c.CivilEvening, d.SunCivilTwilightEvening) +
            Check("NauticalMorning", c.NauticalMorning, d.SunNauticalTwilightMorning) +
            Check("NauticalEvening", c.NauticalEvening, d.SunNauticalTwilightEvening) +
            Check("AstroMorning", c.AstroMorning, d.SunAstronomicalTwilightMorning) +
            Check("AstroEvening", c.AstroEvening, d.SunAstronomicalTwilightEvening) +
            Check("MoonRise", c.MoonRise, d.MoonRise) +
            Check("MoonTransit", c.MoonTransit, d.MoonTransit) +
            Check("MoonSet", c.MoonSet, d.MoonSet);
        EXPECT_EQ(Errors, "");
    }
}

// The searches take the twilight altitudes' sines as constants: they must be
// the library's own values, or every twilight time would move.
TEST(RiseSet, TwilightSinesAreTheLibrarysValues) {
    using namespace LumivoEngine;
    struct Case {
        const char* Name;
        double Degrees, Radians, Sine;
    };
    const Case Cases[] = {
        {"civil", -6, CivilAltitude, SinCivilAltitude},
        {"nautical", -12, NauticalAltitude, SinNauticalAltitude},
        {"astronomical", -18, AstronomicalAltitude, SinAstronomicalAltitude},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Radians, c.Degrees * Rad);
        // Through a volatile so that the compiler cannot fold the sine itself.
        volatile double Angle = c.Radians;
        EXPECT_EQ(c.Sine, std::sin(Angle));
    }
}

// A searched day's clock takes its origin as its sidereal time at 0 h UT
// instead of asking CalcGMST: both must agree bit for bit on every day of the
// years 1 to 9999 and beyond, and any other moment must still go to CalcGMST.
TEST(RiseSet, SiderealClockAtZeroHoursIsCalcGMST) {
    using namespace LumivoEngine;
    const auto Bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    int Differing = 0;
    for (double JD = 1721425.5 - 400; JD <= 5373484.5 + 400; JD += 1) {
        Differing += Bits(SiderealDayOf(JD).G) != Bits(CalcGMST(JD));
    }
    EXPECT_EQ(Differing, 0);
    for (const double JD : {2451545.0, 2451544.75, -0.25, 1e9 + 0.3}) {
        SCOPED_TRACE(JD);
        EXPECT_EQ(Bits(SiderealDayOf(JD).G), Bits(CalcGMST(JD)));
    }
    EXPECT_TRUE(std::isnan(SiderealDayOf(std::nan("")).G));
}

// The searches of a day take a position's altitudes, and the Moon's two
// positions, lane by lane as pairs: each lane must be the position searched
// alone, bit for bit, with or without an event at each altitude, for right
// ascensions and longitudes whose hours leave the reductions' short cuts.
TEST(RiseSet, PairedPositionTimesAreEachPositionAlone) {
    using namespace LumivoEngine;
    const auto Bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    const auto ExpectSame = [&](const TPositionTimes& Got, const TPositionTimes& Alone) {
        EXPECT_EQ(Got.NoEvent, Alone.NoEvent);
        EXPECT_EQ(Bits(Got.Rise), Bits(Alone.Rise));
        EXPECT_EQ(Bits(Got.Set), Bits(Alone.Set));
        EXPECT_EQ(Bits(Got.Transit), Bits(Alone.Transit));
    };
    struct Case {
        double Lat, Lon; // degrees
    };
    // Mid latitudes, polar days and nights at some altitudes only, the
    // date line both ways and a pole.
    const Case Places[] = {{52.5, 13.4}, {-33.9, 151.2}, {69.7, 19.0},   {-78.0, -179.9},
                           {0.0, 180.0}, {64.0, -21.9},  {89.99, -45.0}, {-65.0, 0.0}};
    const double Decs[] = {-0.41, -0.2, 0.0, 0.17, 0.409, 1.2, -1.4, std::nan("")};
    const double RAs[] = {0.0, 0.01, 3.1, 6.28};
    constexpr double SinH0[AltitudeCount] = {0.0, SinCivilAltitude, SinNauticalAltitude,
                                             SinAstronomicalAltitude};
    for (const Case& c : Places) {
        const TPlace Place = PlaceOf(c.Lon * Rad, c.Lat * Rad);
        for (const double Dec : Decs) {
            for (const double RA : RAs) {
                SCOPED_TRACE(testing::Message()
                             << c.Lat << " " << c.Lon << " Dec " << Dec << " RA " << RA);
                const TSearchPosition P = SearchPositionOf(RA, Dec, 0.0, 0.0);
                TPositionTimes Times[AltitudeCount];
                AltitudeTimesOf(P, Place, SinH0, Times);
                for (int a = 0; a < AltitudeCount; ++a) {
                    SCOPED_TRACE(a);
                    ExpectSame(Times[a], PositionTimesOf(P, Place, SinH0[a], a == 0));
                }
                // The second position further on, with or without its own event.
                const TSearchPosition Q = SearchPositionOf(6.28 - RA, -0.9 * Dec, 0.0, 0.0);
                TPositionTimes First, Second;
                PositionTimesOf(P, Q, Place, 0.0, First, Second);
                ExpectSame(First, PositionTimesOf(P, Place, 0.0));
                ExpectSame(Second, PositionTimesOf(Q, Place, 0.0));
            }
        }
    }
}

// The searched days take their clocks two at a time: each lane must give the
// bits of SiderealDayOf for its own day, at 0 h UT and at any other moment,
// with the other lane at 0 h or not, and where the pair must fall back to the
// single form (NaN, infinities, dates beyond 2^31 days).
TEST(RiseSet, SiderealClocksOfTwoDaysAreEachDaysClock) {
    using namespace LumivoEngine;
    const auto Bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    const auto SameClock = [&](const TSiderealDay& a, const TSiderealDay& b) {
        return Bits(a.JD) == Bits(b.JD) && Bits(a.G) == Bits(b.G) && Bits(a.T0) == Bits(b.T0);
    };
    int Differing = 0;
    for (double JD = 1721425.5 - 400; JD <= 5373484.5 + 400; JD += 2) {
        TSiderealDay First{}, Second{};
        SiderealDaysOf(TPair{JD, JD + 1}, First, Second);
        Differing +=
            !SameClock(First, SiderealDayOf(JD)) + !SameClock(Second, SiderealDayOf(JD + 1));
    }
    EXPECT_EQ(Differing, 0);
    const double Inf = std::numeric_limits<double>::infinity();
    const double Days[] = {2451544.5, 2451545.0,  2451544.75,   0.5,          -0.5,          0.0,
                           -0.0,      -1e6 + 0.5, 0x1p31 + 0.5, 0x1p31 - 0.5, -0x1p31 + 0.5, 0x1p52,
                           1e300,     -Inf,       Inf,          std::nan("")};
    for (const double a : Days) {
        for (const double b : Days) {
            SCOPED_TRACE(testing::Message() << a << " " << b);
            TSiderealDay First{}, Second{};
            SiderealDaysOf(TPair{a, b}, First, Second);
            EXPECT_TRUE(SameClock(First, SiderealDayOf(a)));
            EXPECT_TRUE(SameClock(Second, SiderealDayOf(b)));
        }
    }
}

// The zone day takes the Sun's and the Moon's time corrections as one pair:
// each lane must be its body's correction alone, bit for bit, also where the
// steps leave the arcsine's or arccosine's range and give NaN.
TEST(RiseSet, PairedTimeCorrectionsAreEachCorrectionAlone) {
    using namespace LumivoEngine;
    const auto Bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    const double Lats[] = {0.0, 52.5, -33.9, 66.0, -69.7, 78.2, 89.0};
    // Declinations of the day's two positions: ordinary, near a pole's
    // circle and past it, where the arccosine has no value.
    const double Decs[][2] = {{0.0, 0.004}, {0.4, 0.41}, {-0.4, -0.39}, {0.2, -0.25}, {1.3, 1.31}};
    // The Sun's and the Moon's corrections, and one past the arcsine's range.
    const double Xs[] = {0.0145, -0.0021, 0.0099, 0.6};
    for (const double Lat : Lats) {
        const TPlace Place = PlaceOf(0.3, Lat * Rad);
        for (const auto& SunDecs : Decs) {
            for (const auto& MoonDecs : Decs) {
                for (const double SunX : Xs) {
                    for (const double MoonX : Xs) {
                        SCOPED_TRACE(testing::Message()
                                     << Lat << " " << SunDecs[0] << " " << MoonDecs[0] << " "
                                     << SunX << " " << MoonX);
                        const TSearchPosition Sun1 = SearchPositionOf(1.0, SunDecs[0], 0.5, 0.0);
                        const TSearchPosition Sun2 = SearchPositionOf(1.1, SunDecs[1], 0.5, 0.0);
                        const TSearchPosition Moon1 = SearchPositionOf(2.0, MoonDecs[0], 0.5, 0.9);
                        const TSearchPosition Moon2 = SearchPositionOf(2.2, MoonDecs[1], 0.0, 0.0);
                        const TPair Both = HorizonTimeCorrections(Sun1, Sun2, Moon1, Moon2, Place,
                                                                  TPair{SunX, MoonX});
                        EXPECT_EQ(Bits(Both[0]),
                                  Bits(HorizonTimeCorrection(Sun1, Sun2, Place, SunX)));
                        EXPECT_EQ(Bits(Both[1]),
                                  Bits(HorizonTimeCorrection(Moon1, Moon2, Place, MoonX)));
                    }
                }
            }
        }
    }
}
