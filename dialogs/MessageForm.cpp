/*
 * Builds a Qt message box from the program's own button set and turns the clicked button back into
 * a TModalResult. The constructor creates the buttons and records each with its TMsgDlgBtn in
 * FButtons, the table behind every later lookup in either direction. SetPlacement and SetTitle
 * store wishes that showEvent carries out, so they belong before RunModal or RunTimed. Both run
 * methods wait for an answer in an event loop and differ in what an unanswered box returns.
 */
#include "dialogs/MessageForm.h"

#include "dialogs/WinUtils.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace {

// AddButtons walks this table, as the set itself is only asked whether it contains a button. A
// button absent here would never be added to a box.
constexpr TMsgDlgBtn AllButtons[] = {
    TMsgDlgBtn::mbYes,     TMsgDlgBtn::mbNo,       TMsgDlgBtn::mbOK,     TMsgDlgBtn::mbCancel,
    TMsgDlgBtn::mbAbort,   TMsgDlgBtn::mbRetry,    TMsgDlgBtn::mbIgnore, TMsgDlgBtn::mbAll,
    TMsgDlgBtn::mbNoToAll, TMsgDlgBtn::mbYesToAll, TMsgDlgBtn::mbHelp,   TMsgDlgBtn::mbClose};

// Qt's standard button for a message button; NoButton for "Alle", which Qt lacks.
QMessageBox::StandardButton StandardButtonOf(TMsgDlgBtn AButton) {
    switch (AButton) {
    case TMsgDlgBtn::mbYes:
        return QMessageBox::Yes;
    case TMsgDlgBtn::mbNo:
        return QMessageBox::No;
    case TMsgDlgBtn::mbOK:
        return QMessageBox::Ok;
    case TMsgDlgBtn::mbCancel:
        return QMessageBox::Cancel;
    case TMsgDlgBtn::mbAbort:
        return QMessageBox::Abort;
    case TMsgDlgBtn::mbRetry:
        return QMessageBox::Retry;
    case TMsgDlgBtn::mbIgnore:
        return QMessageBox::Ignore;
    case TMsgDlgBtn::mbAll:
        return QMessageBox::NoButton;
    case TMsgDlgBtn::mbNoToAll:
        return QMessageBox::NoToAll;
    case TMsgDlgBtn::mbYesToAll:
        return QMessageBox::YesToAll;
    case TMsgDlgBtn::mbHelp:
        return QMessageBox::Help;
    case TMsgDlgBtn::mbClose:
        return QMessageBox::Close;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon IconOf(TMsgDlgType ADlgType) {
    switch (ADlgType) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    case TMsgDlgType::mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// AddButtons comes before the default and Escape buttons are chosen, because both are looked up in
// FButtons.
TMessageForm::TMessageForm(const QString& AMsg, TMsgDlgType ADlgType, TMsgDlgButtons AButtons,
                           TMsgDlgBtn ADefaultButton) {
    setIcon(IconOf(ADlgType));
    setText(AMsg);
    setWindowTitle(MsgDlgCaption(ADlgType));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    AddButtons(AButtons);
    // If the box lacks ADefaultButton, the lookup gives nullptr, the cast passes it on, and the
    // choice of default is left to QMessageBox.
    if (auto* button = qobject_cast<QPushButton*>(ButtonFor(ADefaultButton)))
        setDefaultButton(button);
    ChooseEscapeButton(AButtons);
}

void TMessageForm::AddButtons(TMsgDlgButtons AButtons) {
    for (TMsgDlgBtn b : AllButtons) {
        if (!AButtons.Contains(b))
            continue;
        const QMessageBox::StandardButton standard = StandardButtonOf(b);
        // A button without a standard counterpart is added by caption and role. The others keep
        // Qt's role, and only their text is replaced below.
        QAbstractButton* button = standard == QMessageBox::NoButton
                                      ? addButton(MsgDlgButtonCaption(b), QMessageBox::AcceptRole)
                                      : addButton(standard);
        button->setText(MsgDlgButtonCaption(b));
        // The box owns the button; this pointer is just a reference to it.
        FButtons.emplace_back(b, button);
    }
}

// Escape (and the close box) press Cancel, else No, else OK, when the box has it.
void TMessageForm::ChooseEscapeButton(TMsgDlgButtons AButtons) {
    // The order is the priority: Yes and No give No, a lone OK gives OK. With Abort, Retry and
    // Ignore none matches, and QMessageBox applies its own rule.
    for (TMsgDlgBtn b : {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK}) {
        if (AButtons.Contains(b)) {
            setEscapeButton(ButtonFor(b));
            return;
        }
    }
}

QAbstractButton* TMessageForm::ButtonFor(TMsgDlgBtn AButton) const {
    for (const auto& [b, button] : FButtons) {
        if (b == AButton)
            return button;
    }
    return nullptr;
}

void TMessageForm::SetPlacement(const QPoint& APos, TDefaultMonitor ADefaultMonitor) {
    FPos = APos;
    FDefaultMonitor = ADefaultMonitor;
}

void TMessageForm::SetTitle(const QString& ATitle) {
    FTitle = ATitle;
    if (!ATitle.isEmpty())
        setWindowTitle(ATitle);
}

void TMessageForm::showEvent(QShowEvent* AEvent) {
    // The standard box computes its size here; only then can it be placed.
    QMessageBox::showEvent(AEvent);
    // Spontaneous events come from the window system, for instance when a minimised box is
    // restored. Placing it again would undo a move by the user.
    if (AEvent->spontaneous())
        return;
    Place();
    WidenForTitle();
}

void TMessageForm::Place() {
    if (FPos == CenterPos) {
        CenterOnMonitor(this, FDefaultMonitor);
        return;
    }
    int x = FPos.x();
    int y = FPos.y();
    // The frame with title bar and borders counts, so that the whole window fits into the work
    // area and not just its contents.
    const QSize size = frameGeometry().size();
    FitToWorkArea(x, y, size.width(), size.height());
    move(x, y);
}

void TMessageForm::WidenForTitle() {
    if (FTitle.isEmpty())
        return;
    // A title 300 pixels wide asks for 350: a box of 280 grows to 350, one of 400 keeps its width.
    const int wanted = fontMetrics().horizontalAdvance(FTitle) + TitleWidthMargin;
    if (width() < wanted)
        setFixedWidth(wanted);
}

// Before any click clickedButton is nullptr, which matches no entry, and the result is mrNone.
TModalResult TMessageForm::ModalResult() const {
    QAbstractButton* clicked = clickedButton();
    for (const auto& [b, button] : FButtons) {
        if (button == clicked)
            return MsgDlgButtonResult(b);
    }
    return TModalResult::mrNone;
}

TModalResult TMessageForm::RunModal() {
    exec();
    // The value of exec is ignored because a button added by caption has no standard code; the
    // table knows them all. A box closed without a recorded click counts as cancelled.
    const TModalResult result = ModalResult();
    return result == TModalResult::mrNone ? TModalResult::mrCancel : result;
}

// The local event loop holds up the caller, while the rest of the program still gets its events
// and its windows stay usable.
TModalResult TMessageForm::RunTimed(std::chrono::milliseconds ATimeout) {
    setModal(false);
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the box stays its full time.
    limit.setTimerType(Qt::PreciseTimer);
    // Timeout and answer end the same loop, so the clicked button is asked afterwards which of
    // them it was.
    connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    connect(this, &QDialog::finished, &wait, &QEventLoop::quit);
    show();
    // Started after show, so the time for building and placing the box is not taken from the
    // limit.
    limit.start(ATimeout);
    wait.exec();
    const TModalResult result = ModalResult();
    if (result != TModalResult::mrNone)
        return result;
    // Time ran out. The result is mrOk whatever buttons the box has, so a Yes/No box left alone
    // gives mrOk and not mrNo.
    hide();
    return TModalResult::mrOk;
}
