/*
 * Maps a grid with a fixed row and column onto a QTableWidget: the fixed cells become its headers
 * and the other 16 x 16 its table cells, so a table index is one less than the grid address. The
 * header views and the item delegate let the style paint the background, then call DrawCell with
 * grid addresses, so a single handler writes the text of both. Moves of the current cell made by
 * this class go through MoveCurrent, which does the conversion.
 */
#include "dialogs/CharGrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

// The message is translated when the exception is created; the base keeps its own copy, so the
// temporary string may go.
EInvalidGridOperation::EInvalidGridOperation()
    : std::out_of_range(
          QCoreApplication::translate("CharGrid", "Gitterindex außerhalb des zulässigen Bereichs")
              .toStdString()) {}

namespace {

// Paints the header background and leaves the text to the grid's handler.
class THeaderCells : public QHeaderView {
public:
    THeaderCells(Qt::Orientation AOrientation, TCharGrid* AGrid)
        : QHeaderView(AOrientation, AGrid), FGrid(AGrid) {}

protected:
    void paintSection(QPainter* APainter, const QRect& ARect, int ALogicalIndex) const override {
        QStyleOptionHeader option;
        // This fills the option for the header as a whole, so the section's rectangle and index
        // must be set afterwards. No text is set, which leaves that to the handler.
        initStyleOption(&option);
        option.rect = ARect;
        option.section = ALogicalIndex;
        // The style leaves the painter unable to write more text after a header.
        APainter->save();
        style()->drawControl(QStyle::CE_Header, &option, APainter, this);
        APainter->restore();
        APainter->setPen(palette().color(QPalette::ButtonText));
        // Section 0 is grid column or row 1. The corner (0, 0) belongs to neither header, so the
        // handler is not called for it from here.
        const int cell = ALogicalIndex + 1;
        if (orientation() == Qt::Horizontal)
            FGrid->DrawCell(APainter, cell, 0, ARect);
        else
            FGrid->DrawCell(APainter, 0, cell, ARect);
    }

private:
    TCharGrid* FGrid;
};

// Paints a cell's background (highlighted when current) and leaves the text
// to the grid's handler, in the text colour that goes with that background.
class TCellPainter : public QStyledItemDelegate {
public:
    explicit TCellPainter(TCharGrid* AGrid) : QStyledItemDelegate(AGrid), FGrid(AGrid) {}

    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
               const QModelIndex& AIndex) const override {
        QStyleOptionViewItem option = AOption;
        initStyleOption(&option, AIndex);
        // Cleared so that the style does not draw the item's text under the handler's.
        option.text.clear();
        const QWidget* widget = option.widget;
        // An option may carry no widget; the grid's style serves then.
        QStyle* style = widget ? widget->style() : FGrid->style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, APainter, widget);
        APainter->save();
        const bool selected = option.state & QStyle::State_Selected;
        APainter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // Table column 4, row 2 is passed on as grid cell (5, 3).
        FGrid->DrawCell(APainter, AIndex.column() + 1, AIndex.row() + 1, option.rect);
        APainter->restore();
    }

private:
    TCharGrid* FGrid;
};

void SetUpHeader(QHeaderView* AHeader, int ASectionSize) {
    // Lowered first, so that a larger minimum from the style cannot stand in the way of the
    // section size.
    AHeader->setMinimumSectionSize(0);
    AHeader->setDefaultSectionSize(ASectionSize);
    AHeader->setSectionResizeMode(QHeaderView::Fixed);
    AHeader->setSectionsClickable(false);
    AHeader->setHighlightSections(false);
}

} // namespace

TCharGrid::TCharGrid(QWidget* AParent)
    : QTableWidget(RowCount - FixedRows, ColCount - FixedCols, AParent) {
    // The new headers must be in place before SetUpHeader, which works on whatever the view
    // returns as its headers.
    setHorizontalHeader(new THeaderCells(Qt::Horizontal, this));
    setVerticalHeader(new THeaderCells(Qt::Vertical, this));
    SetUpHeader(horizontalHeader(), DefaultColWidth);
    SetUpHeader(verticalHeader(), DefaultRowHeight);
    horizontalHeader()->setFixedHeight(DefaultRowHeight);
    verticalHeader()->setFixedWidth(DefaultColWidth);
    // The view does not own its delegate; the grid passed as parent deletes it.
    setItemDelegate(new TCellPainter(this));
    setCornerButtonEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next control instead of moving between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without a current cell the table reports -1, and Col() and Row() would return 0, a header
    // address.
    MoveCurrent(FixedCols, FixedRows);
}

int TCharGrid::Col() const {
    return currentColumn() + FixedCols;
}
int TCharGrid::Row() const {
    return currentRow() + FixedRows;
}

void TCharGrid::CheckIndex(int AIndex, int ACount, int AFixed) {
    // With a count of 17 and one fixed cell, 1 to 16 pass; 0 and 17 raise.
    if (AIndex < AFixed || AIndex >= ACount)
        throw EInvalidGridOperation();
}

void TCharGrid::SetCol(int ACol) {
    // Checked before the move, so a refused address changes nothing.
    CheckIndex(ACol, ColCount, FixedCols);
    MoveCurrent(ACol, Row());
}

void TCharGrid::SetRow(int ARow) {
    CheckIndex(ARow, RowCount, FixedRows);
    MoveCurrent(Col(), ARow);
}

void TCharGrid::MoveCurrent(int ACol, int ARow) {
    // The table takes the row first: grid cell (5, 3) becomes row 2, column 4. ClearAndSelect
    // moves the selection along, and the highlight depends on it.
    setCurrentCell(ARow - FixedRows, ACol - FixedCols, QItemSelectionModel::ClearAndSelect);
}

void TCharGrid::SetOnDrawCell(TDrawCellHandler AHandler) {
    FOnDrawCell = std::move(AHandler);
    viewport()->update();
}

void TCharGrid::DrawCell(QPainter* APainter, int ACol, int ARow, const QRect& ARect) const {
    // Calling an empty std::function would throw; without a handler only backgrounds appear.
    if (FOnDrawCell)
        FOnDrawCell(APainter, ACol, ARow, ARect);
}
