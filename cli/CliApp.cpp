/*
 * Carries one command-line run from raw arguments to an exit status. The arguments are parsed into
 * an action, which either prints a text and returns or hands the options and a report on the
 * output stream to the almanac loop. Clock, system zone and gazetteer come in through the
 * defaults, and CheckCliOutput lets a failed write override the status at the end.
 */
#include "cli/CliApp.h"

#include "cli/AlmanacLoop.h"
#include "cli/CliLanguage.h"
#include "cli/CliReport.h"
#include "engine/Lumivo.h"
#include "format/ProgramInfo.h"
#include "places/GeonamesGazetteer.h"
#include "places/NamedZones.h"

#include <QCoreApplication>

int RunLumivoCli(const QStringList& AArguments, const TCliDefaults& ADefaults, QTextStream& AOut,
                 QTextStream& AErr) {
    // Must come before the parse, which translates its messages and option texts while it builds
    // them.
    InstallLanguage(CliLanguage(AArguments));
    const TCliParseResult parsed = ParseCliArguments(AArguments, ADefaults);
    switch (parsed.Action) {
    case TCliAction::caHelp:
        AOut << CliHelpText();
        return CliExitOk;
    case TCliAction::caVersion:
        AOut << CliVersionText();
        return CliExitOk;
    case TCliAction::caListZones:
        for (const QByteArray& id : NamedZoneIds())
            AOut << QString::fromLatin1(id) << '\n';
        return CliExitOk;
    case TCliAction::caRefuse:
        AErr << parsed.Message << '\n';
        return CliExitBadInput;
    case TCliAction::caRun:
        break;
    }
    const std::unique_ptr<TCliReport> report = MakeCliReport(parsed.Options, AOut);
    RunAlmanac(parsed.Options, *report);
    // Pushes out the buffered rows, so that a write error can show before CheckCliOutput is asked.
    AOut.flush();
    return CliExitOk;
}

int CheckCliOutput(int AStatus, bool AWriteFailed, QTextStream& AErr) {
    if (!AWriteFailed)
        return AStatus;
    AErr << QCoreApplication::translate(
                "CliApp", "lumivo-cli: Die Ausgabe konnte nicht vollständig geschrieben werden.")
         << '\n';
    AErr.flush();
    return CliExitWriteFailed;
}

namespace {

// The system's city library, prepared only when a run searches a city: its
// preparation sets the message language of the process.
class TCliGazetteer : public TGazetteer {
public:
    QList<TCity> Search(const QString& AText) const override {
        // Built at the first search and kept for later ones, so it stays with the language current
        // at that moment.
        static const TGeonamesGazetteer gazetteer(LanguageCode(CurrentLanguage()));
        return gazetteer.Search(AText);
    }
};

} // namespace

TCliDefaults CurrentCliDefaults() {
    // The computer's zone and its wall clock, read from one instant.
    const QDateTime instant = QDateTime::currentDateTimeUtc();
    const TZoneSpec zone = TZoneSpec::System(instant);
    const QDateTime local = instant.toTimeZone(zone.TimeZone());
    // Static because the returned defaults carry its address beyond this call.
    static const TCliGazetteer gazetteer;
    // The seconds are dropped: 14:37:52 becomes 14:37.
    return {local.date(), QTime(local.time().hour(), local.time().minute()), EstimateDeltaT(), zone,
            &gazetteer};
}

QString CliVersionText() {
    // The window's About box writes the same version line.
    return ProgramVersionText(QStringLiteral("lumivo-cli"));
}
