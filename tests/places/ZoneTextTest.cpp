// Offsets as text and the named zones offered.
#include "places/NamedZones.h"
#include "places/ZoneOffsetText.h"
#include "places/ZoneSpec.h"

#include <gtest/gtest.h>

TEST(ZoneOffsetText, WritesSignHoursMinutesAndSecondsOnlyWhenThere) {
    struct Case {
        int Seconds;
        const char* Text;
    };
    // The sign covers the whole offset: -12600 is minus 3 h 30 min, so "-03:30". 3208 is 53 * 60 +
    // 28, the one case whose seconds part isn't zero and therefore appears in the text.
    const Case Cases[] = {{0, "+00:00"},      {3600, "+01:00"},    {19800, "+05:30"},
                          {20700, "+05:45"},  {-12600, "-03:30"},  {50400, "+14:00"},
                          {-43200, "-12:00"}, {3208, "+00:53:28"}, {-34200, "-09:30"}};
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ZoneOffsetText(c.Seconds), QString::fromLatin1(c.Text));
    }
}

TEST(ZoneOffsetText, ReadsTypedOffsetsInQuarterHours) {
    struct Case {
        const char* Text;
        bool Ok;
        int Seconds;
    };
    // Hours may be followed by two-digit minutes or by a decimal part after a point or comma:
    // "5,75" is 5.75 * 3600 = 20700. The accepted range ends at -12:00 and +14:00, so "14:15"
    // fails. "5:20" and "5.1" (5 h 6 min) are no quarter hours, and the full-width digit is not
    // taken as a number.
    const Case Cases[] = {
        {"5:30", true, 19800},    {"+5:30", true, 19800}, {"-3:30", true, -12600},
        {"5.5", true, 19800},     {"5,75", true, 20700},  {"-9.5", true, -34200},
        {"2", true, 7200},        {"+14", true, 50400},   {"-12:00", true, -43200},
        {" 12:45 ", true, 45900}, {"0", true, 0},         {"-0:15", true, -900},
        {"14:15", false, 0},      {"-12:15", false, 0},   {"5:20", false, 0},
        {"5.1", false, 0},        {"5:60", false, 0},     {"5:5", false, 0},
        {"", false, 0},           {"+", false, 0},        {"5:30:00", false, 0},
        {"abc", false, 0},        {"１", false, 0},       {"5.", false, 0},
        {"123", false, 0},        {"+-5", false, 0},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Text);
        // A marker that no case expects: a refused text must leave the caller's value as it was.
        int Seconds = 4711;
        EXPECT_EQ(TryParseZoneOffset(QString::fromUtf8(c.Text), Seconds), c.Ok);
        EXPECT_EQ(Seconds, c.Ok ? c.Seconds : 4711);
    }
}

TEST(NamedZones, ListsIanaIdsSortedWithoutQtsOffsetIds) {
    const QList<QByteArray>& Ids = NamedZoneIds();
    // A lower bound, since the exact number depends on the time zone data installed.
    EXPECT_GT(Ids.size(), 300);
    EXPECT_TRUE(std::is_sorted(Ids.begin(), Ids.end()));
    EXPECT_TRUE(Ids.contains("Europe/Berlin"));
    EXPECT_TRUE(Ids.contains("Asia/Kathmandu"));
    for (const QByteArray& Id : Ids) {
        // The sign is part of the prefix, so the plain id "UTC" may stay in the list.
        EXPECT_FALSE(Id.startsWith("UTC+") || Id.startsWith("UTC-")) << Id.constData();
    }
}

TEST(NamedZones, OlderIdsMapToTheListedOnes) {
    struct Case {
        const char* Id;
        const char* Country;
        const char* Listed; // empty: unknown
    };
    // The second column is the country code handed over with the id. Ids that are misspelt, are
    // mere offsets or look like a path give an empty result, and "Etc/GMT+5" stays unknown even
    // with a country.
    const Case Cases[] = {
        {"Europe/Berlin", "", "Europe/Berlin"},
        {"Europe/Kiev", "UA", "Europe/Kyiv"},
        {"Asia/Calcutta", "IN", "Asia/Kolkata"},
        {"Europe/Berln", "", ""},
        {"", "", ""},
        {"UTC+01:00", "", ""},
        {"Etc/UTC", "", "UTC"},
        {"Etc/GMT+5", "US", ""},
        {"../../etc/passwd", "", ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(CanonicalZoneId(c.Id, QString::fromLatin1(c.Country)), QByteArray(c.Listed));
    }
}

TEST(NamedZones, DisplayTextHasIdGermanNameAndOffsetOfTheMoment) {
    const QDateTime Winter(QDate(2024, 1, 15), QTime(12, 0), QTimeZone::utc());
    const QDateTime Summer(QDate(2024, 7, 15), QTime(12, 0), QTimeZone::utc());
    // The moment passed in picks both the name and the offset, so one id has two texts within a
    // year.
    EXPECT_EQ(NamedZoneDisplayText("Europe/Berlin", Winter),
              QString::fromUtf8("Europe/Berlin – Mitteleuropäische Normalzeit (UTC+01:00)"));
    EXPECT_EQ(NamedZoneDisplayText("Europe/Berlin", Summer),
              QString::fromUtf8("Europe/Berlin – Mitteleuropäische Sommerzeit (UTC+02:00)"));
    EXPECT_TRUE(NamedZoneDisplayText("Asia/Kathmandu", Winter).endsWith("(UTC+05:45)"));
}

TEST(ZoneSpec, NamedFixedAndTheComputersZone) {
    TZoneSpec Choice;
    EXPECT_FALSE(TZoneSpec::TryNamed("Europe/Berln", Choice));
    // An older id is accepted and replaced at once, so Text() gives the listed id and not the one
    // typed.
    ASSERT_TRUE(TZoneSpec::TryNamed("Europe/Kiev", Choice));
    EXPECT_EQ(Choice.Text(), QStringLiteral("Europe/Kyiv"));
    EXPECT_TRUE(Choice.IsNamed());
    EXPECT_EQ(TZoneSpec::Fixed(19800).Text(), QStringLiteral("+05:30"));
    EXPECT_FALSE(TZoneSpec::Fixed(19800).IsNamed());

    // TZ belongs to the whole process, so the old value is kept and put back for the tests that
    // run later.
    const QByteArray Saved = qgetenv("TZ");
    const QDateTime Winter(QDate(2024, 1, 15), QTime(12, 0), QTimeZone::utc());
    qputenv("TZ", "America/New_York");
    EXPECT_EQ(TZoneSpec::System(Winter).Text(), QStringLiteral("America/New_York"));
    qputenv("TZ", "Etc/UTC");
    EXPECT_EQ(TZoneSpec::System(Winter).Text(), QStringLiteral("UTC"));
    // A POSIX rule names no listed zone, so the text falls back to the offset at the given moment.
    // January lies outside the rule's March to November saving, which leaves 5 hours west.
    qputenv("TZ", "EST5EDT4,M3.2.0,M11.1.0");
    EXPECT_EQ(TZoneSpec::System(Winter).Text(), QStringLiteral("-05:00"));
    // POSIX counts offsets westward as positive, so -5:30 lies east of Greenwich and reads
    // "+05:30".
    qputenv("TZ", "<+0530>-5:30");
    EXPECT_EQ(TZoneSpec::System(Winter).Text(), QStringLiteral("+05:30"));
    // A null array means TZ was not set at all, which differs from set but empty, so the variable
    // is removed again.
    if (Saved.isNull()) {
        qunsetenv("TZ");
    } else {
        qputenv("TZ", Saved);
    }
}
