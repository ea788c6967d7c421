/*
 * Exercises TFloatEdit, which keeps a number at three stages: the text, the stored value and the
 * committed value. On each key release the stored value follows the text as long as it reads as a
 * number; the committed value waits until the field is left, committed or set from code. Leaving
 * and CommitText also rewrite the text in the field's format. Bad text stays in place for
 * correcting: leaving reports it in a message box, which a test must arrange to answer beforehand,
 * while GetValue and CommitText throw EConvertError.
 */
#include "FocusWindow.h"

#include "controls/NumberEd.h"
#include "platform/ConvertError.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <cmath>

namespace {

using TEditWindow = TFocusWindow<TFloatEdit>;

// Gives an empty string when the text converts, so a missing exception shows up as a mismatch with
// the expected message.
QString ConvertMessage(const TFloatEdit& AEdit) {
    try {
        AEdit.GetValue();
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return {};
}

} // namespace

using FloatEditTest = ControlsTest;

TEST_F(FloatEditTest, ANewFieldShowsZeroWithTwoDecimals) {
    TFloatEdit edit;
    EXPECT_EQ(QStringLiteral("0.00"), edit.text());
    EXPECT_EQ(0, edit.GetValue());
    // Showing the initial value does not count as a modification.
    EXPECT_FALSE(edit.isModified());
    EXPECT_EQ(TAlignment::taLeftJustify, edit.Alignment());
}

TEST_F(FloatEditTest, ShowsValuesGroupedAndRoundedAndReadsThemBack) {
    struct Case {
        const char* Name;
        TNumFloatFormat Format;
        quint16 Digits, Decimal;
        QChar Sep;
        Extended Value;
        const char16_t* Shown;
        Extended ReadBack;
    };
    // Groups run from the decimal point both ways, so four decimals appear as "500 0". The
    // negative case reads back as -1234.6 and not -1234.56, because GetValue reads the rounded
    // text. The ffNumber case sets no separator of its own and gets the locale's comma.
    const Case cases[] = {
        {"blank groups", TNumFloatFormat::ffFixed, 10, 2, u' ', 1234.5L, u"1 234.50", 1234.5L},
        {"julian date", TNumFloatFormat::ffFixed, 12, 4, u' ', 2460401.5L, u"2 460 401.500 0",
         2460401.5L},
        {"negative", TNumFloatFormat::ffFixed, 10, 1, u' ', -1234.56L, u"-1 234.6", -1234.6L},
        {"no separator", TNumFloatFormat::ffFixed, 10, 2, QChar(), 1234.5L, u"1234.50", 1234.5L},
        {"locale groups", TNumFloatFormat::ffNumber, 10, 2, QChar(), 1234.5L, u"1,234.50", 1234.5L},
        {"grouped prefix", TNumFloatFormat::ffPrefix, 5, 2, u' ', 1234.5L, u"1.234 5 k", 1234.5L},
        {"normalized", TNumFloatFormat::ffNormalized, 4, 2, QChar(), 1500, u"1.500E3", 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFloatEdit edit;
        edit.setFloatFormat(c.Format);
        edit.setDigits(c.Digits);
        edit.setDecimal(c.Decimal);
        edit.setThSeparator(c.Sep);
        edit.SetValue(c.Value);
        EXPECT_EQ(QString::fromUtf16(c.Shown), edit.text());
        // Reads the text on display, blanks, group marks and prefix letter included.
        const Extended read = edit.GetValue();
        ASSERT_TRUE(std::isfinite(read));
        EXPECT_NEAR(static_cast<double>(c.ReadBack), static_cast<double>(read), 1e-9);
    }
}

TEST_F(FloatEditTest, ModifiedOnlyWhenTheValueChanges) {
    TFloatEdit edit;
    edit.SetValue(5);
    edit.setModified(false);
    // Writing the value already held must leave the cleared flag alone.
    edit.SetValue(5);
    EXPECT_FALSE(edit.isModified());
    edit.SetValue(6);
    EXPECT_TRUE(edit.isModified());
}

TEST_F(FloatEditTest, EverySettingChangeRedisplaysTheStoredValue) {
    TFloatEdit edit;
    edit.SetValue(1234.5);
    QSignalSpy changes(&edit, &TCustomNumEdit::change);
    edit.setDecimal(3);
    EXPECT_EQ(QStringLiteral("1234.500"), edit.text());
    edit.setThSeparator(u' ');
    EXPECT_EQ(QStringLiteral("1 234.500"), edit.text());
    // Three digits cannot hold the four before the point of 1234.5, so the fixed format falls back
    // to an exponent.
    edit.setDigits(3);
    EXPECT_TRUE(edit.text().startsWith(QStringLiteral("1.23E"))) << edit.text().toStdString();
    edit.setDigits(10);
    edit.setFloatFormat(TNumFloatFormat::ffPrefix);
    EXPECT_EQ(QStringLiteral("1.234 500 0 k"), edit.text());
    // Each new display starts from the stored value. Had the text been read back in between, the
    // three-digit "1.23E…" would have lost the 4.5.
    EXPECT_EQ(1234.5L, edit.StoredValue());
    // A lower bound only: five settings were changed up to here.
    EXPECT_GE(changes.count(), 4);
    edit.setDecimal(3); // no change, no re-display
    EXPECT_EQ(QStringLiteral("1.234 500 0 k"), edit.text());
}

TEST_F(FloatEditTest, UnfinishedTextGivesTheStoredValueAndOtherTextRaises) {
    TFloatEdit edit;
    edit.SetValue(7.5);
    // A lone sign, a blank or nothing at all is the start of an entry, so GetValue answers with
    // the stored value instead of throwing.
    for (const char* text : {"-", "+", " ", ""}) {
        SCOPED_TRACE(text);
        // setText bypasses the typing filter, so any text can be put in.
        edit.setText(QString::fromLatin1(text));
        EXPECT_EQ(7.5L, edit.GetValue());
    }
    struct Case {
        const char16_t* Text;
        const char16_t* Message;
    };
    // The message quotes the text exactly as it stands, with its blanks.
    const Case cases[] = {
        {u"1-", u"'1-' ist kein gültiger Gleitkommawert"},
        {u" 1 2-", u"' 1 2-' ist kein gültiger Gleitkommawert"},
        {u"e", u"'e' ist kein gültiger Gleitkommawert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        edit.setText(QString::fromUtf16(c.Text));
        EXPECT_EQ(QString::fromUtf16(c.Message), ConvertMessage(edit));
        EXPECT_EQ(7.5L, edit.StoredValue());
    }
    // An exponent without digits counts as none and a lone point as zero, although "e" alone was
    // refused above.
    edit.setText(QStringLiteral("1e"));
    EXPECT_EQ(1, edit.GetValue());
    edit.setText(QStringLiteral("."));
    EXPECT_EQ(0, edit.GetValue());
}

TEST_F(FloatEditTest, TypingRefusesWhatCannotFormANumber) {
    TEditWindow window;
    // The comma stands for the decimal point (the field groups no digits).
    window.Retype(QStringLiteral("1a2,b3 E-4e+5x"));
    // Letters that belong to no number are dropped, but both exponents stay: the filter looks at
    // single characters, not at whether the whole text forms a number.
    EXPECT_EQ(QStringLiteral("12.3 E-4e+5"), window->text());
    window.Retype(QStringLiteral("4.7k"));
    EXPECT_EQ(QStringLiteral("4.7"), window->text());
}

TEST_F(FloatEditTest, ThePrefixFormatStillRefusesPrefixLetters) {
    TEditWindow window;
    window->setFloatFormat(TNumFloatFormat::ffPrefix);
    window.Retype(QStringLiteral("4.7k"));
    // The field shows and reads prefix letters in this format but does not let them be typed,
    // unlike a combo box with the same format, which takes "4.7k".
    EXPECT_EQ(QStringLiteral("4.7"), window->text());
}

TEST_F(FloatEditTest, KeyReleaseFollowsTheTextOnlyWhileItReadsAsANumber) {
    TEditWindow window;
    window.Retype(QStringLiteral("12"));
    EXPECT_EQ(12, window->StoredValue());
    QTest::keyClick(window.Control(), Qt::Key_Minus); // «12-»: no box, value kept
    EXPECT_EQ(12, window->StoredValue());
    EXPECT_EQ(QStringLiteral("12-"), window->text());
    QTest::keyClick(window.Control(), Qt::Key_Backspace);
    // On the way the text is "12e", which still reads as 12; the last key makes it 12e2.
    QTest::keyClicks(window.Control(), QStringLiteral("e2"));
    EXPECT_EQ(1200, window->StoredValue());
    EXPECT_EQ(0, ModalsAnswered());
}

TEST_F(FloatEditTest, LeavingReformatsAndEnteringSelectsTheText) {
    TEditWindow window;
    window->setThSeparator(u' ');
    window.Retype(QStringLiteral("1234.5"));
    window.Leave();
    EXPECT_EQ(QStringLiteral("1 234.50"), window->text());
    EXPECT_EQ(1234.5L, window->StoredValue());
    window.Enter(Qt::OtherFocusReason);
    EXPECT_EQ(window->text(), window->selectedText());
    window->setAutoSelect(false);
    window.Leave();
    // QLineEdit by itself selects everything when focus comes by the Tab key, so switching
    // AutoSelect off has to hold against that as well.
    window.Enter(Qt::TabFocusReason);
    EXPECT_FALSE(window->hasSelectedText());
}

TEST_F(FloatEditTest, SwitchingAwayOrOpeningAPopupIsNoLeaving) {
    TEditWindow window;
    window.Retype(QStringLiteral("1-"));
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // The event is sent directly, so the field handles a loss of focus for this reason while
        // the real focus does not move.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(window.Control(), &out);
        EXPECT_EQ(QStringLiteral("1-"), window->text());
    }
    EXPECT_EQ(0, ModalsAnswered());
    AnswerNext(QMessageBox::Ok); // the real leaving reports the text
    window.Leave();
}

TEST_F(FloatEditTest, LeavingWithBadTextReportsOnceAndKeepsTextAndValue) {
    struct Case {
        const char* Name;
        Qt::Key Answer;
    };
    const Case cases[] = {{"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetModals();
        // A new window for each key, because the bad text stays in the field after the message.
        TEditWindow window;
        window.Retype(QStringLiteral("1-"));
        // The box closes on the key press; its key release then reaches the field.
        WhenModal([key = c.Answer](QWidget* box) { QTest::keyPress(box, key); });
        window.Leave();
        // The release is delivered only after Leave has returned, when the box is gone. A handler
        // that converted the text on this release would open a second box, which the wait below
        // would catch.
        ReleaseOnFocus(c.Answer);
        QTest::keyRelease(window.Control(), c.Answer);
        EXPECT_FALSE(WaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 300));
        EXPECT_EQ(QStringList{QStringLiteral("'1-' ist kein gültiger Gleitkommawert")},
                  ModalTexts());
        EXPECT_EQ(QStringLiteral("1-"), window->text());
        // Typing "1" stored 1 on its key release; the "-" after it made the text unreadable and
        // changed nothing.
        EXPECT_EQ(1, window->StoredValue()) << "the last text that read as a number";
    }
}

TEST_F(FloatEditTest, CommitTakesTypedTextWithoutMovingTheFocus) {
    TEditWindow window;
    window->setThSeparator(u' ');
    // Shown as "1 234.57", so reading the text back would lose the digits beyond two decimals.
    window->SetValue(1234.5678L);
    window->setModified(false);
    window->CommitText(); // text unchanged: the unrounded value stays
    EXPECT_EQ(1234.5678L, window->StoredValue());
    EXPECT_FALSE(window->isModified());
    window.Retype(QStringLiteral("-20.125"));
    window->CommitText();
    // -20.125 lies exactly between two hundredths and is shown rounded away from zero, while the
    // stored value keeps all three decimals.
    EXPECT_EQ(QStringLiteral("-20.13"), window->text());
    EXPECT_EQ(-20.125L, window->StoredValue());
    EXPECT_TRUE(window->hasFocus());
    window.Retype(QStringLiteral("1-"));
    // A commit from code gets the exception instead of a message box.
    EXPECT_THROW(window->CommitText(), EConvertError);
    EXPECT_EQ(QStringLiteral("1-"), window->text());
    EXPECT_EQ(1, window->StoredValue());
    // The text is still "1-", so leaving does open the box, and it needs an answer.
    AnswerNext(QMessageBox::Ok);
    window.Leave();
}

TEST_F(FloatEditTest, AReadOnlyFieldRefusesPasteAndCut) {
    TEditWindow window;
    window->SetValue(42);
    window->setReadOnly(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    window->selectAll();
    window->paste();
    window->cut();
    QTest::keyClick(window.Control(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(window.Control(), Qt::Key_X, Qt::ControlModifier);
    // QLineEdit::paste is not virtual, so a call by name through the meta-object is a route of its
    // own beside the direct call and the shortcut.
    QMetaObject::invokeMethod(window.Control(), "paste");
    EXPECT_EQ(QStringLiteral("42.00"), window->text());
    // The refused cuts must not have copied either: the clipboard still holds 99 and not 42.00.
    EXPECT_EQ(QStringLiteral("99"), QGuiApplication::clipboard()->text());

    window->setReadOnly(false);
    window->selectAll();
    // Once writable, the cut replaces the 99 in the clipboard, which is why the paste brings 42.00
    // back.
    window->cut();
    EXPECT_EQ(QString(), window->text());
    window->paste();
    EXPECT_EQ(QStringLiteral("42.00"), window->text());
}

TEST_F(FloatEditTest, AlignmentSetsTheTextAlignment) {
    TFloatEdit edit;
    edit.setAlignment(TAlignment::taRightJustify);
    EXPECT_EQ(TAlignment::taRightJustify, edit.Alignment());
    // Tests a single flag, since alignment() can hold a vertical part as well.
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
    edit.setAlignment(TAlignment::taCenter);
    EXPECT_TRUE(edit.alignment() & Qt::AlignHCenter);
}

TEST_F(FloatEditTest, StepsByTheMultiplier) {
    TFloatEdit edit;
    edit.SetValue(1);
    edit.setStepMultiplier(0.25L);
    // Six steps down of 0.25 each are -1.5, and 1 - 1.5 = -0.5. These numbers are exact in binary,
    // so equality can be asked for.
    edit.IncrementValue(-6);
    EXPECT_EQ(-0.5L, edit.StoredValue());
    EXPECT_EQ(QStringLiteral("-0.50"), edit.text());
}

TEST_F(FloatEditTest, SignalsChangeAndClick) {
    TEditWindow window;
    QSignalSpy changes(window.Control(), &TCustomNumEdit::change);
    QSignalSpy clicks(window.Control(), &TCustomNumEdit::click);
    window.Retype(QStringLiteral("5"));
    // Only a lower bound, as Retype replaces the old text before the new one is complete.
    EXPECT_GE(changes.count(), 2);
    QTest::mouseClick(window.Control(), Qt::LeftButton);
    QTest::mouseClick(window.Control(), Qt::RightButton);
    // Of the two mouse clicks only the left one counts.
    EXPECT_EQ(1, clicks.count());
}

// The committed value moves only when the field is left, committed or
// written, never with the keystrokes on the way («1» of «1-2»).
TEST_F(FloatEditTest, TheCommittedValueIgnoresKeystrokesOnTheWay) {
    struct Case {
        const char* Typed;
        double Committed;
        bool Reads;
    };
    // For "1-2" the stored value moves to 1 on the way, but the committed one must still be 7
    // after the failed commit.
    const Case cases[] = {{"34.5", 34.5, true}, {"500", 500, true}, {"1-2", 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        TEditWindow window;
        window->SetValue(7);
        window.Retype(QString::fromLatin1(c.Typed));
        // Checked before any commit: even a complete number such as 34.5 is not taken over by
        // typing alone.
        EXPECT_EQ(static_cast<double>(window->CommittedValue()), 7);
        if (c.Reads) {
            window->CommitText();
        } else {
            EXPECT_THROW(window->CommitText(), EConvertError);
        }
        EXPECT_EQ(static_cast<double>(window->CommittedValue()), c.Committed);
    }
}
