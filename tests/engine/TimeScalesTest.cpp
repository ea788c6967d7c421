// Julian dates, sidereal times, equation of time, Delta T and the date split.
#include "engine/TimeScales.h"
#include "EngineTestUtils.h"
#include "engine/Constants.h"
#include "engine/DateTimeSplit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace EngineTest;
using namespace LumivoEngine;

TEST(TimeScales, JulianDayOfGregorianDates) {
    struct Case {
        unsigned Day, Month, Year;
        double JD;
    };
    // The worked examples' dates, and year 1 of the proleptic Gregorian calendar (JD 1721425.5).
    const Case cases[] = {
        {1, 1, 2000, 2451544.5},  {21, 6, 2024, 2460482.5}, {29, 2, 2000, 2451603.5},
        {28, 2, 1900, 2415078.5}, {1, 3, 1900, 2415079.5}, // 1900 has no 29 February
        {1, 1, 1, 1721425.5}, // proleptic Gregorian, no switch to the Julian calendar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << "-" << c.Month << "-" << c.Day);
        EXPECT_EQ(CalcJulianDay(static_cast<std::uint16_t>(c.Day),
                                static_cast<std::uint16_t>(c.Month),
                                static_cast<std::uint16_t>(c.Year)),
                  c.JD);
    }
}

TEST(TimeScales, JulianDayOfEveryDayCountIsTheCalendarDates) {
    // Every day of the years 1..9999, 1899-12-30 being day 0.
    for (std::int32_t Days = -693593; Days <= 2958465; ++Days) {
        TDateTimeParts P{};
        ASSERT_TRUE(DecodeLumivoDateTime(Days, P)) << Days;
        ASSERT_EQ(JulianDayOfDayCount(Days), CalcJulianDay(P.Day, P.Month, P.Year))
            << P.Year << "-" << P.Month << "-" << P.Day;
    }
}

TEST(TimeScales, SiderealTimesAreReducedIntoOneDay) {
    EXPECT_NEAR(CalcGMST(2451545.0), 18.6973746, 1e-7);
    // The polynomial is about -222 h here; the result must still be positive.
    EXPECT_NEAR(CalcGMST(2448063.5), 17.9286, 1e-4);
    EXPECT_NEAR(CalcLMST(-74 * Rad, 0.09), 19.1567, 1e-4);
    EXPECT_TRUE(std::isnan(CalcGMST(std::nan(""))));
}

TEST(TimeScales, SiderealToUTKeepsItsDay) {
    const double JD = 2448063.5;
    const double T0 = CalcGMST(JD); // the sidereal time at 0 h UT of that day
    EXPECT_NEAR(SiderealToUT(JD, T0), 0, 1e-12);
    EXPECT_NEAR(SiderealToUT(JD, T0 + 24), 23.9344695912, 1e-9);
    EXPECT_LT(SiderealToUT(JD, T0 - 1), 0);
}

// The searched days take their obliquities two at a time: each lane must be
// the single date's angle bit for bit, over the years 1 to 9999 at odd times
// of day, and for dates far outside them, infinities and NaN.
TEST(TimeScales, ObliquitiesOfTwoDatesAreEachDatesObliquity) {
    const auto Bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    int Differing = 0;
    for (double JDE = 1721425.5; JDE <= 5373484.5; JDE += 7.3127) {
        const TPair Angles = ObliquityAnglesOf(TPair{JDE, JDE + 0.5000694});
        Differing += Bits(Angles[0]) != Bits(ObliquityAngleOf(JDE));
        Differing += Bits(Angles[1]) != Bits(ObliquityAngleOf(JDE + 0.5000694));
    }
    EXPECT_EQ(Differing, 0);
    const double Inf = std::numeric_limits<double>::infinity();
    for (const double JDE : {0.0, -0.0, -1e7, 1e12, 2451545.0, -Inf, Inf, std::nan("")}) {
        SCOPED_TRACE(JDE);
        const TPair Angles = ObliquityAnglesOf(TPair{JDE, 2451545.0});
        EXPECT_EQ(Bits(Angles[0]), Bits(ObliquityAngleOf(JDE)));
        EXPECT_EQ(Bits(Angles[1]), Bits(ObliquityAngleOf(2451545.0)));
    }
    // The angle itself: 23 deg 26 min 21.45 s at J2000.
    EXPECT_NEAR(ObliquityAngleOf(2451545.0) * Deg, 23.4392917, 1e-7);
}

TEST(TimeScales, EquationOfTimeAtJ2000) {
    EXPECT_NEAR(CalcEquationOfTime(2451545.0), -3.24, 0.005);
}

TEST(TimeScales, DeltaTEstimateForAGivenMonth) {
    struct Case {
        int Year;
        unsigned Month, Day;
        double DeltaT;
    };
    // The worked examples of the estimate: one value for every day of a month.
    const Case cases[] = {{2024, 3, 1, 73.99}, {2024, 3, 31, 73.99}, {2000, 1, 15, 62.93}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << "-" << c.Month << "-" << c.Day);
        EXPECT_NEAR(EstimateDeltaT(MakeDateTime(c.Year, c.Month, c.Day, 18.5)), c.DeltaT, 0.005);
    }
    EXPECT_TRUE(std::isnan(EstimateDeltaT(std::nan(""))));
}

TEST(TimeScales, DateTimeSplitFollowsThePlatform) {
    struct Case {
        const char* Name;
        double Value;
        int Year, Month, Day, Hour, Minute, Second, MSec;
    };
    // Oracle-free: the day count since 1899-12-30, its fraction the time of day.
    const Case cases[] = {
        {"day zero", 0.0, 1899, 12, 30, 0, 0, 0, 0},
        {"noon", 0.5, 1899, 12, 30, 12, 0, 0, 0},
        // Before day zero the date truncates towards zero and the time has no sign.
        {"negative", -1.25, 1899, 12, 29, 6, 0, 0, 0},
        {"milliseconds", MakeDateTime(2024, 6, 21, 12) + 0.9 / 86400, 2024, 6, 21, 12, 0, 0, 900},
        {"rounds into the next day", MakeDateTime(2024, 6, 21) - 1e-10, 2024, 6, 21, 0, 0, 0, 0},
        {"first day", MakeDateTime(1, 1, 1), 1, 1, 1, 0, 0, 0, 0},
        {"last day", MakeDateTime(9999, 12, 31, 23.5), 9999, 12, 31, 23, 30, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDateTimeParts P{};
        ASSERT_TRUE(DecodeLumivoDateTime(c.Value, P));
        EXPECT_EQ(P.Year, c.Year);
        EXPECT_EQ(P.Month, c.Month);
        EXPECT_EQ(P.Day, c.Day);
        EXPECT_EQ(P.Hour, c.Hour);
        EXPECT_EQ(P.Minute, c.Minute);
        EXPECT_EQ(P.Second, c.Second);
        EXPECT_EQ(P.MSec, c.MSec);
    }
    // The last value below 10000-01-01 and the first above 0000-12-31 round
    // to the milliseconds of those days.
    const double Outside[] = {std::nan(""),
                              HUGE_VAL,
                              -HUGE_VAL,
                              MakeDateTime(10000, 1, 1),
                              MakeDateTime(0, 12, 31),
                              std::nextafter(MakeDateTime(10000, 1, 1), 0.0),
                              std::nextafter(-693594.0, 0.0),
                              1e300};
    for (const double Value : Outside) {
        SCOPED_TRACE(Value);
        TDateTimeParts P{};
        EXPECT_FALSE(DecodeLumivoDateTime(Value, P));
    }
}
