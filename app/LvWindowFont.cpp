#include "app/LvWindowFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

constexpr int kPointSize = 8;

} // namespace

QFont WindowFont() {
    // Asking for Tahoma where it is missing would get whatever the font
    // matcher substitutes, so look it up first.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return QFont(QStringLiteral("Tahoma"), kPointSize);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kPointSize);
    return font;
}
