// Hours as the result fields show them.
#include "engine/TimeText.h"
#include "engine/Lumivo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

TEST(TimeText, ShortAndLongForms) {
    struct Case {
        double Hours;
        const char *Short, *Long;
    };
    const Case cases[] = {
        {std::nan(""), "--:--", "--:--:--"},
        {0, "00:00", "00:00:00"},
        {4.70583, "04:42", "04:42:20"}, // milliseconds are dropped in the long form
        {13.5, "13:30", "13:30:00"},
        {13.99, "13:59", "13:59:24"},
        {13.992, "14:00", "13:59:31"}, // 30 s and more round up, carrying into the hour
        {12.0 + 59.5 / 60, "13:00", "12:59:30"},
        {25, "01:00", "01:00:00"}, // beyond a day wraps around
        {23.0 + 59.0 / 60 + 29.9 / 3600, "23:59", "23:59:29"},
        {23.0 + 59.5 / 60, "00:00", "23:59:30"}, // the next day's midnight, never 24:00
        {23.99999, "00:00", "23:59:59"},
        {23.9999999, "00:00", "00:00:00"}, // the millisecond rounding reaches the next day
        {-1, "01:00", "01:00:00"},         // the split takes the time without sign
        {HUGE_VAL, "--:--", "--:--:--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hours);
        EXPECT_EQ(HoursToTimeStr(true, c.Hours), c.Short);
        EXPECT_EQ(HoursToTimeStr(false, c.Hours), c.Long);
    }
}

// The whole-number split of the hours a record holds is the platform's split,
// on the hours of the day and beyond, on milliseconds' halves and on the half
// minutes the short form rounds; everything else takes the platform's split.
TEST(TimeText, RecordHoursSplitLikeThePlatform) {
    using namespace LumivoEngine;
    std::vector<double> hours = {0, -0.0, 1e-300, 23.9999999, 24, 24.5, 47.99, 1e8, 999999999.9};
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> spread(0, 72);
    std::uniform_int_distribution<std::int64_t> msecs(0, 3 * 86400000LL);
    for (int i = 0; i < 300000; ++i) {
        hours.push_back(spread(random));
        const auto ms = static_cast<double>(msecs(random));
        // A millisecond's half and a half minute, as near as hours get to them.
        for (const double at : {ms + 0.5, ms + 30000})
            for (const double h : {at / 3600000, at * 24 / 86400000})
                for (const double n : {h, std::nextafter(h, 0.0), std::nextafter(h, 100.0)})
                    hours.push_back(n);
    }
    for (const double h : hours) {
        ASSERT_TRUE(IsRecordHours(h)) << std::hexfloat << h;
        const TClock fast = SplitHoursOfRecord(h);
        const TClock platform = SplitTimeOfDay(h);
        ASSERT_TRUE(fast.Hour == platform.Hour && fast.Minute == platform.Minute &&
                    fast.Second == platform.Second)
            << std::hexfloat << h;
    }
    for (const double h : {-1.0, -23.5, 1e9, 2e9, 1e300, double(NAN), double(INFINITY)})
        EXPECT_FALSE(IsRecordHours(h)) << h;
}
