#pragma once
// The input history on the items of a combo box: the same keys and rules as
// for string lists (platform/History.h), with the combo box's drop-down count
// as the limit.
#include "platform/History.h"

#include <QString>

class QComboBox;

// Into the items of AComboBox with the prefix "History"; AMaxCount 0 means the
// combo box's drop-down count (maxVisibleItems).
void LoadHistory(const QString& AIniName, const QString& ASection, QComboBox* AComboBox,
                 int AMaxCount, bool AConvert);

// From the items of AComboBox with the prefix "History"; AMaxCount 0 means the
// combo box's drop-down count.
void SaveHistory(const QString& AIniName, const QString& ASection, bool AErase,
                 QComboBox* AComboBox, int AMaxCount, bool AConvert);

// AddToHistory on the items of AComboBox with its drop-down count as the
// limit; then selects item 0.
void AddToHistory(QComboBox* AComboBox, const QString& AText);
