#include "CliRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

TCliRun RunCliProcess(const QStringList& AArguments, const QString& ALocale,
                      const QString& AOutputFile, const QStringList& AEnvironment) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), ALocale);
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    for (const QString& entry : AEnvironment) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        environment.insert(entry.left(equals), entry.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    if (!AOutputFile.isEmpty())
        process.setStandardOutputFile(AOutputFile);
    process.start(QStringLiteral(LUMIVO_CLI_PATH), AArguments);
    TCliRun run;
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "lumivo-cli did not finish: " << process.errorString().toStdString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

QStringList OutputLines(const QByteArray& AText) {
    QString text = QString::fromUtf8(AText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}
