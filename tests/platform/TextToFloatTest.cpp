/*
 * Pins down how text becomes a floating-point number: which spellings parse, which range is
 * accepted and what the throwing form reports. One table of texts is run through each entry of
 * SeparatorRuns with the decimal separator passed explicitly. The remaining tests cover the
 * separator taken from the format settings, a double as target, the C library locale and the
 * exception text.
 */
#include "platform/TextToFloat.h"

#include "platform/ConvertError.h"
#include "tests/platform/SeparatorRuns.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

struct Case {
    const char* Text;
    bool Ok;
    // Read only when Ok is true; rows that fail carry a plain 0.
    Extended Value;
};

const Case SyntaxCases[] = {
    {"0", true, 0.0L},
    {" 12.5 ", true, 12.5L},
    {"+1", true, 1.0L},
    {"-1", true, -1.0L},
    {".", true, 0.0L},
    {"1e", true, 1.0L},
    {"1e+", true, 1.0L},
    {"1E3", true, 1000.0L},
    {"1e-3", true, 0.001L},
    {".5", true, 0.5L},
    {"5.", true, 5.0L},
    {"-.5e1", true, -5.0L},
    {"  -007.25E+02  ", true, -725.0L},
    {"0.1", true, 0.1L},
    {"1.005", true, 1.005L},
    {"1e4000", true, 1e4000L},
    {"1e-5000", true, 0.0L}, // below the range: reads as zero
    {"", false, 0},
    {" ", false, 0},
    {"-", false, 0},
    {"+", false, 0},
    {"e", false, 0},
    {"e5", false, 0},
    {"1-", false, 0},
    {"1,000", false, 0}, // no digit groups
    {"1.2.3", false, 0},
    {"\t1", false, 0}, // only U+0020 is a blank
    {"1\t", false, 0},
    {"1 2", false, 0},
    {"- 1", false, 0},
    {"1e5x", false, 0},
    {"1e2.5", false, 0},
    {"1ee2", false, 0},
    {"0x10", false, 0},
    {"inf", false, 0},
    {"nan", false, 0},
    {"1e5000", false, 0}, // beyond the extended range
    {"\u0661", false, 0}, // digits of other scripts are no digits here
};

TEST(TextToFloat, NumberSyntax) {
    for (const auto& run : SeparatorRuns) {
        for (const auto& c : SyntaxCases) {
            const QString text = InRun(c.Text, run);
            SCOPED_TRACE(::testing::Message() << run.Name << " «" << text.toStdString() << "»");
            // No row expects -42, so the sentinel shows both a failed parse that wrote something
            // and a successful one that wrote nothing.
            Extended value = -42;
            EXPECT_EQ(TryStrToFloat(text, value, run.Decimal), c.Ok);
            // The comparison is exact: "1.005" must give the very value of the literal 1.005L, so
            // rounding through a narrower type would show where Extended is wider.
            EXPECT_EQ(value, c.Ok ? c.Value : -42) << "a failed parse leaves the value alone";
        }
    }
}

TEST(TextToFloat, SeparatorZeroIsTheLocales) {
    for (const auto& run : SeparatorRuns) {
        SCOPED_TRACE(run.Name);
        // Both calls below leave out the separator argument, so these settings must stay in force
        // until the end of the iteration.
        const TFormatSettingsScope scope(RunSettings(run));
        Extended value = 0;
        EXPECT_TRUE(TryStrToFloat(InRun("2.5", run), value));
        EXPECT_EQ(value, 2.5L);
        // The other run's decimal separator is no decimal separator here.
        EXPECT_FALSE(TryStrToFloat(QString("2") + run.Thousand + "5", value));
    }
}

TEST(TextToFloat, DoubleTargetFailsBeyondDoubleRange) {
    double value = 0;
    // 1e400 lies above the largest double, about 1.8e308, although the table above accepts even
    // 1e4000 for Extended.
    EXPECT_FALSE(TryStrToFloat("1e400", value, u'.'));
    EXPECT_TRUE(TryStrToFloat("0.1", value, u'.'));
    EXPECT_EQ(value, 0.1);
    // Slightly below the smallest normal double, 2.2250738585072014e-308, so the result is
    // subnormal and must still count as a success.
    EXPECT_TRUE(TryStrToFloat("2.2250738585072011e-308", value, u'.'));
    EXPECT_EQ(value, 2.2250738585072011e-308);
}

TEST(TextToFloat, IndependentOfTheCLibraryLocale) {
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // setlocale returns null when the locale is not installed; the checks then run under C.UTF-8.
    if (german == nullptr) {
        german = std::setlocale(LC_NUMERIC, "C.UTF-8");
    }
    Extended value = 0;
    EXPECT_TRUE(TryStrToFloat("1.5", value, u'.'));
    EXPECT_EQ(value, 1.5L);
    EXPECT_TRUE(TryStrToFloat("1,5", value, u','));
    EXPECT_EQ(value, 1.5L);
    // The locale belongs to the whole process, so later tests would inherit it without this.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(TextToFloat, StrToFloatRaisesTheConversionError) {
    const TFormatSettingsScope scope(u',', u'.');
    EXPECT_EQ(StrToFloat(" 50,5"), 50.5L);
    try {
        StrToFloat("1.5 m");
        FAIL() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("'1.5 m' ist kein gültiger Gleitkommawert"));
        EXPECT_STREQ(e.what(), "'1.5 m' ist kein gültiger Gleitkommawert");
    }
}

} // namespace
