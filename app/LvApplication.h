#pragma once
// Program start: the window program's own options, read before any
// QApplication exists so --help and --version need no display; Qt's texts
// (context menus, standard buttons, the calendar) in the same language as the rest of
// the program; the window icon and the desktop entry's name.
#include <QString>
#include <QStringList>
#include <cstdint>

class QApplication;

enum class TLvStartAction : std::uint8_t {
    saRun,     // open the window; Qt reads its own options from the arguments
    saHelp,    // print the help text
    saVersion, // print the version text
    saRefuse   // print the message on standard error, exit status 2
};

struct TLvStart {
    TLvStartAction Action = TLvStartAction::saRun;
    QString Message; // saRefuse: the German message
};

constexpr int LvExitOk = 0;
constexpr int LvExitBadInput = 2;

// Reads AArguments (the program name first). Qt's own options (-platform NAME,
// -style=NAME, --reverse ...) are let through for QApplication; anything else
// that is not --help or --version is refused.
TLvStart ReadStartArguments(const QStringList& AArguments);

// The German help text of `lumivo`.
QString LvHelpText();

// Prints the answer for a start that opens no window to standard output (help,
// version) or standard error (refusal) and returns the exit status.
int AnswerOnTerminal(const TLvStart& AStart);

// Makes the desktop's language (or LUMIVO_LANG's) the program's language, Qt's
// own texts included; false when a translation could not be loaded.
bool InstallDesktopLanguage();

// The window icon from the program's own resources and the desktop entry's
// name, so the desktop shows the icon and matches the window to its entry.
void SetUpApplicationIdentity();
