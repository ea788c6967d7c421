// The About box: title and version line, licence, where the program and its
// documentation are, the credits for the city names and the model.
#include "app/LvMain.h"

#include "dialogs/MsgDialogs.h"
#include "format/ProgramInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// "Programm: /usr/bin/lumivo, Dokumentation: /usr/share/doc/lumivo"; a program
// run from its build folder has no documentation folder beside it.
QString InstalledFilesLine() {
    const QString program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    const QDir binDir(QCoreApplication::applicationDirPath());
    const QString docDir = QDir::cleanPath(binDir.absoluteFilePath(ProgramDocDirFromBinDir()));
    if (!QFileInfo(docDir).isDir())
        return QCoreApplication::translate("LvAbout",
                                           "Programm: %1, Dokumentation: README.md der Quellen")
            .arg(program);
    return QCoreApplication::translate("LvAbout", "Programm: %1, Dokumentation: %2")
        .arg(program, QDir::toNativeSeparators(docDir));
}

} // namespace

QString TfrmLvMain::AboutText() const {
    const QStringList lines = {
        ProgVersName + QStringLiteral(" - ") + ProgVersDate,
        QString::fromUtf8("© 2026 Lumivo"),
        ProgramLicenceLine(),
        InstalledFilesLine(),
        ProgramGeoNamesCredit(),
        QCoreApplication::translate("LvAbout", "Sonne und Mond: Modell geringer Genauigkeit,"),
        QCoreApplication::translate("LvAbout", "Bahnelemente zur Epoche 1990 Januar 0,0."),
        QCoreApplication::translate("LvAbout", "Genau etwa 1800–2200, sonst bis zu 1 h Fehler."),
    };
    return lines.join(QStringLiteral("\r\n"));
}

void TfrmLvMain::BitBtn1Click() {
    InfoDialog(AboutText(), TDefaultMonitor::dmActiveForm);
}
