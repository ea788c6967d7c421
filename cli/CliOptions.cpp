#include "cli/CliOptions.h"

#include "cli/CliTranslator.h"
#include "cli/CliValues.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// One option that takes a value: its name, the value's placeholder in the help
// and the help line.
struct TValueOption {
    const char* Name;
    const char* ValueName;
    const char* Description;
};

const TValueOption ValueOptions[] = {
    {"lat", "WINKEL",
     "Geografische Breite in Grad, Nord positiv, Süd negativ: Dezimalgrad (52.52) oder "
     "Grad:Minuten:Sekunden (52:31:12). Pflichtangabe."},
    {"lon", "WINKEL",
     "Geografische Länge in Grad, Ost positiv, West negativ, Schreibweise wie --lat. "
     "Pflichtangabe."},
    {"height", "METER", "Ellipsoidische Höhe in Metern (Vorgabe 0)."},
    {"deltat", "SEKUNDEN", "Delta T in Sekunden (Vorgabe: die Schätzung für heute)."},
    {"date", "JJJJ-MM-TT", "Datum, 0001-01-01 bis 9999-12-31 (Vorgabe: heute)."},
    {"time", "HH:MM", "Uhrzeit in Zonenzeit (Vorgabe: jetzt)."},
    {"zone", "STUNDEN", "Zeitzone in ganzen Stunden, -11 bis +12 (Vorgabe +1)."},
    {"days", "ANZAHL",
     "Anzahl aufeinanderfolgender Tage ab --date, jeweils zur selben Uhrzeit, 1 bis 36 600 "
     "(Vorgabe 1)."},
    {"format", "FORMAT", "Ausgabe als text, csv oder json (Vorgabe text)."},
};

const char* const ExamplesText =
    "\nBeispiele:\n"
    "  lumivo-cli --lat 52.52 --lon 13.405 --height 34 --date 2024-06-21 --time 12:00 "
    "--zone 1 --dst\n"
    "  lumivo-cli --lat 52:31:12 --lon 13:24:18 --date 2024-06-01 --days 30 --dst\n"
    "  lumivo-cli --lat 52.52 --lon 13.405 --date 2024-01-01 --days 366 --format csv\n"
    "\nRückgabewert: 0 bei Erfolg, 2 bei ungültiger Eingabe, 1 wenn die Ausgabe nicht "
    "geschrieben werden konnte.\n";

void SetUpParser(QCommandLineParser& AParser) {
    AParser.setApplicationDescription(
        QString::fromUtf8("Berechnungen um Lumivo: Sonne und Mond für einen Ort und eine Minute, "
                          "oder Auf- und Untergänge für viele Tage."));
    AParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TValueOption& option : ValueOptions) {
        AParser.addOption(QCommandLineOption(QString::fromLatin1(option.Name),
                                             QString::fromUtf8(option.Description),
                                             QString::fromUtf8(option.ValueName)));
    }
    AParser.addOption(QCommandLineOption(
        QStringLiteral("dst"),
        QString::fromUtf8("Sommerzeit: eine Stunde zur Zeitzone addieren (+12 wird +13).")));
    AParser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                         QString::fromUtf8("Zeigt diese Hilfe an.")));
    AParser.addOption(QCommandLineOption(QStringLiteral("version"),
                                         QString::fromUtf8("Zeigt Programmtitel, Version und Lizenz an.")));
}

// «--lat: '95' ist keine gültige Breite (−90…90)»
QString BadValue(const char* AOption, const QString& AText, const char* AWhat) {
    return QStringLiteral("--%1: '%2' %3")
        .arg(QString::fromLatin1(AOption), AText, QString::fromUtf8(AWhat));
}

// Reads the value of AOption with AReader when it was given; AValue keeps its
// default otherwise.
template <class T, class TReader>
bool ReadOption(const QCommandLineParser& AParser, const char* AOption, TReader AReader,
                const char* AWhat, T& AValue, QString& AMessage) {
    const QString name = QString::fromLatin1(AOption);
    if (!AParser.isSet(name))
        return true;
    const QString text = AParser.value(name);
    if (AReader(text, AValue))
        return true;
    AMessage = BadValue(AOption, text, AWhat);
    return false;
}

bool ReadRequired(const QCommandLineParser& AParser, const char* AOption, const char* AWhat,
                  QString& AMessage) {
    if (AParser.isSet(QString::fromLatin1(AOption)))
        return true;
    AMessage = QStringLiteral("--%1 fehlt: %2")
                   .arg(QString::fromLatin1(AOption), QString::fromUtf8(AWhat));
    return false;
}

bool ReadPlace(const QCommandLineParser& AParser, TCliOptions& AOptions, QString& AMessage) {
    const auto latitude = [](const QString& AText, double& AValue) {
        return TryReadAngle(AText, 90, AValue);
    };
    const auto longitude = [](const QString& AText, double& AValue) {
        return TryReadAngle(AText, 180, AValue);
    };
    return ReadRequired(AParser, "lat", "die geografische Breite muss angegeben werden",
                        AMessage) &&
           ReadOption(AParser, "lat", latitude, "ist keine gültige Breite (−90…90)", AOptions.Lat,
                      AMessage) &&
           ReadRequired(AParser, "lon", "die geografische Länge muss angegeben werden", AMessage) &&
           ReadOption(AParser, "lon", longitude, "ist keine gültige Länge (−180…180)", AOptions.Lon,
                      AMessage) &&
           ReadOption(AParser, "height", TryReadNumber, "ist keine gültige Höhe in Metern",
                      AOptions.Height, AMessage) &&
           ReadOption(AParser, "deltat", TryReadNumber, "ist kein gültiges Delta T in Sekunden",
                      AOptions.DeltaT, AMessage);
}

bool ReadMoment(const QCommandLineParser& AParser, TCliOptions& AOptions, QString& AMessage) {
    return ReadOption(AParser, "date", TryReadIsoDate,
                      "ist kein gültiges Datum (JJJJ-MM-TT, 0001-01-01…9999-12-31)", AOptions.Date,
                      AMessage) &&
           ReadOption(AParser, "time", TryReadClockTime,
                      "ist keine gültige Uhrzeit (HH:MM, 00:00…23:59)", AOptions.Time, AMessage) &&
           ReadOption(AParser, "zone", TryReadZone,
                      "ist keine gültige Zeitzone (ganze Stunden, −11…+12)", AOptions.Zone,
                      AMessage);
}

bool ReadRange(const QCommandLineParser& AParser, TCliOptions& AOptions, QString& AMessage) {
    if (!ReadOption(AParser, "days", TryReadDays, "ist keine gültige Anzahl von Tagen (1…36 600)",
                    AOptions.Days, AMessage))
        return false;
    if (!DaysFitCalendar(AOptions.Date, AOptions.Days)) {
        AMessage = QStringLiteral("--days: '%1' Tage ab %2 reichen über den 9999-12-31 hinaus")
                       .arg(AParser.value(QStringLiteral("days")),
                            AOptions.Date.toString(QStringLiteral("yyyy-MM-dd")));
        return false;
    }
    return ReadOption(AParser, "format", TryReadFormat,
                      "ist kein bekanntes Format (text, csv, json)", AOptions.Format, AMessage);
}

TCliOptions DefaultOptions(const TCliDefaults& ADefaults) {
    TCliOptions options;
    options.Date = ADefaults.Today;
    options.Time = QTime(ADefaults.Now.hour(), ADefaults.Now.minute());
    options.DeltaT = ADefaults.DeltaT;
    return options;
}

// Qt's usage line names the program as it was started, with its folder; the
// help speaks of it by its name alone, as the examples do.
QString WithProgramName(QString AHelp) {
    const QString started = QCoreApplication::arguments().value(0);
    const qsizetype lineEnd = AHelp.indexOf(QLatin1Char('\n'));
    if (started.isEmpty() || lineEnd < 0)
        return AHelp;
    QString usage = AHelp.left(lineEnd);
    usage.replace(started, QFileInfo(started).fileName());
    return usage + AHelp.mid(lineEnd);
}

TCliParseResult Refuse(const QString& AMessage) {
    TCliParseResult result;
    result.Action = TCliAction::caRefuse;
    result.Message = AMessage + QString::fromUtf8("\nAufruf mit --help zeigt alle Optionen.");
    return result;
}

} // namespace

TCliParseResult ParseCliArguments(const QStringList& AArguments, const TCliDefaults& ADefaults) {
    InstallCliTranslator();
    QCommandLineParser parser;
    SetUpParser(parser);
    if (!parser.parse(AArguments))
        return Refuse(parser.errorText());
    TCliParseResult result;
    if (parser.isSet(QStringLiteral("help"))) {
        result.Action = TCliAction::caHelp;
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.Action = TCliAction::caVersion;
        return result;
    }
    result.Options = DefaultOptions(ADefaults);
    result.Options.DaylightSaving = parser.isSet(QStringLiteral("dst"));
    QString message;
    if (!ReadPlace(parser, result.Options, message) ||
        !ReadMoment(parser, result.Options, message) || !ReadRange(parser, result.Options, message))
        return Refuse(message);
    // Values first: an option whose value was forgotten takes the next option
    // as its value, and that is the clearer message.
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QStringLiteral("Unerwartetes Argument '%1'")
                          .arg(parser.positionalArguments().constFirst()));
    result.Action = TCliAction::caRun;
    return result;
}

QString CliHelpText() {
    InstallCliTranslator();
    QCommandLineParser parser;
    SetUpParser(parser);
    return WithProgramName(parser.helpText()) + QString::fromUtf8(ExamplesText);
}
