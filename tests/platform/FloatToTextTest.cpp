/*
 * Checks how an Extended becomes text and how that text reads back. Tables hold a value, a format,
 * a precision, a digit count and the wanted text; RunCases replays a table once for each entry of
 * SeparatorRuns, after putting that entry's separators in force with a TFormatSettingsScope. The
 * currency and no-separator tests hand a TFormatSettings to the call instead. The last test sends
 * fixed text through TryStrToFloat and compares numbers rather than strings.
 */
#include "platform/FloatToText.h"

#include "platform/TextToFloat.h"

#include "tests/platform/SeparatorRuns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using F = TFloatFormat;

struct Case {
    Extended Value;
    TFloatFormat Format;
    int Precision;
    // The meaning depends on Format: decimals after the point for ffFixed and ffNumber, the least
    // number of exponent digits for ffGeneral and ffExponent. With 2, 0.00001 gives "1E-05".
    int Digits;
    // Written with a point for decimals and a comma for groups; InRun turns it into the run's form
    // before the comparison.
    const char* Expected;
};

// Precision limits the significant digits and Digits then fixes the decimals, padding with zeros:
// 1.23456789 at precision 3 keeps 1.23 and prints "1.23000" for five decimals.
const Case FixedCases[] = {
    // Half away from zero at the last written digit of the exact value.
    {0.125L, F::ffFixed, 18, 2, "0.13"},
    {-2.5L, F::ffFixed, 18, 0, "-3"},
    {0.5L, F::ffFixed, 18, 0, "1"},
    {2.5L, F::ffFixed, 18, 0, "3"},
    {1.005L, F::ffFixed, 18, 2, "1.00"}, // the binary value lies just below 1.005
    {123.456L, F::ffFixed, 5, 1, "123.5"},
    {1.23456789L, F::ffFixed, 3, 5, "1.23000"},
    {0.6L, F::ffFixed, 18, 0, "1"},
    {0.05L, F::ffFixed, 18, 1, "0.1"},
    // Rounding to zero drops the sign.
    {-0.04L, F::ffFixed, 5, 1, "0.0"},
    {-0.0L, F::ffFixed, 5, 2, "0.00"},
    {-1e-20L, F::ffFixed, 18, 2, "0.00"},
    {0.0L, F::ffFixed, 18, 0, "0"},
    // More integer digits than the precision: general format instead.
    {123.0L, F::ffFixed, 2, 0, "1.2E2"},
    {99.96L, F::ffFixed, 2, 1, "1E2"},
    {1e18L, F::ffFixed, 18, 0, "1E18"},
    {999999999999999999.0L, F::ffFixed, 18, 0, "999999999999999999"},
    // Precision clamped to 2..18, decimals capped at 18.
    {1.25L, F::ffFixed, 1, 2, "1.30"},
    {1.0L, F::ffFixed, 30, 25, "1.000000000000000000"},
    {1.5L, F::ffFixed, 18, -3, "2"},
    {1234567.891L, F::ffNumber, 18, 2, "1,234,567.89"},
    {-1234.5L, F::ffNumber, 4, 1, "-1,235.0"},
    {999.0L, F::ffNumber, 18, 2, "999.00"},
    {123456.0L, F::ffNumber, 18, 0, "123,456"},
    {-0.001L, F::ffNumber, 18, 2, "0.00"},
};

// Plain notation holds while the integer part fits the precision and the value is not too small.
// At precision 15, 123456789012345 prints in full but 1e15 has 16 digits and becomes "1E15";
// 0.0001 stays plain, 0.00001 does not. Trailing zeros are dropped.
const Case GeneralCases[] = {
    {0.0L, F::ffGeneral, 15, 0, "0"},
    {-0.0L, F::ffGeneral, 15, 0, "0"},
    {1.5L, F::ffGeneral, 15, 0, "1.5"},
    {-0.5L, F::ffGeneral, 15, 0, "-0.5"},
    {100.0L, F::ffGeneral, 15, 0, "100"},
    {0.0001L, F::ffGeneral, 15, 0, "0.0001"},
    {0.00001L, F::ffGeneral, 15, 0, "1E-5"},
    {0.00001L, F::ffGeneral, 15, 2, "1E-05"},
    {0.00001L, F::ffGeneral, 15, 7, "1E-5"},
    {123456.0L, F::ffGeneral, 5, 0, "1.2346E5"},
    {123456789012345.0L, F::ffGeneral, 15, 0, "123456789012345"},
    {1e15L, F::ffGeneral, 15, 0, "1E15"},
    {0.1L, F::ffGeneral, 18, 0, "0.1"},
    {1.0L / 3.0L, F::ffGeneral, 18, 0, "0.333333333333333333"},
    {1.234L, F::ffGeneral, 1, 0, "1.2"},
    {50.5L, F::ffGeneral, 15, 0, "50.5"},
    // Exact expansion at both ends of the range.
    {std::numeric_limits<Extended>::max(), F::ffGeneral, 18, 0, "1.18973149535723177E4932"},
    {std::numeric_limits<Extended>::denorm_min(), F::ffGeneral, 18, 0, "3.6451995318824746E-4951"},
    {18446744073709551616.0L, F::ffGeneral, 18, 0, "1.84467440737095516E19"},
};

// Precision counts the digit before the point too. A carry moves the exponent: 9.99 at two digits
// rounds to 10 and prints "1.0E+1". A Digits of 4 pads 100 to 0100, while 5 pads nothing.
const Case ExponentCases[] = {
    {1234.5L, F::ffExponent, 4, 2, "1.235E+03"}, {0.0L, F::ffExponent, 3, 0, "0.00E+0"},
    {-0.00012L, F::ffExponent, 2, 0, "-1.2E-4"}, {9.99L, F::ffExponent, 2, 0, "1.0E+1"},
    {1.0L, F::ffExponent, 5, 5, "1.0000E+0"},    {1e100L, F::ffExponent, 3, 4, "1.00E+0100"},
};

// Precision and digits have no effect here, and the currency layout adds no currency sign to NAN.
const Case NonFiniteCases[] = {
    {std::numeric_limits<Extended>::infinity(), F::ffFixed, 18, 2, "INF"},
    {-std::numeric_limits<Extended>::infinity(), F::ffGeneral, 18, 2, "-INF"},
    {std::numeric_limits<Extended>::quiet_NaN(), F::ffExponent, 18, 2, "NAN"},
    {std::numeric_limits<Extended>::quiet_NaN(), F::ffCurrency, 18, 2, "NAN"},
};

template <std::size_t N> void RunCases(const Case (&ACases)[N]) {
    for (const auto& run : SeparatorRuns) {
        // Must live through the inner loop, because FloatToStrF is called there without settings
        // and uses those in force.
        const TFormatSettingsScope scope(RunSettings(run));
        for (const auto& c : ACases) {
            SCOPED_TRACE(::testing::Message() << run.Name << " " << c.Expected);
            EXPECT_EQ(FloatToStrF(c.Value, c.Format, c.Precision, c.Digits),
                      InRun(c.Expected, run));
        }
    }
}

TEST(FloatToText, FixedAndNumber) {
    RunCases(FixedCases);
}
TEST(FloatToText, General) {
    RunCases(GeneralCases);
}
TEST(FloatToText, Exponent) {
    RunCases(ExponentCases);
}
TEST(FloatToText, NonFiniteValuesAreWords) {
    RunCases(NonFiniteCases);
}

TEST(FloatToText, NumberWithoutThousandSeparatorHasNoGroups) {
    TFormatSettings settings;
    // A null QChar switches grouping off; it does not stand for some default separator.
    settings.ThousandSeparator = QChar();
    EXPECT_EQ(FloatToStrF(1234567.0L, F::ffNumber, 18, 1, settings), "1234567.0");
}

TEST(FloatToText, CurrencyLayouts) {
    struct CurrencyCase {
        std::uint8_t Positive;
        std::uint8_t Negative;
        Extended Value;
        const char* Expected;
    };
    // The layout is chosen after rounding: -0.001 becomes 0.00, so it takes positive layout 1 and
    // not negative layout 15. A value too long for the precision puts its general text inside the
    // layout, as in "€1E30".
    const CurrencyCase cases[] = {
        {3, 8, 1234.5L, "1,234.50 €"}, {3, 8, -1234.5L, "-1,234.50 €"}, {0, 0, -2.0L, "(€2.00)"},
        {0, 1, -2.0L, "-€2.00"},       {2, 12, -2.0L, "€ -2.00"},       {1, 15, -0.001L, "0.00€"},
        {0, 1, 1e30L, "€1E30"},
    };
    for (const auto& run : SeparatorRuns) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << run.Name << " " << c.Expected);
            TFormatSettings settings = RunSettings(run);
            settings.CurrencyString = QStringLiteral("€");
            settings.CurrencyFormat = c.Positive;
            settings.NegCurrFormat = c.Negative;
            EXPECT_EQ(FloatToStrF(c.Value, F::ffCurrency, 18, 2, settings), InRun(c.Expected, run));
        }
    }
}

TEST(FloatToText, StoredFormIsGeneralWithFifteenDigits) {
    const TFormatSettingsScope scope(u',', u'.');
    EXPECT_EQ(FloatToStr(50.5L), "50,5");
    // The binary error of the sum lies far beyond the fifteenth digit, so it rounds away.
    EXPECT_EQ(FloatToStr(0.1L + 0.2L), "0,3");
    EXPECT_EQ(FloatToStr(1e20L), "1E20");
}

// A fixed text read back is the value rounded to the written decimals.
TEST(FloatToText, FixedTextParsesBackToRoundedValue) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
        // The worth of the last written decimal, for example 0.01 for two decimals.
        const Extended unit = std::pow(10.0L, -decimals);
        for (int i = -500; i <= 500; ++i) {
            // Runs from about -31.11 to 460, so both signs occur and even six decimals need no
            // more than nine digits, well inside the precision of 18.
            const Extended value = i * 0.37L + i * i * 0.0011L;
            const QString text = FloatToStrF(value, F::ffFixed, 18, decimals);
            SCOPED_TRACE(text.toStdString());
            Extended back = 0;
            ASSERT_TRUE(TryStrToFloat(text, back, u'.'));
            ASSERT_TRUE(std::isfinite(back));
            // Rounding may move the value by half a unit at most; the tiny factor allows for error
            // in the subtraction and in unit itself.
            EXPECT_LE(std::fabs(back - value), unit / 2 * (1 + 1e-9L));
            const Extended steps = back / unit;
            // The value read back must be a whole number of units: 0.3711 at two decimals gives
            // 0.37, which is 37 steps. The tolerance is needed because 0.01 has no exact binary
            // form.
            EXPECT_NEAR(static_cast<double>(steps), std::round(static_cast<double>(steps)), 1e-6);
        }
    }
}

} // namespace
