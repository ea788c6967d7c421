#include "format/ProgramInfo.h"

#include "platform/DateTimeUtils.h"

#include <QCoreApplication>

QString ProgramTitle() {
    return QStringLiteral("Berechnungen um Lumivo");
}

QString ProgramVersionDate() {
    QString text = QStringLiteral("Version 1.0 v. ");
    TDateTime fileDate = 0;
    if (QCoreApplication::instance() && FileAge(QCoreApplication::applicationFilePath(), fileDate))
        text += DateToStr(fileDate);
    return text;
}
