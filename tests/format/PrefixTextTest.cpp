/*
 * Checks the notations that scale a number by powers of a thousand, both writing and reading.
 * ScaleToPrefix picks the factor and its index, and the normalized and prefix texts show the
 * scaled value with an exponent or a unit letter. TryPrefixStrToFloat goes the other way, and the
 * last test joins the two directions. Most calls get the decimal separator as an argument; the
 * separator test leaves it out and relies on the format settings in scope.
 */
#include "format/NumberUtils.h"

#include "tests/platform/SeparatorRuns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Case {
    Extended Value;
    int Digits;
    const char* Norm;
    const char* Prefix; // with one blank as unit separator
};

// Digits counts significant digits, so 123.4 with 2 gives 120, but a leading zero before the point
// counts as one: 0.5 with 4 gives 0.5000. Digits 1 rounds to a whole number, and 12 digits yield
// no more than eight. Scaling comes before rounding: 999.96 turns into 0.99996 k, which rounds up
// to 1.000 k and not 1.0000 k.
const Case Cases[] = {
    {1500.0L, 4, "1.500E3", "1.500 k"},
    {1500.0L, 0, "1.5E3", "1.5 k"}, // prefix: Digits 0 acts as 2
    {2000.0L, 0, "2E3", "2.0 k"},
    {0.05L, 4, "50.00E-3", "50.00 m"},
    {-0.000123L, 3, "-0.123E-3", "-0.123 m"},
    {0.0L, 4, "0.0000", "0.0000"},
    {0.0L, 0, "0", "0.00"},
    {-0.0L, 3, "0.000", "0.000"},
    {1234.7L, 1, "1235", "1235"},
    {2.5L, 1, "2", "2"}, // whole numbers: an exact half goes to even
    {-0.4L, 1, "0", "0"},
    {1234.56789012L, 12, "1.2345679E3", "1.2345679 k"},
    {0.5L, 4, "0.5000", "0.5000"},
    {999.5L, 4, "0.9995E3", "0.9995 k"},
    {998.9L, 4, "998.9", "998.9"},
    {999.0L, 4, "0.9990E3", "0.9990 k"},
    {999.96L, 4, "1.000E3", "1.000 k"},
    {123.4L, 2, "120", "120"},
    {0.15625L, 4, "0.1562", "0.1562"}, // mantissa: an exact half goes to even
    {9.99e-14L, 4, "0.0999E-12", "0.0999 p"},
    {9.99e-14L, 3, "0.100E-12", "0.100 p"},
    {2e-15L, 3, "2.00E-15", "2.00 f"},
    {5e-16L, 4, "0.0000", "0.0000"},
    {-5e-16L, 4, "0.0000", "0.0000"},
    {4.7e-6L, 2, "4.7E-6", "4.7 \u00B5"},
    {1e15L, 4, "1000E12", "1000 T"},
    {-3.3e9L, 3, "-3.30E9", "-3.30 G"},
    {12.5e6L, 5, "12.500E6", "12.500 M"},
    // Beyond the prefixes: the exponent format with the digits asked for.
    {1e20L, 4, "1.000E+20", "1.000E+20"},
    {1e20L, 0, "1E+20", "1.0E+20"},
    {-2.5e16L, 3, "-2.50E+16", "-2.50E+16"},
    {1e20L, 1, "1.0E+20", "1.0E+20"},
    {std::numeric_limits<Extended>::infinity(), 4, "INF", "INF"},
    {std::numeric_limits<Extended>::quiet_NaN(), 4, "NAN", "NAN"},
};

TEST(PrefixText, NormalizedAndPrefixNotations) {
    for (const auto& run : SeparatorRuns) {
        for (const auto& c : Cases) {
            SCOPED_TRACE(::testing::Message() << run.Name << " " << c.Norm);
            EXPECT_EQ(FloatToNormStr(c.Value, c.Digits, run.Decimal), InRun(c.Norm, run));
            EXPECT_EQ(FloatToPrefixStr(c.Value, c.Digits, " ", run.Decimal), InRun(c.Prefix, run));
        }
    }
}

TEST(PrefixText, SeparatorZeroAndUnitSeparator) {
    const TFormatSettingsScope scope(u',', u'.');
    EXPECT_EQ(FloatToPrefixStr(1500, 4, QString()), "1,500k");
    EXPECT_EQ(FloatToNormStr(0.05L, 3), "50,0E-3");
    int index = 0;
    // The index reports the factor used: -0.05 is written as -50.0 in thousandths, which is index
    // 5.
    EXPECT_EQ(FloatToSigStr(-0.05L, 3, QChar(), index), "-50,0");
    EXPECT_EQ(index, 5);
}

TEST(PrefixText, ScaleToPrefixBounds) {
    struct ScaleCase {
        Extended Value;
        int Index;
    };
    // Index 6 leaves the value unscaled and also serves zero, NaN and sizes outside 1e-15 to 1e15.
    // The next larger unit takes over a little early, at 999 (998.99 stays, 999 goes to index 7)
    // and, below one, at 99.9 of the smaller unit (0.0998 has index 5, 0.0999 index 6).
    const ScaleCase cases[] = {
        {0, 6},         {9.9e-16L, 6},  {1e-15L, 1},
        {9.98e-14L, 1}, {9.99e-14L, 2}, {9.99e-11L, 3},
        {9.99e-8L, 4},  {9.99e-5L, 5},  {0.0998L, 5},
        {0.0999L, 6},   {998.99L, 6},   {-999.0L, 7},
        {999000.0L, 8}, {9.99e8L, 9},   {9.99e11L, 10},
        {1e15L, 10},    {1.1e15L, 6},   {std::numeric_limits<Extended>::quiet_NaN(), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.Value));
        // ScaleToPrefix overwrites its argument with the scaled value, so the table's value is
        // kept for the comparison.
        Extended value = c.Value;
        EXPECT_EQ(ScaleToPrefix(value), c.Index);
        if (std::isfinite(c.Value)) {
            EXPECT_EQ(value, c.Value * PrefixFactors[static_cast<std::size_t>(c.Index)]);
        }
    }
}

TEST(PrefixText, TryPrefixStrToFloat) {
    struct ParseCase {
        const char* Text;
        bool Ok;
        Extended Value;
    };
    // Letter case matters: "5 m" is 0.005, "5 M" is five million and "4.7 K" is refused. Only the
    // micro sign U+00B5 is read, not the Greek letter U+03BC. Blank text counts as zero, group
    // separators are refused, and so is a number that its prefix carries beyond the range of
    // Extended.
    const ParseCase cases[] = {
        {"4.7 k", true, 4700},
        {"4.7k", true, 4700},
        {"4.7   k", true, 4700},
        {"5 m", true, 0.005L},
        {"5 M", true, 5e6L},
        {"1e3k", true, 1e6L},
        {"", true, 0},
        {" \t\n", true, 0},
        {" \t3 T\r\n", true, 3e12L},
        {"-2.5 n", true, -2.5e-9L},
        {"4.7 \u00B5", true, 4.7e-6L},
        {"8 f", true, 8e-15L},
        {"8 p", true, 8e-12L},
        {"8 G", true, 8e9L},
        {"12.5", true, 12.5L},
        {"4.7 x", false, 0},
        {"k", false, 0},
        {"4.7 \u03BC", false, 0},
        {"4.7 K", false, 0},
        {"1 000", false, 0},
        {"1,000 k", false, 0},
        {"4.7 k k", false, 0},
        {"1e4932 T", false, 0},
        {"4.", false, 0},
    };
    for (const auto& run : SeparatorRuns) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << run.Name << " «" << c.Text << "»");
            // Starting from -1 shows that blank text really stores a zero.
            Extended value = -1;
            ASSERT_EQ(TryPrefixStrToFloat(InRun(c.Text, run), value, run.Decimal), c.Ok);
            if (c.Ok) {
                ASSERT_TRUE(std::isfinite(value));
                // The tolerance is relative, so for an expected zero it is zero and the match must
                // be exact.
                EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.Value),
                            std::fabs(static_cast<double>(c.Value)) * 1e-15);
            }
        }
    }
}

// What the prefix notation writes reads back within its digits.
TEST(PrefixText, WrittenTextReadsBack) {
    for (const auto& run : SeparatorRuns) {
        // The range stays within the prefixes, since smaller values would be written as zero and
        // larger ones in exponent form. Six digits lose at most about 5e-6 of the value, at
        // 1.00000 as well as at 0.0999, which fits the tolerance of 1e-5.
        for (Extended v = 1.234567e-15L; v < 1e15L; v *= 3.7L) {
            for (const Extended value : {v, -v}) {
                const QString text = FloatToPrefixStr(value, 6, " ", run.Decimal);
                SCOPED_TRACE(text.toStdString());
                Extended back = 0;
                ASSERT_TRUE(TryPrefixStrToFloat(text, back, run.Decimal));
                ASSERT_TRUE(std::isfinite(back));
                EXPECT_NEAR(static_cast<double>(back / value), 1.0, 1e-5);
            }
        }
    }
}

} // namespace
