#include "dialogs/MsgDlgTypes.h"

#include <QGuiApplication>

QString MsgDlgCaption(TMsgDlgType ADlgType) {
    switch (ADlgType) {
    case TMsgDlgType::mtWarning:
        return QStringLiteral("Warnung");
    case TMsgDlgType::mtError:
        return QStringLiteral("Fehler");
    case TMsgDlgType::mtInformation:
        return QStringLiteral("Informationen");
    case TMsgDlgType::mtConfirmation:
        return QStringLiteral("Bestätigen");
    case TMsgDlgType::mtCustom:
        break;
    }
    return QGuiApplication::applicationDisplayName();
}

QString MsgDlgButtonCaption(TMsgDlgBtn AButton) {
    switch (AButton) {
    case TMsgDlgBtn::mbYes:
        return QStringLiteral("&Ja");
    case TMsgDlgBtn::mbNo:
        return QStringLiteral("&Nein");
    case TMsgDlgBtn::mbOK:
        return QStringLiteral("OK");
    case TMsgDlgBtn::mbCancel:
        return QStringLiteral("Abbrechen");
    case TMsgDlgBtn::mbAbort:
        return QStringLiteral("&Abbrechen");
    case TMsgDlgBtn::mbRetry:
        return QStringLiteral("&Wiederholen");
    case TMsgDlgBtn::mbIgnore:
        return QStringLiteral("&Ignorieren");
    case TMsgDlgBtn::mbAll:
        return QStringLiteral("&Alle");
    case TMsgDlgBtn::mbNoToAll:
        return QStringLiteral("N&ein für alle");
    case TMsgDlgBtn::mbYesToAll:
        return QStringLiteral("Ja für a&lle");
    case TMsgDlgBtn::mbHelp:
        return QStringLiteral("&Hilfe");
    case TMsgDlgBtn::mbClose:
        return QStringLiteral("&Schließen");
    }
    return {};
}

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
