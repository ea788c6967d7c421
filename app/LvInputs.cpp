// The window's keys and the inputs whose changes recalculate at once: Return
// and Enter in an input field and F5 anywhere calculate, Ctrl+Q exits,
// Ctrl+Shift+C copies the results; leaving a field with a new value, a choice
// in a list, the pickers, the zone and the daylight-saving box recalculate.
#include "app/LvMain.h"

#include "controls/NumberEd.h"
#include "platform/widgets/ErrorReport.h"
#include "ui_LvMain.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>

namespace {

bool IsReturnKey(const QKeyEvent& AEvent) {
    const Qt::KeyboardModifiers mods = AEvent.modifiers() & ~Qt::KeypadModifier;
    return (AEvent.key() == Qt::Key_Return || AEvent.key() == Qt::Key_Enter) &&
           mods == Qt::NoModifier;
}

} // namespace

void TfrmLvMain::ConnectKeys() {
    struct TKey {
        const char* Name;
        QKeySequence Keys;
        void (TfrmLvMain::*Handler)();
    };
    const TKey keys[] = {
        {"scCalc", QKeySequence(Qt::Key_F5), &TfrmLvMain::btnCalcClick},
        {"scExit", QKeySequence(Qt::CTRL | Qt::Key_Q), &TfrmLvMain::btExitClick},
        {"scCopyResults", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         &TfrmLvMain::btCopyResultsClick},
    };
    for (const TKey& key : keys) {
        auto* shortcut = new QShortcut(key.Keys, this);
        shortcut->setObjectName(QLatin1String(key.Name));
        ConnectGuarded(shortcut, &QShortcut::activated, this, key.Handler);
    }
    // The input fields and the parts Qt builds inside them (the edit line of a
    // combo box, of a date box) pass Return on to the window.
    const QList<QWidget*> inputs = {ui->dcbLat, ui->dcbLon, ui->edHeight,   ui->edDeltaT,
                                    ui->dtDate, ui->dtTime, ui->cxTimeZone, ui->cbDaylightSaving};
    for (QWidget* input : inputs) {
        input->installEventFilter(this);
        for (QWidget* part : input->findChildren<QWidget*>())
            part->installEventFilter(this);
    }
}

bool TfrmLvMain::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // An open list or calendar is a window of its own: Return there chooses.
    if (AEvent->type() == QEvent::KeyPress && AWatched->isWidgetType() &&
        static_cast<QWidget*>(AWatched)->window() == this &&
        IsReturnKey(*static_cast<QKeyEvent*>(AEvent))) {
        RunGuarded([this] { btnCalcClick(); });
        return true;
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

void TfrmLvMain::ConnectLiveResults() {
    // Typing in a picker changes nothing until it is left or Return is pressed.
    ui->dtDate->setKeyboardTracking(false);
    ui->dtTime->setKeyboardTracking(false);
    ConnectGuarded(ui->dcbLat, &TCustomFloatComboBox::valueCommitted, this,
                   &TfrmLvMain::Recalculate);
    ConnectGuarded(ui->dcbLon, &TCustomFloatComboBox::valueCommitted, this,
                   &TfrmLvMain::Recalculate);
    ConnectGuarded(ui->edHeight, &TFloatEdit::valueCommitted, this, &TfrmLvMain::Recalculate);
    ConnectGuarded(ui->edDeltaT, &TFloatEdit::valueCommitted, this, &TfrmLvMain::Recalculate);
    ConnectGuarded(ui->dtDate, &QDateEdit::dateChanged, this, &TfrmLvMain::Recalculate);
    ConnectGuarded(ui->dtTime, &QTimeEdit::timeChanged, this, &TfrmLvMain::Recalculate);
    ConnectGuarded(ui->cxTimeZone, &QComboBox::currentIndexChanged, this, &TfrmLvMain::Recalculate);
    ConnectGuarded(ui->cbDaylightSaving, &QCheckBox::toggled, this, &TfrmLvMain::Recalculate);
}

void TfrmLvMain::Recalculate() {
    // Before the first showing the inputs are still being set up.
    if (!FShownOnce)
        return;
    CheckCoordinates();
    Calculate();
}

// Each field on its own, so every text that does not read is reported; the
// settings file then gets the values the fields last had.
void TfrmLvMain::closeEvent(QCloseEvent* AEvent) {
    RunGuarded([this] { ui->dcbLat->CommitText(); });
    RunGuarded([this] { ui->dcbLon->CommitText(); });
    RunGuarded([this] { ui->edHeight->CommitText(); });
    RunGuarded([this] { ui->edDeltaT->CommitText(); });
    QWidget::closeEvent(AEvent);
}
