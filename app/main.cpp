// Lumivo: the calculator for the Sun and the Moon.
#include "app/LvApplication.h"
#include "app/LvMain.h"
#include "app/ScriptedSaves.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallGermanTranslation(application);
    TfrmLvMain frmLvMain;
    frmLvMain.show();
    QTimer::singleShot(0, &frmLvMain, [&frmLvMain] { RunScriptedSaves(frmLvMain); });
    return QApplication::exec();
}
