/*
 * Drives TDegreeComboBox, an editable list whose text and stored angle are two separate things.
 * Typing changes the text alone; leaving the field or calling CommitText reads it, stores the
 * angle and writes the text back in the box's format. Text that cannot be read keeps both as they
 * are and opens a message box when the field is left, so the answer must be arranged before Leave.
 * A choice from the list takes another path, through a posted re-format, and its results can be
 * checked only after the event loop has run. Tests built on TDegreeWindow start at 55.123, shown
 * as 55:07:22.8.
 */
#include "FocusWindow.h"

#include "controls/NumberEd.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <cmath>

namespace {

// The degree box as the main window sets it up for latitude and longitude.
class TDegreeWindow : public TFocusWindow<TDegreeComboBox> {
public:
    TDegreeWindow() {
        Control()->setDigits(8);
        Control()->setDecimal(5);
        Control()->setFormat(TAngleFormat::afSeconds);
        Control()->SetValue(55.123L);
    }
    QString Text() const { return Control()->currentText(); }
};

// Opens the list and clicks entry AIndex, as a user does.
void ChooseFromList(TDegreeComboBox& ABox, int AIndex) {
    ABox.showPopup();
    QAbstractItemView* view = ABox.view();
    // The entry has a usable rectangle only once the list is on screen. A failed ASSERT leaves
    // just this helper, which must return void for it; the calling test runs on.
    ASSERT_TRUE(WaitFor([view] { return view->isVisible(); }));
    const QRect rect = view->visualRect(view->model()->index(AIndex, 0));
    // visualRect is in viewport coordinates, so the click has to go to the viewport and not to the
    // view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

// Lets the posted re-format of a choice run.
void ProcessPosted() {
    // Without a turn of the event loop the checks after a choice would see the state before the
    // re-format.
    QTest::qWait(20);
}

} // namespace

using DegreeComboBoxTest = ControlsTest;

TEST_F(DegreeComboBoxTest, ANewBoxShowsZeroInDecimalDegrees) {
    TDegreeComboBox box;
    EXPECT_EQ(QStringLiteral("0.00"), box.currentText());
    EXPECT_EQ(0, box.Value());
    EXPECT_TRUE(box.isEditable());
    // No entry is current: the "0.00" comes from the stored value, not from the list.
    EXPECT_EQ(-1, box.currentIndex());
}

TEST_F(DegreeComboBoxTest, EveryFormatChangeRedisplaysTheValue) {
    TDegreeComboBox box;
    box.setDigits(8);
    box.setDecimal(5);
    box.SetValue(55.123);
    EXPECT_EQ(QStringLiteral("55.12300"), box.currentText());
    box.setFormat(TAngleFormat::afDecMinutes);
    // 0.123 degrees are 7.38 minutes, and 0.38 minutes are 22.8 seconds. Each step to a smaller
    // unit uses up two of the decimals set for degrees: 5 leave 3 for minutes and 1 for seconds,
    // and 6 leave 2 for seconds.
    EXPECT_EQ(QStringLiteral("55:07.380"), box.currentText());
    box.setFormat(TAngleFormat::afSeconds);
    EXPECT_EQ(QStringLiteral("55:07:22.8"), box.currentText());
    box.setDecimal(6);
    EXPECT_EQ(QStringLiteral("55:07:22.80"), box.currentText());
}

TEST_F(DegreeComboBoxTest, TypedAnglesAreReadAndShownNormalisedWhenLeaving) {
    struct Case {
        const char16_t* Typed;
        const char16_t* Shown;
        double Value;
    };
    // "-0:30" must keep its sign although its degrees are zero. 10.9999999 lies 0.00036 seconds
    // below 11, so the display rounds up and carries through to 11:00:00.0 while the value stays
    // unrounded.
    const Case cases[] = {
        {u"55°07'22.8", u"55:07:22.8", 55.123}, {u"12:30", u"12:30:00.0", 12.5},
        {u"55/07/22.8", u"55:07:22.8", 55.123}, {u"-0:30", u"-0:30:00.0", -0.5},
        {u"-122.5", u"-122:30:00.0", -122.5},   {u"10.9999999", u"11:00:00.0", 10.9999999},
        {u"12°30'", u"12:30:00.0", 12.5},
    };
    TDegreeWindow window;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        window.Enter();
        window.Retype(QString::fromUtf16(c.Typed));
        EXPECT_EQ(QString::fromUtf16(c.Typed), window.Text());
        window.Leave();
        EXPECT_EQ(QString::fromUtf16(c.Shown), window.Text());
        ASSERT_TRUE(std::isfinite(window->Value()));
        EXPECT_NEAR(c.Value, static_cast<double>(window->Value()), 1e-9);
    }
    EXPECT_EQ(0, ModalsAnswered());
}

TEST_F(DegreeComboBoxTest, TypingRefusesWhatCannotFormAnAngle) {
    TDegreeWindow window;
    window.Retype(QStringLiteral("abc"));
    EXPECT_EQ(QString(), window.Text());
    // The comma is the other decimal separator here: it is taken as the point.
    window.Retype(QStringLiteral("x1e2°3'4\"5/6:7.8,9"));
    // The letters x and e are dropped and every angle mark is kept. Typing filters single
    // characters and not their order, so even "7.8.9" gets in; the structure is judged when the
    // text is read.
    EXPECT_EQ(QStringLiteral("12°3'4\"5/6:7.8.9"), window.Text());
}

// Text that is no angle keeps the last value and the text for correcting,
// and the message names the field and what is wrong.
TEST_F(DegreeComboBoxTest, BadTextKeepsTheLastValueAndNamesTheReason) {
    struct Case {
        const char16_t* Typed;
        const char16_t* Message;
    };
    const Case cases[] = {
        {u"", u"Geografische Breite: '' ist kein gültiger Winkel (keine Eingabe)."},
        {u"12:75", u"Geografische Breite: '12:75' ist kein gültiger Winkel (Minuten 0…59)."},
        {u"12:30:60", u"Geografische Breite: '12:30:60' ist kein gültiger Winkel (Sekunden 0…59)."},
        {u"12:-3", u"Geografische Breite: '12:-3' ist kein gültiger Winkel (ein Vorzeichen steht "
                   u"nur vor den Grad)."},
        {u"12.5:30",
         u"Geografische Breite: '12.5:30' ist kein gültiger Winkel (nur das letzte Feld "
         u"hat Nachkommastellen)."},
        {u"::", u"Geografische Breite: '::' ist kein gültiger Winkel (Grad, Minuten und Sekunden "
                u"sind Zahlen)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        // Clears the messages of the case before, so that ModalTexts holds this case's message
        // alone.
        ResetModals();
        TDegreeWindow window;
        auto* caption =
            new QLabel(QStringLiteral("Geografische &Breite"), window.Control()->parentWidget());
        // The message takes the field's name from the label whose buddy it is, without the "&"
        // that marks the shortcut.
        caption->setBuddy(window.Control());
        window.Retype(QString::fromUtf16(c.Typed));
        // Must come before Leave, which opens the box.
        AnswerNext(QMessageBox::Ok);
        window.Leave();
        EXPECT_EQ(QStringList{QString::fromUtf16(c.Message)}, ModalTexts());
        EXPECT_EQ(55.123L, window->Value());
        EXPECT_EQ(QString::fromUtf16(c.Typed), window.Text());
        // Waits a little to show that the one reported error brings no second box.
        EXPECT_FALSE(WaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 100));
    }
}

TEST_F(DegreeComboBoxTest, ABoxClosedWithAKeyOpensNoSecondBox) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        ResetModals();
        TDegreeWindow window;
        window.Retype(QStringLiteral("1-"));
        // Only the press goes to the box, which closes on it. The release then reaches the field,
        // as with a real keyboard, and must not make the unreadable "1-" be reported again.
        WhenModal([key](QWidget* box) { QTest::keyPress(box, key); });
        window.Leave();
        QTest::keyRelease(window.Control(), key);
        ReleaseOnFocus(key);
        EXPECT_FALSE(WaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 300));
        EXPECT_EQ(1, ModalsAnswered());
        EXPECT_EQ(55.123L, window->Value());
    }
}

TEST_F(DegreeComboBoxTest, OpeningTheListIsNoLeaving) {
    TDegreeWindow window;
    window.Retype(QStringLiteral("12:30"));
    window->addItem(QStringLiteral("50:00:00.0"));
    // Typed again, so that the check does not depend on what adding an entry does to the text.
    window.Retype(QStringLiteral("12:30"));
    QSignalSpy drops(window.Control(), &TCustomFloatComboBox::dropDown);
    QSignalSpy closes(window.Control(), &TCustomFloatComboBox::closeUp);
    QSignalSpy clicks(window.Control(), &TCustomFloatComboBox::click);
    window->showPopup();
    ASSERT_TRUE(WaitFor([&] { return window->view()->isVisible(); }));
    EXPECT_EQ(QStringLiteral("12:30"), window.Text());
    window->hidePopup(); // closed without a choice: nothing changes
    EXPECT_EQ(QStringLiteral("12:30"), window.Text());
    // Neither opening nor closing the list reads the text, so 12:30 stays typed but not stored.
    EXPECT_EQ(55.123L, window->Value());
    EXPECT_EQ(1, drops.count());
    EXPECT_EQ(1, closes.count());
    EXPECT_EQ(0, clicks.count());
}

TEST_F(DegreeComboBoxTest, ChoosingAnEntryShowsItFormattedAndSelected) {
    TDegreeWindow window;
    window->addItem(QStringLiteral("10:00:00.0"));
    // Deliberately not in the box's own format: "50:00:00.0" afterwards proves that the choice was
    // read and written anew.
    window->addItem(QStringLiteral("50"));
    QSignalSpy clicks(window.Control(), &TCustomFloatComboBox::click);
    QSignalSpy changes(window.Control(), &TCustomFloatComboBox::change);
    QSignalSpy closes(window.Control(), &TCustomFloatComboBox::closeUp);
    ChooseFromList(*window.Control(), 1);
    ProcessPosted();
    EXPECT_EQ(50, window->Value());
    EXPECT_EQ(QStringLiteral("50:00:00.0"), window.Text());
    EXPECT_EQ(window.Text(), window->lineEdit()->selectedText());
    EXPECT_EQ(1, clicks.count());
    EXPECT_EQ(1, changes.count());
    EXPECT_EQ(1, closes.count());
}

TEST_F(DegreeComboBoxTest, ReturnOnTextThatMatchesAnEntryIsNoChoice) {
    TDegreeWindow window;
    window->addItem(QStringLiteral("10:00:00.0"));
    QSignalSpy clicks(window.Control(), &TCustomFloatComboBox::click);
    window.Retype(QStringLiteral("10:00:00.0"));
    QTest::keyClick(window.Control(), Qt::Key_Return);
    window.Leave();
    ProcessPosted();
    // An editable QComboBox can take Return on matching text as activating that entry. Here it
    // counts as typed text: no click, and the 10 comes from reading the text.
    EXPECT_EQ(0, clicks.count());
    EXPECT_EQ(10, window->Value());
}

TEST_F(DegreeComboBoxTest, FillingOrRemovingEntriesKeepsTheStoredValueShown) {
    TDegreeWindow window;
    const QStringList history{QStringLiteral("50:00:00.0"), QStringLiteral("10:00:00.0")};
    window->addItems(history);
    // A plain QComboBox makes the first entry current when an empty list is filled; this box must
    // not, or the history would replace the shown value.
    EXPECT_EQ(-1, window->currentIndex());
    EXPECT_EQ(QStringLiteral("55:07:22.8"), window.Text());
    // Setting the index from code does not store the entry. The value is still 55.123, and the
    // text falls back to it when the current entry is removed.
    window->setCurrentIndex(0);
    window->removeItem(0);
    EXPECT_EQ(-1, window->currentIndex());
    EXPECT_EQ(QStringLiteral("55:07:22.8"), window.Text());
    window->clear();
    window->addItem(QStringLiteral("1:00:00.0"));
    EXPECT_EQ(QStringLiteral("55:07:22.8"), window.Text());
    EXPECT_EQ(55.123L, window->Value());
}

TEST_F(DegreeComboBoxTest, AddCurrentValueAddsEachWrittenTextOnce) {
    TDegreeWindow window;
    window->AddCurrentValue();
    window->AddCurrentValue();
    // Duplicates are found by text: 0.000001 degrees are 0.0036 seconds and vanish at one decimal.
    window->AddValue(55.123001); // the same text at the written decimals
    EXPECT_EQ(1, window->count());
    window->AddValue(-0.5);
    EXPECT_EQ((QStringList{QStringLiteral("55:07:22.8"), QStringLiteral("-0:30:00.0")}),
              (QStringList{window->itemText(0), window->itemText(1)}));
    EXPECT_EQ(QStringLiteral("55:07:22.8"), window.Text());
}

TEST_F(DegreeComboBoxTest, ValuesReadsAnEntryAndShowsItNormalised) {
    TDegreeWindow window;
    window->addItem(QStringLiteral("12°30'"));
    // Reading an entry also writes it, normalised, into the edit but does not store it, so text
    // and value differ afterwards.
    const Extended value = window->GetValue(0);
    EXPECT_NEAR(12.5, static_cast<double>(value), 1e-12);
    EXPECT_EQ(QStringLiteral("12:30:00.0"), window.Text());
    EXPECT_EQ(55.123L, window->Value());
}

TEST_F(DegreeComboBoxTest, CommitTakesTypedTextWithoutMovingTheFocus) {
    TDegreeWindow window;
    // Shown as 55:07:24.4, which would read back as about 55.12344. CommitText must therefore
    // leave the value alone while the text is unchanged.
    window->SetValue(55.1234567L);
    window->CommitText(); // text unchanged: the unrounded value stays
    EXPECT_EQ(55.1234567L, window->Value());
    window.Retype(QStringLiteral("12:30"));
    window->CommitText();
    EXPECT_EQ(12.5L, window->Value());
    EXPECT_EQ(QStringLiteral("12:30:00.0"), window.Text());
    EXPECT_TRUE(window->hasFocus());
}
