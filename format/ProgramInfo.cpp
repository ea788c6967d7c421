#include "format/ProgramInfo.h"

#include "BuildInfo.h"

#include <QStringList>

QString ProgramTitle() {
    return QStringLiteral("Berechnungen um Lumivo");
}

QString ProgramVersion() {
    return QStringLiteral(LUMIVO_VERSION);
}

QString ProgramBuildDate() {
    return QStringLiteral(LUMIVO_BUILD_DATE);
}

QString ProgramVersionDate() {
    return QStringLiteral("Version %1 v. %2").arg(ProgramVersion(), ProgramBuildDate());
}

QString ProgramLicenceLine() {
    return QStringLiteral("Lizenz: GNU GPL Version 3 oder neuer (GPL-3.0-or-later)");
}

QString ProgramGeoNamesCredit() {
    return QString::fromUtf8("Ortsdaten: GeoNames (geonames.org), Lizenz CC BY 4.0");
}

QString ProgramDocDirFromBinDir() {
    return QStringLiteral(LUMIVO_DOC_DIR);
}

QString ProgramVersionText(const QString& AProgram) {
    const QStringList lines = {
        QStringLiteral("%1 (Lumivo) %2").arg(AProgram, ProgramVersion()),
        ProgramTitle() + QStringLiteral(" - ") + ProgramVersionDate(),
        // A paragraph of its own, so help2man makes it the man page's copyright.
        QString(),
        QString::fromUtf8("Copyright © 2026 Lumivo"),
        ProgramLicenceLine(),
        QString::fromUtf8("Dies ist freie Software: Sie dürfen sie verändern und weitergeben."),
        QString::fromUtf8("Es gibt KEINE GARANTIE, soweit gesetzlich zulässig."),
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
