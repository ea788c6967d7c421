#include "dialogs/MsgDialogs.h"

#include "dialogs/MessageForm.h"

#include <QGuiApplication>
#include <memory>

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
    if (ASeconds <= 0)
        return box->RunModal();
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
