/*
 * Maps the kinds and buttons of message boxes to their captions and results. The three functions
 * are plain lookups without shared state. Captions pass through Qt's translation with the German
 * text as the key, so that text appears when no translation is installed. The switches have no
 * default branch, which lets a compiler warn when a new enumerator is not handled.
 */
#include "dialogs/MsgDlgTypes.h"

#include <QCoreApplication>
#include <QGuiApplication>

QString MsgDlgCaption(TMsgDlgType ADlgType) {
    switch (ADlgType) {
    case TMsgDlgType::mtWarning:
        return QCoreApplication::translate("MsgDlgCaption", "Warnung");
    case TMsgDlgType::mtError:
        return QCoreApplication::translate("MsgDlgCaption", "Fehler");
    case TMsgDlgType::mtInformation:
        return QCoreApplication::translate("MsgDlgCaption", "Informationen");
    case TMsgDlgType::mtConfirmation:
        return QCoreApplication::translate("MsgDlgCaption", "Bestätigen");
    case TMsgDlgType::mtCustom:
        break;
    }
    // A custom box has no caption of its own, so the application's display name stands in.
    return QGuiApplication::applicationDisplayName();
}

// The ampersand marks the letter that presses the button together with Alt. "&Nein" uses N and
// "N&ein für alle" uses E, so the two can be told apart in one box.
QString MsgDlgButtonCaption(TMsgDlgBtn AButton) {
    switch (AButton) {
    case TMsgDlgBtn::mbYes:
        return QCoreApplication::translate("MsgDlgButton", "&Ja");
    case TMsgDlgBtn::mbNo:
        return QCoreApplication::translate("MsgDlgButton", "&Nein");
    case TMsgDlgBtn::mbOK:
        return QCoreApplication::translate("MsgDlgButton", "OK");
    case TMsgDlgBtn::mbCancel:
        return QCoreApplication::translate("MsgDlgButton", "Abbrechen");
    case TMsgDlgBtn::mbAbort:
        return QCoreApplication::translate("MsgDlgButton", "&Abbrechen");
    case TMsgDlgBtn::mbRetry:
        return QCoreApplication::translate("MsgDlgButton", "&Wiederholen");
    case TMsgDlgBtn::mbIgnore:
        return QCoreApplication::translate("MsgDlgButton", "&Ignorieren");
    case TMsgDlgBtn::mbAll:
        return QCoreApplication::translate("MsgDlgButton", "&Alle");
    case TMsgDlgBtn::mbNoToAll:
        return QCoreApplication::translate("MsgDlgButton", "N&ein für alle");
    case TMsgDlgBtn::mbYesToAll:
        return QCoreApplication::translate("MsgDlgButton", "Ja für a&lle");
    case TMsgDlgBtn::mbHelp:
        return QCoreApplication::translate("MsgDlgButton", "&Hilfe");
    case TMsgDlgBtn::mbClose:
        return QCoreApplication::translate("MsgDlgButton", "&Schließen");
    }
    // Reached only with a value outside the enumeration.
    return {};
}

// The two enumerations are ordered differently, so a cast cannot replace this table: mbYes has the
// value 0, which as a result would be mrNone, while mrYes is 6.
TModalResult MsgDlgButtonResult(TMsgDlgBtn AButton) {
    switch (AButton) {
    case TMsgDlgBtn::mbYes:
        return TModalResult::mrYes;
    case TMsgDlgBtn::mbNo:
        return TModalResult::mrNo;
    case TMsgDlgBtn::mbOK:
        return TModalResult::mrOk;
    case TMsgDlgBtn::mbCancel:
        return TModalResult::mrCancel;
    case TMsgDlgBtn::mbAbort:
        return TModalResult::mrAbort;
    case TMsgDlgBtn::mbRetry:
        return TModalResult::mrRetry;
    case TMsgDlgBtn::mbIgnore:
        return TModalResult::mrIgnore;
    case TMsgDlgBtn::mbAll:
        return TModalResult::mrAll;
    case TMsgDlgBtn::mbNoToAll:
        return TModalResult::mrNoToAll;
    case TMsgDlgBtn::mbYesToAll:
        return TModalResult::mrYesToAll;
    case TMsgDlgBtn::mbHelp:
        return TModalResult::mrHelp;
    case TMsgDlgBtn::mbClose:
        return TModalResult::mrClose;
    }
    return TModalResult::mrNone;
}
