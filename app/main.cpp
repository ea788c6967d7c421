// Lumivo: the calculator for the Sun and the Moon.
#include "app/LvApplication.h"
#include "app/LvMain.h"
#include "app/ScriptedSaves.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Help, version and refusals need no display, but speak the program's
    // language: only for them a terminal application loads the translations and
    // reads the arguments again. A window start loads them once, below.
    if (ReadStartArguments(arguments).Action != TLvStartAction::saRun) {
        QCoreApplication terminal(argc, argv);
        InstallDesktopLanguage();
        return AnswerOnTerminal(ReadStartArguments(arguments));
    }

    QApplication application(argc, argv);
    InstallDesktopLanguage();
    SetUpApplicationIdentity();
    TfrmLvMain frmLvMain;
    frmLvMain.show();
    QTimer::singleShot(0, &frmLvMain, [&frmLvMain] { RunScriptedSaves(frmLvMain); });
    return QApplication::exec();
}
