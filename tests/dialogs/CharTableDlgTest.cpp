/*
 * Tests the character table dialog, mostly through the modal call ShowCharTable and, for painting,
 * through a dialog object that is not shown. A modal test arms a callback before the call, because
 * the call returns only once the dialog has closed. The callback types or clicks and copies out
 * what it sees; the returned character is checked afterwards. Column and row numbers include the
 * header column and row, so a cell's code is 16 * (row - 1) + (col - 1).
 */
#include "dialogs/CharTableDlg.h"
#include "dialogs/CharGrid.h"
#include "dialogs/WinUtils.h"

#include "ModalHelper.h"
#include "TextRecorder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CharTable : public ::testing::Test {
protected:
    void SetUp() override { ResetModals(); }
    // Fails the test when an armed answer was not used, that is, when a box the test counted on
    // did not open.
    void TearDown() override { EXPECT_EQ(0, PendingModals()); }
};

TCharGrid* GridOf(QWidget* AModal) {
    return AModal->findChild<TCharGrid*>("CharGrid");
}

// The keys go in one by one, so the dialog sees each intermediate text: "41" is first "4" and then
// "41".
void TypeCode(QWidget* AModal, const QString& AText) {
    QTest::keyClicks(AModal->findChild<QLineEdit*>("leValue"), AText);
}

void Choose(QWidget* AModal) {
    AModal->findChild<QPushButton*>("OKBtn")->click();
}

TEST_F(CharTable, TypedHexCodeMovesTheCurrentCellAndIsReturned) {
    struct Case {
        const char* typed;
        int col;
        int row;
        char16_t expected;
    };
    // The high digit picks the row and the low digit the column, each plus one for the header:
    // "7e" is row 7 + 1 and column 14 + 1. Letter case and leading zeros make no difference.
    const Case cases[] = {
        {"41", 2, 5, u'A'},
        {"ff", 16, 16, 0xFF},
        {"FF", 16, 16, 0xFF},
        {"0041", 2, 5, u'A'},
        {"7e", 15, 8, u'~'},
        // Not hexadecimal: ignored, the cell stays where the digits before put it.
        {"4g", 5, 1, 0x04},
        {"zz", 1, 1, 0},
        {"", 1, 1, 0},
        {"-1", 1, 1, 0},
        {" 41", 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Zero would be the header column and row, which no case expects, so a callback that did
        // not run cannot pass.
        int col = 0, row = 0;
        WhenModal([&](QWidget* AModal) {
            TypeCode(AModal, QString::fromUtf8(c.typed));
            col = GridOf(AModal)->Col();
            row = GridOf(AModal)->Row();
            Choose(AModal);
        });
        EXPECT_EQ(QChar(c.expected), ShowCharTable(CenterPos, QStringLiteral("DejaVu Sans")));
        EXPECT_EQ(c.col, col);
        EXPECT_EQ(c.row, row);
    }
}

TEST_F(CharTable, CodeAboveFFIsARangeErrorAndLeavesTheCell) {
    WhenModalLater([](QWidget* AModal) {
        TypeCode(AModal, QStringLiteral("100")); // "10" is cell 10, "100" has no cell
        Choose(AModal);
    });
    AnswerNext(QMessageBox::Ok); // the error report, opened while typing
    // The error does not discard the choice: the cell reached with "10" stays current and OK
    // returns it.
    EXPECT_EQ(QChar(0x10), ShowCharTable(CenterPos, QString()));
    ASSERT_EQ(2, ModalTexts().size());
    EXPECT_EQ(QStringLiteral("Gitterindex außerhalb des zulässigen Bereichs"), ModalTexts().at(1));
}

TEST_F(CharTable, DoubleClickReturnsTheCellAtOnce) {
    QPoint shownAt;
    WhenModal([&shownAt](QWidget* AModal) {
        shownAt = AModal->pos();
        TCharGrid* grid = GridOf(AModal);
        // The model's index does not count the headers: row 4, column 1 is 4 * 16 + 1 = 0x41, the
        // cell that Col and Row would call 2 and 5.
        const QRect cell = grid->visualRect(grid->model()->index(4, 1)); // code 41
        // The first click of a double click makes the cell current.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    });
    EXPECT_EQ(QChar(u'A'), ShowCharTable(QPoint(100, 80), QString()));
    EXPECT_EQ(QPoint(100, 80), shownAt);
}

TEST_F(CharTable, CancelEscapeAndCloseBoxGiveCharacterZero) {
    struct Case {
        const char* name;
        ModalAction answer;
    };
    const Case cases[] = {
        {"Abbrechen", [](QWidget* m) { m->findChild<QPushButton*>("CancelBtn")->click(); }},
        {"Escape", [](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); }},
        {"close box", [](QWidget* m) { m->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WhenModal([&c](QWidget* AModal) {
            // Moves off the starting cell first, so the zero returned comes from the way of
            // closing and not from a cell with code 0.
            TypeCode(AModal, QStringLiteral("41"));
            c.answer(AModal);
        });
        EXPECT_EQ(QChar(0), ShowCharTable(CenterPos, QString()));
    }
}

TEST_F(CharTable, HeadersInTheDefaultFontCharactersInTheCallersBothAt8Points) {
    TCharTableDialog dialog;
    dialog.SetGridFontName(QStringLiteral("DejaVu Serif"));
    ASSERT_EQ(QStringLiteral("Tahoma"), dialog.DefFontName());
    struct Case {
        int col;
        int row;
        const char* text; // nullptr: the cell stays empty
        bool header;
    };
    const Case cases[] = {
        {0, 0, nullptr, true}, {1, 0, "00", true},  {16, 0, "0F", true}, {0, 1, "00", true},
        {0, 11, "0A", true},   {0, 16, "0F", true}, {2, 5, "A", false},  {16, 16, "\u00FF", false},
    };
    const QRect cellRect(40, 60, 20, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.col << "," << c.row);
        TTextRecorder recorder;
        {
            // The painter starts with a bold 14 point font, so the family, size and weight
            // recorded below must have been set by the drawing code. The block ends the painter
            // before the recorder is read.
            QPainter painter(&recorder);
            QFont bold(QStringLiteral("DejaVu Sans"), 14);
            bold.setBold(true);
            painter.setFont(bold);
            dialog.CharGridDrawCell(&painter, c.col, c.row, cellRect);
        }
        // The corner where both headers meet must draw no text at all, not even an empty one.
        if (!c.text) {
            EXPECT_TRUE(recorder.Texts().empty());
            continue;
        }
        ASSERT_EQ(1u, recorder.Texts().size());
        const TRecordedText& t = recorder.Texts().front();
        EXPECT_EQ(QString::fromUtf8(c.text), t.Text);
        EXPECT_EQ(c.header ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Serif"),
                  t.Font.family());
        EXPECT_EQ(8, t.Font.pointSize());
        EXPECT_FALSE(t.Font.bold());
        EXPECT_DOUBLE_EQ(cellRect.x() + 3, t.Pos.x());
    }
}

} // namespace
