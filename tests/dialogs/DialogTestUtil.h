#pragma once
// Helpers for driving the dialogs in tests.
#include "ModalHelper.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

// Like WhenModal, but the action runs from the dialog's own event loop once
// the answer is armed, so it may open further modal dialogs (an error box, a
// nested dialog) that queued answers then close.
inline void WhenModalLater(ModalAction AAction) {
    WhenModal([AAction](QWidget* AModal) {
        QTimer::singleShot(0, AModal, [AAction, modal = QPointer<QWidget>(AModal)] {
            if (modal)
                AAction(modal);
        });
    });
}
