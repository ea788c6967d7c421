/*
 * Checks that separators, currency layout and short date pattern follow a given QLocale, and that
 * a TFormatSettingsScope changes the settings in force until its block ends. Inside the scope, the
 * resolving functions are asked with and without an explicit separator.
 */
#include "platform/FormatSettings.h"

#include "platform/FloatToText.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

TEST(FormatSettings, TakenFromALocale) {
    const TFormatSettings de = LocaleFormatSettings(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(de.DecimalSeparator, u',');
    EXPECT_EQ(de.ThousandSeparator, u'.');
    EXPECT_EQ(de.CurrencyString, QString::fromUtf8("€"));
    EXPECT_EQ(FloatToStrF(-1234.5L, TFloatFormat::ffCurrency, 18, 2, de),
              QString::fromUtf8("-1.234,50 €"));
    EXPECT_EQ(QDate(2024, 3, 5).toString(de.ShortDateFormat), "05.03.24");

    const TFormatSettings us =
        LocaleFormatSettings(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.DecimalSeparator, u'.');
    EXPECT_EQ(us.ThousandSeparator, u',');
    EXPECT_EQ(FloatToStrF(1234.5L, TFloatFormat::ffCurrency, 18, 2, us), "$1,234.50");
}

TEST(FormatSettings, ScopeRestoresAndZeroMeansTheLocales) {
    // Held by value, so the scope's change cannot reach it and the comparison after the block
    // means something.
    const TFormatSettings before = FormatSettings();
    {
        const TFormatSettingsScope scope(u',', u'.');
        // A null QChar asks for the separator in force, here the scope's comma; a given character
        // wins over it.
        EXPECT_EQ(ResolveDecimalSeparator(QChar()), u',');
        EXPECT_EQ(ResolveDecimalSeparator(u'.'), u'.');
        EXPECT_EQ(FormatSettingsWithSeparator(u'.').DecimalSeparator, u'.');
        EXPECT_EQ(FormatSettingsWithSeparator(QChar()).DecimalSeparator, u',');
    }
    EXPECT_EQ(FormatSettings().DecimalSeparator, before.DecimalSeparator);
    EXPECT_EQ(FormatSettings().ThousandSeparator, before.ThousandSeparator);
}

} // namespace
