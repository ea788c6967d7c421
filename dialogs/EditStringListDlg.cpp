/*
 * Lets the user edit a copy of a list and gives it back on OK alone. FEntries holds the entries
 * with their objects, while the list box shows their texts. Execute fills both in the same order
 * and every button handler changes both, so a row in the box is an index into FEntries; a change
 * to just one of them would make later edits hit the wrong entry. Edit, delete and the two moves
 * work on the selected row and do nothing without one.
 */
#include "dialogs/EditStringListDlg.h"

#include "dialogs/Anchors.h"
#include "dialogs/ButtonGlyphs.h"
#include "dialogs/GgtDummy.h"
#include "dialogs/InpText.h"
#include "dialogs/WinUtils.h"
#include "platform/widgets/ErrorReport.h"
#include "ui_EditStringListDlg.h"

#include <QListWidget>
#include <algorithm>

namespace {

// The designed item height; a taller font gets its own line height instead.
constexpr int DesignedItemHeight = 13;

} // namespace

TEditStringListDialog::TEditStringListDialog(QWidget* AParent)
    : QDialog(AParent), ui(std::make_unique<Ui::EditStringListDialog>()) {
    ui->setupUi(this);
    ApplyDesignedAnchors(this);
    ui->btnAdd->setIcon(ButtonGlyphIcon(TButtonGlyph::bgAdd));
    ui->btnEdit->setIcon(ButtonGlyphIcon(TButtonGlyph::bgEdit));
    ui->btnDelete->setIcon(ButtonGlyphIcon(TButtonGlyph::bgDelete));
    ui->UpBtn->setIcon(ButtonGlyphIcon(TButtonGlyph::bgUp));
    ui->DownBtn->setIcon(ButtonGlyphIcon(TButtonGlyph::bgDown));
    ui->OKBtn->setIcon(ButtonGlyphIcon(TButtonGlyph::bgOk));
    ui->CancelBtn->setIcon(ButtonGlyphIcon(TButtonGlyph::bgCancel));
    ConnectGuarded(ui->btnAdd, &QPushButton::clicked, this, &TEditStringListDialog::btnAddClick);
    ConnectGuarded(ui->btnEdit, &QPushButton::clicked, this, &TEditStringListDialog::btnEditClick);
    ConnectGuarded(ui->btnDelete, &QPushButton::clicked, this,
                   &TEditStringListDialog::btnDeleteClick);
    ConnectGuarded(ui->UpBtn, &QToolButton::clicked, this, &TEditStringListDialog::UpBtnClick);
    ConnectGuarded(ui->DownBtn, &QToolButton::clicked, this, &TEditStringListDialog::DownBtnClick);
    ConnectGuarded(ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    ConnectGuarded(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

TEditStringListDialog::~TEditStringListDialog() = default;

void TEditStringListDialog::FormCreate() {
    // Needs the widgets to exist, so it comes after setupUi.
    TranslateForm(this, DialogsTextDomain);
}

namespace {

QListWidgetItem* NewListItem(const QListWidget* AListBox, const QString& AText) {
    auto* item = new QListWidgetItem(AText);
    // A line height of 17 gives 17, one of 11 gives the designed 13.
    const int height = std::max(DesignedItemHeight, AListBox->fontMetrics().height());
    item->setSizeHint(QSize(0, height));
    return item;
}

void AppendItem(QListWidget* AListBox, const QString& AText) {
    AListBox->addItem(NewListItem(AListBox, AText));
}

// The selected position, -1 when nothing is selected.
int SelectedIndex(const QListWidget* AListBox) {
    const QListWidgetItem* current = AListBox->currentItem();
    // Qt keeps the current item and the selection apart, so a row can be current without being
    // selected; such a row does not count.
    return current && current->isSelected() ? AListBox->currentRow() : -1;
}

void SelectIndex(QListWidget* AListBox, int AIndex) {
    // Row -1 leaves no current item, and Clear removes the selection as well, so SelectedIndex
    // gives -1 afterwards.
    AListBox->setCurrentRow(AIndex, AIndex < 0 ? QItemSelectionModel::Clear
                                               : QItemSelectionModel::ClearAndSelect);
}

void ExchangeItemTexts(QListWidget* AListBox, int AIndex1, int AIndex2) {
    QListWidgetItem* a = AListBox->item(AIndex1);
    QListWidgetItem* b = AListBox->item(AIndex2);
    // The items stay in place and swap texts only, so the first text has to be kept before it is
    // overwritten.
    const QString text = a->text();
    a->setText(b->text());
    b->setText(text);
}

} // namespace

bool TEditStringListDialog::Execute(const QPoint& APos, const QString& Titel, const QString& Desc,
                                    TStringObjList& SList, TEditOptions Options, int& AIndex) {
    PlaceFormAt(this, APos);
    if (!Titel.isEmpty())
        setWindowTitle(Titel);
    ui->lbDesc->setText(Desc);
    ui->lbDesc->adjustSize();
    // The dialog can be executed more than once, so rows of an earlier run are removed.
    ui->lbxStringList->clear();
    // The options only show or hide the buttons; the handlers themselves do not test them.
    ui->btnAdd->setVisible(Options.Contains(TEditOption::eoAdd));
    ui->btnEdit->setVisible(Options.Contains(TEditOption::eoEdit));
    ui->btnDelete->setVisible(Options.Contains(TEditOption::eoDelete));
    ui->gbxMove->setVisible(Options.Contains(TEditOption::eoOrder));
    FEntries = SList;
    for (int i = 0; i < FEntries.Count(); ++i)
        AppendItem(ui->lbxStringList, FEntries.Strings(i));
    // The entry is remembered by its text, because its index may change while the user edits.
    QString designated;
    if (AIndex >= 0 && AIndex < FEntries.Count()) {
        designated = FEntries.Strings(AIndex);
        SelectIndex(ui->lbxStringList, AIndex);
    } else {
        SelectIndex(ui->lbxStringList, -1);
    }
    ui->lbxStringList->setFocus(Qt::OtherFocusReason);
    // Leaves before SList and AIndex are written; the edits stay in FEntries, which the next
    // Execute overwrites.
    if (exec() != QDialog::Accepted)
        return false;
    // Objects no entry holds any more (those of deleted entries) are freed here.
    SList = FEntries;
    // With A, B, C and AIndex 2, moving C up once gives A, C, B, and AIndex becomes 1; if C was
    // deleted it becomes 0. With no entry designated, AIndex stays as passed.
    if (!designated.isEmpty()) {
        const int found = SList.IndexOf(designated);
        AIndex = found >= 0 ? found : 0;
    }
    return true;
}

bool TEditStringListDialog::EditList(const QPoint& APos, const QString& Titel, const QString& Desc,
                                     TStringObjList& SList, TEditOptions Options) {
    // -1 designates no entry, so the dialog opens without a selection and the index is not needed
    // afterwards.
    int index = -1;
    return Execute(APos, Titel, Desc, SList, Options, index);
}

void TEditStringListDialog::btnAddClick() {
    QString text;
    if (!InputText(BottomRightPos(ui->btnEdit),
                   TranslateText(DialogsTextDomain, QString::fromUtf8(QT_TRANSLATE_NOOP(
                                                        "dialogs", "Eintrag hinzufügen"))),
                   ui->lbDesc->text(), false, QString(), nullptr, false, text))
        return;
    // A new entry has no object. It goes to the end of both lists, wherever the selection is.
    FEntries.AddObject(text, nullptr);
    AppendItem(ui->lbxStringList, text);
}

void TEditStringListDialog::btnEditClick() {
    const int i = SelectedIndex(ui->lbxStringList);
    if (i < 0)
        return;
    // Holds the entry's present text when it goes to InputText, and the new one when that returns
    // true.
    QString text = FEntries.Strings(i);
    if (!InputText(BottomRightPos(ui->btnEdit),
                   TranslateText(DialogsTextDomain, QString::fromUtf8(QT_TRANSLATE_NOOP(
                                                        "dialogs", "Eintrag bearbeiten"))),
                   ui->lbDesc->text(), false, QString(), nullptr, false, text))
        return;
    FEntries.Put(i, text);
    ui->lbxStringList->item(i)->setText(text);
}

void TEditStringListDialog::btnDeleteClick() {
    const int i = SelectedIndex(ui->lbxStringList);
    if (i < 0)
        return;
    FEntries.Delete(i);
    // takeItem removes the row but leaves the item to the caller, who has to delete it.
    delete ui->lbxStringList->takeItem(i);
    // The following entry has moved up to i and is selected, or the new last one if the last was
    // deleted: for i = 2 of three entries, min(2, 1) = 1. Once the list is empty this is -1, which
    // clears the selection.
    SelectIndex(ui->lbxStringList, std::min(i, FEntries.Count() - 1));
}

void TEditStringListDialog::UpBtnClick() {
    const int i = SelectedIndex(ui->lbxStringList);
    // i <= 0 covers both the first row, which cannot go higher, and no selection.
    if (FEntries.Count() == 0 || i <= 0)
        return;
    FEntries.Exchange(i, i - 1);
    ExchangeItemTexts(ui->lbxStringList, i, i - 1);
    // The selection follows the moved entry, so pressing the button again moves the same entry on.
    SelectIndex(ui->lbxStringList, i - 1);
}

void TEditStringListDialog::DownBtnClick() {
    const int i = SelectedIndex(ui->lbxStringList);
    // The last row has no neighbour below: with three entries, i = 2 stops here and i = 1 swaps
    // with 2.
    if (FEntries.Count() == 0 || i < 0 || i >= FEntries.Count() - 1)
        return;
    FEntries.Exchange(i, i + 1);
    ExchangeItemTexts(ui->lbxStringList, i, i + 1);
    SelectIndex(ui->lbxStringList, i + 1);
}

bool EditStringList(const QPoint& APos, const QString& Titel, const QString& Desc,
                    TStringObjList& SList, TEditOptions Options, int& AIndex) {
    // The dialog and its copy of the entries are gone on return; by then an accepted result is
    // already in SList and AIndex.
    const auto dialog = std::make_unique<TEditStringListDialog>();
    return dialog->Execute(APos, Titel, Desc, SList, Options, AIndex);
}
