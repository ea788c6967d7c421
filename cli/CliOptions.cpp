/*
 * Turns the argument list into an action, a complete set of run options or a refusal with one
 * message. ParseCliArguments fills the options in steps that build on each other: exclusions,
 * place, zone, the present moment in that zone, then the date, time, day count and format the user
 * gave. Each reader sets the message and returns false on bad input, and the chained conditions
 * stop there, so a run reports its first error only. SetUpParser serves both the parse and the
 * help text, which keeps the two in step.
 */
#include "cli/CliOptions.h"

#include "cli/CliTranslator.h"
#include "cli/CliValues.h"
#include "format/InputFormats.h"
#include "format/StringUtils.h"
#include "places/Gazetteer.h"
#include "places/ZoneOffsetText.h"
#include "places/ZoneTime.h"
#include "platform/Language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

// One option that takes a value: its name, the value's placeholder in the help
// and the help line.
struct TValueOption {
    // The readers look the option up by this exact text, so a change here needs the same change at
    // each lookup.
    const char* Name;
    // This and the description are source texts only marked for translation: the table is
    // initialised before any translator is installed, so SetUpParser translates them.
    const char* ValueName;
    const char* Description;
};

// An entry makes the parser accept the option and show it in the help; its value has no effect
// until one of the readers below fetches it.
const TValueOption ValueOptions[] = {
    {"lat", QT_TRANSLATE_NOOP("CliOptions", "WINKEL"),
     QT_TRANSLATE_NOOP(
         "CliOptions",
         "Geografische Breite in Grad, Nord positiv, Süd negativ: Dezimalgrad (52.52) oder "
         "Grad:Minuten:Sekunden (52:31:12). Pflichtangabe, außer mit --city.")},
    {"lon", QT_TRANSLATE_NOOP("CliOptions", "WINKEL"),
     QT_TRANSLATE_NOOP(
         "CliOptions",
         "Geografische Länge in Grad, Ost positiv, West negativ, Schreibweise wie --lat. "
         "Pflichtangabe, außer mit --city.")},
    {"city", QT_TRANSLATE_NOOP("CliOptions", "NAME"),
     QT_TRANSLATE_NOOP(
         "CliOptions",
         "Ort aus dem Ortsverzeichnis, z. B. München: der beste Treffer gibt Breite, Länge und "
         "Zeitzone; schließt --lat und --lon aus.")},
    {"height", QT_TRANSLATE_NOOP("CliOptions", "METER"),
     QT_TRANSLATE_NOOP("CliOptions", "Ellipsoidische Höhe in Metern (Vorgabe 0).")},
    {"deltat", QT_TRANSLATE_NOOP("CliOptions", "SEKUNDEN"),
     QT_TRANSLATE_NOOP("CliOptions", "Delta T in Sekunden (Vorgabe: die Schätzung für heute).")},
    {"date", QT_TRANSLATE_NOOP("CliOptions", "JJJJ-MM-TT"),
     QT_TRANSLATE_NOOP("CliOptions", "Datum, 0001-01-01 bis 9999-12-31 (Vorgabe: heute).")},
    {"time", QT_TRANSLATE_NOOP("CliOptions", "HH:MM"),
     QT_TRANSLATE_NOOP("CliOptions", "Uhrzeit in Zonenzeit (Vorgabe: jetzt).")},
    {"tz", QT_TRANSLATE_NOOP("CliOptions", "NAME"),
     QT_TRANSLATE_NOOP(
         "CliOptions",
         "Benannte Zeitzone, z. B. Europe/Berlin: jedes Datum mit seinem eigenen Versatz, "
         "Sommerzeit nach den Regeln der Zone; schließt --zone und --dst aus.")},
    {"zone", QT_TRANSLATE_NOOP("CliOptions", "VERSATZ"),
     QT_TRANSLATE_NOOP(
         "CliOptions",
         "Feste Zeitzone: ganze Stunden (+1, -5) oder Viertelstunden von -12:00 bis +14:00 "
         "(5:30, +5:45, -3:30, 5.5). Ohne --zone, --tz, --dst und --city gilt die Zeitzone "
         "des Rechners.")},
    {"days", QT_TRANSLATE_NOOP("CliOptions", "ANZAHL"),
     QT_TRANSLATE_NOOP(
         "CliOptions",
         "Anzahl aufeinanderfolgender Tage ab --date, jeweils zur selben Uhrzeit, 1 bis 36 600 "
         "(Vorgabe 1).")},
    {"format", QT_TRANSLATE_NOOP("CliOptions", "FORMAT"),
     QT_TRANSLATE_NOOP("CliOptions", "Ausgabe als text, csv oder json (Vorgabe text).")},
    {"lang", QT_TRANSLATE_NOOP("CliOptions", "SPRACHE"),
     QT_TRANSLATE_NOOP(
         "CliOptions",
         "Sprache der Texte: de oder en (Vorgabe: die Sprache des Desktops). Zahlen, CSV-Kopfzeile "
         "und JSON-Namen bleiben gleich.")},
};

// Marked here and translated in CliHelpText, which appends it to Qt's help; the leading line break
// sets it apart from the option list.
const char* const ExamplesText = QT_TRANSLATE_NOOP(
    "CliOptions",
    "\nBeispiele:\n"
    "  lumivo-cli --lat 52.52 --lon 13.405 --height 34 --date 2024-06-21 --time 12:00 "
    "--zone 1 --dst\n"
    "  lumivo-cli --lat 52:31:12 --lon 13:24:18 --date 2024-06-01 --days 30 --dst\n"
    "  lumivo-cli --lat 52.52 --lon 13.405 --date 2024-01-01 --days 366 --format csv\n"
    "  lumivo-cli --lat 52.52 --lon 13.405 --tz Europe/Berlin --date 2024-01-01 --days 366\n"
    "  lumivo-cli --city München --date 2024-06-21 --time 12:00\n"
    "  lumivo-cli --lat 28.61 --lon 77.21 --zone 5:30 --date 2024-03-20\n"
    "\nRückgabewert: 0 bei Erfolg, 2 bei ungültiger Eingabe, 1 wenn die Ausgabe nicht "
    "geschrieben werden konnte.\n");

// The texts are translated here and stored in the options, so the translator has to be installed
// before the call.
void SetUpParser(QCommandLineParser& AParser) {
    AParser.setApplicationDescription(QCoreApplication::translate(
        "CliOptions", "Berechnungen um Lumivo: Sonne und Mond für einen Ort und eine Minute, "
                      "oder Auf- und Untergänge für viele Tage."));
    // Makes -lat mean the same as --lat; in Qt's default mode it would be read as the three short
    // options l, a and t.
    AParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TValueOption& option : ValueOptions) {
        AParser.addOption(
            QCommandLineOption(QString::fromLatin1(option.Name),
                               QCoreApplication::translate("CliOptions", option.Description),
                               QCoreApplication::translate("CliOptions", option.ValueName)));
    }
    // A switch without a value, hence not in the table above.
    AParser.addOption(QCommandLineOption(
        QStringLiteral("dst"),
        QCoreApplication::translate("CliOptions",
                                    "Sommerzeit: eine Stunde zur Zeitzone addieren (+12 wird +13); "
                                    "ohne --zone gilt +1, mit Sommerzeit also +2.")));
    // Declared as a plain option instead of through Qt's addHelpOption; ParseCliArguments checks
    // it and decides what follows.
    AParser.addOption(
        QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                           QCoreApplication::translate("CliOptions", "Zeigt diese Hilfe an.")));
    AParser.addOption(QCommandLineOption(
        QStringLiteral("version"),
        QCoreApplication::translate("CliOptions", "Zeigt Programmtitel, Version und Lizenz an.")));
    // For the shell's completion of --tz: not in the help, it is no user's task.
    QCommandLineOption listZones(
        QStringLiteral("list-zones"),
        QCoreApplication::translate("CliOptions", "Listet die Namen, die --tz annimmt."));
    listZones.setFlags(QCommandLineOption::HiddenFromHelp);
    AParser.addOption(listZones);
}

// «--lat: '95' ist keine gültige Breite (−90…90)»
QString BadValue(const char* AOption, const QString& AText, const QString& AWhat) {
    // All three texts go into one arg call, which replaces the markers in a single pass, so a
    // typed value such as '%3' is not itself taken for a marker.
    return QStringLiteral("--%1: '%2' %3").arg(QString::fromLatin1(AOption), AText, AWhat);
}

// «(−12 000…1 000 000)»: whole limits, blanks between digit groups, a real minus sign.
QString LimitsText(double AMin, double AMax) {
    // The cast drops fractions, so a limit that is not whole would be shown as a different number
    // from the one checked.
    const auto text = [](double AValue) {
        return InsertThousandSeparators(QString::number(static_cast<qint64>(AValue)), u' ')
            .replace(u'-', QChar(0x2212));
    };
    return QString::fromUtf8("(%1…%2)").arg(text(AMin), text(AMax));
}

// Reads the value of AOption with AReader when it was given; AValue keeps its
// default otherwise.
template <class T, class TReader>
bool ReadOption(const QCommandLineParser& AParser, const char* AOption, TReader AReader,
                const QString& AWhat, T& AValue, QString& AMessage) {
    const QString name = QString::fromLatin1(AOption);
    // A missing option counts as success, which lets the callers chain optional readers with &&.
    if (!AParser.isSet(name))
        return true;
    // When an option is repeated, value() returns the last one given.
    const QString text = AParser.value(name);
    // What a failing reader leaves in AValue does not matter: the false result leads to Refuse,
    // which starts from a fresh result without these options.
    if (AReader(text, AValue))
        return true;
    AMessage = BadValue(AOption, text, AWhat);
    return false;
}

// Tests presence only; the value is checked by the ReadOption that follows. AWhat is an
// untranslated source text here, while ReadOption expects its text already translated.
bool ReadRequired(const QCommandLineParser& AParser, const char* AOption, const char* AWhat,
                  QString& AMessage) {
    if (AParser.isSet(QString::fromLatin1(AOption)))
        return true;
    AMessage =
        QCoreApplication::translate("CliOptions", "--%1 fehlt: %2")
            .arg(QString::fromLatin1(AOption), QCoreApplication::translate("CliOptions", AWhat));
    return false;
}

bool IsSet(const QCommandLineParser& AParser, const char* AOption) {
    return AParser.isSet(QString::fromLatin1(AOption));
}

// Refuses the first pair of options given together that exclude each other.
bool CheckExclusions(const QCommandLineParser& AParser, QString& AMessage) {
    struct TExclusion {
        const char* First;
        const char* Second;
        const char* Reason;
    };
    // The order decides which conflict is named when several apply: --tz with both --zone and
    // --dst reports --zone. Pairs not listed may be combined, such as --city with --tz, where the
    // named zone replaces the city's.
    const TExclusion Exclusions[] = {
        {"tz", "zone",
         QT_TRANSLATE_NOOP("CliOptions",
                           "eine benannte Zeitzone hat ihren Versatz aus ihren Regeln")},
        {"tz", "dst",
         QT_TRANSLATE_NOOP("CliOptions", "eine benannte Zeitzone kennt ihre Sommerzeit selbst")},
        {"city", "lat", QT_TRANSLATE_NOOP("CliOptions", "der Ort gibt Breite und Länge vor")},
        {"city", "lon", QT_TRANSLATE_NOOP("CliOptions", "der Ort gibt Breite und Länge vor")},
    };
    for (const TExclusion& e : Exclusions) {
        if (IsSet(AParser, e.First) && IsSet(AParser, e.Second)) {
            AMessage =
                QCoreApplication::translate("CliOptions", "--%1 und --%2 schließen sich aus: %3")
                    .arg(QString::fromLatin1(e.First), QString::fromLatin1(e.Second),
                         QCoreApplication::translate("CliOptions", e.Reason));
            return false;
        }
    }
    // The city's named zone already knows its daylight saving; --dst only
    // means something for a fixed zone.
    if (IsSet(AParser, "city") && IsSet(AParser, "dst") && !IsSet(AParser, "zone")) {
        // With --zone the run has a fixed offset that --dst can add an hour to, since ReadZone
        // then replaces the city's zone.
        AMessage = QCoreApplication::translate("CliOptions",
                                               "--dst gilt mit --city nur zusammen mit --zone: die "
                                               "Zeitzone des Orts kennt ihre Sommerzeit selbst");
        return false;
    }
    return true;
}

// --city: the gazetteer's best match gives the coordinates and the zone.
bool ReadCity(const QCommandLineParser& AParser, const TCliDefaults& ADefaults,
              TCliOptions& AOptions, QString& AMessage) {
    const QString text = AParser.value(QStringLiteral("city"));
    // Without a gazetteer in the defaults the list is empty, so each city is refused as unknown.
    const QList<TCity> found =
        ADefaults.Gazetteer ? ADefaults.Gazetteer->Search(text) : QList<TCity>();
    if (found.isEmpty()) {
        AMessage = BadValue("city", text,
                            QCoreApplication::translate("CliOptions", "ist kein bekannter Ort"));
        return false;
    }
    // Relies on Search putting its best match first; further hits are dropped without notice.
    const TCity& city = found.constFirst();
    AOptions.Lat = city.Lat;
    AOptions.Lon = city.Lon;
    AOptions.City = city.DisplayName();
    // Only a preliminary choice: ReadZone runs later and overwrites it when --tz or --zone is
    // given.
    if (!city.ZoneId.isEmpty() && TZoneSpec::TryNamed(city.ZoneId, AOptions.ZoneSpec)) {
        AOptions.ZoneKind = TCliZoneKind::czNamed;
    } else {
        // A city whose zone Qt does not know: the computer's zone, as without --city.
        AOptions.ZoneSpec = ADefaults.SystemZone;
        // The kind has to follow the spec that was copied, since the computer's zone may be a
        // named one or a plain offset.
        AOptions.ZoneKind =
            ADefaults.SystemZone.IsNamed() ? TCliZoneKind::czNamed : TCliZoneKind::czFixed;
    }
    return true;
}

bool ReadHeightAndDeltaT(const QCommandLineParser& AParser, TCliOptions& AOptions,
                         QString& AMessage) {
    // The window's limits: beyond them the model's results are meaningless.
    const auto height = [](const QString& AText, double& AValue) {
        return TryReadNumberIn(AText, MinHeightInput, MaxHeightInput, AValue);
    };
    const auto deltaT = [](const QString& AText, double& AValue) {
        return TryReadNumberIn(AText, MinDeltaTInput, MaxDeltaTInput, AValue);
    };
    // The message takes its range from the same constants as the check above, so a changed limit
    // appears in both.
    const QString heightWhat =
        QCoreApplication::translate("CliOptions", "ist keine gültige Höhe in Metern ") +
        LimitsText(MinHeightInput, MaxHeightInput);
    const QString deltaTWhat =
        QCoreApplication::translate("CliOptions", "ist kein gültiges Delta T in Sekunden ") +
        LimitsText(MinDeltaTInput, MaxDeltaTInput);
    // Both options may be missing; the values already in AOptions then stay, for Delta T the
    // estimate from the defaults.
    return ReadOption(AParser, "height", height, heightWhat, AOptions.Height, AMessage) &&
           ReadOption(AParser, "deltat", deltaT, deltaTWhat, AOptions.DeltaT, AMessage);
}

bool ReadPlace(const QCommandLineParser& AParser, const TCliDefaults& ADefaults,
               TCliOptions& AOptions, QString& AMessage) {
    // CheckExclusions has already refused --lat and --lon next to --city, so the coordinates have
    // one source. Height and Delta T are read the same way on both paths.
    if (IsSet(AParser, "city")) {
        return ReadCity(AParser, ADefaults, AOptions, AMessage) &&
               ReadHeightAndDeltaT(AParser, AOptions, AMessage);
    }
    // The lambda fixes the limit, because ReadOption calls its reader with just the text and the
    // target.
    const auto latitude = [](const QString& AText, double& AValue) {
        return TryReadAngle(AText, 90, AValue);
    };
    const auto longitude = [](const QString& AText, double& AValue) {
        return TryReadAngle(AText, 180, AValue);
    };
    // The order of the chain is the order of the complaints: with both coordinates missing the
    // message names --lat. ReadRequired has to stand before its ReadOption, which would take a
    // missing option for a success.
    return ReadRequired(
               AParser, "lat",
               QT_TRANSLATE_NOOP("CliOptions", "die geografische Breite muss angegeben werden"),
               AMessage) &&
           ReadOption(
               AParser, "lat", latitude,
               QCoreApplication::translate("CliOptions", "ist keine gültige Breite (−90…90)"),
               AOptions.Lat, AMessage) &&
           ReadRequired(
               AParser, "lon",
               QT_TRANSLATE_NOOP("CliOptions", "die geografische Länge muss angegeben werden"),
               AMessage) &&
           ReadOption(
               AParser, "lon", longitude,
               QCoreApplication::translate("CliOptions", "ist keine gültige Länge (−180…180)"),
               AOptions.Lon, AMessage) &&
           ReadHeightAndDeltaT(AParser, AOptions, AMessage);
}

// --zone: a whole hour of the window's list (with --dst one more), or an
// offset in quarter hours.
bool ReadFixedZone(const QCommandLineParser& AParser, TCliOptions& AOptions, QString& AMessage) {
    const QString text = AParser.value(QStringLiteral("zone"));
    // The window's list is tried first, so a whole hour found there becomes czList; other offsets
    // fall through to the quarter-hour parser.
    if (TryReadZone(text, AOptions.Zone)) {
        AOptions.ZoneKind = TCliZoneKind::czList;
        // ZoneOffset() counts in hours and TZoneSpec::Fixed in seconds: an offset of 2 becomes
        // 7200.
        AOptions.ZoneSpec = TZoneSpec::Fixed(AOptions.ZoneOffset() * 3600);
        return true;
    }
    int seconds = 0;
    if (!TryParseZoneOffset(text, seconds)) {
        AMessage = BadValue("zone", text,
                            QCoreApplication::translate(
                                "CliOptions",
                                "ist keine gültige Zeitzone (Viertelstunden von −12:00 bis +14:00, "
                                "z. B. +1, 5:30, -3:30, 5.5)"));
        return false;
    }
    // The parsed seconds hold the typed offset alone, so the hour is added here: 5:30 is 19800 and
    // becomes 23400, which is 6:30.
    if (AOptions.DaylightSaving)
        seconds += 3600;
    // Checked after the addition, because an offset that is valid alone can pass the limit with
    // daylight saving: 13:30 gives 48600 + 3600 = 52200, more than the 50400 of +14:00. The lower
    // limit needs no second test, as the hour only moves the offset up.
    if (seconds > MaxZoneSeconds) {
        AMessage = QCoreApplication::translate("CliOptions",
                                               "--dst: '%1' mit Sommerzeit liegt über +14:00")
                       .arg(text);
        return false;
    }
    AOptions.ZoneKind = TCliZoneKind::czFixed;
    AOptions.ZoneSpec = TZoneSpec::Fixed(seconds);
    return true;
}

// The zone: --tz, --zone, --dst alone (+1 with daylight saving), the city's,
// or the computer's.
bool ReadZone(const QCommandLineParser& AParser, const TCliDefaults& ADefaults,
              TCliOptions& AOptions, QString& AMessage) {
    // The order of these tests is the precedence: an explicit --tz or --zone replaces the zone
    // ReadCity stored, and the computer's zone is used when nothing else was given.
    if (IsSet(AParser, "tz")) {
        const QString text = AParser.value(QStringLiteral("tz"));
        // Zone ids are ASCII; anything else would be read as another id.
        const bool ascii =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
        // The ASCII test stands first, so toLatin1 never gets a character it would have to
        // replace. An empty value passes that test and is left to TryNamed.
        if (!ascii || !TZoneSpec::TryNamed(text.toLatin1(), AOptions.ZoneSpec)) {
            AMessage =
                BadValue("tz", text,
                         QCoreApplication::translate("CliOptions", "ist keine bekannte Zeitzone"));
            return false;
        }
        AOptions.ZoneKind = TCliZoneKind::czNamed;
        return true;
    }
    if (IsSet(AParser, "zone"))
        return ReadFixedZone(AParser, AOptions, AMessage);
    // Has to return before the assignments below, which would overwrite the city's zone.
    if (IsSet(AParser, "city"))
        return true; // ReadCity took the city's zone
    // No --zone was read on this path, so Zone still holds its initial entry and ZoneOffset()
    // works from that.
    if (AOptions.DaylightSaving) {
        AOptions.ZoneKind = TCliZoneKind::czList;
        AOptions.ZoneSpec = TZoneSpec::Fixed(AOptions.ZoneOffset() * 3600);
        return true;
    }
    AOptions.ZoneSpec = ADefaults.SystemZone;
    AOptions.ZoneKind =
        ADefaults.SystemZone.IsNamed() ? TCliZoneKind::czNamed : TCliZoneKind::czFixed;
    return true;
}

// "Now" is the computer's clock read in the zone of the run.
void TakeNowInZone(const TCliDefaults& ADefaults, TCliOptions& AOptions) {
    // Date and Time already hold the computer's wall clock from DefaultOptions, so the same zone
    // needs no conversion.
    if (AOptions.ZoneSpec == ADefaults.SystemZone)
        return;
    // Finds the instant behind the computer's wall clock and reads it again in the run's zone.
    // With the computer at +1, 23:30 on 21 June is 22:30 UTC, and a run at +5:30 starts at 04:00
    // on 22 June.
    const TZoneMoment now = ResolveLocalTime(ADefaults.SystemZone, ADefaults.Today, ADefaults.Now);
    // If the instant cannot be found, the computer's own date and time stay in place.
    if (!now.Moment.isValid())
        return;
    const QDateTime there = now.Moment.toTimeZone(AOptions.ZoneSpec.TimeZone());
    // Date and time are set together, since the change of zone can move the day.
    AOptions.Date = there.date();
    AOptions.Time = QTime(there.time().hour(), there.time().minute());
}

bool ReadMoment(const QCommandLineParser& AParser, TCliOptions& AOptions, QString& AMessage) {
    // Each option replaces only its own half: with --date alone, the time remains the present one
    // in the run's zone.
    return ReadOption(
               AParser, "date", TryReadIsoDate,
               QCoreApplication::translate(
                   "CliOptions", "ist kein gültiges Datum (JJJJ-MM-TT, 0001-01-01…9999-12-31)"),
               AOptions.Date, AMessage) &&
           ReadOption(AParser, "time", TryReadClockTime,
                      QCoreApplication::translate("CliOptions",
                                                  "ist keine gültige Uhrzeit (HH:MM, 00:00…23:59)"),
                      AOptions.Time, AMessage);
}

bool ReadRange(const QCommandLineParser& AParser, TCliOptions& AOptions, QString& AMessage) {
    if (!ReadOption(AParser, "days", TryReadDays,
                    QCoreApplication::translate("CliOptions",
                                                "ist keine gültige Anzahl von Tagen (1…36 600)"),
                    AOptions.Days, AMessage))
        return false;
    // Needs the final date, so it can only run after ReadMoment. The last date is Days - 1 after
    // the first: from 9999-12-31 one day fits and two do not.
    if (!DaysFitCalendar(AOptions.Date, AOptions.Days)) {
        AMessage = QCoreApplication::translate(
                       "CliOptions", "--days: '%1' Tage ab %2 reichen über den 9999-12-31 hinaus")
                       .arg(AParser.value(QStringLiteral("days")),
                            AOptions.Date.toString(QStringLiteral("yyyy-MM-dd")));
        return false;
    }
    // Without --format the value set in TCliOptions stays.
    return ReadOption(
        AParser, "format", TryReadFormat,
        QCoreApplication::translate("CliOptions", "ist kein bekanntes Format (text, csv, json)"),
        AOptions.Format, AMessage);
}

// Place and zone are left for ReadPlace and ReadZone, which run before the options are used.
TCliOptions DefaultOptions(const TCliDefaults& ADefaults) {
    TCliOptions options;
    options.Date = ADefaults.Today;
    // Cuts the seconds again, since the defaults come from the caller and may carry them.
    options.Time = QTime(ADefaults.Now.hour(), ADefaults.Now.minute());
    options.DeltaT = ADefaults.DeltaT;
    return options;
}

// Qt's usage line names the program as it was started, with its folder; the
// help speaks of it by its name alone, as the examples do.
QString WithProgramName(QString AHelp) {
    // value(0) gives an empty string when the argument list is empty, where indexing would not be
    // allowed.
    const QString started = QCoreApplication::arguments().value(0);
    const qsizetype lineEnd = AHelp.indexOf(QLatin1Char('\n'));
    // An empty name must not reach replace(), which would match it at every position of the line.
    if (started.isEmpty() || lineEnd < 0)
        return AHelp;
    // Only the first line is changed, so the same text further down in the help stays: "Usage:
    // /opt/bin/lumivo-cli [options]" becomes "Usage: lumivo-cli [options]".
    QString usage = AHelp.left(lineEnd);
    usage.replace(started, QFileInfo(started).fileName());
    return usage + AHelp.mid(lineEnd);
}

TCliParseResult Refuse(const QString& AMessage) {
    // Starts from an empty result, so options read before the error do not reach the caller.
    TCliParseResult result;
    result.Action = TCliAction::caRefuse;
    result.Message = AMessage + QCoreApplication::translate(
                                    "CliOptions", "\nAufruf mit --help zeigt alle Optionen.");
    return result;
}

} // namespace

TCliParseResult ParseCliArguments(const QStringList& AArguments, const TCliDefaults& ADefaults) {
    // Has to come before SetUpParser, which translates its texts at once.
    InstallCliTranslator();
    QCommandLineParser parser;
    SetUpParser(parser);
    // parse() reports unknown options and missing values through errorText(), whereas process()
    // would print the message and end the program itself.
    if (!parser.parse(AArguments))
        return Refuse(parser.errorText());
    // Checked before the actions below, so an unknown language is refused even together with
    // --help. Without --lang the value is empty, which is why isSet is tested first.
    const QString language = parser.value(QStringLiteral("lang"));
    if (parser.isSet(QStringLiteral("lang")) && !LanguageFromCode(language))
        return Refuse(BadValue(
            "lang", language,
            QCoreApplication::translate("CliOptions", "ist keine bekannte Sprache (de, en)")));
    TCliParseResult result;
    // Help, version and the zone list return before the place is read, so they work without --lat
    // and --lon. If several are given, the first tested here wins.
    if (parser.isSet(QStringLiteral("help"))) {
        result.Action = TCliAction::caHelp;
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.Action = TCliAction::caVersion;
        return result;
    }
    if (parser.isSet(QStringLiteral("list-zones"))) {
        result.Action = TCliAction::caListZones;
        return result;
    }
    result.Options = DefaultOptions(ADefaults);
    // Set before the zone is read, because ReadFixedZone and ReadZone depend on it.
    result.Options.DaylightSaving = parser.isSet(QStringLiteral("dst"));
    QString message;
    // The place comes before the zone: ReadCity stores the city's zone, and ReadZone then keeps or
    // replaces it. In the other order a city would overwrite an explicit --tz.
    if (!CheckExclusions(parser, message) ||
        !ReadPlace(parser, ADefaults, result.Options, message) ||
        !ReadZone(parser, ADefaults, result.Options, message))
        return Refuse(message);
    // Stands between the zone and the moment: it needs the run's zone, and after ReadMoment it
    // would overwrite the --date and --time the user gave.
    TakeNowInZone(ADefaults, result.Options);
    if (!ReadMoment(parser, result.Options, message) || !ReadRange(parser, result.Options, message))
        return Refuse(message);
    // Values first: an option whose value was forgotten takes the next option
    // as its value, and that is the clearer message.
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QCoreApplication::translate("CliOptions", "Unerwartetes Argument '%1'")
                          .arg(parser.positionalArguments().constFirst()));
    // Set only once every check has passed, so caRun comes with complete options.
    result.Action = TCliAction::caRun;
    return result;
}

QString CliHelpText() {
    InstallCliTranslator();
    // The parser of ParseCliArguments is gone by now, so the help sets up its own with the same
    // options.
    QCommandLineParser parser;
    SetUpParser(parser);
    // The program name is shortened before the examples are appended, so the replacement sees Qt's
    // text alone.
    return WithProgramName(parser.helpText()) +
           QCoreApplication::translate("CliOptions", ExamplesText);
}
