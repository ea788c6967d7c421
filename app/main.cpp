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
    {
        // Help, version and refusals need no display, but speak the program's language.
        QCoreApplication terminal(argc, argv);
        InstallDesktopLanguage();
        const TLvStart start = ReadStartArguments(arguments);
        if (start.Action != TLvStartAction::saRun)
            return AnswerOnTerminal(start);
    }

    QApplication application(argc, argv);
    InstallDesktopLanguage();
    SetUpApplicationIdentity();
    TfrmLvMain frmLvMain;
    frmLvMain.show();
    QTimer::singleShot(0, &frmLvMain, [&frmLvMain] { RunScriptedSaves(frmLvMain); });
    return QApplication::exec();
}
