/*
 * Checks the message boxes: captions, icons, buttons, default button, position, width and the
 * timed form. The calls block, so an action registered beforehand looks at the open box and
 * presses a button, and the result is compared after the return. What the box showed is copied
 * into a TSeen, as the box itself is freed by then. The timed boxes are left alone or clicked from
 * a timer that fires while the box is waiting, with a clock around the call. The work area lookup
 * is shared by the whole program, so the fixture clears it after each test.
 */
#include "dialogs/MsgDialogs.h"
#include "dialogs/MessageForm.h"

#include "ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using enum TMsgDlgBtn;

// Hidden top-level widgets are in the list too, so a box that was closed but not freed is still
// counted. The comparison adds 1 for each match.
int OpenMessageForms() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<TMessageForm*>(w) != nullptr;
    return n;
}

// Clearing the lookup also matters for lifetime: the one installed by a test may refer to that
// test's local variables, which are gone by the time TearDown runs.
class MsgDialogs : public ::testing::Test {
protected:
    void SetUp() override { ResetModals(); }
    void TearDown() override {
        SetWorkAreaLookup({});
        EXPECT_EQ(0, PendingModals());
        EXPECT_EQ(0, OpenMessageForms()) << "every box is freed when the call returns";
    }
};

// What a modal action saw of the box before answering it.
struct TSeen {
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    // The outer size including the window frame, which placement works with; width below leaves
    // the frame out.
    QRect frame;
    int width = 0;
    bool onTop = false;
};

// ASSERT_NE returns from the function it stands in and so needs one returning void, which is why
// the result goes through a reference. If the modal window is not a QMessageBox, ASeen keeps its
// start values.
void Inspect(TSeen& ASeen, QWidget* AModal) {
    auto* box = qobject_cast<QMessageBox*>(AModal);
    ASSERT_NE(nullptr, box);
    ASeen.caption = box->windowTitle();
    ASeen.icon = box->icon();
    for (QAbstractButton* b : box->buttons())
        ASeen.buttons << b->text();
    ASeen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
    ASeen.frame = box->frameGeometry();
    ASeen.width = box->width();
    ASeen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Call this before opening the box. The action runs later, so ASeen must outlive the blocking
// call, while the button is copied because the parameter is gone by then.
void InspectAndPress(TSeen& ASeen, QMessageBox::StandardButton AButton) {
    WhenModal([&ASeen, AButton](QWidget* AModal) {
        Inspect(ASeen, AModal);
        PressButton(AModal, AButton);
    });
}

TEST_F(MsgDialogs, KindGivesCaptionAndIconWhenNoTitleIsGiven) {
    struct Case {
        TMsgDlgType type;
        const char* caption;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {TMsgDlgType::mtWarning, "Warnung", QMessageBox::Warning},
        {TMsgDlgType::mtError, "Fehler", QMessageBox::Critical},
        {TMsgDlgType::mtInformation, "Informationen", QMessageBox::Information},
        {TMsgDlgType::mtConfirmation, "Bestätigen", QMessageBox::Question},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        TSeen seen;
        InspectAndPress(seen, QMessageBox::Ok);
        EXPECT_EQ(TModalResult::mrOk,
                  ShowMessageDialog(QString(), QStringLiteral("Text"), c.type, {mbOK}));
        EXPECT_EQ(QString::fromUtf8(c.caption), seen.caption);
        EXPECT_EQ(c.icon, seen.icon);
        EXPECT_TRUE(seen.onTop);
    }
}

TEST_F(MsgDialogs, ButtonsCarryGermanCaptionsAndGiveTheirResults) {
    // All twelve buttons are offered in every case, so each press has to pick the right one among
    // similar captions such as "Alle", "Ja für alle" and "Nein für alle".
    const TMsgDlgButtons all{mbYes,    mbNo,  mbOK,      mbCancel,   mbAbort, mbRetry,
                             mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp,  mbClose};
    struct Case {
        const char* press;                    // caption without '&'
        QMessageBox::StandardButton standard; // pressed instead where two captions read alike
        TModalResult result;
    };
    const Case cases[] = {
        {"Ja", QMessageBox::NoButton, TModalResult::mrYes},
        {"Nein", QMessageBox::NoButton, TModalResult::mrNo},
        {"OK", QMessageBox::NoButton, TModalResult::mrOk},
        {"Abbrechen (Cancel)", QMessageBox::Cancel, TModalResult::mrCancel},
        {"Abbrechen (Abort)", QMessageBox::Abort, TModalResult::mrAbort},
        {"Wiederholen", QMessageBox::NoButton, TModalResult::mrRetry},
        {"Ignorieren", QMessageBox::NoButton, TModalResult::mrIgnore},
        {"Alle", QMessageBox::NoButton, TModalResult::mrAll},
        {"Nein für alle", QMessageBox::NoButton, TModalResult::mrNoToAll},
        {"Ja für alle", QMessageBox::NoButton, TModalResult::mrYesToAll},
        {"Schließen", QMessageBox::NoButton, TModalResult::mrClose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        TSeen seen;
        WhenModal([&seen, &c](QWidget* AModal) {
            Inspect(seen, AModal);
            // The captions of Cancel and Abort differ only in the '&', so these two are pressed by
            // their standard button. The words in brackets in their rows serve the trace only.
            if (c.standard != QMessageBox::NoButton)
                PressButton(AModal, c.standard);
            else
                PressButtonText(AModal, QString::fromUtf8(c.press));
        });
        EXPECT_EQ(c.result, ShowMessageDialog(QString(), QStringLiteral("Alle Knöpfe"),
                                              TMsgDlgType::mtCustom, all));
        // "&Abbrechen" of Abort and "Abbrechen" of Cancel are both offered.
        EXPECT_EQ(12, seen.buttons.size());
        // The comparison is exact and includes the '&', so "Abbrechen" and "&Abbrechen" are found
        // as two separate buttons. The two "für alle" captions are covered by the presses above.
        for (const char* caption : {"&Ja", "&Nein", "OK", "Abbrechen", "&Abbrechen", "&Wiederholen",
                                    "&Ignorieren", "&Alle", "&Hilfe", "&Schließen"})
            EXPECT_TRUE(seen.buttons.contains(QString::fromUtf8(caption))) << caption;
        EXPECT_EQ(QStringLiteral("OK"), seen.defaultButton);
    }
}

TEST_F(MsgDialogs, DefaultButtonIsOkElseYesElseRetry) {
    struct Case {
        const char* name;
        TMsgDlgButtons buttons;
        TMsgDlgBtn expected;
    };
    // The order of listing has no say: OK wins although Yes stands first, and Retry wins although
    // Abort does.
    const Case cases[] = {
        {"OK among others", {mbYes, mbNo, mbOK}, mbOK},
        {"Yes without OK", {mbNo, mbYes, mbCancel}, mbYes},
        {"neither", {mbAbort, mbRetry, mbIgnore}, mbRetry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, DefaultButtonOf(c.buttons));
    }
    TSeen seen;
    InspectAndPress(seen, QMessageBox::No);
    // By the rule alone Yes would be the default here, so "&Nein" can only come from the button
    // passed in.
    EXPECT_EQ(TModalResult::mrNo,
              ShowMessageDialog(QString(), QStringLiteral("Frage"), TMsgDlgType::mtConfirmation,
                                {mbYes, mbNo}, mbNo));
    EXPECT_EQ(QStringLiteral("&Nein"), seen.defaultButton) << "an explicit default button wins";
}

TEST_F(MsgDialogs, ConfirmDialogIsTrueOnlyForYes) {
    struct Case {
        const char* name;
        ModalAction answer;
        bool expected;
    };
    // The box has no Cancel button, yet Escape and the close box must still end it, and both count
    // as a refusal.
    const Case cases[] = {
        {"Ja", [](QWidget* m) { PressButton(m, QMessageBox::Yes); }, true},
        {"Nein", [](QWidget* m) { PressButton(m, QMessageBox::No); }, false},
        {"Escape",
         [](QWidget* m) {
             // Sent straight to the box, so the key works whichever widget has the focus and is
             // handled before the action returns.
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(m, &escape);
         },
         false},
        {"close box", [](QWidget* m) { m->close(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSeen seen;
        WhenModal([&seen, &c](QWidget* AModal) {
            Inspect(seen, AModal);
            c.answer(AModal);
        });
        EXPECT_EQ(c.expected,
                  ConfirmDialog(CenterPos, QStringLiteral("Dieser Ort ist bereits gespeichert - "
                                                          "überschreiben?")));
        EXPECT_EQ(QStringLiteral("Bestätigen"), seen.caption);
        EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&Ja")));
        EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&Nein")));
        EXPECT_EQ(2, seen.buttons.size());
        EXPECT_EQ(QStringLiteral("&Ja"), seen.defaultButton);
    }
}

TEST_F(MsgDialogs, InfoDialogShortFormIsCentredWithOneOkButton) {
    // An active window in the top left corner: a box centred over that window instead of the
    // screen would miss the expected point by far.
    QWidget active;
    active.setGeometry(10, 10, 100, 100);
    active.show();
    active.activateWindow();
    TSeen seen;
    InspectAndPress(seen, QMessageBox::Ok);
    EXPECT_EQ(TModalResult::mrOk, InfoDialog(QStringLiteral("Lumivo 1.0")));
    EXPECT_EQ(QStringLiteral("Informationen"), seen.caption);
    EXPECT_EQ(QStringList{QStringLiteral("OK")}, seen.buttons);
    const QRect area = active.screen()->availableGeometry();
    // One pixel of tolerance covers the rounding when an odd size is halved.
    EXPECT_NEAR(area.center().x(), seen.frame.center().x(), 1);
    EXPECT_NEAR(area.center().y(), seen.frame.center().y(), 1);
}

TEST_F(MsgDialogs, BoxAtAPointIsFittedToTheWorkAreaWithItsFinalSize) {
    // The primary monitor and one left of it.
    const QRect primary(0, 0, 800, 560);
    // Ends where the primary area begins: x runs from -1024 to -1, so the sign of x alone tells
    // the monitors apart.
    const QRect left(-1024, 0, 1024, 728);
    // Captures the two rectangles by reference, which holds because every box below is opened
    // within this test.
    SetWorkAreaLookup([&](const QPoint& APoint) { return APoint.x() < 0 ? left : primary; });
    struct Case {
        const char* name;
        QPoint pos;
        QRect workArea;
    };
    const Case cases[] = {
        {"inside", {30, 40}, primary},
        {"past the bottom right corner", {790, 550}, primary},
        // Both coordinates negative, yet a point: the box opens there, fitted.
        {"on the monitor left of the primary one", {-600, -20}, left},
        {"left monitor, Y of -1", {-600, -1}, left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSeen seen;
        InspectAndPress(seen, QMessageBox::Ok);
        InfoDialog(c.pos, QString(), QStringLiteral("Ein Text"));
        // The expected point is worked out from the frame size read off the open box. A box fitted
        // with a size it had before its layout was complete would end up elsewhere near an edge.
        int x = c.pos.x();
        int y = c.pos.y();
        FitToRect(x, y, seen.frame.width(), seen.frame.height(), c.workArea);
        // The offscreen platform nudges a window outside its only screen by a pixel or two.
        EXPECT_NEAR(x, seen.frame.x(), 2);
        EXPECT_EQ(y, seen.frame.y());
        // Widened by the same 2 pixels left and right that the x comparison allows; the height
        // gets no tolerance.
        EXPECT_TRUE(c.workArea.adjusted(-2, 0, 2, 0).contains(seen.frame));
    }
}

TEST_F(MsgDialogs, TitleWidensTheBoxToItsWidthPlus50) {
    // The message, not a caption, decides the width the platform gives.
    const QString msg = QStringLiteral("Ein deutlich längerer Meldungstext als jeder kurze Titel");
    // The untitled box supplies the width to compare with, since a fixed number would depend on
    // font and style.
    TSeen plain;
    InspectAndPress(plain, QMessageBox::Ok);
    InfoDialog(CenterPos, QString(), msg);

    TSeen shortTitle;
    InspectAndPress(shortTitle, QMessageBox::Ok);
    InfoDialog(CenterPos, QStringLiteral("Info"), msg);
    EXPECT_EQ(QStringLiteral("Info"), shortTitle.caption);
    EXPECT_EQ(plain.width, shortTitle.width) << "a short title leaves the width as it was";

    const QString title = QStringLiteral("Ein sehr langer Titel, der viel breiter ist als der "
                                         "kurze Text im Meldungsfenster darunter");
    TSeen longTitle;
    int wanted = 0;
    WhenModal([&](QWidget* AModal) {
        Inspect(longTitle, AModal);
        // Has to be measured here, with the box's own font and while it still exists.
        wanted = AModal->fontMetrics().horizontalAdvance(title) + 50;
        PressButton(AModal, QMessageBox::Ok);
    });
    InfoDialog(CenterPos, title, msg);
    EXPECT_EQ(title, longTitle.caption);
    // Makes sure the title really needs more room than the message; otherwise the next check would
    // say nothing about widening.
    EXPECT_GT(wanted, plain.width);
    EXPECT_EQ(wanted, longTitle.width);
}

// Skips hidden forms, so a timer gets the box now on screen, or null if none is open.
TMessageForm* OpenTimedForm() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<TMessageForm*>(w); form && form->isVisible())
            return form;
    }
    return nullptr;
}

TEST_F(MsgDialogs, TimedBoxNobodyAnswersClosesItselfAsOk) {
    // The box offers only Yes and No, with No as default, yet running out of time gives mrOk: the
    // result of a timeout does not depend on the buttons.
    TMessageForm form(QStringLiteral("Gleich weg"), TMsgDlgType::mtWarning, {mbYes, mbNo}, mbNo);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(TModalResult::mrOk, form.RunTimed(std::chrono::milliseconds(200)));
    // The bound lies 10 ms below the 200 asked for, the 5 percent by which a coarse Qt timer may
    // fire early.
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MsgDialogs, TimedBoxEndsAtOnceWithTheButtonPressed) {
    // Started before the blocking call and fired by the event loop the box runs. If no box were
    // open yet, nothing would be clicked and the box would run its full 3 seconds, failing both
    // checks.
    QTimer::singleShot(100, qApp, [] {
        if (TMessageForm* form = OpenTimedForm())
            form->ButtonFor(mbNo)->click();
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(TModalResult::mrNo,
              ShowMessageDialog(QString(), QStringLiteral("Frage"), TMsgDlgType::mtConfirmation,
                                {mbYes, mbNo}, mbYes, CenterPos, 3));
    // Half of the 3 seconds allowed: ending earlier shows that the click closed the box, not the
    // timeout.
    EXPECT_LT(clock.elapsed(), 1500);
}

TEST_F(MsgDialogs, TimedBoxCountsSecondsAndIsFreedAfterwards) {
    QElapsedTimer clock;
    clock.start();
    // The last argument is in seconds: the bounds of 950 and 3000 ms would catch a 1 taken as
    // milliseconds or minutes. That the box is freed is checked by TearDown.
    EXPECT_EQ(TModalResult::mrOk,
              ShowMessageDialog(QString(), QStringLiteral("Eine Sekunde"),
                                TMsgDlgType::mtInformation, {mbOK, mbCancel}, CenterPos, 1));
    EXPECT_GE(clock.elapsed(), 950);
    EXPECT_LT(clock.elapsed(), 3000);
}

} // namespace
