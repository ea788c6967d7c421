// "." and "," both reach a numeric field as its decimal separator, typed or
// pasted, unless the field groups its digits with that character: «8.5» in a
// German window is 8,5, not 85.
#include "FocusWindow.h"

#include "controls/NumberEd.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cmath>

namespace {

struct TSeparatorCase {
    const char* Name;
    char16_t Decimal;
    char16_t Thousands;
    QChar FieldGroups; // the edit's own digit-group separator
    const char16_t* Input;
    const char16_t* Shown;
    double Value; // NaN: the text does not read
};

const TSeparatorCase kCases[] = {
    {"point under comma", u',', u'.', QChar(u' '), u"8.5", u"8,5", 8.5},
    {"comma under point", u'.', u',', QChar(u' '), u"34,5", u"34.5", 34.5},
    {"own separator", u',', u'.', QChar(u' '), u"8,25", u"8,25", 8.25},
    // A field that groups with the point keeps it as a group mark.
    {"groups with the point", u',', u'.', QChar(u'.'), u"1.234", u"1.234", std::nan("")},
};

// Types AText into the field, or pastes it from the clipboard.
template <class TControl>
void Enter(TFocusWindow<TControl>& AWindow, const QString& AText, bool APaste) {
    AWindow.Retype(APaste ? QString() : AText);
    if (APaste) {
        QGuiApplication::clipboard()->setText(AText);
        QTest::keyClick(AWindow.Control(), Qt::Key_V, Qt::ControlModifier);
    }
}

} // namespace

using DecimalSeparatorTest = ControlsTest;

TEST_F(DecimalSeparatorTest, TheOtherSeparatorIsTakenAsTheDecimalOne) {
    for (const bool paste : {false, true}) {
        for (const TSeparatorCase& c : kCases) {
            const bool reads = !std::isnan(c.Value);
            if (!reads && !paste)
                continue; // typing a group mark is refused like any other letter
            SCOPED_TRACE(std::string(c.Name) + (paste ? ", pasted" : ", typed"));
            const TFormatSettingsScope locale{QChar(c.Decimal), QChar(c.Thousands)};
            {
                TFocusWindow<TFloatEdit> window;
                window->setThSeparator(c.FieldGroups);
                Enter(window, QString::fromUtf16(c.Input), paste);
                EXPECT_EQ(window->text(), QString::fromUtf16(c.Shown));
                if (reads) {
                    EXPECT_EQ(static_cast<double>(window->GetValue()), c.Value);
                }
            }
            if (!reads)
                continue; // the boxes group no digits
            {
                TFocusWindow<TCustomFloatComboBox> window;
                Enter(window, QString::fromUtf16(c.Input), paste);
                EXPECT_EQ(window->currentText(), QString::fromUtf16(c.Shown));
                window.Leave();
                EXPECT_EQ(static_cast<double>(window->Value()), c.Value);
            }
            {
                TFocusWindow<TDegreeComboBox> window;
                Enter(window, QString::fromUtf16(c.Input), paste);
                EXPECT_EQ(window->currentText(), QString::fromUtf16(c.Shown));
                window.Leave();
                EXPECT_EQ(static_cast<double>(window->Value()), c.Value);
            }
        }
    }
    EXPECT_EQ(ModalsAnswered(), 0);
}
