// The option parse: defaults, every option landing in its field, help and version.
#include "cli/CliOptions.h"
#include "places/FixedGazetteer.h"

#include <gtest/gtest.h>

namespace {

TZoneSpec Named(const char* AId) {
    TZoneSpec choice;
    EXPECT_TRUE(TZoneSpec::TryNamed(AId, choice)) << AId;
    return choice;
}

TCity Munich() {
    TCity city;
    city.Name = QString::fromUtf8("München");
    city.Region = QStringLiteral("Bayern");
    city.Country = QStringLiteral("Deutschland");
    city.Lat = 48.1374;
    city.Lon = 11.5755;
    city.ZoneId = "Europe/Berlin";
    return city;
}

const TFixedGazetteer Cities({Munich()});

// The computer's clock reads 04:30:59 in Berlin on 2026-12-22.
const TCliDefaults Defaults{QDate(2026, 12, 22), QTime(4, 30, 59), 71.25, Named("Europe/Berlin"),
                            &Cities};

TCliParseResult Parse(QStringList AArguments) {
    AArguments.prepend(QStringLiteral("lumivo-cli"));
    return ParseCliArguments(AArguments, Defaults);
}

TEST(CliOptions, DefaultsAreTodayNowTheComputersZoneAndTheEstimate) {
    const TCliParseResult result = Parse({"--lat", "52.52", "--lon", "13.405"});
    ASSERT_EQ(TCliAction::caRun, result.Action) << result.Message.toStdString();
    const TCliOptions& o = result.Options;
    EXPECT_EQ(QDate(2026, 12, 22), o.Date);
    EXPECT_EQ(QTime(4, 30), o.Time); // seconds dropped
    EXPECT_EQ(71.25, o.DeltaT);
    EXPECT_EQ(0, o.Height);
    EXPECT_EQ(TCliZoneKind::czNamed, o.ZoneKind);
    EXPECT_EQ(QStringLiteral("Europe/Berlin"), o.ZoneSpec.Text());
    EXPECT_FALSE(o.DaylightSaving);
    EXPECT_EQ(1, o.Days);
    EXPECT_EQ(TCliFormat::cfText, o.Format);
    EXPECT_TRUE(o.City.isEmpty());
}

TEST(CliOptions, ZonesFromEveryOptionAndNowReadInThatZone) {
    struct Case {
        QStringList Arguments;
        TCliZoneKind Kind;
        const char* Zone; // ZoneSpec.Text()
        QTime Now;        // the computer's 04:30 in Berlin, read in the zone
    };
    const Case cases[] = {
        {{"--dst"}, TCliZoneKind::czList, "+02:00", QTime(5, 30)},
        {{"--zone", "1"}, TCliZoneKind::czList, "+01:00", QTime(4, 30)},
        {{"--zone", "-5", "--dst"}, TCliZoneKind::czList, "-04:00", QTime(23, 30)},
        {{"--zone", "5:30"}, TCliZoneKind::czFixed, "+05:30", QTime(9, 0)},
        {{"--zone", "5.75"}, TCliZoneKind::czFixed, "+05:45", QTime(9, 15)},
        {{"--zone", "-3:30", "--dst"}, TCliZoneKind::czFixed, "-02:30", QTime(1, 0)},
        {{"--zone", "+14"}, TCliZoneKind::czFixed, "+14:00", QTime(17, 30)},
        {{"--tz", "Asia/Tokyo"}, TCliZoneKind::czNamed, "Asia/Tokyo", QTime(12, 30)},
        {{"--tz", "Europe/Kiev"}, TCliZoneKind::czNamed, "Europe/Kyiv", QTime(5, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TCliParseResult result = Parse(QStringList{"--lat", "1", "--lon", "2"} + c.Arguments);
        ASSERT_EQ(TCliAction::caRun, result.Action) << result.Message.toStdString();
        EXPECT_EQ(c.Kind, result.Options.ZoneKind);
        EXPECT_EQ(QString::fromLatin1(c.Zone), result.Options.ZoneSpec.Text());
        EXPECT_EQ(c.Now, result.Options.Time);
    }
    // --zone -5 --dst at 04:30 Berlin is the evening before there.
    EXPECT_EQ(QDate(2026, 12, 21),
              Parse({"--lat", "1", "--lon", "2", "--zone", "-5", "--dst"}).Options.Date);
}

TEST(CliOptions, CityGivesPlaceAndZoneUnlessAZoneIsGiven) {
    const TCliParseResult city = Parse({"--city", "mün"});
    ASSERT_EQ(TCliAction::caRun, city.Action) << city.Message.toStdString();
    EXPECT_EQ(48.1374, city.Options.Lat);
    EXPECT_EQ(11.5755, city.Options.Lon);
    EXPECT_EQ(QString::fromUtf8("München, Bayern, Deutschland"), city.Options.City);
    EXPECT_EQ(QStringLiteral("Europe/Berlin"), city.Options.ZoneSpec.Text());

    const TCliParseResult fixed = Parse({"--city", "München", "--zone", "5:30", "--dst"});
    ASSERT_EQ(TCliAction::caRun, fixed.Action) << fixed.Message.toStdString();
    EXPECT_EQ(QStringLiteral("+06:30"), fixed.Options.ZoneSpec.Text());
    const TCliParseResult named = Parse({"--city", "München", "--tz", "America/New_York"});
    EXPECT_EQ(QStringLiteral("America/New_York"), named.Options.ZoneSpec.Text());
    EXPECT_EQ(48.1374, named.Options.Lat);

    const TCliParseResult unknown = Parse({"--city", "Berlin"});
    EXPECT_EQ(TCliAction::caRefuse, unknown.Action);
    EXPECT_TRUE(unknown.Message.startsWith("--city: 'Berlin' ist kein bekannter Ort"))
        << unknown.Message.toStdString();
}

TEST(CliOptions, EveryOptionReachesItsField) {
    const TCliParseResult result =
        Parse({"--lat=-33:52:04", "--lon", "-151.2", "--height", "58", "--deltat", "69", "--date",
               "1800-06-01", "--time", "06:00", "--zone", "+12", "--dst", "--days", "31",
               "--format", "csv"});
    ASSERT_EQ(TCliAction::caRun, result.Action) << result.Message.toStdString();
    const TCliOptions& o = result.Options;
    EXPECT_NEAR(-(33 + 52 / 60.0 + 4 / 3600.0), o.Lat, 1e-12);
    EXPECT_EQ(-151.2, o.Lon); // a value that starts with "-" is still the option's value
    EXPECT_EQ(58, o.Height);
    EXPECT_EQ(69, o.DeltaT);
    EXPECT_EQ(QDate(1800, 6, 1), o.Date);
    EXPECT_EQ(QTime(6, 0), o.Time);
    EXPECT_EQ(12, o.Zone);
    EXPECT_TRUE(o.DaylightSaving);
    EXPECT_EQ(13, o.ZoneOffset()); // +12 with daylight saving, as in the window
    EXPECT_EQ(31, o.Days);
    EXPECT_EQ(TCliFormat::cfCsv, o.Format);
}

TEST(CliOptions, HelpAndVersionNeedNoPlace) {
    EXPECT_EQ(TCliAction::caHelp, Parse({"--help"}).Action);
    EXPECT_EQ(TCliAction::caHelp, Parse({"-h"}).Action);
    EXPECT_EQ(TCliAction::caVersion, Parse({"--version"}).Action);
    const QString help = CliHelpText();
    for (const char* option : {"--lat", "--lon", "--height", "--deltat", "--date", "--time",
                               "--zone", "--dst", "--days", "--format", "--help", "--version"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    // The zone list for the shell's completion needs no place and is not in the help.
    EXPECT_EQ(TCliAction::caListZones, Parse({"--list-zones"}).Action);
    EXPECT_FALSE(help.contains(QLatin1String("list-zones")));
}

TEST(CliOptions, TheLastOfARepeatedOptionCounts) {
    const TCliParseResult result = Parse({"--lat", "10", "--lon", "1", "--lat", "20"});
    ASSERT_EQ(TCliAction::caRun, result.Action);
    EXPECT_EQ(20, result.Options.Lat);
}

} // namespace
