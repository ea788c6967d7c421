#pragma once
// The program's title and version line: the window's caption and About box,
// and the command line's --version.
#include <QString>

// "Berechnungen um Lumivo".
QString ProgramTitle();

// "Version 1.0 v. " and the modification date of the running program file in
// the locale's short date format (without a date when it cannot be read).
QString ProgramVersionDate();
