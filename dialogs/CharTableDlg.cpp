/*
 * Lets the user pick one character by making its grid cell current, either with the grid itself or
 * by typing a hexadecimal code. That current cell is the whole state of the choice: leValueChange
 * moves it, and CurrentChar reads it back once the dialog is accepted. Cell texts are not stored
 * but worked out from column and row at each paint, so a new font needs just a repaint. Painting,
 * the code edit and CurrentChar share one mapping, code = (row - 1) * 16 + (column - 1), and have
 * to change together.
 */
#include "dialogs/CharTableDlg.h"

#include "dialogs/Anchors.h"
#include "dialogs/ButtonGlyphs.h"
#include "dialogs/GgtDummy.h"
#include "dialogs/WinUtils.h"
#include "platform/widgets/ErrorReport.h"
#include "ui_CharTableDlg.h"

#include <QPainter>
#include <cstdint>
#include <optional>

namespace {

constexpr int CodesPerRow = 16;
constexpr int HexRadix = 16;
constexpr int HeaderDigits = 2;
// The largest value the code edit reads, as the platform's 32-bit integers do.
constexpr std::uint64_t MaxCodeValue = 0xFFFFFFFFu;

std::optional<int> HexDigitValue(QChar AChar) {
    const char16_t c = AChar.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return std::nullopt;
}

// The value of a text made of hexadecimal digits only.
std::optional<std::uint64_t> HexValue(const QString& AText) {
    // Empty text has no value rather than the value 0, so clearing the edit does not move the grid
    // to 00.
    if (AText.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : AText) {
        const std::optional<int> digit = HexDigitValue(c);
        if (!digit)
            return std::nullopt;
        // The limit is tested after each digit, so value is at most FFFFFFFF before the next
        // multiplication and the 64-bit sum cannot overflow, however long the text is. Leading
        // zeros do no harm.
        value = value * HexRadix + static_cast<std::uint64_t>(*digit);
        if (value > MaxCodeValue)
            return std::nullopt;
    }
    return value;
}

QString HeaderText(int AIndex) {
    // Padded with zeros to two digits and then put in upper case: index 10 gives "0a", then "0A".
    return QStringLiteral("%1").arg(AIndex, HeaderDigits, HexRadix, QLatin1Char('0')).toUpper();
}

QFont CellFont(const QString& AName) {
    QFont font(AName);
    font.setPointSize(TCharTableDialog::CellFontPointSize);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void WriteCellText(QPainter* APainter, const QRect& ARect, const QString& AText) {
    const int offset = TCharTableDialog::CellTextOffset;
    // Only the top-left corner moves; the right and bottom edges stay, so the text remains within
    // its cell. Without Qt::TextShowMnemonic an ampersand is drawn as itself.
    APainter->drawText(ARect.adjusted(offset, offset, 0, 0),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, AText);
}

} // namespace

TCharTableDialog::TCharTableDialog(QWidget* AParent)
    : QDialog(AParent), ui(std::make_unique<Ui::CharTableDialog>()) {
    ui->setupUi(this);
    ApplyDesignedAnchors(this);
    ui->OKBtn->setIcon(ButtonGlyphIcon(TButtonGlyph::bgOk));
    ui->CancelBtn->setIcon(ButtonGlyphIcon(TButtonGlyph::bgCancel));
    ui->CharGrid->SetOnDrawCell([this](QPainter* APainter, int ACol, int ARow, const QRect& ARect) {
        CharGridDrawCell(APainter, ACol, ARow, ARect);
    });
    ConnectGuarded(ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    ConnectGuarded(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    ConnectGuarded(ui->leValue, &QLineEdit::textChanged, this, &TCharTableDialog::leValueChange);
    ConnectGuarded(ui->CharGrid, &QAbstractItemView::doubleClicked, this,
                   &TCharTableDialog::CharGridDblClick);
    FormCreate();
}

TCharTableDialog::~TCharTableDialog() = default;

void TCharTableDialog::FormCreate() {
    TranslateForm(this, DialogsTextDomain);
    // Taken from the finished form, so this has to run after setupUi; the headers keep this family
    // whatever SetGridFontName sets later.
    FDefFontName = ui->CharGrid->font().family();
}

void TCharTableDialog::SetGridFontName(const QString& AFontName) {
    FGridFontName = AFontName;
    // An item view paints on its viewport, so the viewport is what has to be updated.
    ui->CharGrid->viewport()->update();
}

QChar TCharTableDialog::CurrentChar() const {
    // The 1 taken off each skips the headers: row 5, column 2 gives 4 * 16 + 1 = 65, the letter A.
    // This holds while the current cell is not a header.
    const int code = (ui->CharGrid->Row() - 1) * CodesPerRow + (ui->CharGrid->Col() - 1);
    return QChar(static_cast<char16_t>(code));
}

void TCharTableDialog::CharGridDrawCell(QPainter* APainter, int ACol, int ARow,
                                        const QRect& ARect) const {
    // The corner cell (0, 0) meets none of the three conditions and stays empty.
    APainter->setFont(CellFont(FDefFontName));
    if (ARow == 0 && ACol > 0)
        WriteCellText(APainter, ARect, HeaderText(ACol - 1));
    if (ACol == 0 && ARow > 0)
        WriteCellText(APainter, ARect, HeaderText(ARow - 1));
    APainter->setFont(CellFont(FGridFontName));
    if (ACol > 0 && ARow > 0)
        WriteCellText(APainter, ARect,
                      QString(QChar(static_cast<char16_t>((ARow - 1) * CodesPerRow + ACol - 1))));
}

// Runs at every change of the text, so half-typed codes move the cell too: "4" goes to row 1,
// column 5, then "41" to row 5, column 2.
void TCharTableDialog::leValueChange(const QString& AText) {
    const std::optional<std::uint64_t> value = HexValue(AText);
    if (!value)
        return;
    // Row first: a code above FF has no row, and the current cell stays put.
    ui->CharGrid->SetRow(static_cast<int>(*value / CodesPerRow) + 1);
    ui->CharGrid->SetCol(static_cast<int>(*value % CodesPerRow) + 1);
}

void TCharTableDialog::CharGridDblClick() {
    accept();
}

QChar ShowCharTable(const QPoint& APos, const QString& AFontName) {
    const auto dialog = std::make_unique<TCharTableDialog>();
    PlaceFormAt(dialog.get(), APos);
    // Set before exec so that the first paint already uses the font.
    dialog->SetGridFontName(AFontName);
    return dialog->exec() == QDialog::Accepted ? dialog->CurrentChar() : QChar();
}
