/*
 * Gives a combo box the interface of a string list, keeping no copy of the items, so the combo box
 * has to outlive the adapter. Methods that take an index check it before touching the combo box.
 * Those that change items then hold a TEditTextKeeper, which puts the typed text back when the
 * method ends.
 */
#include "dialogs/ComboBoxItems.h"

#include <QComboBox>
#include <QIcon>
#include <QVariant>

namespace {

// Changing the items of an editable combo box must not change the text typed
// into it: Qt selects the first item added to an empty list, which would.
class TEditTextKeeper {
public:
    explicit TEditTextKeeper(QComboBox* AComboBox)
        : FComboBox(AComboBox), FText(AComboBox->currentText()) {}
    ~TEditTextKeeper() {
        // Without an edit field the text is just that of the current item, so there is nothing to
        // restore. The comparison avoids setting an unchanged text.
        if (FComboBox->isEditable() && FComboBox->currentText() != FText)
            FComboBox->setEditText(FText);
    }
    TEditTextKeeper(const TEditTextKeeper&) = delete;
    TEditTextKeeper& operator=(const TEditTextKeeper&) = delete;

private:
    QComboBox* FComboBox;
    QString FText;
};

} // namespace

TComboBoxItems::TComboBoxItems(QComboBox* AComboBox) : FComboBox(AComboBox) {}

int TComboBoxItems::Count() const {
    return FComboBox->count();
}

QString TComboBoxItems::Strings(int AIndex) const {
    CheckIndex(AIndex, Count());
    return FComboBox->itemText(AIndex);
}

void TComboBoxItems::Put(int AIndex, const QString& AText) {
    CheckIndex(AIndex, Count());
    TEditTextKeeper keeper(FComboBox);
    FComboBox->setItemText(AIndex, AText);
}

void TComboBoxItems::Insert(int AIndex, const QString& AText) {
    // An index equal to Count() is a valid place here: it appends.
    CheckIndex(AIndex, Count(), true);
    TEditTextKeeper keeper(FComboBox);
    FComboBox->insertItem(AIndex, AText);
}

void TComboBoxItems::Delete(int AIndex) {
    CheckIndex(AIndex, Count());
    TEditTextKeeper keeper(FComboBox);
    FComboBox->removeItem(AIndex);
}

void TComboBoxItems::Move(int ACurIndex, int ANewIndex) {
    CheckIndex(ACurIndex, Count());
    CheckIndex(ANewIndex, Count());
    if (ACurIndex == ANewIndex)
        return;
    TEditTextKeeper keeper(FComboBox);
    // Text, icon and data are read out first, since removeItem destroys them.
    const QString text = FComboBox->itemText(ACurIndex);
    const QIcon icon = FComboBox->itemIcon(ACurIndex);
    const QVariant data = FComboBox->itemData(ACurIndex);
    FComboBox->removeItem(ACurIndex);
    // ANewIndex counts in the list without the moved item and is thus its final place: moving 0 to
    // 2 in A B C D leaves B C D, then gives B C A D.
    FComboBox->insertItem(ANewIndex, icon, text, data);
}

void TComboBoxItems::Clear() {
    TEditTextKeeper keeper(FComboBox);
    FComboBox->clear();
}

// Gives -1 when no item matches.
int TComboBoxItems::IndexOf(const QString& AText) const {
    // Qt::MatchFixedString compares whole texts ignoring letter case.
    return FComboBox->findText(AText, Qt::MatchFixedString);
}
