#pragma once
// The grid of the character table: 17 x 17 cells of which column 0 and row 0
// are fixed header cells that stay in view while the grid scrolls. Cells are
// addressed as (column, row) of the whole grid, headers included; the current
// cell is always one of the other cells. Every cell's text is written by the
// draw-cell handler over the background the grid paints (the current cell
// highlighted).
#include <QTableWidget>
#include <functional>
#include <stdexcept>

class QPainter;
class QRect;

// A cell address outside the grid; what() is the German message.
class EInvalidGridOperation : public std::out_of_range {
public:
    EInvalidGridOperation();
};

class TCharGrid : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int ColCount = 17;
    static constexpr int RowCount = 17;
    static constexpr int FixedCols = 1;
    static constexpr int FixedRows = 1;
    static constexpr int DefaultColWidth = 20;
    static constexpr int DefaultRowHeight = 20;

    using TDrawCellHandler =
        std::function<void(QPainter* APainter, int ACol, int ARow, const QRect& ARect)>;

    explicit TCharGrid(QWidget* AParent = nullptr);

    int Col() const;
    int Row() const;
    // Makes the cell in column ACol (row ARow) of the current row (column)
    // current; an address outside the non-fixed cells raises
    // EInvalidGridOperation and leaves the current cell where it was.
    void SetCol(int ACol);
    void SetRow(int ARow);

    void SetOnDrawCell(TDrawCellHandler AHandler);
    // Calls the draw-cell handler for one cell.
    void DrawCell(QPainter* APainter, int ACol, int ARow, const QRect& ARect) const;

private:
    static void CheckIndex(int AIndex, int ACount, int AFixed);
    void MoveCurrent(int ACol, int ARow);

    TDrawCellHandler FOnDrawCell;
};
