#pragma once
// The kinds, buttons and results of the program's message boxes, with their
// German captions: shared by the box routines and the box itself.
#include "platform/EnumSet.h"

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
