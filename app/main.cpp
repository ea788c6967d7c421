// Lumivo: the calculator for the Sun and the Moon.
#include "app/LvApplication.h"
#include "app/LvMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallGermanTranslation(application);
    TfrmLvMain frmLvMain;
    frmLvMain.show();
    return QApplication::exec();
}
