#include "controls/CharCheck.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Ctrl+A, Ctrl+V and the like are commands, not typing; Ctrl with Alt is AltGr
// on Windows, which types.
bool IsShortcut(const QKeyEvent& AEvent) {
    const Qt::KeyboardModifiers mods = AEvent.modifiers();
    return (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
}

} // namespace

bool RefuseTypedChar(const QKeyEvent& AEvent, const std::function<bool(QChar)>& AIsValid) {
    if (IsShortcut(AEvent))
        return false;
    const QString typed = AEvent.text();
    for (const QChar key : typed) {
        if (!IsControlChar(key) && !AIsValid(key)) {
            QApplication::beep();
            return true;
        }
    }
    return false;
}
