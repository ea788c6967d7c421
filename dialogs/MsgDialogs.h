#pragma once
// The program's message boxes: one routine that builds the standard message
// box and adds placement at a screen point, a title that widens the box, a
// place above all other windows and an optional automatic close; and its two
// short forms.
#include "dialogs/DefaultMonitor.h"
#include "dialogs/MsgDlgTypes.h"
#include "dialogs/WinUtils.h"

#include <QPoint>
#include <QString>

// Shows AMsg with the buttons AButtons, ADefaultButton being the one Return
// presses. APos is the box's top-left corner (fitted to the work area), or
// CenterPos to centre it on ADefaultMonitor. A non-empty ATitle replaces the
// kind's caption and widens the box to the title's width + 50 pixels. With
// ASeconds > 0 the box closes itself after that many seconds and counts as
// mrOk. The box is freed on every path.
TModalResult ShowMessageDialog(const QString& ATitle, const QString& AMsg, TMsgDlgType ADlgType,
                               TMsgDlgButtons AButtons, TMsgDlgBtn ADefaultButton,
                               const QPoint& APos = CenterPos, int ASeconds = 0,
                               TDefaultMonitor ADefaultMonitor = TDefaultMonitor::dmActiveForm);

// As above with the default button OK if offered, else Yes if offered, else Retry.
TModalResult ShowMessageDialog(const QString& ATitle, const QString& AMsg, TMsgDlgType ADlgType,
                               TMsgDlgButtons AButtons, const QPoint& APos = CenterPos,
                               int ASeconds = 0,
                               TDefaultMonitor ADefaultMonitor = TDefaultMonitor::dmActiveForm);

// The default button ShowMessageDialog picks when none is given.
TMsgDlgBtn DefaultButtonOf(TMsgDlgButtons AButtons);

// Asks AMsg with "&Ja" and "&Nein" under the caption "Bestätigen"; true
// exactly when the answer is Yes (No, Escape and the close box give false).
bool ConfirmDialog(const QPoint& APos, const QString& AMsg,
                   TMsgDlgBtn ADefaultButton = TMsgDlgBtn::mbYes,
                   TDefaultMonitor ADefaultMonitor = TDefaultMonitor::dmActiveForm);

// Shows AMsg with the single button OK (empty ATitle: caption "Informationen").
TModalResult InfoDialog(const QPoint& APos, const QString& ATitle, const QString& AMsg,
                        TDefaultMonitor ADefaultMonitor = TDefaultMonitor::dmActiveForm);
// The same centred on ADefaultMonitor and captioned "Informationen".
TModalResult InfoDialog(const QString& AMsg,
                        TDefaultMonitor ADefaultMonitor = TDefaultMonitor::dmActiveForm);
