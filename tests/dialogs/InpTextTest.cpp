/*
 * Runs the modal text input dialog the way a user would and checks its size, captions, keys,
 * history and character table. The calls block until the dialog closes, so each test registers an
 * action first and opens the dialog afterwards. The action finds the widgets by their object
 * names, copies what it sees into locals and closes the dialog with a button or a key. The
 * expectations on those locals follow once the call has returned. The history tests use either a
 * list owned by the caller or an ini file that the dialog object writes back when it is destroyed.
 */
#include "dialogs/InpText.h"
#include "dialogs/CharGrid.h"
#include "dialogs/WinUtils.h"
#include "platform/MemIniFile.h"
#include "platform/StringObjList.h"

#include "ModalHelper.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test starts with a cleared set of modal actions. One still pending at the end means that a
// dialog the test counted on did not open, which would otherwise pass unnoticed.
class InpText : public ::testing::Test {
protected:
    void SetUp() override { ResetModals(); }
    void TearDown() override { EXPECT_EQ(0, PendingModals()); }
};

// The lookup goes by object name, so renaming the field in the dialog breaks every test that calls
// this.
QComboBox* FieldOf(QWidget* AModal) {
    return AModal->findChild<QComboBox*>("TextFeld");
}

// Room the field leaves right of its edit line: the drop-down button, or
// only the frame for a plain input line.
int RoomRightOfEditLine(QComboBox* AField) {
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1. With a field 200
    // wide and an edit line ending at pixel 178, pixels 179 to 199 remain: 200 - 178 - 1 = 21.
    return AField->width() - AField->lineEdit()->geometry().right() - 1;
}

TEST_F(InpText, ClientWidthIsTheDesignedOneOrTheTextWidthPlus20) {
    // The designed width of 311 holds as long as the text takes at most 291 pixels, as 291 + 20 =
    // 311. Eighty wide letters need less than 4 pixels each to go beyond that.
    const QString longText(80, u'W');
    struct Case {
        const char* name;
        QString text;
        bool widens;
    };
    const Case cases[] = {{"ten characters", QStringLiteral("Hamburg 12"), false},
                          {"long", longText, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int width = 0, expected = 0, okRight = 0, cancelRight = 0, fieldRight = 0;
        WhenModal([&](QWidget* AModal) {
            QComboBox* field = FieldOf(AModal);
            width = AModal->width();
            // Measured with the field's own font while the dialog is open, so the expectation
            // follows whatever font the platform supplies.
            expected = std::max(311, field->fontMetrics().horizontalAdvance(c.text) + 20);
            okRight = AModal->findChild<QPushButton*>("OKBtn")->geometry().right();
            cancelRight = AModal->findChild<QPushButton*>("CancelBtn")->geometry().right();
            fieldRight = field->geometry().right();
            PressButtonText(AModal, QStringLiteral("Abbrechen"));
        });
        // A copy, because InputText takes the text by reference and the case table is const.
        QString text = c.text;
        EXPECT_FALSE(InputText(CenterPos, QString(), QStringLiteral("Ortsname:"), false, text));
        EXPECT_EQ(expected, width);
        // Checks the case table rather than the dialog: a font that made the short text too wide,
        // or the long one narrow enough, would show up here.
        EXPECT_EQ(c.widens, expected > 311);
        // The field stretches and OK and Cancel move with the right edge.
        EXPECT_EQ(width - 10 - 1, fieldRight);
        // The margin is 10 pixels, and right() names the last pixel inside, so a dialog 311 wide
        // has Cancel ending at 300. OK ends 100 pixels further left, at 200.
        EXPECT_EQ(width - 10 - 1, cancelRight);
        EXPECT_EQ(width - 110 - 1, okRight);
    }
}

TEST_F(InpText, CaptionDescriptionAndCharTableButtonFollowTheCall) {
    struct Case {
        const char* titel;
        bool showTable;
        const char* caption;
    };
    // An empty title falls back to the dialog's own caption.
    const Case cases[] = {{"", false, "Text bearbeiten"},
                          {"Position speichern", true, "Position speichern"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QString caption, desc;
        // Starts as the opposite of the expected value, so the check cannot pass if the action did
        // not run.
        bool tableShown = !c.showTable;
        bool fieldFocused = false;
        WhenModal([&](QWidget* AModal) {
            caption = AModal->windowTitle();
            desc = AModal->findChild<QLabel*>("Descriptor")->text();
            tableShown = AModal->findChild<QPushButton*>("CharTabBtn")->isVisible();
            // The dialog's own focus child: the application's focus follows
            // once the window manager has activated the dialog.
            QWidget* focus = AModal->focusWidget();
            // Focus may be held by the combo box itself or by the edit line inside it; both let
            // the user type at once.
            fieldFocused =
                focus && (focus == FieldOf(AModal) || focus->parent() == FieldOf(AModal));
            PressButtonText(AModal, QStringLiteral("Abbrechen"));
        });
        QString text;
        InputText(CenterPos, QString::fromUtf8(c.titel), QStringLiteral("Ortsname:"), c.showTable,
                  text);
        EXPECT_EQ(QString::fromUtf8(c.caption), caption);
        EXPECT_EQ(QStringLiteral("Ortsname:"), desc);
        EXPECT_EQ(c.showTable, tableShown);
        EXPECT_TRUE(fieldFocused);
    }
}

TEST_F(InpText, ReturnConfirmsAndEscapeCancelsWithOrWithoutDropDownList) {
    struct Case {
        const char* name;
        bool withHistory;
        Qt::Key key;
        bool confirmed;
    };
    const Case cases[] = {
        {"Return, plain line", false, Qt::Key_Return, true},
        {"Enter, plain line", false, Qt::Key_Enter, true},
        {"Escape, plain line", false, Qt::Key_Escape, false},
        {"Return, drop-down field", true, Qt::Key_Return, true},
        {"Escape, drop-down field", true, Qt::Key_Escape, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because a confirmed text is added to the list and would carry
        // over into the next one.
        TStringObjList history(QStringList{QStringLiteral("Kiel")});
        int buttonWidth = -1;
        WhenModal([&](QWidget* AModal) {
            QComboBox* field = FieldOf(AModal);
            buttonWidth = RoomRightOfEditLine(field);
            field->setEditText(QStringLiteral("Bremen"));
            // The key goes to the field, not to the dialog, so this also covers the combo box
            // passing Return and Escape on.
            QTest::keyClick(field, c.key);
        });
        QString text = QStringLiteral("Start");
        // Without a list the field must look like a plain input line. The text argument is
        // overwritten on confirming only: after Escape it still reads "Start".
        EXPECT_EQ(c.confirmed, InputText(CenterPos, QString(), QString(), false, QString(),
                                         c.withHistory ? &history : nullptr, false, text));
        EXPECT_EQ(c.confirmed ? QStringLiteral("Bremen") : QStringLiteral("Start"), text);
        if (c.withHistory)
            EXPECT_GT(buttonWidth, 10) << "a drop-down button";
        else
            EXPECT_LE(buttonWidth, 3) << "only the frame";
    }
}

TEST_F(InpText, HistoryListIsOfferedAndGetsTheConfirmedTextOnTop) {
    // Deliberately out of alphabetical order, so that the sorting requested below can be seen in
    // the offered items.
    TStringObjList history(
        QStringList{QStringLiteral("Kiel"), QStringLiteral("Bremen"), QStringLiteral("Augsburg")});
    QStringList offered;
    WhenModal([&offered](QWidget* AModal) {
        QComboBox* field = FieldOf(AModal);
        for (int i = 0; i < field->count(); ++i)
            offered << field->itemText(i);
        field->setEditText(QStringLiteral("Hamburg"));
        PressButtonText(AModal, QStringLiteral("OK"));
    });
    QString text;
    ASSERT_TRUE(InputText(CenterPos, QString(), QString(), false, QString(), &history, true, text));
    EXPECT_EQ((QStringList{"Augsburg", "Bremen", "Kiel"}), offered) << "sorted on request";
    // The sorting stays in the caller's list, and the confirmed text is put above it without being
    // sorted in.
    EXPECT_EQ((QStringList{"Hamburg", "Augsburg", "Bremen", "Kiel"}), history.Texts());

    // Cancel and an empty confirmed text leave the list as it is.
    const QStringList before = history.Texts();
    WhenModal([](QWidget* AModal) { PressButtonText(AModal, QStringLiteral("Abbrechen")); });
    text = QStringLiteral("Neu");
    EXPECT_FALSE(
        InputText(CenterPos, QString(), QString(), false, QString(), &history, false, text));
    EXPECT_EQ(before, history.Texts());
    // Confirming an empty field still counts as confirmed: the call returns true and empties the
    // text, but the history gets no blank entry.
    WhenModal([](QWidget* AModal) {
        FieldOf(AModal)->setEditText(QString());
        PressButtonText(AModal, QStringLiteral("OK"));
    });
    text = QStringLiteral("Neu");
    EXPECT_TRUE(
        InputText(CenterPos, QString(), QString(), false, QString(), &history, false, text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(before, history.Texts());
}

TEST_F(InpText, CharTableAppendsAtTheEndAndLeavesTheCaretThere) {
    struct Case {
        const char* name;
        bool choose;
        const char* expected;
    };
    const Case cases[] = {{"chosen", true, "KielA"}, {"cancelled", false, "Kiel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString fieldText;
        // These start values all contradict the expectations, so each must be set by the action.
        int caret = -1;
        bool selected = true, focused = false;
        WhenModalLater([&](QWidget* AModal) {
            QComboBox* field = FieldOf(AModal);
            // Inserting at this caret would give "KAiel" instead of "KielA".
            field->lineEdit()->setCursorPosition(1); // appending ignores the caret
            // The two modal windows nest. The action for the table has to be registered before the
            // click on CharTabBtn, because that click returns only after the table has closed.
            WhenModal([&c](QWidget* ATable) {
                // The value is hexadecimal: 41 is the code of "A".
                QTest::keyClicks(ATable->findChild<QLineEdit*>("leValue"), QStringLiteral("41"));
                ATable->findChild<QPushButton*>(c.choose ? "OKBtn" : "CancelBtn")->click();
            });
            AModal->findChild<QPushButton*>("CharTabBtn")->click();
            fieldText = field->currentText();
            caret = field->lineEdit()->cursorPosition();
            // Text left selected would be replaced by the next key the user types.
            selected = field->lineEdit()->hasSelectedText();
            // The dialog is activated again only after the table has gone.
            QWidget* focus = AModal->focusWidget();
            focused = focus == field || focus == field->lineEdit();
            PressButtonText(AModal, QStringLiteral("Abbrechen"));
        });
        QString text = QStringLiteral("Kiel");
        InputText(CenterPos, QString(), QString(), true, text);
        EXPECT_EQ(QString::fromUtf8(c.expected), fieldText);
        EXPECT_EQ(fieldText.size(), caret);
        EXPECT_FALSE(selected);
        EXPECT_TRUE(focused);
    }
}

TEST_F(InpText, HistoryFromTheIniFileIsStoredWhenTheDialogIsDestroyed) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("lumivo.ini"));
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The numbering has gaps on purpose: loading skips them and keeps the order, and storing
        // numbers the entries afresh from 0 to 3.
        file.write("[Namen]\nHistory0=Kiel\nHistory2=Bremen\nHistory9=Alt\n");
    }
    {
        // The inner block matters: leaving it destroys the dialog, and that is what writes the
        // history. The file may be read only after it.
        TInputTextDialog dialog;
        dialog.LoadFromIni(ini, QStringLiteral("Namen"));
        QStringList offered;
        WhenModal([&offered](QWidget* AModal) {
            QComboBox* field = FieldOf(AModal);
            for (int i = 0; i < field->count(); ++i)
                offered << field->itemText(i);
            field->setEditText(QStringLiteral("Hamburg"));
            PressButtonText(AModal, QStringLiteral("OK"));
        });
        QString text;
        ASSERT_TRUE(dialog.Execute(CenterPos, QString(), QString(), false, QString(), text));
        EXPECT_EQ((QStringList{"Kiel", "Bremen", "Alt"}), offered);
        EXPECT_EQ(QStringLiteral("Hamburg"), text);
    }
    const TMemIniFile stored(ini);
    EXPECT_EQ((QStringList{"History0", "History1", "History2", "History3"}),
              stored.ReadSection(QStringLiteral("Namen")));
    EXPECT_EQ(QStringLiteral("Hamburg"), stored.ReadString("Namen", "History0", QString()));
    EXPECT_EQ(QStringLiteral("Alt"), stored.ReadString("Namen", "History3", QString()));
}

TEST_F(InpText, HistoryThatCannotBeStoredIsReportedNotThrown) {
    QTemporaryDir dir;
    // A folder stands where the file should go, so it cannot be written.
    const QString ini = dir.filePath(QStringLiteral("lumivo.ini"));
    ASSERT_TRUE(QDir().mkpath(ini));
    // Has to be registered before the block ends, because the report comes up while the dialog is
    // being destroyed. An exception leaving the destructor would end the whole program instead.
    AnswerNext(QMessageBox::Ok); // the error report
    {
        TInputTextDialog dialog;
        dialog.LoadFromIni(ini, QStringLiteral("Namen"));
    }
    // Exactly one message for loading and storing together.
    ASSERT_EQ(1, ModalTexts().size());
    EXPECT_TRUE(ModalTexts().front().contains(ini)) << ModalTexts().front().toStdString();
}

TEST_F(InpText, OpensAtTheGivenPoint) {
    QPoint shownAt;
    WhenModal([&shownAt](QWidget* AModal) {
        // Read while the dialog is open; pos() includes the window frame, so the outer corner is
        // compared.
        shownAt = AModal->pos();
        PressButtonText(AModal, QStringLiteral("Abbrechen"));
    });
    QString text;
    InputText(QPoint(120, 90), QString(), QString(), false, text);
    EXPECT_EQ(QPoint(120, 90), shownAt);
}

} // namespace
