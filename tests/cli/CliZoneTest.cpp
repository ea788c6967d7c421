// Zones on the command line: the computer's zone from TZ, named zones with
// each date's own offset across both switch days, minutes offsets, cities.
#include "CliRun.h"
#include "engine/Lumivo.h"
#include "platform/DateTimeUtils.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The same 69 is passed to the direct engine calls below, so a difference between the command line
// and the engine cannot come from this input.
const QStringList Berlin{"--lat", "52.52", "--lon", "13.405", "--deltat", "69"};

// Reads the first output line only. value(0) gives an empty string when nothing was printed, so
// the result is then an empty object and the checks fail as plain mismatches instead of indexing
// out of range.
QJsonObject JsonLine(const TCliRun& ARun) {
    return QJsonDocument::fromJson(OutputLines(ARun.Out).value(0).toUtf8()).object();
}

// Seconds since midnight of "hh:mm:ss".
int ClockSeconds(const QString& AText) {
    const QTime t = QTime::fromString(AText, QStringLiteral("HH:mm:ss"));
    // Text that is no time gives -1, which cannot be mistaken for midnight (0). "04:43:10" gives
    // 4*3600 + 43*60 + 10 = 16990.
    return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : -1;
}

// The engine in plain UT, converted: the wall-clock second of the event of
// the UT date ADate in AZone.
int WallSecondsFromUT(QDate ADate, double TLumivoData::*AField, const QTimeZone& AZone) {
    TLumivoData d{};
    CalcLumivoData(52.52, 13.405, 0, ComposeDateTime(ADate, QTime(12, 0)), 0, 69, d);
    // The field holds hours counted from UT midnight of ADate: 2.75 becomes 9900 seconds. floor,
    // unlike a plain cast, puts a negative fraction on the earlier second: -0.0001 h is -0.36 s
    // and becomes -1, the last second of the day before.
    const qint64 Instant = QDateTime(ADate, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch() +
                           static_cast<qint64>(std::floor(d.*AField * 3600));
    // The zone picks the offset for this very instant, not for the date, so events before and
    // after a switch on the same day convert differently. The date is dropped: 23:30 UT at +02:00
    // gives 01:30, that is 5400.
    return QDateTime::fromSecsSinceEpoch(Instant, AZone).time().msecsSinceStartOfDay() / 1000;
}

} // namespace

TEST(CliZone, WithoutZoneOptionsTheComputersZoneIsUsed) {
    struct Case {
        const char* TZ;
        const char* Zone;
        const char* Offset;
    };
    // The offsets are those of the tested July day, so New York and Berlin stand at daylight
    // saving time. In the POSIX form of the last case the sign counts westwards, so -5:45 lies 5 h
    // 45 min ahead of UT and comes back as +05:45.
    const Case cases[] = {
        {"America/New_York", "America/New_York", "-04:00"},
        {"Europe/Berlin", "Europe/Berlin", "+02:00"},
        {"Asia/Kolkata", "Asia/Kolkata", "+05:30"},
        {"UTC", "UTC", "+00:00"},
        {"<+0545>-5:45", "+05:45", "+05:45"}, // no IANA id: the fixed offset of today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TZ);
        const TCliRun run = RunCliProcess(
            Berlin + QStringList{"--date", "2024-07-04", "--time", "12:00", "--format", "json"},
            "C.UTF-8", {}, {QStringLiteral("TZ=") + c.TZ});
        // A failed run stops the test here and shows the program's error text, before its output
        // is parsed as JSON.
        ASSERT_EQ(0, run.ExitCode) << run.Err.toStdString();
        const QJsonObject line = JsonLine(run);
        EXPECT_EQ(line["zone"].toString(), QString::fromLatin1(c.Zone));
        EXPECT_EQ(line["offset"].toString(), QString::fromLatin1(c.Offset));
    }
    // --dst alone keeps its old meaning: +1 with daylight saving.
    const TCliRun dst = RunCliProcess(Berlin + QStringList{"--date", "2024-01-04", "--time",
                                                           "12:00", "--dst", "--format", "json"},
                                      "C.UTF-8", {}, {"TZ=America/New_York"});
    // New York would be at -05:00 in January, so +02:00 shows that --dst displaces the computer's
    // zone: base +1 and one hour on top.
    EXPECT_EQ(JsonLine(dst)["offset"].toString(), QStringLiteral("+02:00"));
    // The record's Zone is the total with daylight saving, 1 + 1, not the base zone.
    EXPECT_EQ(JsonLine(dst)["record"].toObject()["Zone"].toDouble(), 2);
}

TEST(CliZone, ANamedZoneYearIsRightOnEveryDateAndBothSwitchDays) {
    const TCliRun run =
        RunCliProcess(Berlin + QStringList{"--tz", "Europe/Berlin", "--date", "2024-01-01",
                                           "--time", "12:00", "--days", "366", "--format", "csv"});
    ASSERT_EQ(0, run.ExitCode) << run.Err.toStdString();
    const QStringList lines = OutputLines(run.Out);
    // 2024 is a leap year: one header line and 366 days. Asserted, because the loop below indexes
    // a row for each day.
    ASSERT_EQ(367, lines.size());
    const QStringList header = lines[0].split(',');
    const qsizetype rise = header.indexOf("SunRise");
    const qsizetype set = header.indexOf("SunSet");
    const qsizetype transit = header.indexOf("SunTransit");
    const qsizetype offset = header.indexOf("Offset");
    // Offset has to stay the last column. The assertion also catches a missing header, since
    // indexOf would then give -1.
    ASSERT_EQ(offset, header.size() - 1);
    const QTimeZone zone("Europe/Berlin");
    for (int day = 0; day < 366; ++day) {
        const QDate date = QDate(2024, 1, 1).addDays(day);
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        const QStringList row = lines[day + 1].split(',');
        ASSERT_EQ(header.size(), row.size());
        // Each row's Offset belongs to 12:00, after the switch in the early hours. So 31 March
        // already counts as summer and 27 October no longer does, which makes the range half-open.
        const bool summer = date >= QDate(2024, 3, 31) && date < QDate(2024, 10, 27);
        EXPECT_EQ(row[offset], summer ? "+02:00" : "+01:00");
        for (const auto& [column, field] :
             {std::pair{rise, &TLumivoData::SunRise}, std::pair{set, &TLumivoData::SunSet},
              std::pair{transit, &TLumivoData::SunTransit}}) {
            // One second of tolerance lets the printed time round its fraction differently from
            // the floor in WallSecondsFromUT. An unreadable cell arrives as -1 and misses by
            // thousands of seconds.
            EXPECT_NEAR(ClockSeconds(row[column]), WallSecondsFromUT(date, field, zone), 1)
                << header[column].toStdString() << " " << row[column].toStdString();
        }
    }
}

TEST(CliZone, SwitchDayEventsCarryTheirOwnOffsetInJson) {
    // 01:30 is winter time on the spring-forward day; the sunrise after the
    // switch is summer time.
    const TCliRun run =
        RunCliProcess(Berlin + QStringList{"--tz", "Europe/Berlin", "--date", "2024-03-31",
                                           "--time", "01:30", "--format", "json"});
    ASSERT_EQ(0, run.ExitCode) << run.Err.toStdString();
    const QJsonObject line = JsonLine(run);
    EXPECT_EQ(line["zone"].toString(), QStringLiteral("Europe/Berlin"));
    EXPECT_EQ(line["offset"].toString(), QStringLiteral("+01:00"));
    const QJsonObject times = line["times"].toObject();
    // Fixes the number of events, so the loop at the end cannot pass on an empty or shortened
    // object.
    ASSERT_EQ(times.size(), 12);
    const QString rise = times["SunRise"].toString();
    EXPECT_TRUE(rise.startsWith("2024-03-31T0") && rise.endsWith("+02:00")) << rise.toStdString();
    const QDateTime parsed = QDateTime::fromString(rise, Qt::ISODate);
    ASSERT_TRUE(parsed.isValid());
    // time() of the parsed text is the wall clock as written, whatever offset follows it, so it
    // compares directly with the helper. The match is exact here, without the second of tolerance
    // that the CSV columns get.
    EXPECT_EQ(
        parsed.time().msecsSinceStartOfDay() / 1000,
        WallSecondsFromUT(QDate(2024, 3, 31), &TLumivoData::SunRise, QTimeZone("Europe/Berlin")));
    // An event may be null, but one that is given must read as an ISO date and time.
    for (const QString& key : times.keys()) {
        const QJsonValue v = times[key];
        EXPECT_TRUE(v.isNull() || QDateTime::fromString(v.toString(), Qt::ISODate).isValid())
            << key.toStdString();
    }
}

TEST(CliZone, MinutesOffsetsAndTheirText) {
    const TCliRun json = RunCliProcess(QStringList{"--lat", "28.61", "--lon", "77.21", "--date",
                                                   "2024-03-20", "--time", "12:00", "--zone",
                                                   "5:30", "--deltat", "69", "--format", "json"});
    ASSERT_EQ(0, json.ExitCode) << json.Err.toStdString();
    const QJsonObject line = JsonLine(json);
    EXPECT_EQ(line["zone"].toString(), QStringLiteral("+05:30"));
    EXPECT_EQ(line["offset"].toString(), QStringLiteral("+05:30"));
    // The record's Zone holds whole hours only, 5 for +05:30. The minutes are found in "offset",
    // so the record alone does not give the full offset.
    EXPECT_EQ(line["record"].toObject()["Zone"].toDouble(), 5);
    TLumivoData d{};
    // 19800 is 5*3600 + 30*60, the same offset in seconds. The result is compared exactly below,
    // so the JSON number must keep every digit needed to restore the double.
    CalcLumivoDataSeconds(28.61, 77.21, 0, ComposeDateTime(QDate(2024, 3, 20), QTime(12, 0)), 19800,
                          69, d);
    EXPECT_EQ(line["record"].toObject()["SunRise"].toDouble(), d.SunRise);
    EXPECT_TRUE(line["times"].toObject()["SunRise"].toString().endsWith("+05:30"));

    const TCliRun text =
        RunCliProcess(QStringList{"--lat", "27.72", "--lon", "85.32", "--date", "2024-03-20",
                                  "--time", "12:00", "--zone", "+5:45"});
    ASSERT_EQ(0, text.ExitCode) << text.Err.toStdString();
    // The whole line must match, indentation included: the one-digit hour of "+5:45" comes out
    // padded to two.
    EXPECT_TRUE(OutputLines(text.Out).contains(QStringLiteral("  Zeitzone: +05:45")));
}

TEST(CliZone, ACityGivesPlaceAndZoneAndIsNamed) {
    const TCliRun run = RunCliProcess(
        {"--city", "Berlin", "--date", "2024-06-21", "--time", "12:00", "--deltat", "69"});
    ASSERT_EQ(0, run.ExitCode) << run.Err.toStdString();
    const QStringList lines = OutputLines(run.Out);
    EXPECT_TRUE(lines.contains(QStringLiteral("  Ort: Berlin, Deutschland")))
        << run.Out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("  Zeitzone: Europe/Berlin (UTC+02:00)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  Sommerzeit: ja")));
    // Only degrees and minutes of the latitude are fixed; the seconds are left open.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("  Geografische Breite: 52:31:"));
    }));

    // Gives --city and --tz together over several days. The heading comes first in the output, and
    // here it names the state between city and country, which Berlin's line does not have.
    const TCliRun table = RunCliProcess(
        {"--city", "München", "--tz", "Asia/Tokyo", "--date", "2024-06-21", "--days", "3"});
    ASSERT_EQ(0, table.ExitCode) << table.Err.toStdString();
    EXPECT_EQ(OutputLines(table.Out).value(0),
              QString::fromUtf8("Ort: München, Bayern, Deutschland"));
}
