#pragma once
// The message box behind ShowMessageDialog: the standard box with German
// button captions, placed at a point or centred once its size is final,
// widened for its title, and run modally or with a time limit.
#include "dialogs/DefaultMonitor.h"
#include "dialogs/MsgDlgTypes.h"

#include <QMessageBox>
#include <chrono>
#include <utility>
#include <vector>

class QShowEvent;

class TMessageForm : public QMessageBox {
    Q_OBJECT

public:
    // Room ShowMessageDialog leaves beside the measured width of the title.
    static constexpr int TitleWidthMargin = 50;

    TMessageForm(const QString& AMsg, TMsgDlgType ADlgType, TMsgDlgButtons AButtons,
                 TMsgDlgBtn ADefaultButton);

    // Where the box opens: its top-left corner at APos, fitted to the work
    // area, or centred on ADefaultMonitor for CenterPos.
    void SetPlacement(const QPoint& APos, TDefaultMonitor ADefaultMonitor);
    // An empty title keeps the kind's caption; another becomes the caption and
    // the box is at least as wide as the title plus TitleWidthMargin.
    void SetTitle(const QString& ATitle);

    // Shows the box modally until a button closes it.
    TModalResult RunModal();
    // Shows the box without blocking the program until a button closes it or
    // ATimeout has passed; a box nobody answered is hidden and gives mrOk.
    TModalResult RunTimed(std::chrono::milliseconds ATimeout);

    // The result of the button that closed the box (mrNone: none yet).
    TModalResult ModalResult() const;
    // The button standing for AButton, nullptr when the box has none.
    QAbstractButton* ButtonFor(TMsgDlgBtn AButton) const;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void AddButtons(TMsgDlgButtons AButtons);
    void ChooseEscapeButton(TMsgDlgButtons AButtons);
    void Place();
    void WidenForTitle();

    std::vector<std::pair<TMsgDlgBtn, QAbstractButton*>> FButtons;
    QPoint FPos;
    TDefaultMonitor FDefaultMonitor = TDefaultMonitor::dmActiveForm;
    QString FTitle;
};
