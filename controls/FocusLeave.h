#pragma once
// When a control counts as left: the focus moved to another control of the
// same window. Opening the control's own drop-down list (a popup) or switching
// to another application is no leaving, so no re-format or message starts then.
#include <Qt>

inline bool IsFocusLeave(Qt::FocusReason AReason) {
    switch (AReason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}
