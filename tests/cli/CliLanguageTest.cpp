// lumivo-cli in German and English: help, messages and text output follow the
// desktop's language, --lang or LUMIVO_LANG; the numbers follow the locale's
// format whatever the language; CSV header and JSON names never change.
#include "CliRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// --zone 1 and --dst together make an offset of 2 hours, on which the Julian day at the end of
// this file depends.
const QStringList Berlin = {"--lat",  "52.52", "--lon",  "13.405", "--date", "2024-06-21",
                            "--time", "12:00", "--zone", "1",      "--dst"};

// No language of the machine running the tests leaks in.
QStringList Environment(const QString& ALumivoLang = QString()) {
    // Both names are listed even when their value is empty. Leaving one out would say nothing
    // about a value inherited from the surrounding environment.
    return {QStringLiteral("LANGUAGE="), QStringLiteral("LUMIVO_LANG=") + ALumivoLang};
}

TEST(CliLanguage, HelpMessagesAndTextFollowTheLanguage) {
    // InOut and InErr are pieces of text that have to occur somewhere in the stream, in no fixed
    // order. An empty list checks nothing, so a case names just the stream it is about.
    struct Case {
        const char* Name;
        QString Locale;
        QString LumivoLang;
        QStringList Arguments;
        int ExitCode;
        QStringList InOut;
        QStringList InErr;
    };
    // The shared arguments are copied and then extended. The two lists also cover both spellings
    // of the option, with a space and with an equals sign.
    const QStringList berlinEn = QStringList(Berlin) << "--lang"
                                                     << "en";
    const QStringList berlinDe = QStringList(Berlin) << "--lang=de";
    // The cases set the language and the locale apart. With --lang en under de_DE the caption is
    // "Latitude" but the number stays 52:31:12,0; with --lang=de under en_US it is "Geografische
    // Breite" and 52:31:12.0. --lang goes before LUMIVO_LANG, and that before the desktop. The C
    // locale gives German and a French desktop English. Refused arguments end with exit code 2 and
    // their message on the error stream.
    const Case cases[] = {
        {"German help",
         "de_DE.UTF-8",
         "",
         {"--help"},
         0,
         {"Aufruf: lumivo-cli [Optionen]", "Geografische Breite in Grad", "Beispiele:"},
         {}},
        {"English help",
         "en_US.UTF-8",
         "",
         {"--help"},
         0,
         {"Usage: lumivo-cli [options]", "Latitude in degrees", "Examples:", "--lang <LANGUAGE>"},
         {}},
        {"German under C", "C", "", {"--help"}, 0, {"Aufruf: lumivo-cli [Optionen]"}, {}},
        {"Austrian German", "de_AT.UTF-8", "", Berlin, 0, {"Mondphase: Vollmond"}, {}},
        {"French desktop reads English",
         "fr_FR.UTF-8",
         "",
         Berlin,
         0,
         {"Moon phase: Full moon"},
         {}},
        {"German text, German numbers",
         "de_DE.UTF-8",
         "",
         Berlin,
         0,
         {"Ort und Zeit\n", "  Geografische Breite: 52:31:12,0 °\n", "  Sommerzeit: ja\n",
          "Dämmerungszeiten", "Mondphase: Vollmond"},
         {}},
        {"English text, English numbers",
         "en_US.UTF-8",
         "",
         Berlin,
         0,
         {"Place and Time\n", "  Latitude: 52:31:12.0 °\n", "  Daylight saving time: yes\n",
          "    Civil\n", "Right ascension:", "Moon phase: Full moon"},
         {}},
        {"LUMIVO_LANG: English text, German numbers",
         "de_DE.UTF-8",
         "en",
         Berlin,
         0,
         {"  Latitude: 52:31:12,0 °\n", "  Delta T: "},
         {}},
        {"--lang beats the desktop",
         "de_DE.UTF-8",
         "",
         berlinEn,
         0,
         {"  Latitude: 52:31:12,0 °\n"},
         {}},
        {"--lang=de beats LUMIVO_LANG",
         "en_US.UTF-8",
         "en",
         berlinDe,
         0,
         {"  Geografische Breite: 52:31:12.0 °\n"},
         {}},
        {"English refusal",
         "en_US.UTF-8",
         "",
         {"--lat", "100", "--lon", "1"},
         2,
         {},
         {"--lat: '100' is not a valid latitude (−90…90)", "Run with --help to see all options."}},
        {"German refusal",
         "de_DE.UTF-8",
         "",
         {"--lat", "100", "--lon", "1"},
         2,
         {},
         {"--lat: '100' ist keine gültige Breite (−90…90)"}},
        {"Qt's parser in English",
         "en_US.UTF-8",
         "",
         {"--bogus"},
         2,
         {},
         {"Unknown option 'bogus'."}},
        {"Qt's parser in German",
         "de_DE.UTF-8",
         "",
         {"--bogus"},
         2,
         {},
         {"Unbekannte Option 'bogus'."}},
        {"unknown language: German refusal",
         "en_US.UTF-8",
         "",
         {"--lang", "fr", "--help"},
         2,
         {},
         {"--lang: 'fr' ist keine bekannte Sprache (de, en)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCliRun run =
            RunCliProcess(c.Arguments, c.Locale, QString(), Environment(c.LumivoLang));
        // Not fatal, so that on a wrong exit code the text checks still run and print what the
        // program wrote.
        EXPECT_EQ(c.ExitCode, run.ExitCode);
        // The output is read as UTF-8; the expected pieces hold characters beyond ASCII, such as °
        // and the minus sign in −90.
        const QString out = QString::fromUtf8(run.Out);
        const QString err = QString::fromUtf8(run.Err);
        // Pieces that end in a line feed also fix the end of their line: "Sommerzeit: ja\n" allows
        // nothing after the value.
        for (const QString& text : c.InOut)
            EXPECT_TRUE(out.contains(text)) << text.toStdString() << "\n" << out.toStdString();
        for (const QString& text : c.InErr)
            EXPECT_TRUE(err.contains(text)) << text.toStdString() << "\n" << err.toStdString();
    }
}

TEST(CliLanguage, CsvHeaderAndJsonNamesStayTheSame) {
    const QStringList csv = QStringList(Berlin) << "--format"
                                                << "csv";
    const TCliRun csvDe = RunCliProcess(csv, "de_DE.UTF-8", QString(), Environment());
    const TCliRun csvEn = RunCliProcess(csv, "en_US.UTF-8", QString(), Environment());
    ASSERT_EQ(0, csvDe.ExitCode);
    ASSERT_EQ(0, csvEn.ExitCode);
    // value(0) is the header line; with no output it gives an empty string where an index would be
    // out of range.
    EXPECT_EQ(OutputLines(csvDe.Out).value(0), OutputLines(csvEn.Out).value(0));

    const QStringList json = QStringList(Berlin) << "--format"
                                                 << "json";
    const TCliRun jsonDe = RunCliProcess(json, "de_DE.UTF-8", QString(), Environment());
    const TCliRun jsonEn = RunCliProcess(json, "en_US.UTF-8", QString(), Environment());
    ASSERT_EQ(0, jsonDe.ExitCode);
    ASSERT_EQ(0, jsonEn.ExitCode);
    // Text that is no valid JSON gives a null document, whose object is empty. The check below
    // therefore also catches a failed parse and prints the output.
    const QJsonObject de = QJsonDocument::fromJson(jsonDe.Out).object();
    const QJsonObject en = QJsonDocument::fromJson(jsonEn.Out).object();
    ASSERT_FALSE(de.isEmpty()) << jsonDe.Out.toStdString();
    // keys() returns the names sorted, so this compares which names there are and not their order
    // in the output.
    EXPECT_EQ(de.keys(), en.keys());
    // The nested objects are compared by their own names, because the keys of the outer object say
    // nothing about what is inside.
    const QJsonObject displayDe = de.value(QStringLiteral("display")).toObject();
    const QJsonObject displayEn = en.value(QStringLiteral("display")).toObject();
    EXPECT_EQ(displayDe.keys(), displayEn.keys());
    EXPECT_EQ(de.value(QStringLiteral("record")).toObject().keys(),
              en.value(QStringLiteral("record")).toObject().keys());
    // The display texts are the language's, their numbers the locale's.
    EXPECT_EQ("Krebs", displayDe.value(QStringLiteral("SunSign")).toString());
    EXPECT_EQ("Cancer", displayEn.value(QStringLiteral("SunSign")).toString());
    // 12:00 at an offset of 2 hours is 10:00 universal time. Julian days change at noon, so this
    // is 2/24 of a day before 2460483, which is 2460482.9167. The digits are grouped alike in both
    // outputs and just the decimal sign differs.
    EXPECT_EQ("2 460 482,916 7", displayDe.value(QStringLiteral("JD")).toString());
    EXPECT_EQ("2 460 482.916 7", displayEn.value(QStringLiteral("JD")).toString());
}

} // namespace
