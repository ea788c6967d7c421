// Input history on the items of combo boxes.
#include "dialogs/ComboBoxItems.h"
#include "dialogs/HistoryComboBox.h"
#include "platform/MemIniFile.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One test below writes this section name literally into its file, so renaming it here alone would
// leave that load with nothing to read.
const QString Sec = QStringLiteral("InputText");

QStringList Items(const QComboBox& ABox) {
    QStringList items;
    for (int i = 0; i < ABox.count(); ++i)
        items.append(ABox.itemText(i));
    return items;
}

class HistoryComboBoxTest : public ::testing::Test {
protected:
    // Editable, because the tests type into the field. Three visible entries also set the history
    // limit: the fourth text falls out on adding and on saving.
    HistoryComboBoxTest() {
        FBox.setEditable(true);
        FBox.setMaxVisibleItems(3);
    }
    QString IniPath() const { return FDir.filePath(QStringLiteral("lumivo.ini")); }

    QTemporaryDir FDir;
    QComboBox FBox;
};

TEST_F(HistoryComboBoxTest, AddingMovesTheTextUpAndSelectsIt) {
    FBox.addItems({"Hamburg", "kiel", "Bremen"});
    FBox.setCurrentIndex(2);
    // "Kiel" matches the entry "kiel" despite the letter case: the entry moves from index 1 to the
    // top in its new spelling, and the count stays at three.
    AddToHistory(&FBox, QStringLiteral("Kiel"));
    EXPECT_EQ(QStringList({"Kiel", "Hamburg", "Bremen"}), Items(FBox));
    EXPECT_EQ(0, FBox.currentIndex());
    EXPECT_EQ(QStringLiteral("Kiel"), FBox.currentText());

    // The drop-down count is the limit: a new text drops the last entry.
    AddToHistory(&FBox, QStringLiteral("Ulm"));
    EXPECT_EQ(QStringList({"Ulm", "Kiel", "Hamburg"}), Items(FBox));
    EXPECT_EQ(QStringLiteral("Ulm"), FBox.currentText());
}

TEST_F(HistoryComboBoxTest, AddingWhileTheTopEntryIsSelectedShowsTheNewLetterCase) {
    FBox.addItems({"kiel", "Ulm"});
    FBox.setCurrentIndex(0);
    FBox.setEditText(QStringLiteral("KIEL"));
    AddToHistory(&FBox, QStringLiteral("KIEL"));
    EXPECT_EQ(QStringList({"KIEL", "Ulm"}), Items(FBox));
    EXPECT_EQ(QStringLiteral("KIEL"), FBox.currentText());
}

TEST_F(HistoryComboBoxTest, AddingTheEmptyTextKeepsTheItemsAndStillSelectsTheTop) {
    FBox.addItems({"a", "b"});
    FBox.setCurrentIndex(1);
    // The empty text is not added, yet the selection still moves from index 1 to 0.
    AddToHistory(&FBox, QString());
    EXPECT_EQ(QStringList({"a", "b"}), Items(FBox));
    EXPECT_EQ(0, FBox.currentIndex());

    QComboBox empty;
    // Without items there is no top entry to select, so the index stays at -1.
    AddToHistory(&empty, QString());
    EXPECT_EQ(0, empty.count());
    EXPECT_EQ(-1, empty.currentIndex());
}

TEST_F(HistoryComboBoxTest, SavesAndLoadsWithThePrefixHistoryAndTheDropDownCount) {
    FBox.addItems({"eins", "zwei", "drei", "vier"});
    // A count of 0 stands for the box's own drop-down count, here 3, so "vier" is not written.
    SaveHistory(IniPath(), Sec, true, &FBox, 0, false);
    const TMemIniFile ini(IniPath());
    EXPECT_EQ(QStringList({"History0", "History1", "History2"}), ini.ReadSection(Sec));

    QComboBox other;
    other.setMaxVisibleItems(2);
    // Here 0 means the 2 of this box, though three entries are stored. The explicit 15 further
    // down overrides that and reads all three.
    LoadHistory(IniPath(), Sec, &other, 0, false);
    EXPECT_EQ(QStringList({"eins", "zwei"}), Items(other));
    LoadHistory(IniPath(), Sec, &other, 15, false);
    EXPECT_EQ(QStringList({"eins", "zwei", "drei"}), Items(other));
}

TEST_F(HistoryComboBoxTest, LoadingReplacesTheItemsButNotTheTypedText) {
    {
        // The block closes the file before LoadHistory reads it; buffered text might otherwise be
        // missing.
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[InputText]\nHistory0=neu\nHistory1=alt\n");
    }
    FBox.addItems({"x", "y"});
    FBox.setEditText(QStringLiteral("getippt"));
    LoadHistory(IniPath(), Sec, &FBox, 0, false);
    EXPECT_EQ(QStringList({"neu", "alt"}), Items(FBox));
    EXPECT_EQ(QStringLiteral("getippt"), FBox.currentText());

    // A missing section keeps the items.
    LoadHistory(IniPath(), QStringLiteral("Missing"), &FBox, 0, false);
    EXPECT_EQ(QStringList({"neu", "alt"}), Items(FBox));
}

TEST_F(HistoryComboBoxTest, AnOpenFileLoadsIntoTheItemsThroughTheListForm) {
    // Nothing is saved between writing and loading: this form of LoadHistory reads the open
    // object, not its path.
    TMemIniFile ini(IniPath());
    ini.WriteString(QStringLiteral("Latitudes"), QStringLiteral("Value0"), QStringLiteral("50:00"));
    // The gap between Value0 and Value3 leaves no blank item; both numbers lie below the limit of
    // 20.
    ini.WriteString(QStringLiteral("Latitudes"), QStringLiteral("Value3"), QStringLiteral("51:00"));
    TComboBoxItems items(&FBox);
    LoadHistory(ini, QStringLiteral("Latitudes"), QStringLiteral("Value"), items, 20, false);
    EXPECT_EQ(QStringList({"50:00", "51:00"}), Items(FBox));
}

} // namespace
