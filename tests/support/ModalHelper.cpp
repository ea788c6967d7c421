/*
 * Answers modal dialogs from inside their own event loops. Arming an answer queues an action and
 * starts a 5 ms timer; each tick looks for an active modal widget and hands it the oldest queued
 * action. The queue, the answer count and the recorded texts live in one shared state, which
 * ResetModals clears between tests. An answer has to be armed before the call that opens the
 * dialog, because that call blocks.
 */
#include "ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>

namespace {

struct ModalState {
    std::deque<ModalAction> pending;
    int answered = 0;
    QStringList texts;
    // The dialog answered last; a QPointer turns null by itself when the widget is deleted.
    QPointer<QWidget> lastSeen;
    QTimer* poll = nullptr;
};

ModalState& State() {
    static ModalState state;
    return state;
}

QString DescribeModal(QWidget* modal) {
    const QString text = MessageText(modal);
    return text.isEmpty() ? modal->windowTitle() : text;
}

void Poll() {
    ModalState& s = State();
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog still closing after its answer must not use up the action meant for the next one.
    if (!modal || s.pending.empty() || modal == s.lastSeen)
        return;
    if (!modal->isVisible())
        return;
    s.lastSeen = modal;
    // Moved out of the queue before it runs, so an action that arms more answers or resets the
    // state does not destroy itself.
    ModalAction action = std::move(s.pending.front());
    s.pending.pop_front();
    ++s.answered;
    // Read before the action, which may close or delete the dialog.
    s.texts << DescribeModal(modal);
    action(modal);
}

void EnsurePolling() {
    ModalState& s = State();
    if (s.poll)
        return;
    s.poll = new QTimer(qApp);
    s.poll->setInterval(5);
    QObject::connect(s.poll, &QTimer::timeout, qApp, [] {
        // A dialog that stays open after its answer (or a new one) is handled anew.
        ModalState& st = State();
        // Lets the same widget object count as a new dialog when it is shown again.
        if (st.lastSeen && !st.lastSeen->isVisible())
            st.lastSeen = nullptr;
        Poll();
    });
    s.poll->start();
}

} // namespace

void WhenModal(ModalAction action) {
    EnsurePolling();
    State().pending.push_back(std::move(action));
}

void WhenModalLater(ModalAction action) {
    WhenModal([action](QWidget* modal) {
        // Qt does not fire a timer again while its timeout is still being handled, so a dialog
        // opened directly from Poll would get no answer. The zero delay lets Poll return first.
        QTimer::singleShot(0, modal, [action, guarded = QPointer<QWidget>(modal)] {
            if (guarded)
                action(guarded);
        });
    });
}

int ModalsAnswered() {
    return State().answered;
}
QStringList ModalTexts() {
    return State().texts;
}
int PendingModals() {
    return static_cast<int>(State().pending.size());
}

void ResetModals() {
    ModalState& s = State();
    s.pending.clear();
    s.answered = 0;
    s.texts.clear();
    // A dialog still open at this point can be answered again; the timer keeps running.
    s.lastSeen = nullptr;
}

void PressButton(QWidget* modal, QMessageBox::StandardButton button) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (QAbstractButton* b = box->button(button)) {
            b->click();
            return;
        }
    }
    // Reached for dialogs other than a QMessageBox too. The cast below works because both Qt enums
    // give their standard buttons the same values.
    for (auto* bb : modal->findChildren<QDialogButtonBox*>()) {
        if (QAbstractButton* b =
                bb->button(static_cast<QDialogButtonBox::StandardButton>(button))) {
            b->click();
            return;
        }
    }
    ADD_FAILURE_AT(__FILE__, __LINE__)
        << "no such button in " << DescribeModal(modal).toStdString();
}

void PressButtonText(QWidget* modal, const QString& text) {
    for (auto* b : modal->findChildren<QAbstractButton*>()) {
        // text() returns a copy, so the label keeps its mnemonic: "&Ja" matches "Ja".
        if (b->text().remove(QLatin1Char('&')) == text) {
            b->click();
            return;
        }
    }
    ADD_FAILURE_AT(__FILE__, __LINE__)
        << "no button '" << text.toStdString() << "' in " << DescribeModal(modal).toStdString();
}

void AnswerNext(QMessageBox::StandardButton button) {
    WhenModal([button](QWidget* modal) { PressButton(modal, button); });
}

QString MessageText(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        return box->text();
    return {};
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    // The condition is tested before the time, so one that already holds succeeds even with ms at
    // 0. A single slow event can overrun the limit, as time is checked only between rounds.
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
