/*
 * Checks the writing of angles by DegToStr and their reading by TryStrToDeg, first separately
 * against tables and then against each other. The tables hold each text once, with a decimal
 * point; InRun adapts it to the separator run being tested, and the same run's separator is passed
 * to the function. The last test feeds written text back to the reader and writes the result
 * again, so the rounding of one and the parsing of the other must fit together.
 */
#include "format/NumberUtils.h"

#include "tests/platform/SeparatorRuns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using A = TAngleFormat;

struct WriteCase {
    Extended Value;
    TAngleFormat Format;
    int Digits;
    // Counts the decimals of plain degrees. In these cases minutes get two fewer and seconds four
    // fewer, but not less than none: 5 gives 55.12300, 55:07.380 and 55:07:22.8.
    int Decimal;
    const char* Expected;
};

// 55.123 degrees are 55 degrees and 0.123 * 60 = 7.38 minutes, and 0.38 * 60 = 22.8 seconds, so
// the first three rows are one value in three forms. The rows near 60 have neighbours on both
// sides of the rounding limit: 59.96 s becomes 60.0 and carries up to 11:00:00.0, while 59.94 s
// stays 59.9.
const WriteCase WriteCases[] = {
    {55.123L, A::afDecDegree, 8, 5, "55.12300"},
    {55.123L, A::afDecMinutes, 8, 5, "55:07.380"},
    {55.123L, A::afSeconds, 8, 5, "55:07:22.8"},
    {-122.5L, A::afSeconds, 8, 5, "-122:30:00.0"},
    {-0.5L, A::afSeconds, 8, 5, "-0:30:00.0"},
    {-0.5L, A::afDecMinutes, 8, 5, "-0:30.000"},
    {0.0L, A::afSeconds, 8, 5, "0:00:00.0"},
    {90.0L, A::afSeconds, 8, 5, "90:00:00.0"},
    {-90.0L, A::afSeconds, 8, 5, "-90:00:00.0"},
    {180.0L, A::afDecMinutes, 8, 5, "180:00.000"},
    {-180.0L, A::afSeconds, 8, 5, "-180:00:00.0"},
    // Carries: seconds into minutes, minutes into degrees.
    {10.999999L, A::afDecMinutes, 8, 5, "11:00.000"},
    {10.9999999L, A::afSeconds, 8, 5, "11:00:00.0"},
    {-10.9999999L, A::afSeconds, 8, 5, "-11:00:00.0"},
    {10.0L + 59.0L / 60 + 59.96L / 3600, A::afSeconds, 8, 5, "11:00:00.0"},
    {10.0L + 59.0L / 60 + 59.94L / 3600, A::afSeconds, 8, 5, "10:59:59.9"},
    {10.0L + 20.0L / 60 + 59.96L / 3600, A::afSeconds, 8, 5, "10:21:00.0"},
    {10.0L + 59.9996L / 60, A::afDecMinutes, 8, 5, "11:00.000"},
    {10.0L + 59.9994L / 60, A::afDecMinutes, 8, 5, "10:59.999"},
    // Two integer digits for minutes and seconds, judged on the rounded text.
    {9.9996L / 60, A::afDecMinutes, 8, 5, "0:10.000"},
    {9.96L / 3600, A::afSeconds, 8, 5, "0:00:10.0"},
    {5.0L / 60 + 1.0L / 3600, A::afSeconds, 8, 5, "0:05:01.0"},
    // Just below zero the text is all zeros and carries no sign.
    {-1e-9L, A::afSeconds, 8, 5, "0:00:00.0"},
    {-1e-9L, A::afDecMinutes, 8, 5, "0:00.000"},
    {-1e-9L, A::afDecDegree, 8, 5, "0.00000"},
    {-0.01L / 3600, A::afSeconds, 8, 5, "0:00:00.0"},
    {-0.06L / 3600, A::afSeconds, 8, 5, "-0:00:00.1"},
    // Fewer decimals than the fields need: whole minutes or seconds.
    {55.123L, A::afDecMinutes, 8, 1, "55:07"},
    {55.123L, A::afSeconds, 8, 3, "55:07:23"},
    {std::numeric_limits<Extended>::quiet_NaN(), A::afSeconds, 8, 5, "NAN"},
};

TEST(AngleText, DegToStr) {
    for (const auto& run : SeparatorRuns) {
        for (const auto& c : WriteCases) {
            SCOPED_TRACE(::testing::Message() << run.Name << " " << c.Expected);
            EXPECT_EQ(DegToStr(c.Value, c.Format, c.Digits, c.Decimal, run.Decimal),
                      InRun(c.Expected, run));
        }
    }
}

TEST(AngleText, DegToStrSeparatorZeroIsTheLocales) {
    // The call below passes no separator, so the comma in its result has to come from these
    // settings. The object needs its name: a temporary would be destroyed before the call.
    const TFormatSettingsScope scope(u',', u'.');
    EXPECT_EQ(DegToStr(55.123L, A::afSeconds, 8, 5), "55:07:22,8");
}

struct ReadCase {
    const char* Text;
    bool Ok;
    // Compared when Ok is true; the 0 in the refused rows is a filler.
    Extended Value;
};

// The sign belongs to the whole angle even when the degrees are zero: -0:0:36 is -(36 / 3600) =
// -0.01. One separator may end the text, but the styles do not mix, and minutes and seconds stay
// below 60. An exponent is accepted before further fields if the degrees come out whole: 1e1:30 is
// 10.5, while 1e-5:30 is refused.
const ReadCase ReadCases[] = {
    {"55:07:22.8", true, 55.123L},
    {"55°07'22.8", true, 55.123L},
    {"55/07/22.8", true, 55.123L},
    {"55:07.38", true, 55.123L},
    {"55.123", true, 55.123L},
    {" 55 : 07 : 22.8 ", true, 55.123L},
    {"-122:30", true, -122.5L},
    {"-0:30", true, -0.5L},
    {"-0:0:36", true, -0.01L},
    {"+12:30", true, 12.5L},
    {"12°30'", true, 12.5L},
    {"12:30:", true, 12.5L},
    {"12:", true, 12.0L},
    {"12°", true, 12.0L},
    {"12.5:", true, 12.5L},
    {"12:30.5", true, 12.0L + 30.5L / 60},
    {"12:30.5:", true, 12.0L + 30.5L / 60},
    {"12°30'15\"", true, 12.0L + 30.0L / 60 + 15.0L / 3600},
    {"12:30:15 \" ", true, 12.0L + 30.0L / 60 + 15.0L / 3600},
    {"1e1:30", true, 10.5L},
    {"", false, 0},
    {" ", false, 0},
    {"12:75", false, 0},
    {"12:60", false, 0},
    {"12:30:60", false, 0},
    {"abc", false, 0},
    {":30", false, 0},
    {"-:30", false, 0},
    {"12°30:15", false, 0},
    {"12°30\"", false, 0},
    {"12:30:\"", false, 0},
    {"12:30:15\"\"", false, 0},
    {"12:30:15:10", false, 0},
    // Minutes and seconds carry no sign; only the last field may have decimals.
    {"-33:-52:-10", false, 0},
    {"12:-30", false, 0},
    {"12:+30", false, 0},
    {"12:30:-1", false, 0},
    {"12.5:30", false, 0},
    {"12:30.5:15", false, 0},
    {"1e-5:30", false, 0},
};

TEST(AngleText, TryStrToDeg) {
    for (const auto& run : SeparatorRuns) {
        for (const auto& c : ReadCases) {
            const QString text = InRun(c.Text, run);
            SCOPED_TRACE(::testing::Message() << run.Name << " «" << text.toStdString() << "»");
            Extended value = 0;
            // Must come before the checks of the value, which has a meaning after success alone.
            // What a refused text leaves in the variable is not tested.
            ASSERT_EQ(TryStrToDeg(text, value, run.Decimal), c.Ok);
            if (c.Ok) {
                ASSERT_TRUE(std::isfinite(value));
                EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.Value), 1e-12);
            }
        }
    }
}

TEST(AngleText, TryStrToDegIntoDouble) {
    double value = 0;
    EXPECT_TRUE(TryStrToDeg("-0:30", value, u'.'));
    // Exact comparison is possible because 0.5 has an exact binary form. The minus sign has to be
    // taken from the text, since a degrees field of -0 equals zero as a number.
    EXPECT_EQ(value, -0.5);
    EXPECT_FALSE(TryStrToDeg("12:75", value, u'.'));
}

// Every written angle reads back as the value rounded to the written decimals,
// and writing that again gives the same text.
TEST(AngleText, RoundTrip) {
    struct Form {
        TAngleFormat Format;
        Extended HalfStep; // half the last written unit, in degrees
    };
    // These steps match the 5 decimals passed to DegToStr below: five for degrees, three for
    // minutes, one for seconds. If that argument changes, they must change with it.
    const Form forms[] = {
        {A::afDecDegree, 0.5e-5L}, {A::afDecMinutes, 0.5e-3L / 60}, {A::afSeconds, 0.05L / 3600}};
    // Values at the edges: the ends of the range, tiny negatives that lose their sign, and angles
    // at or near a carry, such as 59.9995 minutes, half way between two written values.
    std::vector<Extended> values = {90,
                                    -90,
                                    180,
                                    -180,
                                    -1e-9L,
                                    -1e-12L,
                                    -0.5L,
                                    10.9999999L,
                                    10.999999L,
                                    59.9995L / 60,
                                    10.0L + 59.0L / 60 + 59.95L / 3600};
    for (int i = -18000; i <= 18000; i += 7) {
        // Steps of 0.07 degrees over the full circle. The small second term moves the values off
        // round hundredths: i = 17994 gives 179.94 + 0.00234.
        values.push_back(i / 100.0L + i * 1.3e-7L);
    }
    for (const auto& run : SeparatorRuns) {
        for (const auto& form : forms) {
            for (const Extended value : values) {
                const QString text = DegToStr(value, form.Format, 8, 5, run.Decimal);
                SCOPED_TRACE(::testing::Message() << run.Name << " " << text.toStdString());
                Extended back = 0;
                ASSERT_TRUE(TryStrToDeg(text, back, run.Decimal));
                ASSERT_TRUE(std::isfinite(back));
                // A tie is off by the full half step, so the limit gets a millionth of extra room
                // for the error of the arithmetic itself.
                EXPECT_LE(std::fabs(back - value), form.HalfStep * (1 + 1e-6L));
                // The value read back is close to the written decimals but need not equal them in
                // binary; writing it again must not tip it to a neighbouring text.
                EXPECT_EQ(DegToStr(back, form.Format, 8, 5, run.Decimal), text);
            }
        }
    }
}

} // namespace
