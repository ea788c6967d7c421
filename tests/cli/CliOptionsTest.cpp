// The option parse: defaults, every option landing in its field, help and version.
#include "cli/CliOptions.h"

#include <gtest/gtest.h>

namespace {

const TCliDefaults Defaults{QDate(2026, 12, 22), QTime(4, 30, 59), 71.25};

TCliParseResult Parse(QStringList AArguments) {
    AArguments.prepend(QStringLiteral("lumivo-cli"));
    return ParseCliArguments(AArguments, Defaults);
}

TEST(CliOptions, DefaultsAreTodayNowZonePlusOneAndTheEstimate) {
    const TCliParseResult result = Parse({"--lat", "52.52", "--lon", "13.405"});
    ASSERT_EQ(TCliAction::caRun, result.Action) << result.Message.toStdString();
    const TCliOptions& o = result.Options;
    EXPECT_EQ(QDate(2026, 12, 22), o.Date);
    EXPECT_EQ(QTime(4, 30), o.Time); // seconds dropped
    EXPECT_EQ(71.25, o.DeltaT);
    EXPECT_EQ(0, o.Height);
    EXPECT_EQ(1, o.Zone);
    EXPECT_FALSE(o.DaylightSaving);
    EXPECT_EQ(1, o.ZoneOffset());
    EXPECT_EQ(1, o.Days);
    EXPECT_EQ(TCliFormat::cfText, o.Format);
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
}

TEST(CliOptions, TheLastOfARepeatedOptionCounts) {
    const TCliParseResult result = Parse({"--lat", "10", "--lon", "1", "--lat", "20"});
    ASSERT_EQ(TCliAction::caRun, result.Action);
    EXPECT_EQ(20, result.Options.Lat);
}

} // namespace
