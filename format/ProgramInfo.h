#pragma once
// The program's title, version and licence: the window's caption and About
// box, and --version of both programs. The version is the build's project
// version, the date the day the program was built.
#include <QString>

// "Berechnungen um Lumivo".
QString ProgramTitle();

// "1.1.0".
QString ProgramVersion();

// The build date in ISO form ("2026-12-24"), the same in every locale.
QString ProgramBuildDate();

// "Version 1.1.0 v. 2026-12-24".
QString ProgramVersionDate();

// "Lizenz: GNU GPL Version 3 oder neuer (GPL-3.0-or-later)".
QString ProgramLicenceLine();

// The city names come from GeoNames, whose data asks to be credited.
QString ProgramGeoNamesCredit();

// The documentation folder relative to the folder of the installed programs
// ("../share/doc/lumivo").
QString ProgramDocDirFromBinDir();

// What --version prints for AProgram ("lumivo-cli"): the GNU form
// «lumivo-cli (Lumivo) 1.1.0» first, then the version line, then after a blank
// line the copyright and the licence.
QString ProgramVersionText(const QString& AProgram);
