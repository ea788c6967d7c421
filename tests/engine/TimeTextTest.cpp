// Hours as the result fields show them.
#include "engine/Lumivo.h"

#include <gtest/gtest.h>

#include <cmath>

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
