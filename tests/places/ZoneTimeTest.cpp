// Local times in named zones: the offset valid there, gaps and repeated
// hours, daylight saving, and the zone's own calendar day.
#include "places/ZoneTime.h"
#include "places/ZoneDay.h"

#include <gtest/gtest.h>

namespace {

TZoneSpec Named(const char* AId) {
    TZoneSpec Choice;
    // A fatal ASSERT can't be used in a function that returns a value. After a failure the test
    // goes on with a default choice, and the id in the message tells which one failed.
    EXPECT_TRUE(TZoneSpec::TryNamed(AId, Choice)) << AId;
    return Choice;
}

} // namespace

TEST(ZoneTime, LocalTimesResolveToTheirOffsetGapsForwardRepeatsFirst) {
    struct Case {
        const char* Zone;
        QDate Date;
        QTime Time;
        const char* Moment; // ISO with offset
        bool DaylightSaving, Moved;
    };
    // A time in a gap is read with the offset before the switch: Berlin's 02:30 at +01:00 is 01:30
    // UTC, which the clock shows as 03:30+02:00. A repeated time takes its first pass, so 02:30 on
    // 27 October still has +02:00. Santiago switches at midnight, which puts its gap at 00:30 and
    // its repeated hour at 23:30 of the day before. Dublin must report saving in summer, although
    // zone data may describe its winter as negative saving.
    const Case Cases[] = {
        {"Europe/Berlin", {2024, 1, 15}, {12, 0}, "2024-01-15T12:00:00+01:00", false, false},
        {"Europe/Berlin", {2024, 7, 15}, {12, 0}, "2024-07-15T12:00:00+02:00", true, false},
        {"Europe/Berlin", {2024, 3, 31}, {2, 30}, "2024-03-31T03:30:00+02:00", true, true},
        {"Europe/Berlin", {2024, 3, 31}, {1, 59}, "2024-03-31T01:59:00+01:00", false, false},
        {"Europe/Berlin", {2024, 10, 27}, {2, 30}, "2024-10-27T02:30:00+02:00", true, false},
        {"Europe/Berlin", {2024, 10, 27}, {3, 0}, "2024-10-27T03:00:00+01:00", false, false},
        {"Europe/Berlin", {1880, 6, 1}, {12, 0}, "1880-06-01T12:00:00+00:53:28", false, false},
        {"America/New_York", {2024, 3, 10}, {2, 15}, "2024-03-10T03:15:00-04:00", true, true},
        {"America/New_York", {2024, 11, 3}, {1, 30}, "2024-11-03T01:30:00-04:00", true, false},
        {"Australia/Sydney", {2024, 10, 6}, {2, 30}, "2024-10-06T03:30:00+11:00", true, true},
        {"Australia/Sydney", {2024, 4, 7}, {2, 30}, "2024-04-07T02:30:00+11:00", true, false},
        {"Australia/Sydney", {2024, 6, 1}, {12, 0}, "2024-06-01T12:00:00+10:00", false, false},
        {"America/Santiago", {2024, 9, 8}, {0, 30}, "2024-09-08T01:30:00-03:00", true, true},
        {"America/Santiago", {2024, 4, 6}, {23, 30}, "2024-04-06T23:30:00-03:00", true, false},
        {"Europe/Dublin", {2024, 1, 15}, {12, 0}, "2024-01-15T12:00:00Z", false, false},
        {"Europe/Dublin", {2024, 7, 15}, {12, 0}, "2024-07-15T12:00:00+01:00", true, false},
        {"Asia/Kathmandu", {2024, 7, 15}, {12, 0}, "2024-07-15T12:00:00+05:45", false, false},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.Moment);
        const TZoneSpec Zone = Named(c.Zone);
        const TZoneMoment M = ResolveLocalTime(Zone, c.Date, c.Time);
        ASSERT_TRUE(M.Moment.isValid());
        const QString Iso = M.Moment.toOffsetFromUtc(M.OffsetSeconds).toString(Qt::ISODate);
        // Qt's ISO text has no seconds in the offset, so the expected text is cut to "+00:53". The
        // lost 28 seconds are covered by the check of 3208 after the loop.
        EXPECT_EQ(Iso, QString::fromLatin1(c.Moment).replace("+00:53:28", "+00:53"))
            << Iso.toStdString();
        // The stored offset must agree with the one the moment itself reports, or text and instant
        // would drift apart.
        EXPECT_EQ(M.OffsetSeconds, M.Moment.offsetFromUtc());
        EXPECT_EQ(M.DaylightSaving, c.DaylightSaving);
        EXPECT_EQ(M.Moved, c.Moved);
    }
    EXPECT_EQ(ResolveLocalTime(Named("Europe/Berlin"), {1880, 6, 1}, {12, 0}).OffsetSeconds, 3208);
}

TEST(ZoneTime, FixedOffsetsAndInvalidInput) {
    // This wall-clock time falls in Berlin's gap, but a fixed offset has no switches, so it stays
    // at 02:30 and isn't marked as moved.
    const TZoneMoment M = ResolveLocalTime(TZoneSpec::Fixed(19800), {2024, 3, 31}, {2, 30});
    EXPECT_EQ(M.Moment.toString(Qt::ISODate), QStringLiteral("2024-03-31T02:30:00+05:30"));
    EXPECT_EQ(M.OffsetSeconds, 19800);
    EXPECT_FALSE(M.DaylightSaving);
    EXPECT_FALSE(M.Moved);
    // A null date or a null time gives an invalid moment, which callers can test for.
    EXPECT_FALSE(ResolveLocalTime(TZoneSpec::Fixed(0), QDate(), {12, 0}).Moment.isValid());
    EXPECT_FALSE(ResolveLocalTime(TZoneSpec::Fixed(0), {2024, 1, 1}, QTime()).Moment.isValid());
}

TEST(ZoneDay, SwitchDaysAreTheZonesOwnLength) {
    struct Case {
        const char* Zone;
        QDate Date;
        const char* Start;
        qint64 Hours;
    };
    // Where midnight itself is skipped, as in Santiago in September and in Havana, the day starts
    // at 01:00, its first existing instant. Santiago's 6 April runs from 00:00-03:00 to the next
    // midnight at -04:00, which makes 25 hours.
    const Case Cases[] = {
        {"Europe/Berlin", {2024, 3, 31}, "2024-03-31T00:00:00+01:00", 23},
        {"Europe/Berlin", {2024, 10, 27}, "2024-10-27T00:00:00+02:00", 25},
        {"Europe/Berlin", {2024, 6, 1}, "2024-06-01T00:00:00+02:00", 24},
        {"America/New_York", {2024, 3, 10}, "2024-03-10T00:00:00-05:00", 23},
        {"America/New_York", {2024, 11, 3}, "2024-11-03T00:00:00-04:00", 25},
        {"Australia/Sydney", {2024, 10, 6}, "2024-10-06T00:00:00+10:00", 23},
        {"Australia/Sydney", {2024, 4, 7}, "2024-04-07T00:00:00+11:00", 25},
        {"America/Santiago", {2024, 9, 8}, "2024-09-08T01:00:00-03:00", 23},
        {"America/Santiago", {2024, 4, 6}, "2024-04-06T00:00:00-03:00", 25},
        {"America/Havana", {2024, 3, 10}, "2024-03-10T01:00:00-04:00", 23},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.Start);
        const TZoneDay Day = ZoneDayOf(Named(c.Zone), c.Date);
        EXPECT_EQ(Day.Start.toString(Qt::ISODate), QString::fromLatin1(c.Start));
        // Elapsed time counts here, not the difference of clock readings: a 23-hour day has 82800
        // seconds.
        EXPECT_EQ(Day.Seconds(), c.Hours * 3600);
        // The end is exclusive and already belongs to the next date.
        EXPECT_EQ(Day.End.date(), c.Date.addDays(1));
    }
    // Without switches each day has 24 hours, even on a date when Berlin's has 23.
    EXPECT_EQ(ZoneDayOf(TZoneSpec::Fixed(-34200), {2024, 3, 31}).Seconds(), 86400);
    EXPECT_FALSE(ZoneDayOf(TZoneSpec::Fixed(0), QDate()).Start.isValid());
}
