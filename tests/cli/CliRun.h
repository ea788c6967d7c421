#pragma once
// Runs the built lumivo-cli as a process, under a chosen locale.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct TCliRun {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// LC_ALL is set to ALocale for the child; QLocale::system() follows it.
// AOutputFile, when given, receives standard output instead of the pipe.
TCliRun RunCliProcess(const QStringList& AArguments, const QString& ALocale = "C.UTF-8",
                      const QString& AOutputFile = QString());

// The lines of AText without their line ends ("\n" or "\r\n"), the empty last one dropped.
QStringList OutputLines(const QByteArray& AText);
