#include "app/LvPosListBox.h"

void TPosListBox::showPopup() {
    Q_EMIT dropDown();
    QComboBox::showPopup();
}

void TPosListBox::hidePopup() {
    QComboBox::hidePopup();
    Q_EMIT closeUp();
}
