#pragma once
// lumivo-cli as a function: arguments in, text out, exit status back.
#include "cli/CliOptions.h"

#include <QStringList>
#include <QTextStream>

constexpr int CliExitOk = 0;
constexpr int CliExitBadInput = 2;
// The results could not be written (a full disk, a closed pipe).
constexpr int CliExitWriteFailed = 1;

// Runs the program on AArguments (program name first). Results go to AOut;
// a refusal goes to AErr only, with nothing on AOut, and returns CliExitBadInput.
int RunLumivoCli(const QStringList& AArguments, const TCliDefaults& ADefaults, QTextStream& AOut,
                 QTextStream& AErr);

// Called once the output is flushed: a write that failed must not end with
// success, or a script would take a truncated table for a whole one.
int CheckCliOutput(int AStatus, bool AWriteFailed, QTextStream& AErr);

// Today, the current time and today's Delta T estimate.
TCliDefaults CurrentCliDefaults();

// «lumivo-cli (Lumivo) 1.1.0», the version line with the build date, the licence.
QString CliVersionText();
