/*
 * Supplies the texts that identify the program, from fixed strings and build macros. The small
 * functions each return one piece, and ProgramVersionText joins several of them into the complete
 * --version output. Wording shown to users goes through translate with the German text as its key,
 * so changing a source string also detaches its existing translations.
 */
#include "format/ProgramInfo.h"

#include "BuildInfo.h"

#include <QCoreApplication>
#include <QStringList>

QString ProgramTitle() {
    return QCoreApplication::translate("ProgramInfo", "Berechnungen um Lumivo");
}

QString ProgramVersion() {
    return QStringLiteral(LUMIVO_VERSION);
}

QString ProgramBuildDate() {
    return QStringLiteral(LUMIVO_BUILD_DATE);
}

// Both values go into one arg call, so a percent sign inside the version could not be taken for
// the second placeholder.
QString ProgramVersionDate() {
    return QCoreApplication::translate("ProgramInfo", "Version %1 v. %2")
        .arg(ProgramVersion(), ProgramBuildDate());
}

QString ProgramLicenceLine() {
    return QCoreApplication::translate("ProgramInfo",
                                       "Lizenz: GNU GPL Version 3 oder neuer (GPL-3.0-or-later)");
}

QString ProgramGeoNamesCredit() {
    return QCoreApplication::translate("ProgramInfo",
                                       "Ortsdaten: GeoNames (geonames.org), Lizenz CC BY 4.0");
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
        QCoreApplication::translate(
            "ProgramInfo", "Dies ist freie Software: Sie dürfen sie verändern und weitergeben."),
        QCoreApplication::translate("ProgramInfo",
                                    "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig."),
    };
    // join puts line breaks only between the lines; the last one needs its own.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
