#include "cli/CliApp.h"

#include "cli/AlmanacLoop.h"
#include "cli/CliReport.h"
#include "engine/Lumivo.h"
#include "platform/DateTimeUtils.h"

#include <QCoreApplication>

int RunLumivoCli(const QStringList& AArguments, const TCliDefaults& ADefaults, QTextStream& AOut,
                 QTextStream& AErr) {
    const TCliParseResult parsed = ParseCliArguments(AArguments, ADefaults);
    switch (parsed.Action) {
    case TCliAction::caHelp:
        AOut << CliHelpText();
        return CliExitOk;
    case TCliAction::caVersion:
        AOut << CliVersionText() << '\n';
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
    // The window's title and version line; the date is that of the program file.
    QString version = QStringLiteral("Version 1.0 v. ");
    TDateTime fileDate = 0;
    if (QCoreApplication::instance() && FileAge(QCoreApplication::applicationFilePath(), fileDate))
        version += DateToStr(fileDate);
    return QString::fromUtf8("Berechnungen um Lumivo - ") + version;
}
