// The compute-all routine: one record from one set of inputs.
#include "EngineTestUtils.h"
#include "engine/Classify.h"
#include "engine/Constants.h"
#include "engine/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace EngineTest;
using namespace LumivoEngine;

namespace {

TLumivoData Calc(double Lat, double Lon, double Height, TDateTime DateTime, int Zone,
                 double DeltaT) {
    TLumivoData d;
    std::memset(&d, 0, sizeof d);
    CalcLumivoData(Lat, Lon, Height, DateTime, Zone, DeltaT, d);
    return d;
}

TLumivoData Berlin(TDateTime DateTime, int Zone = 2, double DeltaT = 69) {
    return Calc(52.52, 13.405, 34, DateTime, Zone, DeltaT);
}

// True when the value has at most Decimals digits after the point.
bool HasDecimals(double x, int Decimals) {
    const double Scaled = x * std::pow(10.0, Decimals);
    return std::fabs(Scaled - std::round(Scaled)) < 1e-6;
}

} // namespace

// The worked example: Berlin, 2024-06-21 12:00 at zone +2, Delta T 69 s.
TEST(Driver, BerlinRecordFieldByField) {
    const TDateTime When = MakeDateTime(2024, 6, 21, 12);
    const TLumivoData d = Berlin(When);
    EXPECT_EQ(d.Lat, 52.52);
    EXPECT_EQ(d.Lon, 13.405);
    EXPECT_EQ(d.DateTime, When);
    EXPECT_EQ(d.Zone, 2);
    EXPECT_EQ(d.DeltaT, 69);
    EXPECT_EQ(d.JD, 2460482.91667);
    EXPECT_NEAR(d.GMST, 4.0063, 1e-4);
    EXPECT_NEAR(d.LMST, 4.9000, 1e-4);
    EXPECT_NEAR(d.EOT, -2.01, 0.005);

    EXPECT_EQ(d.SunLon, 90.521);
    EXPECT_NEAR(d.SunRA, 6 + 2 / 60.0 + 16 / 3600.0, 1.0 / 3600);
    EXPECT_EQ(d.SunDec, 23.435);
    EXPECT_EQ(d.SunAz, 149.33);
    EXPECT_EQ(d.SunAlt, 58.15); // 58.137 geometric plus 0.6' refraction
    EXPECT_EQ(d.SunDiameter, 31.47);
    EXPECT_NEAR(d.SunDistance, 152039921, 1);
    EXPECT_TRUE(HasDecimals(d.SunDistance, 1));
    // The observer is nearer by about the Earth's radius times sin(altitude); the
    // geocentric latitude of the observer's position shifts that by some km.
    EXPECT_NEAR(d.SunDistance - d.SunDistanceObserver, 6364.746 * std::sin(58.137 * Rad), 15);
    EXPECT_TRUE(HasDecimals(d.SunDistanceObserver, 1));
    EXPECT_EQ(d.SunSign, TStarSign::ssCancer);
    EXPECT_NEAR(d.SunRise, ClockHours("04:43:21"), FiveSeconds);
    EXPECT_NEAR(d.SunTransit, ClockHours("13:08:17"), FiveSeconds);
    EXPECT_NEAR(d.SunSet, ClockHours("21:33:11"), FiveSeconds);
    EXPECT_NEAR(d.SunCivilTwilightMorning, ClockHours("03:52:57"), FiveSeconds);
    EXPECT_NEAR(d.SunCivilTwilightEvening, ClockHours("22:23:35"), FiveSeconds);
    EXPECT_NEAR(d.SunNauticalTwilightMorning, ClockHours("02:29:29"), FiveSeconds);
    EXPECT_NEAR(d.SunNauticalTwilightEvening, ClockHours("23:47:00"), FiveSeconds);
    EXPECT_TRUE(std::isnan(d.SunAstronomicalTwilightMorning));
    EXPECT_TRUE(std::isnan(d.SunAstronomicalTwilightEvening));

    EXPECT_EQ(d.MoonDistance, 385585.1);
    // The worked example's geocentric RA, Dec and distance less the observer's
    // rectangular coordinates at the geocentric latitude 52.334 deg, computed
    // apart: 391363.21 km (its rounded inputs move it by 0.05 km at most). The
    // topocentric distance, 391355.0 km, takes the geodetic latitude instead.
    EXPECT_NEAR(d.MoonDistanceObserver, 391363.2, 0.1);
    EXPECT_TRUE(HasDecimals(d.MoonDistanceObserver, 1));
    EXPECT_EQ(d.MoonLon, 262.557);
    EXPECT_EQ(d.MoonLat, -4.862);
    EXPECT_NEAR(d.MoonRA, 17 + 25 / 60.0 + 59 / 3600.0, 1.0 / 3600); // topocentric
    EXPECT_EQ(d.MoonDec, -28.469);
    EXPECT_TRUE(HasDecimals(d.MoonAz, 2));
    EXPECT_TRUE(d.MoonAz >= 0 && d.MoonAz < 360);
    EXPECT_TRUE(HasDecimals(d.MoonAlt, 1));
    EXPECT_FALSE(HasDecimals(d.SunAlt, 1));
    EXPECT_LT(d.MoonAlt, 0); // the full Moon is below the horizon at noon
    EXPECT_EQ(d.MoonDiameter, 30.99);
    EXPECT_NEAR(d.MoonRise, ClockHours("21:58:25"), FiveSeconds);
    EXPECT_NEAR(d.MoonTransit, ClockHours("00:03:53"), FiveSeconds);
    EXPECT_NEAR(d.MoonSet, ClockHours("03:19:40"), FiveSeconds);
    EXPECT_EQ(d.MoonPhaseNumber, 0.995);
    EXPECT_EQ(d.MoonAge, 172.108);
    EXPECT_EQ(d.MoonPhase, TLunarPhase::lpFullMoon);
    EXPECT_EQ(d.MoonSign, TStarSign::ssSagittarius);
}

TEST(Driver, SiderealTimeIn1990IsPositive) {
    const TLumivoData d = Berlin(MakeDateTime(1990, 6, 21, 12), 2, 57);
    EXPECT_NEAR(d.GMST, 3.956, 1e-3);
}

TEST(Driver, EventsBelongToTheZoneDateAfterMidnight) {
    // 00:30 at zone +2 is 22:30 UT of the day before.
    const TLumivoData Night = Berlin(MakeDateTime(2024, 6, 21, 0.5));
    const TLumivoData Noon = Berlin(MakeDateTime(2024, 6, 21, 12));
    EXPECT_EQ(Night.JD, 2460482.5 - 0.0625);
    EXPECT_EQ(Night.SunRise, Noon.SunRise);
    EXPECT_EQ(Night.SunSet, Noon.SunSet);
    EXPECT_EQ(Night.MoonRise, Noon.MoonRise);
    EXPECT_EQ(Night.SunNauticalTwilightEvening, Noon.SunNauticalTwilightEvening);
}

TEST(Driver, MillisecondsNeverReachTheCalculation) {
    const TDateTime Whole = MakeDateTime(2024, 6, 21, 12);
    const TDateTime WithMs = Whole + 0.9 / 86400;
    TLumivoData a = Berlin(Whole);
    const TLumivoData b = Berlin(WithMs);
    EXPECT_EQ(b.DateTime, WithMs);
    a.DateTime = WithMs;
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    // 59.9996 s rounds to the next whole second in the split, like the platform.
    const TLumivoData c = Berlin(Whole + 0.9996 / 86400);
    const TLumivoData e = Berlin(Whole + 1.0 / 86400);
    EXPECT_EQ(c.JD, e.JD);
    EXPECT_EQ(c.SunAz, e.SunAz);
}

TEST(Driver, NaNDeltaTUsesTodaysEstimate) {
    const TLumivoData d = Berlin(MakeDateTime(2024, 6, 21, 12), 2, std::nan(""));
    EXPECT_EQ(d.DeltaT, EstimateDeltaT());
    const TLumivoData Given = Berlin(MakeDateTime(2024, 6, 21, 12), 2, EstimateDeltaT());
    EXPECT_EQ(d.SunAz, Given.SunAz);
    EXPECT_EQ(d.MoonLon, Given.MoonLon);
}

TEST(Driver, InitialRecord) {
    TLumivoData d;
    std::memset(&d, 0xAB, sizeof d);
    InitLumivoData(d);
    EXPECT_EQ(d.Lat, 50.0);
    EXPECT_EQ(d.Lon, 10.0);
    EXPECT_EQ(d.DeltaT, EstimateDeltaT());
    EXPECT_EQ(d.JD, 0);
    EXPECT_EQ(d.SunRise, 0);
    EXPECT_EQ(HoursToTimeStr(true, d.MoonSet), "00:00");
    EXPECT_EQ(d.SunSign, TStarSign::ssAries);
    EXPECT_EQ(d.MoonSign, TStarSign::ssAries);
    EXPECT_EQ(d.MoonPhase, TLunarPhase::lpNewMoon);
}

TEST(Driver, SignBoundaries) {
    struct Case {
        double Lon;
        TStarSign Sign;
    };
    // Oracle-free: sign n covers 30n up to but not including 30(n+1) degrees.
    const Case cases[] = {{0, TStarSign::ssAries},           {29.999, TStarSign::ssAries},
                          {30, TStarSign::ssTaurus},         {180, TStarSign::ssLibra},
                          {359.999, TStarSign::ssPisces},    {360, TStarSign::ssAries},
                          {std::nan(""), TStarSign::ssAries}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lon);
        EXPECT_EQ(StarSignOf(c.Lon), c.Sign);
    }
}

TEST(Driver, StoredRoundingTiesToEvenAndWrapsAt360) {
    struct Case {
        double Value;
        int Decimals;
        double Rounded;
    };
    // Oracle-free: exact binary ties round to even, every other value to the nearest.
    const Case cases[] = {{0.125, 2, 0.12}, {0.375, 2, 0.38},   {2.5, 0, 2},         {-2.5, 0, -2},
                          {3.5, 0, 4},      {1.2345, 3, 1.234}, {-4.8625, 3, -4.862}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(RoundToDecimals(c.Value, c.Decimals), c.Rounded);
    }
    EXPECT_EQ(RoundStoredAngle(359.9996, 3), 0);
    EXPECT_EQ(RoundStoredAngle(359.9994, 3), 359.999);
    EXPECT_EQ(RoundStoredAngle(359.996, 2), 0);
    EXPECT_TRUE(std::isnan(RoundToDecimals(std::nan(""), 2)));
}

TEST(Driver, SunLongitudeNearTheEquinoxIsStoredBelow360) {
    // The Sun crosses 0 degrees on 2024-03-20 near 03:06 UT; step through it by 5 s.
    bool SeenWrappedRounding = false;
    const TDateTime Start = MakeDateTime(2024, 3, 20, 2.5);
    for (int Step = 0; Step < 1440; ++Step) {
        const TLumivoData d = Calc(0, 0, 0, Start + Step * 5.0 / 86400, 0, 69);
        ASSERT_TRUE(d.SunLon >= 0 && d.SunLon < 360) << Step;
        if (d.SunLon == 0 && d.SunSign == TStarSign::ssPisces) {
            SeenWrappedRounding = true; // unrounded just below 360, sign still from that
        }
    }
    EXPECT_TRUE(SeenWrappedRounding);
}

TEST(Driver, OutlandishInputsGiveNumbersOrNaNWithoutHanging) {
    struct Case {
        const char* Name;
        double Lat, Lon, DateTime, DeltaT;
    };
    const Case cases[] = {
        {"huge negative Delta T", 50, 10, MakeDateTime(2024, 6, 21, 12), -1e15},
        {"huge Delta T", 50, 10, MakeDateTime(2024, 6, 21, 12), 1e300},
        {"infinite Delta T", 50, 10, MakeDateTime(2024, 6, 21, 12), HUGE_VAL},
        {"north pole", 90, 0, MakeDateTime(2024, 6, 21, 12), 69},
        {"south pole", -90, 0, MakeDateTime(2024, 6, 21, 12), 69},
        {"year 1", 50, 10, MakeDateTime(1, 1, 1, 12), 69},
        {"year 9999", 50, 10, MakeDateTime(9999, 12, 31, 23.99), 69},
        {"date outside the calendar", 50, 10, 1e300, 69},
        {"no date", 50, 10, std::nan(""), 69},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TLumivoData d = Calc(c.Lat, c.Lon, 0, c.DateTime, 0, c.DeltaT);
        EXPECT_TRUE(static_cast<int>(d.SunSign) < 12);
        EXPECT_TRUE(static_cast<int>(d.MoonSign) < 12);
        EXPECT_TRUE(static_cast<int>(d.MoonPhase) < 8);
        EXPECT_FALSE(d.SunLon >= 360 || d.MoonLon >= 360 || d.MoonAge >= 360);
        for (const double t : {d.SunRise, d.SunTransit, d.SunSet, d.MoonRise, d.MoonTransit,
                               d.MoonSet, d.SunCivilTwilightMorning}) {
            EXPECT_FALSE(t < 0 || t >= 24) << t;
        }
    }
}
