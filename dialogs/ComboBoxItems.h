#pragma once
// The item list of a combo box seen as a string list, so that the history
// routines work on it as on any other list. Does not own the combo box.
#include "platform/Strings.h"

class QComboBox;

class TComboBoxItems final : public TStrings {
public:
    explicit TComboBoxItems(QComboBox* AComboBox);

    int Count() const override;
    QString Strings(int AIndex) const override;
    void Put(int AIndex, const QString& AText) override;
    void Insert(int AIndex, const QString& AText) override;
    void Delete(int AIndex) override;
    // Keeps the item's data and icon.
    void Move(int ACurIndex, int ANewIndex) override;
    // Removes every item; the text typed into an editable combo box stays.
    void Clear() override;
    int IndexOf(const QString& AText) const override;

    QComboBox* ComboBox() const { return FComboBox; }

private:
    QComboBox* FComboBox;
};
