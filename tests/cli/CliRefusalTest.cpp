// Every refused input: a German message on standard error that names the
// option and the text, exit status 2 and nothing on standard output.
#include "CliRun.h"

#include "format/ProgramInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(CliRefusal, BadInputGivesStatusTwoItsMessageAndNoOutput) {
    struct Case {
        QStringList Arguments;
        const char* Message;
    };
    const QStringList place{"--lat", "52.52", "--lon", "13.405"};
    const Case cases[] = {
        {{"--lon", "13"}, "--lat fehlt"},
        {{"--lat", "52"}, "--lon fehlt"},
        {{"--lat", "95", "--lon", "13"}, "--lat: '95' ist keine gültige Breite (−90…90)"},
        {{"--lat", "52,5", "--lon", "13"}, "--lat: '52,5' ist keine gültige Breite"},
        {{"--lat", "abc", "--lon", "13"}, "--lat: 'abc' ist keine gültige Breite"},
        {{"--lat=", "--lon", "13"}, "--lat: '' ist keine gültige Breite"},
        {{"--lat", "--lon", "13"}, "--lat: '--lon' ist keine gültige Breite"},
        {{"--lat", "52", "--lon", "181"}, "--lon: '181' ist keine gültige Länge (−180…180)"},
        {{"--lat", "52", "--lon", "12:75"}, "--lon: '12:75' ist keine gültige Länge"},
        {place + QStringList{"--zone", "14:15"}, "--zone: '14:15' ist keine gültige Zeitzone"},
        {place + QStringList{"--zone", "-12:15"}, "--zone: '-12:15' ist keine gültige Zeitzone"},
        {place + QStringList{"--zone", "5:20"}, "--zone: '5:20' ist keine gültige Zeitzone"},
        {place + QStringList{"--zone", "1.1"}, "--zone: '1.1' ist keine gültige Zeitzone"},
        {place + QStringList{"--zone", "+14", "--dst"}, "--dst: '+14' mit Sommerzeit liegt über"},
        {place + QStringList{"--tz", "Europe/Berln"},
         "--tz: 'Europe/Berln' ist keine bekannte Zeitzone"},
        {place + QStringList{"--tz", "Europe/Bérlin"},
         "--tz: 'Europe/Bérlin' ist keine bekannte Zeitzone"},
        {place + QStringList{"--tz", "UTC+01:00"}, "--tz: 'UTC+01:00' ist keine bekannte Zeitzone"},
        {place + QStringList{"--tz", "Europe/Berlin", "--zone", "1"},
         "--tz und --zone schließen sich aus"},
        {place + QStringList{"--tz", "Europe/Berlin", "--dst"},
         "--tz und --dst schließen sich aus"},
        {QStringList{"--city", "Berlin", "--lat", "52"}, "--city und --lat schließen sich aus"},
        {QStringList{"--city", "Berlin", "--lon", "13"}, "--city und --lon schließen sich aus"},
        {QStringList{"--city", "Berlin", "--dst"}, "--dst gilt mit --city nur zusammen mit --zone"},
        {QStringList{"--city", "Xyzzyqwv"}, "--city: 'Xyzzyqwv' ist kein bekannter Ort"},
        {QStringList{"--city", ""}, "--city: '' ist kein bekannter Ort"},
        {place + QStringList{"--date", "2023-02-29"},
         "--date: '2023-02-29' ist kein gültiges Datum"},
        {place + QStringList{"--date", "0000-12-31"},
         "--date: '0000-12-31' ist kein gültiges Datum"},
        {place + QStringList{"--date", "21.06.2024"},
         "--date: '21.06.2024' ist kein gültiges Datum"},
        {place + QStringList{"--time", "24:00"}, "--time: '24:00' ist keine gültige Uhrzeit"},
        {place + QStringList{"--days", "0"},
         "--days: '0' ist keine gültige Anzahl von Tagen (1…36 600)"},
        {place + QStringList{"--days", "36601"}, "--days: '36601' ist keine gültige Anzahl"},
        {place + QStringList{"--date", "9999-12-01", "--days", "32"},
         "--days: '32' Tage ab 9999-12-01 reichen über den 9999-12-31 hinaus"},
        {place + QStringList{"--format", "xml"}, "--format: 'xml' ist kein bekanntes Format"},
        {place + QStringList{"--height", "zehn"}, "--height: 'zehn' ist keine gültige Höhe"},
        {place + QStringList{"--deltat", "1,2,3"}, "--deltat: '1,2,3' ist kein gültiges Delta T"},
        // Beyond the window's limits the model gives no meaningful result.
        {place + QStringList{"--height", "1e308"},
         "--height: '1e308' ist keine gültige Höhe in Metern (−12 000…1 000 000)"},
        {place + QStringList{"--height", "-12000.5"},
         "--height: '-12000.5' ist keine gültige Höhe"},
        {place + QStringList{"--deltat", "1e12"},
         "--deltat: '1e12' ist kein gültiges Delta T in Sekunden (−100 000…1 000 000)"},
        {place + QStringList{"--deltat", "-100001"},
         "--deltat: '-100001' ist kein gültiges Delta T"},
        {place + QStringList{"--foo"}, "Unbekannte Option 'foo'."},
        {place + QStringList{"--zone"}, "Nach '--zone' fehlt der Wert."},
        {place + QStringList{"--dst=1"}, "Wert unerwartet nach '--dst'."},
        {place + QStringList{"extra"}, "Unerwartetes Argument 'extra'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TCliRun run = RunCliProcess(c.Arguments);
        EXPECT_EQ(2, run.ExitCode);
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.Err).contains(QString::fromUtf8(c.Message)))
            << run.Err.toStdString();
    }
}

TEST(CliRefusal, HelpAndVersionSucceed) {
    const TCliRun help = RunCliProcess({"--help"});
    EXPECT_EQ(0, help.ExitCode);
    const QString helpText = QString::fromUtf8(help.Out);
    EXPECT_TRUE(helpText.startsWith(QStringLiteral("Aufruf: lumivo-cli [Optionen]")))
        << helpText.toStdString();
    EXPECT_TRUE(helpText.contains(QString::fromUtf8("Geografische Breite")));
    EXPECT_TRUE(help.Err.isEmpty());

    const TCliRun version = RunCliProcess({"--version"});
    EXPECT_EQ(0, version.ExitCode);
    // The GNU form first (help2man names the man page after it), then the
    // window's version line with the ISO build date.
    const QStringList lines = QString::fromUtf8(version.Out).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3) << version.Out.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^lumivo-cli \\(Lumivo\\) \\d+\\.\\d+\\.\\d+$"))
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Berechnungen um Lumivo - Version %1 v. %2")
                            .arg(lines[0].section(QLatin1Char(' '), 2), ProgramBuildDate()));
    EXPECT_TRUE(version.Out.contains("GPL-3.0-or-later"));
}

TEST(CliRefusal, OutputThatCannotBeWrittenIsAFailure) {
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no always-full device on this system";
    const TCliRun run =
        RunCliProcess({"--lat", "52.52", "--lon", "13.405", "--days", "366", "--format", "csv"},
                      "C.UTF-8", "/dev/full");
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_TRUE(QString::fromUtf8(run.Err).contains(
        QString::fromUtf8("Die Ausgabe konnte nicht vollständig geschrieben werden.")))
        << run.Err.toStdString();
}

} // namespace
