/*
 * Runs a small modal dialog for one line of text, with a history list and a character table on
 * request. The free functions build a dialog per call, fill its list if one is given, run Execute
 * and copy the list back after OK. A history kept in an INI file takes another path: LoadFromIni
 * must come before Execute, and the destructor writes the items back. The combo box holds the
 * history while the dialog lives, and its item count decides whether the field looks like a plain
 * edit line or a drop-down list.
 */
#include "dialogs/InpText.h"

#include "dialogs/SimpleComboBox.h"

#include "dialogs/Anchors.h"
#include "dialogs/ButtonGlyphs.h"
#include "dialogs/CharTableDlg.h"
#include "dialogs/GgtDummy.h"
#include "dialogs/HistoryComboBox.h"
#include "dialogs/WinUtils.h"
#include "platform/widgets/ErrorReport.h"
#include "ui_InpText.h"

#include <QCollator>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

bool IsReturn(int AKey) {
    return AKey == Qt::Key_Return || AKey == Qt::Key_Enter;
}

// The sort is stable, so texts that compare equal, such as two identical entries, keep their order
// from the list.
void SortIgnoringCase(QStringList& ATexts) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(ATexts.begin(), ATexts.end(), [&collator](const QString& A, const QString& B) {
        return collator.compare(A, B) < 0;
    });
}

} // namespace

TInputTextDialog::TInputTextDialog(QWidget* AParent)
    : QDialog(AParent), ui(std::make_unique<Ui::InputTextDialog>()) {
    // The controls exist only after setupUi; the lines below and FormCreate all reach into them.
    ui->setupUi(this);
    ApplyDesignedAnchors(this);
    setFixedSize(DesignedClientWidth, DesignedClientHeight);
    ui->CharTabBtn->setIcon(ButtonGlyphIcon(TButtonGlyph::bgCharTable));
    ui->OKBtn->setIcon(ButtonGlyphIcon(TButtonGlyph::bgOk));
    ui->CancelBtn->setIcon(ButtonGlyphIcon(TButtonGlyph::bgCancel));
    // Key presses can arrive at the combo box or at the edit line inside it, so both are watched
    // by the same filter.
    ui->TextFeld->installEventFilter(this);
    ui->TextFeld->lineEdit()->installEventFilter(this);
    ConnectGuarded(ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    ConnectGuarded(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    ConnectGuarded(ui->CharTabBtn, &QPushButton::clicked, this, &TInputTextDialog::CharTabBtnClick);
    FormCreate();
}

TInputTextDialog::~TInputTextDialog() {
    FormDestroy();
}

void TInputTextDialog::FormCreate() {
    TranslateForm(this, DialogsTextDomain);
    FIniName.clear();
    FIniSection.clear();
    ui->TextFeld->SetComboStyle(TComboBoxStyle::csSimple);
}

// Runs from the destructor body, while ui and the field's items still exist. The list is stored
// after Cancel too; Cancel merely adds no new entry. Without a file or a section nothing is
// written.
void TInputTextDialog::FormDestroy() {
    if (FIniName.isEmpty() || FIniSection.isEmpty())
        return;
    // A destructor must not throw: a file that cannot be written is reported.
    RunGuarded([this] {
        SaveHistory(FIniName, FIniSection, true, ui->TextFeld, HistoryDropDownCount, false);
    });
}

// The names are kept even if one is empty; FormDestroy makes the same test, so such a dialog
// neither loads nor stores.
void TInputTextDialog::LoadFromIni(const QString& AIniName, const QString& AIniSection) {
    FIniName = AIniName;
    FIniSection = AIniSection;
    if (FIniName.isEmpty() || FIniSection.isEmpty())
        return;
    LoadHistory(FIniName, FIniSection, ui->TextFeld, HistoryDropDownCount, false);
    UpdateFieldStyle();
}

// Must run again whenever the list may have changed between empty and filled, which is why both
// LoadFromIni and Execute call it. The completer works on the field's own model, so it offers
// exactly the history entries.
void TInputTextDialog::UpdateFieldStyle() {
    ui->TextFeld->SetComboStyle(ui->TextFeld->count() > 0 ? TComboBoxStyle::csDropDown
                                                          : TComboBoxStyle::csSimple);
    // The field becomes the parent of the new completer and frees it; a completer already there is
    // reused and only set up again.
    if (!ui->TextFeld->completer())
        ui->TextFeld->setCompleter(new QCompleter(ui->TextFeld->model(), ui->TextFeld));
    ui->TextFeld->completer()->setCompletionMode(QCompleter::InlineCompletion);
    ui->TextFeld->completer()->setCaseSensitivity(Qt::CaseInsensitive);
}

void TInputTextDialog::FitWidthToText(const QString& AText) {
    // Measured with the font the field is shown in, which polishing settles.
    ensurePolished();
    ui->TextFeld->ensurePolished();
    // A text 400 pixels wide gives 420 and widens the dialog; one of 200 gives 220, and the
    // designed 311 stays.
    const int textWidth = ui->TextFeld->fontMetrics().horizontalAdvance(AText) + TextWidthMargin;
    setFixedSize(std::max(DesignedClientWidth, textWidth), height());
}

// AText is written on OK alone, so after Cancel the caller still has its starting text.
bool TInputTextDialog::Execute(const QPoint& APos, const QString& Titel, const QString& Desc,
                               bool ShowTable, const QString& AFontName, QString& AText) {
    // Placed with the designed size; the width for a long text comes after.
    PlaceFormAt(this, APos);
    if (!Titel.isEmpty())
        setWindowTitle(Titel);
    ui->Descriptor->setText(Desc);
    ui->Descriptor->adjustSize();
    ui->CharTabBtn->setVisible(ShowTable);
    ui->TextFeld->setFocus(Qt::OtherFocusReason);
    // The font has to be set before FitWidthToText, which measures AText with it.
    if (!AFontName.isEmpty()) {
        QFont font = ui->TextFeld->font();
        font.setFamily(AFontName);
        ui->TextFeld->setFont(font);
    }
    // AssignHistory does not update the style itself, so a list filled by it gets its drop-down
    // button here.
    UpdateFieldStyle();
    ui->TextFeld->setEditText(AText);
    FitWidthToText(AText);
    // The field selects its text when it takes the focus as the dialog
    // opens; the caret goes to its place after that.
    if (FCaret >= 0) {
        // Queued, so the call waits for the event loop that exec starts further down.
        QMetaObject::invokeMethod(
            this,
            [this] {
                ui->TextFeld->lineEdit()->deselect();
                ui->TextFeld->lineEdit()->setCursorPosition(FCaret);
            },
            Qt::QueuedConnection);
    }
    if (exec() != QDialog::Accepted)
        return false;
    AText = ui->TextFeld->currentText();
    // Puts the entry into the field's items, from where CopyHistoryTo or FormDestroy takes it once
    // Execute has returned.
    AddToHistory(ui->TextFeld, AText);
    return true;
}

bool TInputTextDialog::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // The cast below relies on this test: only key events carry a key code. Keys that
    // TextFeldKeyPress does not handle give false and reach the field as usual.
    if (AEvent->type() == QEvent::KeyPress) {
        return TextFeldKeyPress(static_cast<QKeyEvent*>(AEvent)->key());
    }
    return QDialog::eventFilter(AWatched, AEvent);
}

bool TInputTextDialog::TextFeldKeyPress(int AKey) {
    // Handled here and not passed on, so the dialog does not see the key a
    // second time and press its default button again.
    if (AKey == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (IsReturn(AKey)) {
        accept();
        return true;
    }
    return false;
}

void TInputTextDialog::CharTabBtnClick() {
    const QString fontName = ui->TextFeld->font().family();
    const QChar chosen = ShowCharTable(TopRightPos(ui->CharTabBtn), fontName);
    // A null character means that none was chosen. Otherwise it is appended to the end of the
    // text, wherever the caret was, and the caret follows it there so that typing goes on behind
    // it.
    if (!chosen.isNull())
        ui->TextFeld->setEditText(ui->TextFeld->currentText() + chosen);
    ui->TextFeld->setFocus(Qt::OtherFocusReason);
    QLineEdit* edit = ui->TextFeld->lineEdit();
    edit->deselect();
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
}

void TInputTextDialog::AssignHistory(const TStrings& AList, bool ASorted) {
    QStringList texts = AList.Texts();
    if (ASorted)
        SortIgnoringCase(texts);
    ui->TextFeld->clear();
    ui->TextFeld->clearEditText();
    // Adding items to an empty combo box selects the first one and shows its text, so the starting
    // text has to be set after this, as Execute does.
    ui->TextFeld->addItems(texts);
}

// AList must not be needed any more in its old form: it is emptied first, then filled from index
// 0, the newest entry, upwards.
void TInputTextDialog::CopyHistoryTo(TStrings& AList) const {
    AList.Clear();
    for (int i = 0; i < ui->TextFeld->count(); ++i)
        AList.Add(ui->TextFeld->itemText(i));
}

bool InputText(const QPoint& APos, const QString& Titel, const QString& Desc, bool ShowTable,
               const QString& AFontName, TStrings* AList, bool ASorted, QString& AText) {
    const auto dialog = std::make_unique<TInputTextDialog>();
    if (AList)
        dialog->AssignHistory(*AList, ASorted);
    const bool confirmed = dialog->Execute(APos, Titel, Desc, ShowTable, AFontName, AText);
    // After Cancel the caller's list stays untouched, even if the field showed it sorted. After OK
    // a sorted list comes back in its sorted order, apart from the changes made for the new entry.
    if (confirmed && AList)
        dialog->CopyHistoryTo(*AList);
    return confirmed;
}

bool InputText(const QPoint& APos, const QString& Titel, const QString& Desc, bool ShowTable,
               QString& AText) {
    return InputText(APos, Titel, Desc, ShowTable, QString(), nullptr, false, AText);
}

bool InputTextAt(const QPoint& APos, const QString& Titel, const QString& Desc, int ACaret,
                 QString& AText) {
    const auto dialog = std::make_unique<TInputTextDialog>();
    // Has to precede Execute, which reads the position once while it prepares the field.
    dialog->SetCaretPosition(ACaret);
    return dialog->Execute(APos, Titel, Desc, false, QString(), AText);
}
