// The fast form of the fixed number texts against the exact decimal expansion.
#include "format/FixedNumberText.h"
#include "engine/Lumivo.h"
#include "format/DisplayTable.h"
#include "platform/FormatSettings.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct SeparatorRun {
    const char* Name;
    QChar Decimal, Group;
};
const SeparatorRun Runs[] = {
    {"point, blank groups", u'.', u' '},
    {"comma, no groups", u',', QChar()},
    {"comma, point groups", u',', u'.'},
};

// Every disagreement, so that one failure names all the values it concerns.
int CountDifferences(const std::vector<Extended>& AValues, int ADigits, int ADecimals,
                     QChar AGroup) {
    int differ = 0;
    for (const Extended value : AValues) {
        const QString fast = FixedNumberText(value, ADigits, ADecimals, AGroup);
        const QString exact = FixedNumberTextExact(value, ADigits, ADecimals, AGroup);
        if (fast != exact && ++differ <= 5)
            ADD_FAILURE() << static_cast<double>(value) << " with " << ADecimals
                          << " decimals: " << fast.toStdString() << " instead of "
                          << exact.toStdString();
        // The ASCII form of a double, where it writes one, is the same text.
        const auto asDouble = static_cast<double>(value);
        char ascii[FixedNumberTextMax];
        const int length = static_cast<Extended>(asDouble) == value
                               ? WriteFixedNumberText(asDouble, ADigits, ADecimals, AGroup, ascii)
                               : 0;
        if (length > 0 && QString::fromLatin1(ascii, length) != exact && ++differ <= 5)
            ADD_FAILURE() << static_cast<double>(value) << " with " << ADecimals
                          << " decimals as ASCII: " << std::string(ascii, length) << " instead of "
                          << exact.toStdString();
    }
    return differ;
}

} // namespace

// The values of the fixed format's round trip (FloatToText), the ties and
// edges of the scaled rounding, and the digit limit of the fixed format.
TEST(FixedNumberText, FastFormIsTheExactExpansion) {
    std::vector<Extended> values;
    for (int i = -500; i <= 500; ++i)
        values.push_back(i * 0.37L + i * i * 0.0011L);
    const Extended edges[] = {
        0.0L,           -0.0L,         0.5L,           -0.5L,   2.5L,     0.125L,     -0.125L,
        0.0049999L,     -0.004L,       0.005L,         1.0005L, 359.995L, 359.99499L, 999999.99995L,
        99999999.95L,   9999999999.5L, 99999999999.4L, 1e11L,   -1e11L,   1e15L,      149597870.7L,
        2460401.54166L, 1e-300L,       -1e-300L,       NAN,     INFINITY, -INFINITY,  0.1L + 0.2L};
    values.insert(values.end(), std::begin(edges), std::end(edges));
    // Exact binary ties at every written decimal: k / 2^n.
    for (int k = -64; k <= 64; ++k)
        for (const int n : {1, 3, 5, 7})
            values.push_back(std::ldexp(static_cast<Extended>(k), -n) + k);
    // The same values as doubles, as the records hold them.
    const std::size_t extended = values.size();
    for (std::size_t i = 0; i < extended; ++i)
        values.push_back(static_cast<double>(values[i]));
    for (const SeparatorRun& run : Runs) {
        SCOPED_TRACE(run.Name);
        TFormatSettings settings;
        settings.DecimalSeparator = run.Decimal;
        TFormatSettingsScope scope(settings);
        for (const int digits : {12, 18, 4}) {
            for (int decimals = 0; decimals <= 7; ++decimals)
                EXPECT_EQ(CountDifferences(values, digits, decimals, run.Group), 0)
                    << digits << " digits, " << decimals << " decimals";
        }
    }
}

// Every field of records over places, zones and centuries: the display's text
// through the fast form is the exact one.
TEST(FixedNumberText, DisplayTextsAreTheExactOnes) {
    TFormatSettingsScope scope(TFormatSettings{});
    using namespace std::chrono;
    const sys_days Base = year{1899} / December / 30;
    int differ = 0;
    int records = 0;
    for (int y = 1600; y <= 2400; y += 37) {
        for (double lat = -80; lat <= 80; lat += 23) {
            for (int month = 1; month <= 12; month += 5) {
                const sys_days date = year{y} / month / 11;
                const double day = static_cast<double>((date - Base).count()) + 0.3 + lat / 1000;
                TLumivoData data{};
                CalcLumivoData(lat, lat * 2.1, 100, day, static_cast<int>(lat / 15), 69, data);
                ++records;
                for (const TDisplayField& field : DisplayFields()) {
                    const QString fast = DisplayText(field, data);
                    const QString exact = DisplayTextExact(field, data);
                    if (fast != exact && ++differ <= 5)
                        ADD_FAILURE() << field.FieldName << ": " << fast.toStdString()
                                      << " instead of " << exact.toStdString();
                    char ascii[FixedNumberTextMax];
                    const int length = WriteDisplayNumberText(field, data, ascii);
                    if (length > 0 && QString::fromLatin1(ascii, length) != exact && ++differ <= 5)
                        ADD_FAILURE()
                            << field.FieldName << " as ASCII: " << std::string(ascii, length)
                            << " instead of " << exact.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(differ, 0) << "over " << records << " records";
}
