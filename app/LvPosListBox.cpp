/*
 * Emits dropDown before the list opens, so a directly connected slot can resize the box first, and
 * closeUp after closing.
 */
#include "app/LvPosListBox.h"

QSize TPosListBox::sizeHint() const {
    return {minimumWidth(), QComboBox::sizeHint().height()};
}

QSize TPosListBox::minimumSizeHint() const {
    return {minimumWidth(), QComboBox::minimumSizeHint().height()};
}

void TPosListBox::showPopup() {
    Q_EMIT dropDown();
    QComboBox::showPopup();
}

void TPosListBox::hidePopup() {
    QComboBox::hidePopup();
    Q_EMIT closeUp();
}
