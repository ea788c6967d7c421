/*
 * Provides the calls with which the program shows a message and gets the answer. All of them end
 * in the first ShowMessageDialog, which sets up one TMessageForm, runs it with or without a time
 * limit and returns its result. The short forms just fill in kind, buttons, default button and
 * time.
 */
#include "dialogs/MsgDialogs.h"

#include "dialogs/MessageForm.h"

#include <memory>

// Yes and No give Yes; Abort, Retry and Ignore give Retry. Retry is also the answer for a set
// without it, such as Close alone; TMessageForm then finds no such button and sets no default.
TMsgDlgBtn DefaultButtonOf(TMsgDlgButtons AButtons) {
    if (AButtons.Contains(TMsgDlgBtn::mbOK))
        return TMsgDlgBtn::mbOK;
    if (AButtons.Contains(TMsgDlgBtn::mbYes))
        return TMsgDlgBtn::mbYes;
    return TMsgDlgBtn::mbRetry;
}

namespace {

constexpr int MillisecondsPerSecond = 1000;

} // namespace

TModalResult ShowMessageDialog(const QString& ATitle, const QString& AMsg, TMsgDlgType ADlgType,
                               TMsgDlgButtons AButtons, TMsgDlgBtn ADefaultButton,
                               const QPoint& APos, int ASeconds, TDefaultMonitor ADefaultMonitor) {
    // Owned here, so the box is freed however this ends.
    const auto box = std::make_unique<TMessageForm>(AMsg, ADlgType, AButtons, ADefaultButton);
    box->SetPlacement(APos, ADefaultMonitor);
    box->SetTitle(ATitle);
    // Zero and negative times mean no limit: the box waits for an answer.
    if (ASeconds <= 0)
        return box->RunModal();
    // Multiplied in 64 bits: 3,000,000 seconds make 3,000,000,000 milliseconds, more than a 32-bit
    // int holds.
    return box->RunTimed(std::chrono::milliseconds(qint64{ASeconds} * MillisecondsPerSecond));
}

TModalResult ShowMessageDialog(const QString& ATitle, const QString& AMsg, TMsgDlgType ADlgType,
                               TMsgDlgButtons AButtons, const QPoint& APos, int ASeconds,
                               TDefaultMonitor ADefaultMonitor) {
    return ShowMessageDialog(ATitle, AMsg, ADlgType, AButtons, DefaultButtonOf(AButtons), APos,
                             ASeconds, ADefaultMonitor);
}

bool ConfirmDialog(const QPoint& APos, const QString& AMsg, TMsgDlgBtn ADefaultButton,
                   TDefaultMonitor ADefaultMonitor) {
    // Without a time limit the box cannot close itself with mrOk.
    return ShowMessageDialog(QString(), AMsg, TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, ADefaultButton, APos, 0,
                             ADefaultMonitor) == TModalResult::mrYes;
}

TModalResult InfoDialog(const QPoint& APos, const QString& ATitle, const QString& AMsg,
                        TDefaultMonitor ADefaultMonitor) {
    return ShowMessageDialog(ATitle, AMsg, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, APos, 0,
                             ADefaultMonitor);
}

TModalResult InfoDialog(const QString& AMsg, TDefaultMonitor ADefaultMonitor) {
    return InfoDialog(CenterPos, QString(), AMsg, ADefaultMonitor);
}
