/*
 * A line edit that filters typed characters and reports changes and clicks. Key presses are
 * checked through the virtual IsValidChar, so a derived control sets its own rule, while this base
 * accepts everything.
 */
#include "controls/CustomNumEdit.h"

#include "controls/CharCheck.h"
#include "controls/FocusLeave.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Qt mirrors Left and Right for a right-to-left control by itself.
Qt::Alignment ToQtAlignment(TAlignment AAlignment) {
    switch (AAlignment) {
    case TAlignment::taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TAlignment::taLeftJustify:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

TCustomNumEdit::TCustomNumEdit(QWidget* parent) : QLineEdit(parent) {
    // Calls Qt's setter directly, since setAlignment would return early: FAlignment already holds
    // this value.
    QLineEdit::setAlignment(ToQtAlignment(FAlignment));
    connect(this, &QLineEdit::textChanged, this, [this] { emit change(); });
}

void TCustomNumEdit::setAlignment(TAlignment AAlignment) {
    if (AAlignment == FAlignment)
        return;
    FAlignment = AAlignment;
    QLineEdit::setAlignment(ToQtAlignment(AAlignment));
}

bool TCustomNumEdit::IsValidChar(QChar /*Key*/) const {
    return true;
}

void TCustomNumEdit::IncrementValue(std::int32_t /*Delta*/) {}

void TCustomNumEdit::paste() {
    if (!isReadOnly())
        QLineEdit::paste();
}

void TCustomNumEdit::cut() {
    if (!isReadOnly())
        QLineEdit::cut();
}

void TCustomNumEdit::keyPressEvent(QKeyEvent* AEvent) {
    if (RefuseTypedChar(*AEvent, [this](QChar key) { return IsValidChar(key); })) {
        // Accepting the refused key keeps it from travelling on to the parent widget.
        AEvent->accept();
        return;
    }
    QLineEdit::keyPressEvent(AEvent);
}

void TCustomNumEdit::focusInEvent(QFocusEvent* AEvent) {
    // Runs first because Qt itself selects the text when Tab enters; the deselect below can then
    // undo that.
    QLineEdit::focusInEvent(AEvent);
    const Qt::FocusReason reason = AEvent->reason();
    // A mouse click places the caret itself; coming back from another
    // window or a popup is no entering.
    if (!IsFocusLeave(reason) || reason == Qt::MouseFocusReason)
        return;
    if (FAutoSelect)
        selectAll();
    else
        deselect();
}

void TCustomNumEdit::mousePressEvent(QMouseEvent* AEvent) {
    // A press of another button clears a pending left click.
    FClickPending = AEvent->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(AEvent);
}

void TCustomNumEdit::mouseReleaseEvent(QMouseEvent* AEvent) {
    // A left press released outside the control gives no click.
    const bool clicked = FClickPending && AEvent->button() == Qt::LeftButton &&
                         rect().contains(AEvent->position().toPoint());
    FClickPending = false;
    QLineEdit::mouseReleaseEvent(AEvent);
    // Emitted last, so receivers run after Qt has handled the release.
    if (clicked)
        emit click();
}
