/*
 * Checks TCustomFloatComboBox, which shows a stored number as editable text and reads the text
 * back when the field is left. The float format, chosen by small derived boxes, decides which
 * letters may be typed and how digits are grouped. Unreadable text keeps the stored value: on
 * leaving it is reported in a message box, while GetValue on a list entry throws EConvertError to
 * its caller.
 */
#include "FocusWindow.h"

#include "controls/NumberEd.h"
#include "platform/ConvertError.h"

#include <QSignalSpy>

namespace {

// The float format has no public setter; a derived box chooses it.
class TPrefixComboBox : public TCustomFloatComboBox {
public:
    explicit TPrefixComboBox(QWidget* parent = nullptr) : TCustomFloatComboBox(parent) {
        setFloatFormat(TNumFloatFormat::ffPrefix);
        // Four digits make 4700 appear as "4.700 k".
        setDigits(4);
    }
};

class TNumberComboBox : public TCustomFloatComboBox {
public:
    explicit TNumberComboBox(QWidget* parent = nullptr) : TCustomFloatComboBox(parent) {
        setFloatFormat(TNumFloatFormat::ffNumber);
    }
};

} // namespace

using FloatComboBoxTest = ControlsTest;

TEST_F(FloatComboBoxTest, ANewBoxShowsZeroWithTwoDecimals) {
    TCustomFloatComboBox box;
    EXPECT_EQ(QStringLiteral("0.00"), box.currentText());
    EXPECT_EQ(0, box.Value());
}

TEST_F(FloatComboBoxTest, APrefixBoxReadsPrefixLettersAndRefusesTheExponent) {
    TFocusWindow<TPrefixComboBox> window;
    // The E is dropped while the k stays and multiplies by 1000.
    window.Retype(QStringLiteral("4.7Ek"));
    EXPECT_EQ(QStringLiteral("4.7k"), window->currentText());
    window.Leave();
    EXPECT_EQ(4700, window->Value());
    EXPECT_EQ(QStringLiteral("4.700 k"), window->currentText());
}

TEST_F(FloatComboBoxTest, AnFfNumberBoxReadsItsOwnGroups) {
    TFocusWindow<TNumberComboBox> window;
    window->SetValue(1234.5);
    EXPECT_EQ(QStringLiteral("1,234.50"), window->currentText());
    window->AddCurrentValue();
    // The entry was added as "1,234.50", so reading it has to skip the group comma instead of
    // taking it as a decimal separator.
    EXPECT_EQ(1234.5L, window->GetValue(0));
    window.Enter();
    window.Leave();
    EXPECT_EQ(1234.5L, window->Value());
}

TEST_F(FloatComboBoxTest, BadTextRaisesTheConversionErrorAndKeepsTheValue) {
    TFocusWindow<TCustomFloatComboBox> window;
    window->SetValue(2);
    // Each character is allowed by itself, so typing accepts "1-2" and only the conversion on
    // leaving refuses it.
    window.Retype(QStringLiteral("1-2"));
    AnswerNext(QMessageBox::Ok);
    window.Leave();
    EXPECT_EQ(QStringList{QStringLiteral("'1-2' ist kein gültiger Gleitkommawert")}, ModalTexts());
    EXPECT_EQ(2, window->Value());
    EXPECT_EQ(QStringLiteral("1-2"), window->currentText());

    // Entries added from code bypass the typing filter, so text with an "x" can get into the list.
    window->addItem(QStringLiteral("x 1"));
    try {
        window->GetValue(0);
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(QStringLiteral("'x 1' ist kein gültiger Gleitkommawert"), e.Message());
    }
    EXPECT_EQ(2, window->Value());
}

TEST_F(FloatComboBoxTest, EmptyTextKeepsTheStoredValue) {
    TFocusWindow<TCustomFloatComboBox> window;
    window->SetValue(3.25);
    window.Retype(QString());
    // No answer is arranged because no box may open: empty text brings the stored value back. The
    // degree box, in contrast, reports empty text as an error.
    window.Leave();
    EXPECT_EQ(3.25L, window->Value());
    EXPECT_EQ(QStringLiteral("3.25"), window->currentText());
}

TEST_F(FloatComboBoxTest, AnEmptyListDoesNotOpenAndLeavingStillReformats) {
    TFocusWindow<TCustomFloatComboBox> window;
    QSignalSpy closes(window.Control(), &TCustomFloatComboBox::closeUp);
    // With no entries nothing opens, so there is no closeUp either. The attempt must not leave the
    // box believing its list is open, or leaving would skip the re-format.
    window->showPopup();
    window->hidePopup();
    EXPECT_EQ(0, closes.count());
    window.Retype(QStringLiteral("1.5"));
    window.Leave();
    EXPECT_EQ(QStringLiteral("1.50"), window->currentText());
    EXPECT_EQ(1.5L, window->Value());
}

TEST_F(FloatComboBoxTest, SortedKeepsTheListInOrderWithoutRegardToCase) {
    TCustomFloatComboBox box;
    for (const Extended v : {30.0L, 4.0L, 100.0L})
        box.AddValue(v);
    box.setSorted(true);
    box.AddValue(5);
    // Adds no second "4.00".
    box.AddValue(4);
    box.addItem(QStringLiteral("0.50"));
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    // The order is that of the texts, not of the numbers: "100.00" stands before "30.00" because
    // "1" sorts before "3". Entries added after setSorted are put in their place too.
    EXPECT_EQ(
        (QStringList{QStringLiteral("0.50"), QStringLiteral("100.00"), QStringLiteral("30.00"),
                     QStringLiteral("4.00"), QStringLiteral("5.00")}),
        texts);
    EXPECT_EQ(QStringLiteral("0.00"), box.currentText());
}
