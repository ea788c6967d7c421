#include "dialogs/GgtDummy.h"

void TranslateForm(QWidget* /*AForm*/, const QString& /*ADomain*/) {}

QString TranslateText(const QString& /*ADomain*/, const QString& AText) {
    return AText;
}
