// The calculation of a zone's day: every event of the whole 23- or 25-hour
// day, each in the offset valid at its own instant, checked against the
// engine run in plain UT and converted.
#include "places/ZonedCalc.h"
#include "places/ZoneOffsetText.h"

#include "platform/DateTimeUtils.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Both the zoned calculation and the reference runs get this same value, so a difference between
// them can't come from here.
constexpr double DeltaTSeconds = 69;

TZoneSpec Named(const char* AId) {
    TZoneSpec Choice;
    EXPECT_TRUE(TZoneSpec::TryNamed(AId, Choice)) << AId;
    return Choice;
}

// The earliest instant (seconds since the epoch) of the event field within
// [AFrom, ATo), from the engine's UT days that overlap it; NaN when none.
double EarliestUTEvent(double ALat, double ALon, double TLumivoData::*AField, qint64 AFrom,
                       qint64 ATo) {
    double Best = std::nan("");
    // A local day seldom matches a UT day: Berlin's 31 March 2024 runs from 23:00 UT on the 30th
    // to 22:00 UT on the 31st, so two engine days are searched. A last day that only touches the
    // exclusive end does no harm, as the range test drops its events.
    const QDate First = QDateTime::fromSecsSinceEpoch(AFrom, QTimeZone::utc()).date();
    const QDate Last = QDateTime::fromSecsSinceEpoch(ATo, QTimeZone::utc()).date();
    for (QDate Date = First; Date <= Last; Date = Date.addDays(1)) {
        TLumivoData d{};
        // With a zone of 0 the event fields are hours of the UT date. They can then be added to
        // that date's midnight without any zone rule.
        CalcLumivoData(ALat, ALon, 0, ComposeDateTime(Date, QTime(12, 0)), 0, DeltaTSeconds, d);
        const double Midnight =
            static_cast<double>(QDateTime(Date, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch());
        const double Instant = Midnight + d.*AField * 3600;
        // Both NaN cases rest on comparisons with NaN being false. A day without the event has a
        // NaN instant and fails the range test, while a NaN Best makes the negated test true, so
        // the first hit is taken.
        if (Instant >= AFrom && Instant < ATo && !(Instant >= Best)) {
            Best = Instant;
        }
    }
    return Best;
}

} // namespace

TEST(ZonedCalc, SwitchDaysHoldEveryEventOfTheWholeDayInItsOwnOffset) {
    struct Case {
        const char* Zone;
        double Lat, Lon;
        QDate Date;
    };
    const Case Cases[] = {
        {"Europe/Berlin", 52.52, 13.405, {2024, 3, 31}},
        {"Europe/Berlin", 52.52, 13.405, {2024, 10, 27}},
        {"America/New_York", 40.71, -74.01, {2024, 3, 10}},
        {"America/New_York", 40.71, -74.01, {2024, 11, 3}},
        {"Australia/Sydney", -33.87, 151.21, {2024, 10, 6}},
        {"Australia/Sydney", -33.87, 151.21, {2024, 4, 7}},
        {"America/Santiago", -33.45, -70.67, {2024, 9, 8}},
        {"America/Santiago", -33.45, -70.67, {2024, 4, 6}},
        {"Europe/Oslo", 59.91, 10.75, {2024, 10, 27}},
        // The Moon transits in the 25th hour of this day, after 23:00 winter time.
        {"Europe/Berlin", 45, 13.4, {2012, 10, 28}},
    };
    // These totals keep the test from passing idly: if events went missing on both sides, each
    // single comparison would still hold.
    int Events = 0;
    int EventsInOtherOffset = 0;
    for (const Case& c : Cases) {
        const TZoneSpec Zone = Named(c.Zone);
        // The days before and after are checked too, since an event near midnight could wrongly be
        // put into the neighbouring day or get its offset.
        for (int Shift = -1; Shift <= 1; ++Shift) {
            const QDate Date = c.Date.addDays(Shift);
            SCOPED_TRACE(std::string(c.Zone) + " " + Date.toString(Qt::ISODate).toStdString());
            const TZonedLumivoData R =
                CalcZonedLumivoData(c.Lat, c.Lon, 0, Date, QTime(12, 0), Zone, DeltaTSeconds);
            const qint64 From = R.Day.Start.toSecsSinceEpoch();
            const qint64 To = R.Day.End.toSecsSinceEpoch();
            // The index is needed as well as the field, because EventTime and EventOffsetSeconds
            // are addressed by the same position in the table.
            for (int i = 0; i < ZonedEventCount; ++i) {
                const TZonedEventField& F = ZonedEventFields()[static_cast<std::size_t>(i)];
                SCOPED_TRACE(F.Name);
                const double Want = EarliestUTEvent(c.Lat, c.Lon, F.Field, From, To);
                const double Hours = R.Data.*F.Field;
                // A day can pass without some event. The field must then be NaN and the event's
                // time invalid, rather than a value from a neighbouring day.
                if (std::isnan(Want)) {
                    EXPECT_TRUE(std::isnan(Hours)) << Hours;
                    EXPECT_FALSE(R.EventTime(i).isValid());
                    continue;
                }
                ASSERT_TRUE(std::isfinite(Hours));
                ++Events;
                // Switches fall on whole seconds, so rounding down never carries the instant
                // across one, and the offset found is that of the event itself.
                const QDateTime Wall = QDateTime::fromSecsSinceEpoch(
                    static_cast<qint64>(std::floor(Want)), Zone.TimeZone());
                const int Offset = Wall.offsetFromUtc();
                EXPECT_EQ(R.EventOffsetSeconds[static_cast<std::size_t>(i)], Offset);
                EventsInOtherOffset += Offset != R.Moment.OffsetSeconds;
                // The field holds the clock reading, not the time elapsed since the day began. On
                // Berlin's 31 March 2024 an event at 04:00 UT has offset 7200 and gives 6.0,
                // though only five hours have passed since local midnight.
                const double WallHours =
                    (Want + Offset -
                     static_cast<double>(
                         QDateTime(Date, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch())) /
                    3600;
                // The tolerance of 1e-6 hours is 3.6 ms, room for rounding between the two ways of
                // calculating.
                EXPECT_NEAR(Hours, WallHours, 1e-6);
                // Readings stay below 24 even on a 25-hour day, because the repeated hour uses the
                // same clock times again. Only the event's offset tells the two passes apart.
                EXPECT_TRUE(Hours >= 0 && Hours < 24) << Hours;
                EXPECT_EQ(R.EventTime(i).toSecsSinceEpoch(), static_cast<qint64>(std::floor(Want)));
                EXPECT_EQ(R.EventTime(i).offsetFromUtc(), Offset);
            }
        }
    }
    // Ten places with three days each make 30 days, so the bound asks for more than eight events a
    // day on average.
    EXPECT_GT(Events, 250);
    EXPECT_GT(EventsInOtherOffset, 0); // the switch days do mix offsets
}

// Every date of a year: the offset of the zone's rules, on a day without a
// switch the engine's record for that offset, on a switch day the events
// from UT (the switch days themselves are checked above in full).
TEST(ZonedCalc, AYearInDelhiKathmanduAdelaideAndBerlinIsRightEveryDay) {
    struct Case {
        const char* Zone;
        double Lat, Lon;
        int SwitchDays;
    };
    const Case Cases[] = {
        {"Asia/Kolkata", 28.61, 77.21, 0},
        {"Asia/Kathmandu", 27.72, 85.32, 0},
        {"Australia/Adelaide", -34.93, 138.6, 2},
        {"Europe/Berlin", 52.52, 13.405, 2},
    };
    for (const Case& c : Cases) {
        const TZoneSpec Zone = Named(c.Zone);
        // One almanac serves all days of a zone in turn. Anything stale carried over from the day
        // before would show up against the reference, which is calculated without it.
        TLumivoAlmanac Almanac{};
        int SwitchDays = 0;
        for (QDate Date(2024, 1, 1); Date.year() == 2024; Date = Date.addDays(1)) {
            SCOPED_TRACE(std::string(c.Zone) + " " + Date.toString(Qt::ISODate).toStdString());
            const TZonedLumivoData R = CalcZonedLumivoData(c.Lat, c.Lon, 0, Date, QTime(12, 0),
                                                           Zone, DeltaTSeconds, &Almanac);
            const int Offset = Zone.TimeZone().offsetFromUtc(R.Moment.Moment);
            EXPECT_EQ(R.Moment.OffsetSeconds, Offset);
            EXPECT_EQ(R.Data.ZoneSeconds, Offset);
            // The end is the first instant of the next date, so a switch anywhere in the day makes
            // the two offsets differ.
            const bool Switch = R.Day.Start.offsetFromUtc() != R.Day.End.offsetFromUtc();
            SwitchDays += Switch;
            TLumivoData Fixed{};
            // The reference run gets the offset as a fixed number and knows nothing of the zone's
            // rules. It is right only where one offset holds for the whole day.
            CalcLumivoDataSeconds(c.Lat, c.Lon, 0, ComposeDateTime(Date, QTime(12, 0)), Offset,
                                  DeltaTSeconds, Fixed);
            for (int i = 0; i < ZonedEventCount; ++i) {
                const TZonedEventField& F = ZonedEventFields()[static_cast<std::size_t>(i)];
                SCOPED_TRACE(F.Name);
                const double Got = R.Data.*F.Field;
                double Want = Fixed.*F.Field;
                // With two offsets in the day the fixed run can't serve as a reference, so the
                // expected clock reading is rebuilt from the UT instant and the zone.
                if (Switch) {
                    const double Instant =
                        EarliestUTEvent(c.Lat, c.Lon, F.Field, R.Day.Start.toSecsSinceEpoch(),
                                        R.Day.End.toSecsSinceEpoch());
                    // The cast drops the fraction of a second. The instants lie after 1970, so
                    // this rounds down, and the result can be short by just under a second.
                    Want = std::isnan(Instant) ? Instant
                                               : QDateTime::fromSecsSinceEpoch(
                                                     static_cast<qint64>(Instant), Zone.TimeZone())
                                                         .time()
                                                         .msecsSinceStartOfDay() /
                                                     3600000.0;
                }
                if (std::isnan(Want)) {
                    EXPECT_TRUE(std::isnan(Got)) << Got;
                } else {
                    // On a switch day one second is allowed for the dropped fraction. On other
                    // days the tolerance is zero, so the values must be equal.
                    EXPECT_NEAR(Got, Want, Switch ? 1.0 / 3600 : 0.0);
                }
            }
        }
        // Guards the branch above: if no switch were noticed, the days would be judged by the
        // wrong reference.
        EXPECT_EQ(SwitchDays, c.SwitchDays);
    }
}

TEST(ZonedCalc, OrdinaryDaysAreTheEnginesRecordBitForBit) {
    struct Case {
        const char* Zone;
        QDate Date;
        QTime Time;
        int Offset;
    };
    // The offsets include half and quarter hours, which a zone in whole hours couldn't carry:
    // 45900 is 12 h 45 min and -34200 is minus 9 h 30 min.
    const Case Cases[] = {
        {"Europe/Berlin", {2024, 6, 21}, {12, 0}, 7200},
        {"Asia/Kolkata", {2024, 1, 5}, {6, 15}, 19800},
        {"Asia/Kathmandu", {2024, 9, 1}, {23, 45}, 20700},
        {"Pacific/Chatham", {2024, 7, 1}, {0, 0}, 45900},
        {"Pacific/Marquesas", {2024, 3, 3}, {18, 30}, -34200},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Zone);
        const TZonedLumivoData R =
            CalcZonedLumivoData(52.52, 13.405, 34, c.Date, c.Time, Named(c.Zone), DeltaTSeconds);
        TLumivoData Want;
        // Starts the reference from zero bytes, so that no field is read with an undefined value.
        std::memset(&Want, 0, sizeof Want);
        CalcLumivoDataSeconds(52.52, 13.405, 34, ComposeDateTime(c.Date, c.Time), c.Offset,
                              DeltaTSeconds, Want);
        EXPECT_EQ(R.Data.ZoneSeconds, c.Offset);
        EXPECT_EQ(R.Moment.OffsetSeconds, c.Offset);
        // EXPECT_EQ on doubles allows no tolerance, unlike EXPECT_NEAR in the tests above.
        EXPECT_EQ(R.Data.DateTime, Want.DateTime);
        EXPECT_EQ(R.Data.JD, Want.JD);
        EXPECT_EQ(R.Data.SunAz, Want.SunAz);
        EXPECT_EQ(R.Data.MoonAlt, Want.MoonAlt);
        for (const TZonedEventField& F : ZonedEventFields()) {
            SCOPED_TRACE(F.Name);
            const double Got = R.Data.*F.Field;
            const double Expected = Want.*F.Field;
            // NaN isn't equal to itself, so an event missing on both sides needs its own test.
            EXPECT_TRUE(std::isnan(Expected) ? std::isnan(Got) : Got == Expected) << Got;
        }
    }
}

TEST(ZonedCalc, TheLastHourOfALongDayHasItsEvents) {
    const TZonedLumivoData R = CalcZonedLumivoData(45, 13.4, 0, {2012, 10, 28}, {12, 0},
                                                   Named("Europe/Berlin"), DeltaTSeconds);
    constexpr int MoonTransit = 10;
    // Ties the fixed index to its name. If the table were reordered, the test would stop here
    // instead of checking some other event.
    ASSERT_STREQ(ZonedEventFields()[MoonTransit].Name, "MoonTransit");
    EXPECT_EQ(R.EventTime(MoonTransit).toString(Qt::ISODate),
              QStringLiteral("2012-10-28T23:07:46+01:00"));
    // The day starts at 00:00+02:00, which is 22:00 UT on the 27th. The transit at 22:07:46 UT on
    // the 28th comes 86866 seconds later, so a search of only 24 hours would miss it.
    EXPECT_GE(R.Day.Start.secsTo(R.EventTime(MoonTransit)), 86400);
}

TEST(ZonedCalc, AMovedTimeIsTheMomentItWasMovedTo) {
    const TZoneSpec Berlin = Named("Europe/Berlin");
    const TZonedLumivoData R =
        CalcZonedLumivoData(52.52, 13.405, 34, {2024, 3, 31}, {2, 30}, Berlin, DeltaTSeconds);
    // 02:30 doesn't exist on this date, so the record must describe 03:30 throughout: the later
    // clock time in DateTime and the summer offset of 7200 seconds, or 2 hours.
    EXPECT_TRUE(R.Moment.Moved);
    EXPECT_EQ(R.Data.ZoneSeconds, 7200);
    EXPECT_EQ(R.Data.Zone, 2);
    EXPECT_EQ(R.Data.DateTime, ComposeDateTime(QDate(2024, 3, 31), QTime(3, 30)));
    // A null date still returns a record. Its moment is invalid and its sunrise NaN, so the caller
    // has to check before using it.
    const TZonedLumivoData Invalid =
        CalcZonedLumivoData(52.52, 13.405, 34, QDate(), {2, 30}, Berlin, DeltaTSeconds);
    EXPECT_FALSE(Invalid.Moment.Moment.isValid());
    EXPECT_TRUE(std::isnan(Invalid.Data.SunRise));
}

// The event texts are written digit by digit: they must read as Qt writes the
// same wall-clock moment, over days before, in and after the date and at the
// ends of the calendar.
TEST(ZonedCalc, LocalIsoTextIsQtsDateTimeText) {
    const QDate Dates[] = {QDate(1, 1, 1), QDate(2024, 2, 29), QDate(2024, 12, 31),
                           QDate(9999, 12, 31)};
    const int Offsets[] = {0, 3600, -34200, 3208, -43200, 50400};
    int Differ = 0;
    for (const QDate& Date : Dates) {
        // The range reaches from 18:00 two dates earlier to after 01:00 two dates later. The
        // uneven step gives changing minutes and seconds, and with the first and last date the
        // text must also follow Qt beyond the years 1 and 9999.
        for (double Hours = -30; Hours < 50; Hours += 0.987654321) {
            for (const int Offset : Offsets) {
                // The wall-clock time is built in UTC so that no switch can shift it. The offset
                // is only appended as text and doesn't change the clock reading.
                const QDateTime Wall =
                    QDateTime(Date, QTime(0, 0), QTimeZone::utc()).addSecs(WallClockSeconds(Hours));
                const QString Want =
                    Wall.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + ZoneOffsetText(Offset);
                const QString Got = LocalIsoText(Date, Hours, Offset);
                // The counter rises only on a mismatch, and on each one, but just the first five
                // are printed. A general fault then stays readable, while the final check still
                // sees the full number.
                if (Got != Want && ++Differ <= 5) {
                    ADD_FAILURE() << Date.toString(Qt::ISODate).toStdString() << " " << Hours
                                  << ": " << Got.toStdString() << " instead of "
                                  << Want.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(Differ, 0);
    // An event that doesn't take place has NaN hours and gives an empty text.
    EXPECT_TRUE(LocalIsoText(QDate(2024, 1, 1), std::nan(""), 0).isEmpty());
}

TEST(ZonedCalc, WallClockSecondsAreTheRoundedMillisecondsTruncated) {
    // Whole milliseconds to the nearest, ties to even, then the seconds truncated toward minus
    // infinity.
    const auto Plain = [](double AHours) {
        // For -1.5 ms the rounding gives -2 ms, and floor(-0.002) is -1 second, where cutting
        // toward zero would give 0. The tie to even relies on the default rounding mode, which
        // nearbyint follows.
        return static_cast<qint64>(std::floor(std::nearbyint(AHours * 3600000.0) / 1000));
    };
    // 23.999999 hours are 86399996.4 ms and must stay at second 86399, not become 24:00. Even 4e8
    // hours are 1.44e15 ms, still below 2^53, so whole milliseconds remain exact in a double.
    std::vector<double> Hours = {0,   -0.0,           1e-12,         -1e-12,        23.999999,
                                 24,  -0.5 / 3600000, 0.5 / 3600000, 1.5 / 3600000, -1.5 / 3600000,
                                 1e6, -1e6,           4e8,           -4e8};
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 Random(3);
    std::uniform_real_distribution<double> Spread(-30, 54);
    for (int i = 0; i < 200000; ++i) {
        const double H = Spread(Random);
        Hours.push_back(H);
        // The same wall-clock time on a millisecond's half.
        Hours.push_back((std::floor(H * 3600000.0) + 0.5) / 3600000.0);
    }
    for (const double H : Hours) {
        // Stops at the first mismatch, as there are over 400000 values to go through.
        ASSERT_EQ(Plain(H), WallClockSeconds(H)) << H;
    }
}
