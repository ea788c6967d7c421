#pragma once
// Answers modal dialogs in widget tests.
//
// A modal dialog runs its own event loop, so a test arms an answer before the
// call that opens it:
//
//     WhenModal([](QWidget* box) { PressButton(box, QMessageBox::Yes); });
//     form->btSavePosClick();             // opens the box, the answer closes it
//     EXPECT_EQ(1, ModalsAnswered());
//
// Answers are used in the order they were armed, one per modal dialog. The
// test main fails a test that leaves a modal dialog unanswered for a few
// seconds (and closes it), so no test hangs.
#include <QMessageBox>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

using ModalAction = std::function<void(QWidget* modal)>;

// Queues an action for the next modal dialog that opens.
void WhenModal(ModalAction action);
// Like WhenModal, but the action runs from the dialog's own event loop, so it
// may open further modal dialogs (an error box, a nested dialog) that queued
// answers then close.
void WhenModalLater(ModalAction action);
// Number of modal dialogs answered since the last ResetModals().
int ModalsAnswered();
// Texts (QMessageBox::text(), else the window title) of the answered dialogs, in order.
QStringList ModalTexts();
// Drops pending answers and the counters.
void ResetModals();
// Actions still waiting for a dialog.
int PendingModals();

// Presses a standard button of a QMessageBox or QDialogButtonBox inside modal.
void PressButton(QWidget* modal, QMessageBox::StandardButton button);
// Presses the first button whose text without '&' equals text.
void PressButtonText(QWidget* modal, const QString& text);
// Shorthand: answer the next modal with a standard button.
void AnswerNext(QMessageBox::StandardButton button);
// The message text of a QMessageBox (empty for other dialogs).
QString MessageText(QWidget* modal);

// Processes events for up to ms milliseconds or until done() is true.
bool WaitFor(const std::function<bool()>& done, int ms = 2000);
