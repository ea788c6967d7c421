/*
 * Lets the history routines for string lists work on a combo box. The items are wrapped in a
 * TComboBoxItems and passed to the overload of the same name, so loading, saving and adding follow
 * one set of rules. Adding also brings the edit field in line with the new top entry.
 */
#include "dialogs/HistoryComboBox.h"

#include "dialogs/ComboBoxItems.h"

#include <QComboBox>

namespace {

// Only 0 picks the drop-down count: with 15 visible items, 0 gives 15 and 5 stays 5.
int ComboBoxMaxCount(const QComboBox* AComboBox, int AMaxCount) {
    return AMaxCount == 0 ? AComboBox->maxVisibleItems() : AMaxCount;
}

} // namespace

void LoadHistory(const QString& AIniName, const QString& ASection, QComboBox* AComboBox,
                 int AMaxCount, bool AConvert) {
    TComboBoxItems items(AComboBox);
    LoadHistory(AIniName, ASection, QString(), items, ComboBoxMaxCount(AComboBox, AMaxCount),
                AConvert);
}

void SaveHistory(const QString& AIniName, const QString& ASection, bool AErase,
                 QComboBox* AComboBox, int AMaxCount, bool AConvert) {
    const TComboBoxItems items(AComboBox);
    SaveHistory(AIniName, ASection, QString(), AErase, items,
                ComboBoxMaxCount(AComboBox, AMaxCount), AConvert);
}

void AddToHistory(QComboBox* AComboBox, const QString& AText) {
    TComboBoxItems items(AComboBox);
    AddToHistory(items, AText, AComboBox->maxVisibleItems());
    // A list that is still empty has no item 0 to select.
    if (AComboBox->count() == 0)
        return;
    AComboBox->setCurrentIndex(0);
    // Selecting shows the item's text, also when item 0 was already selected
    // while the field held other text.
    if (AComboBox->isEditable() && AComboBox->currentText() != AComboBox->itemText(0))
        AComboBox->setEditText(AComboBox->itemText(0));
}
