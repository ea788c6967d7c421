#pragma once
// The character table: the characters U+0000 to U+00FF in a 16 x 16 grid with
// hexadecimal headers, drawn in the font of the field the character goes to.
#include <QChar>
#include <QDialog>
#include <QPoint>
#include <QString>
#include <memory>

class QPainter;
class QRect;

namespace Ui {
class CharTableDialog;
}

class TCharTableDialog : public QDialog {
    Q_OBJECT

public:
    // Header and character cells are drawn at this size, in points.
    static constexpr int CellFontPointSize = 8;
    // Where a cell's text starts, right of and below the cell's top-left corner.
    static constexpr int CellTextOffset = 3;

    explicit TCharTableDialog(QWidget* AParent = nullptr);
    ~TCharTableDialog() override;

    // The font of the character cells.
    void SetGridFontName(const QString& AFontName);
    QString GridFontName() const { return FGridFontName; }
    QString DefFontName() const { return FDefFontName; }

    // The character of the grid's current cell.
    QChar CurrentChar() const;

    // Writes the text of the cell (ACol, ARow) of the 17 x 17 grid, whose
    // column 0 and row 0 are the hexadecimal headers.
    void CharGridDrawCell(QPainter* APainter, int ACol, int ARow, const QRect& ARect) const;

private:
    void FormCreate();
    // Moves the current cell to the code typed as hexadecimal digits; other
    // text is ignored, a code above FF is a range error of the grid.
    void leValueChange(const QString& AText);
    void CharGridDblClick();

    std::unique_ptr<Ui::CharTableDialog> ui;
    QString FDefFontName;
    QString FGridFontName;
};

// Shows the table at APos (CenterPos: centred) with the characters drawn in
// AFontName; returns the chosen character, or character 0 when cancelled.
QChar ShowCharTable(const QPoint& APos, const QString& AFontName);
