#pragma once
// The list editor: add, change, delete and reorder the entries of a list of
// texts whose entries may carry objects; the caller picks the actions offered.
#include "platform/EnumSet.h"
#include "platform/StringObjList.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>

namespace Ui {
class EditStringListDialog;
}

enum class TEditOption : std::uint8_t { eoAdd, eoDelete, eoEdit, eoOrder };
using TEditOptions = TEnumSet<TEditOption>;

class TEditStringListDialog : public QDialog {
    Q_OBJECT

public:
    explicit TEditStringListDialog(QWidget* AParent = nullptr);
    ~TEditStringListDialog() override;

    // Runs the dialog at APos (CenterPos: centred) on a copy of SList. An
    // empty Titel keeps the caption. Only on OK does SList take the edited
    // entries (each text with its object) and are the objects of deleted
    // entries freed; AIndex (-1: none) then follows its entry to its new
    // place, or becomes 0 when that entry is gone or renamed. After Cancel
    // SList, its objects and AIndex are untouched. Returns true on OK.
    bool Execute(const QPoint& APos, const QString& Titel, const QString& Desc,
                 TStringObjList& SList, TEditOptions Options, int& AIndex);
    // Execute without a designated entry.
    bool EditList(const QPoint& APos, const QString& Titel, const QString& Desc,
                  TStringObjList& SList, TEditOptions Options);

private:
    void FormCreate();
    void btnAddClick();
    void btnEditClick();
    void btnDeleteClick();
    void UpBtnClick();
    void DownBtnClick();

    std::unique_ptr<Ui::EditStringListDialog> ui;
    // The entries as the dialog edits them, beside the list box showing their
    // texts. The copy shares the caller's objects, so an entry deleted here
    // keeps its object alive in the caller's list until that list takes the
    // edited entries on OK.
    TStringObjList FEntries;
};

// Execute on a new dialog that lives for this call only.
bool EditStringList(const QPoint& APos, const QString& Titel, const QString& Desc,
                    TStringObjList& SList, TEditOptions Options, int& AIndex);
