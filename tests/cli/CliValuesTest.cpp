// The readers of the option values, under a "." and a "," locale.
#include "cli/CliValues.h"
#include "platform/FormatSettings.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const QChar Separators[] = {QChar(u'.'), QChar(u',')};

TEST(CliValues, AnglesReadWithPointAndTheLocaleSeparator) {
    struct Case {
        const char* Text;
        double Limit;
        bool Ok;
        double Value;
        bool CommaOnly; // readable only where "," is the locale's separator
    };
    const Case cases[] = {
        {"52.52", 90, true, 52.52, false},
        {"52,52", 90, true, 52.52, true},
        {"52:31:12", 90, true, 52.52, false},
        {"52:31:12,0", 90, true, 52.52, true},
        {"-33:52", 90, true, -33.0 - 52.0 / 60, false},
        {"90", 90, true, 90, false},
        {"-90", 90, true, -90, false},
        {"90.0001", 90, false, 0, false},
        {"95", 90, false, 0, false},
        {"-180", 180, true, -180, false},
        {"180.5", 180, false, 0, false},
        {"12:75", 180, false, 0, false},
        {"abc", 90, false, 0, false},
        {"", 90, false, 0, false},
        {"1e400", 180, false, 0, false},
    };
    for (const QChar sep : Separators) {
        const TFormatSettingsScope scope(sep, sep == u'.' ? QChar(u',') : QChar(u'.'));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Text << " with '" << char(sep.unicode()) << "'");
            double value = -1;
            const bool expected = c.Ok && (!c.CommaOnly || sep == u',');
            ASSERT_EQ(expected, TryReadAngle(QString::fromUtf8(c.Text), c.Limit, value));
            if (expected) {
                ASSERT_TRUE(std::isfinite(value));
                EXPECT_NEAR(c.Value, value, 1e-9);
            }
        }
    }
}

TEST(CliValues, NumbersIgnoreDigitGroupBlanksAndRefuseNonNumbers) {
    struct Case {
        const char* Text;
        bool Ok;
        double Value;
        bool CommaOnly;
    };
    const Case cases[] = {
        {"34", true, 34, false},    {"-12.5", true, -12.5, false}, {"1 234.5", true, 1234.5, false},
        {"69,2", true, 69.2, true}, {"1e3", true, 1000, false},    {"", false, 0, false},
        {"zehn", false, 0, false},  {"1,2,3", false, 0, false},    {"1e999", false, 0, false},
        {"-", false, 0, false},
    };
    for (const QChar sep : Separators) {
        const TFormatSettingsScope scope(sep, sep == u'.' ? QChar(u',') : QChar(u'.'));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Text << " with '" << char(sep.unicode()) << "'");
            double value = -1;
            const bool expected = c.Ok && (!c.CommaOnly || sep == u',');
            ASSERT_EQ(expected, TryReadNumber(QString::fromUtf8(c.Text), value));
            if (expected) {
                EXPECT_DOUBLE_EQ(c.Value, value);
            }
        }
    }
}

TEST(CliValues, LimitedNumbersKeepTheirBoundsAndRefuseWhatLiesBeyond) {
    const TFormatSettingsScope scope(u'.', u',');
    struct Case {
        const char* Text;
        bool Ok;
    };
    const Case cases[] = {{"-12000", true},     {"1000000", true}, {"-12000.01", false},
                          {"1000000.1", false}, {"1e308", false},  {"1 000 001", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        double value = -1;
        EXPECT_EQ(c.Ok, TryReadNumberIn(QString::fromUtf8(c.Text), -12000, 1000000, value));
        EXPECT_EQ(value, c.Ok ? QString::fromUtf8(c.Text).toDouble() : -1);
    }
}

TEST(CliValues, DatesExistAndLieInTheYearsOneToNineThousandNineHundredNinetyNine) {
    struct Case {
        const char* Text;
        bool Ok;
    };
    const Case cases[] = {
        {"2024-06-21", true}, {"2024-02-29", true},  {"2023-02-29", false},  {"0001-01-01", true},
        {"9999-12-31", true}, {"0000-12-31", false}, {"2024-13-01", false},  {"2024-6-21", false},
        {"24-06-21", false},  {"21.06.2024", false}, {"2024-06-21x", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        QDate date;
        EXPECT_EQ(c.Ok, TryReadIsoDate(QString::fromLatin1(c.Text), date));
    }
    QDate date;
    ASSERT_TRUE(TryReadIsoDate(QStringLiteral("0001-01-01"), date));
    EXPECT_EQ(QDate(1, 1, 1), date);
}

TEST(CliValues, TimesAreWholeMinutes) {
    struct Case {
        const char* Text;
        bool Ok;
        int Hour, Minute;
    };
    const Case cases[] = {
        {"12:00", true, 12, 0},     {"7:05", true, 7, 5},   {"23:59", true, 23, 59},
        {"10:15:59", true, 10, 15}, {"24:00", false, 0, 0}, {"12:60", false, 0, 0},
        {"12:30:60", false, 0, 0},  {"1200", false, 0, 0},  {"12:5", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        QTime time;
        ASSERT_EQ(c.Ok, TryReadClockTime(QString::fromLatin1(c.Text), time));
        if (c.Ok) {
            EXPECT_EQ(QTime(c.Hour, c.Minute), time);
        }
    }
}

TEST(CliValues, ZonesDaysAndFormats) {
    struct ZoneCase {
        const char* Text;
        bool Ok;
        int Zone;
    };
    const ZoneCase zones[] = {{"+1", true, 1},  {"1", true, 1},    {"-11", true, -11},
                              {"12", true, 12}, {"0", true, 0},    {"-12", false, 0},
                              {"13", false, 0}, {"1.5", false, 0}, {"", false, 0}};
    for (const ZoneCase& c : zones) {
        SCOPED_TRACE(c.Text);
        int zone = 99;
        ASSERT_EQ(c.Ok, TryReadZone(QString::fromLatin1(c.Text), zone));
        if (c.Ok) {
            EXPECT_EQ(c.Zone, zone);
        }
    }
    struct DaysCase {
        const char* Text;
        bool Ok;
    };
    const DaysCase days[] = {{"1", true},      {"36600", true}, {"0", false},
                             {"36601", false}, {"-1", false},   {"2.5", false}};
    for (const DaysCase& c : days) {
        SCOPED_TRACE(c.Text);
        int value = 0;
        EXPECT_EQ(c.Ok, TryReadDays(QString::fromLatin1(c.Text), value));
    }
    TCliFormat format = TCliFormat::cfText;
    EXPECT_TRUE(TryReadFormat(QStringLiteral("json"), format));
    EXPECT_EQ(TCliFormat::cfJson, format);
    EXPECT_TRUE(TryReadFormat(QStringLiteral("csv"), format));
    EXPECT_EQ(TCliFormat::cfCsv, format);
    EXPECT_FALSE(TryReadFormat(QStringLiteral("xml"), format));
}

TEST(CliValues, DayRangesEndOnTheLastDayOfTheCalendar) {
    EXPECT_TRUE(DaysFitCalendar(QDate(9999, 12, 1), 31));
    EXPECT_FALSE(DaysFitCalendar(QDate(9999, 12, 1), 32));
    EXPECT_TRUE(DaysFitCalendar(QDate(1, 1, 1), MaxCliDays));
}

} // namespace
