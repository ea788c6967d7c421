// The About box: title, version date, notice, contact and the model's credits.
#include "app/LvMain.h"

#include "dialogs/MsgDialogs.h"

#include <QStringList>

QString TfrmLvMain::AboutText() const {
    const QStringList lines = {
        ProgVersName + QStringLiteral(" - ") + ProgVersDate,
        QStringLiteral("© 2026 Lumivo"),
        QStringLiteral("Kontakt: siehe README"),
        QStringLiteral("Die Berechnungen folgen einem Modell geringer Genauigkeit für Sonne und "
                       "Mond mit Bahnelementen zur Epoche 1990 Januar 0,0."),
        QStringLiteral("Für etwa 1800 bis 2200 liegt es nahe an seiner angegebenen Genauigkeit; "
                       "außerhalb nimmt sie ab: Minuten bei der Sonne,"),
        QStringLiteral("bis zu einer Stunde bei den Ereignissen des Mondes nahe den Jahren 1 und "
                       "9999."),
    };
    return lines.join(QStringLiteral("\r\n"));
}

void TfrmLvMain::BitBtn1Click() {
    InfoDialog(AboutText(), TDefaultMonitor::dmActiveForm);
}
