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
// The child's zone is TZ=UTC unless AEnvironment ("NAME=value" entries) sets
// TZ: the computer's zone is the cli's default, and no test may read this
// machine's.
TCliRun RunCliProcess(const QStringList& AArguments, const QString& ALocale = "C.UTF-8",
                      const QString& AOutputFile = QString(), const QStringList& AEnvironment = {});

// The lines of AText without their line ends ("\n" or "\r\n"), the empty last one dropped.
QStringList OutputLines(const QByteArray& AText);
