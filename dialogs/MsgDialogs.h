#pragma once
// The program's message boxes: one routine that builds the standard message
// box and adds placement at a screen point, a title that widens the box, a
// place above all other windows and an optional automatic close; and its two
// short forms.
#include "dialogs/DefaultMonitor.h"
#include "dialogs/WinUtils.h"
#include "platform/EnumSet.h"

#include <QPoint>
#include <QString>
#include <cstdint>

// Kind of message: decides the icon and, without a title, the caption.
enum class TMsgDlgType : std::uint8_t {
    mtWarning,
    mtError,
    mtInformation,
    mtConfirmation,
    mtCustom
};

enum class TMsgDlgBtn : std::uint8_t {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
using TMsgDlgButtons = TEnumSet<TMsgDlgBtn>;

// The result of a modal form: which button closed it (mrNone: none yet).
enum class TModalResult : std::uint8_t {
    mrNone,
    mrOk,
    mrCancel,
    mrAbort,
    mrRetry,
    mrIgnore,
    mrYes,
    mrNo,
    mrClose,
    mrHelp,
    mrAll,
    mrNoToAll,
    mrYesToAll
};

// The caption a box of this kind gets without a title ("Warnung", "Fehler",
// "Informationen", "Bestätigen"; a custom box the application's name).
QString MsgDlgCaption(TMsgDlgType ADlgType);
// The German caption of a button ("&Ja", "&Nein", "OK", "Abbrechen", ...).
QString MsgDlgButtonCaption(TMsgDlgBtn AButton);
// The result a button gives.
TModalResult MsgDlgButtonResult(TMsgDlgBtn AButton);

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
