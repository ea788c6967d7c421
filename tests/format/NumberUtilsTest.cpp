/*
 * Runs NumFloatToStr through one or more values per notation, repeated for each separator run, and
 * compares the text with the expectation carried over to that run's separators.
 */
#include "format/NumberUtils.h"

#include "tests/platform/SeparatorRuns.h"

#include <gtest/gtest.h>

namespace {

using N = TNumFloatFormat;

// The controls' one formatting entry point reaches every notation with the
// locale's separators.
TEST(NumberUtils, NumFloatToStrDispatch) {
    struct Case {
        Extended Value;
        TNumFloatFormat Format;
        int Digits;
        int Decimal;
        const char* Expected;
    };
    // The prefix and normalized rows pass 9 as Decimal yet show three decimals: there Digits alone
    // sets the precision.
    const Case cases[] = {
        {123.456L, N::ffFixed, 5, 1, "123.5"},       {-0.04L, N::ffFixed, 5, 1, "0.0"},
        {1234.5L, N::ffNumber, 18, 1, "1,234.5"},    {0.00001L, N::ffGeneral, 15, 0, "1E-5"},
        {1234.5L, N::ffExponent, 4, 2, "1.235E+03"}, {1500.0L, N::ffNormalized, 4, 9, "1.500E3"},
        {1500.0L, N::ffPrefix, 4, 9, "1.500 k"},     {-2.0L, N::ffCurrency, 18, 2, "-$2.00"},
    };
    for (const auto& run : SeparatorRuns) {
        // The currency sign and negative pattern are pinned so that "-$2.00" depends on no
        // default.
        TFormatSettings settings = RunSettings(run);
        settings.CurrencyString = QStringLiteral("$");
        settings.NegCurrFormat = 1;
        const TFormatSettingsScope scope(settings);
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << run.Name << " " << c.Expected);
            EXPECT_EQ(NumFloatToStr(c.Value, c.Format, c.Digits, c.Decimal),
                      InRun(c.Expected, run));
        }
    }
}

} // namespace
