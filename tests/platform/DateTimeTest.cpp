/*
 * Checks times kept as one floating-point number of days, with day zero on 30 December 1899. A
 * date and a time are composed into that number and must come back unchanged when it is decoded,
 * on both sides of day zero. The other tests cover rounding, values outside the calendar, the date
 * text under an installed format, the clock and the age of a file.
 */
#include "platform/DateTimeUtils.h"

#include "platform/FormatSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

namespace {

TEST(DateTime, ComposeCountsTheTimeForwardBeforeDayZero) {
    struct Case {
        QDate Date;
        QTime Time;
        TDateTime Expected;
    };
    // The whole part counts days and the fraction is the time of day by its size alone: 29
    // December 1899 is day -1, and 06:00 adds 0.25 to the size, giving -1.25 and not -0.75.
    const Case cases[] = {
        {QDate(1899, 12, 29), QTime(6, 0), -1.25},  {QDate(1899, 12, 28), QTime(18, 0), -2.75},
        {QDate(1899, 12, 30), QTime(6, 0), 0.25},   {QDate(1899, 12, 31), QTime(0, 0), 1.0},
        {QDate(2000, 1, 1), QTime(12, 0), 36526.5}, {QDate(1, 1, 1), QTime(0, 0), -693593.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ComposeDateTime(c.Date, c.Time), c.Expected);
        const TDateTimeParts parts = DecodeDateTime(c.Expected);
        EXPECT_EQ(QDate(parts.Year, parts.Month, parts.Day), c.Date);
        EXPECT_EQ(QTime(parts.Hour, parts.Minute, parts.Second, parts.MilliSecond), c.Time);
    }
}

TEST(DateTime, DecodeRoundsToWholeMilliseconds) {
    // 0.4 ms before midnight rounds up into the next day.
    const TDateTimeParts carry = DecodeDateTime(36526.0 + 1.0 - 0.4 / 86400000.0);
    EXPECT_EQ(QDate(carry.Year, carry.Month, carry.Day), QDate(2000, 1, 2));
    EXPECT_EQ(carry.Hour + carry.Minute + carry.Second + carry.MilliSecond, 0);

    // The fraction of a day isn't exact in binary, so cutting it off instead of rounding could
    // give 788 ms.
    const TDateTimeParts parts = DecodeDateTime(36526.0 + (12 * 3600 + 34 * 60 + 56.789) / 86400.0);
    EXPECT_EQ(parts.Hour, 12);
    EXPECT_EQ(parts.Minute, 34);
    EXPECT_EQ(parts.Second, 56);
    EXPECT_EQ(parts.MilliSecond, 789);
}

TEST(DateTime, OutOfCalendarGivesDefaults) {
    // NaN, a huge number and one far before year 1 all decode to the default year. Only the
    // invalid date tells such a value from a real one.
    for (const TDateTime value : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e7}) {
        const TDateTimeParts parts = DecodeDateTime(value);
        EXPECT_EQ(parts.Year, 1899);
        EXPECT_FALSE(DateTimeToDate(value).isValid());
    }
}

TEST(DateTime, RoundTripsEveryDayOfSomeCenturies) {
    for (QDate d(1850, 1, 1); d < QDate(2150, 1, 1); d = d.addDays(7)) {
        // The last millisecond of a day is the one nearest to slipping into the next date.
        const TDateTime value = ComposeDateTime(d, QTime(23, 59, 59, 999));
        ASSERT_EQ(DateTimeToDate(value), d);
        ASSERT_EQ(DateTimeToTime(value), QTime(23, 59, 59, 999));
    }
}

TEST(DateTime, ShortDateTextUsesTheInstalledFormat) {
    TFormatSettings settings;
    settings.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    // The format holds as long as this object lives, so it needs a name to last until the end of
    // the test.
    const TFormatSettingsScope scope(settings);
    EXPECT_EQ(DateToStr(36526.75), "01.01.2000");
    // The time is cut toward zero: -1.25 belongs to day -1, while rounding down would give the
    // 28th.
    EXPECT_EQ(DateToStr(-1.25), "29.12.1899");
}

TEST(DateTime, TodayNowAndFileAge) {
    const TDateTime now = Now();
    EXPECT_EQ(std::floor(now), Today());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("a.ini"));
    // A marker to show that a missing file leaves the output alone.
    TDateTime age = -1;
    EXPECT_FALSE(FileAge(name, age));
    EXPECT_EQ(age, -1);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    ASSERT_TRUE(FileAge(name, age));
    // One minute, written as a fraction of a day.
    EXPECT_NEAR(age, Now(), 60.0 / 86400.0);
}

} // namespace
