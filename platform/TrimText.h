#pragma once
// The platform's trimming: blanks and control characters (everything up to
// U+0020) come off both ends; other white space stays.
#include <QString>
#include <QStringView>

QStringView TrimText(QStringView AText);

inline QString TrimText(const QString& AText) {
    return TrimText(QStringView(AText)).toString();
}
