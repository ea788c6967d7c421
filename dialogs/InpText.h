#pragma once
// The text input dialog: asks for one line of text, offers earlier entries in
// a drop-down list and, on request, the character table.
#include "platform/Strings.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <memory>

class QEvent;
class QObject;

namespace Ui {
class InputTextDialog;
}

class TInputTextDialog : public QDialog {
    Q_OBJECT

public:
    // The client size as designed; Execute widens the dialog for long texts.
    static constexpr int DesignedClientWidth = 311;
    static constexpr int DesignedClientHeight = 106;
    // Room Execute leaves beside the measured width of the starting text.
    static constexpr int TextWidthMargin = 20;
    // Entries the drop-down list shows and the history keeps.
    static constexpr int HistoryDropDownCount = 15;

    explicit TInputTextDialog(QWidget* AParent = nullptr);
    // Stores the history when a file and a section were given (LoadFromIni).
    ~TInputTextDialog() override;

    // Keeps the history of the input field in section AIniSection of the INI
    // file AIniName: loads it now and stores it when the dialog is destroyed.
    void LoadFromIni(const QString& AIniName, const QString& AIniSection);

    // Runs the dialog at APos (CenterPos: centred). An empty Titel keeps the
    // caption, an empty AFontName the field's font. AText is shown at the
    // start and receives the entered text when the dialog is confirmed with
    // OK; the entered text then heads the field's history. Returns true on OK.
    bool Execute(const QPoint& APos, const QString& Titel, const QString& Desc, bool ShowTable,
                 const QString& AFontName, QString& AText);

    // Where the caret stands in the starting text, nothing selected; -1 (the
    // default) leaves it at the end.
    void SetCaretPosition(int APos) { FCaret = APos; }

    // Replaces the field's items and text by the texts of AList, sorted
    // ignoring letter case with ASorted.
    void AssignHistory(const TStrings& AList, bool ASorted);
    // Replaces the texts of AList by the field's items, in order.
    void CopyHistoryTo(TStrings& AList) const;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void FormCreate();
    void FormDestroy();
    void CharTabBtnClick();
    // Return confirms and Escape cancels, whether or not the list is dropped down.
    bool TextFeldKeyPress(int AKey);
    void UpdateFieldStyle();
    void FitWidthToText(const QString& AText);

    std::unique_ptr<Ui::InputTextDialog> ui;
    QString FIniName;
    QString FIniSection;
    int FCaret = -1;
};

// Asks for a text with a new dialog that lives for this call only. With AList
// (nullptr: no history) the field offers its texts (sorted first with
// ASorted), and on OK AList receives the field's list with the entered text
// at the top. Returns true on OK.
bool InputText(const QPoint& APos, const QString& Titel, const QString& Desc, bool ShowTable,
               const QString& AFontName, TStrings* AList, bool ASorted, QString& AText);
// The short form: the field's own font, no history list.
bool InputText(const QPoint& APos, const QString& Titel, const QString& Desc, bool ShowTable,
               QString& AText);
// The short form for a text to correct: the caret at ACaret in AText.
bool InputTextAt(const QPoint& APos, const QString& Titel, const QString& Desc, int ACaret,
                 QString& AText);
