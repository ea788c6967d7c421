#pragma once
// TCustomFloatComboBox: an editable combo box holding one floating-point
// value. It shows the value formatted, keeps earlier values as formatted texts
// in its list and reads the value back from its text when the focus leaves or
// an entry is chosen. The box never selects a list entry on its own: after
// every fill or removal it shows its stored value's text with no entry current.
#include "format/NumberUtils.h"

#include <QComboBox>
#include <QString>

class QFocusEvent;
class QKeyEvent;

class TCustomFloatComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(bool Sorted READ Sorted WRITE setSorted)

public:
    // Shows «0.00»: ffFixed, Digits 10, Decimal 2, value 0.
    explicit TCustomFloatComboBox(QWidget* parent = nullptr);

    // The stored value; reading it does not parse the text.
    Extended Value() const { return FValue; }
    // Stores the value and shows ValToStr of it; no comparison, no modified flag.
    void SetValue(Extended AValue);
    // The property setter .ui files call; the same as SetValue.
    void setValue(Extended AValue) { SetValue(AValue); }

    // Each setter re-displays the stored value when the setting changes.
    quint16 Digits() const { return FDigits; }
    void setDigits(quint16 ADigits);
    quint16 Decimal() const { return FDecimal; }
    void setDecimal(quint16 ADecimal);
    TNumFloatFormat FloatFormat() const { return FFloatFormat; }

    // Keeps the list in case-insensitive order; switching it on sorts the list.
    bool Sorted() const { return FSorted; }
    void setSorted(bool ASorted);

    // Appends ValToStr(AValue) unless the list already holds that text
    // (compared without regard to case); at its sorted place when Sorted.
    void AddValue(Extended AValue);
    void AddCurrentValue() { AddValue(FValue); }
    // Values[Index]: StrToVal of list entry Index (the degree box also shows
    // the entry normalised). Throws EConvertError when the entry is no number.
    Extended GetValue(int Index);

    // Takes typed text into the stored value as leaving the control does,
    // when the text differs from the stored value's text. Text that does not
    // read throws EConvertError; the text and the stored value stay.
    void CommitText();

    virtual bool IsValidChar(QChar Key) const;
    // The value of s; the empty text gives the stored value. Throws
    // EConvertError ("<caption>: '<s>' ist kein gültiger Gleitkommawert") otherwise.
    virtual Extended StrToVal(const QString& s);
    virtual QString ValToStr(Extended AValue) const;

    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    // The text was edited by the user, or a list entry was chosen.
    void change();
    // A list entry was chosen (before change()).
    void click();
    void dropDown();
    void closeUp();
    // The focus left with text that reads; the value is taken and shown formatted.
    void valueCommitted();

protected:
    void setFloatFormat(TNumFloatFormat AFormat);
    // Re-displays the stored value after a change of how it is written.
    void Redisplay() { SetValue(FValue); }
    // FValue := StrToVal(current text); returns it.
    Extended UpdateValue();

    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;

    Extended FValue = 0;

private:
    void ItemChosen(int AIndex);
    void ShowChosenValue();
    void ListChanged(bool AInserted);
    void SortItems();
    void LeaveControl();

    quint16 FDigits = 10;
    quint16 FDecimal = 2;
    TNumFloatFormat FFloatFormat = TNumFloatFormat::ffFixed;
    bool FSorted = false;
    bool FQtMatching = false;
    bool FPopupShown = false;
    bool FLeaving = false;
};
