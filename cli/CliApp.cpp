#include "cli/CliApp.h"

#include "cli/AlmanacLoop.h"
#include "cli/CliReport.h"
#include "engine/Lumivo.h"
#include "format/ProgramInfo.h"

int RunLumivoCli(const QStringList& AArguments, const TCliDefaults& ADefaults, QTextStream& AOut,
                 QTextStream& AErr) {
    const TCliParseResult parsed = ParseCliArguments(AArguments, ADefaults);
    switch (parsed.Action) {
    case TCliAction::caHelp:
        AOut << CliHelpText();
        return CliExitOk;
    case TCliAction::caVersion:
        AOut << CliVersionText();
        return CliExitOk;
    case TCliAction::caRefuse:
        AErr << parsed.Message << '\n';
        return CliExitBadInput;
    case TCliAction::caRun:
        break;
    }
    const std::unique_ptr<TCliReport> report = MakeCliReport(parsed.Options, AOut);
    RunAlmanac(parsed.Options, *report);
    AOut.flush();
    return CliExitOk;
}

int CheckCliOutput(int AStatus, bool AWriteFailed, QTextStream& AErr) {
    if (!AWriteFailed)
        return AStatus;
    AErr << QString::fromUtf8(
                "lumivo-cli: Die Ausgabe konnte nicht vollständig geschrieben werden.")
         << '\n';
    AErr.flush();
    return CliExitWriteFailed;
}

TCliDefaults CurrentCliDefaults() {
    const QTime now = QTime::currentTime();
    return {QDate::currentDate(), QTime(now.hour(), now.minute()), EstimateDeltaT()};
}

QString CliVersionText() {
    // The window's About box writes the same version line.
    return ProgramVersionText(QStringLiteral("lumivo-cli"));
}
