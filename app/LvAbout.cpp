// The About box: title, version date, notice, contact and the model's credits.
#include "app/LvMain.h"

#include "dialogs/MsgDialogs.h"

#include <QStringList>

QString TfrmLvMain::AboutText() const {
    const QStringList lines = {
        ProgVersName + QStringLiteral(" - ") + ProgVersDate,
        QStringLiteral("© 2026 Lumivo"),
        QStringLiteral("Kontakt: siehe README"),
        QStringLiteral("Sonne und Mond: Modell geringer Genauigkeit,"),
        QStringLiteral("Bahnelemente zur Epoche 1990 Januar 0,0."),
        QStringLiteral("Genau etwa 1800–2200, sonst bis zu 1 h Fehler."),
    };
    return lines.join(QStringLiteral("\r\n"));
}

void TfrmLvMain::BitBtn1Click() {
    InfoDialog(AboutText(), TDefaultMonitor::dmActiveForm);
}
