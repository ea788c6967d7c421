#pragma once
// TFloatEdit: a numeric edit holding one floating-point value, shown in a
// float format with optional digit grouping and read back from the text.
//
// Invariant: after every write of the value, and after the focus leaves with
// valid text, the text is the formatted stored value. While the user types,
// the stored value follows the text at each key release as long as the text
// reads as a number.
#include "controls/CustomNumEdit.h"
#include "format/NumberUtils.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <limits>

class TFloatEdit : public TCustomNumEdit {
    Q_OBJECT
    Q_PROPERTY(quint16 Digits READ Digits WRITE setDigits)
    Q_PROPERTY(quint16 Decimal READ Decimal WRITE setDecimal)
    Q_PROPERTY(TNumFloatFormat FloatFormat READ FloatFormat WRITE setFloatFormat)
    Q_PROPERTY(QChar ThSeparator READ ThSeparator WRITE setThSeparator)
    Q_PROPERTY(Extended StepMultiplier READ StepMultiplier WRITE setStepMultiplier)
    Q_PROPERTY(Extended Value READ GetValue WRITE setValue)

public:
    // For .ui files: <enum>ffFixed</enum> becomes TFloatEdit::ffFixed.
    static constexpr TNumFloatFormat ffGeneral = TNumFloatFormat::ffGeneral;
    static constexpr TNumFloatFormat ffExponent = TNumFloatFormat::ffExponent;
    static constexpr TNumFloatFormat ffFixed = TNumFloatFormat::ffFixed;
    static constexpr TNumFloatFormat ffNumber = TNumFloatFormat::ffNumber;
    static constexpr TNumFloatFormat ffCurrency = TNumFloatFormat::ffCurrency;
    static constexpr TNumFloatFormat ffNormalized = TNumFloatFormat::ffNormalized;
    static constexpr TNumFloatFormat ffPrefix = TNumFloatFormat::ffPrefix;

    // Shows «0.00»: ffFixed, Digits 10, Decimal 2, no grouping, value 0.
    explicit TFloatEdit(QWidget* parent = nullptr);

    // Each setter re-displays the stored value when the setting changes.
    quint16 Digits() const { return FDigits; }
    void setDigits(quint16 ADigits);
    quint16 Decimal() const { return FDecimal; }
    void setDecimal(quint16 ADecimal);
    TNumFloatFormat FloatFormat() const { return FFloatFormat; }
    void setFloatFormat(TNumFloatFormat AFormat);
    // The digit-group separator; QChar() (code 0) means no grouping.
    QChar ThSeparator() const { return FThSep; }
    void setThSeparator(QChar ASeparator);
    Extended StepMultiplier() const { return FMult; }
    void setStepMultiplier(Extended AMult) { FMult = AMult; }

    // The value of the current text; a lone sign, a lone blank and the empty
    // text give the stored value. Throws EConvertError
    // ("<caption>: '<text>' ist kein gültiger Gleitkommawert") for any other
    // text that is not a number, and the range message for a value outside
    // the range. Does not store the result.
    virtual Extended GetValue() const;
    // Stores and shows the value; marks the edit modified (isModified()) only
    // when the value differs from the stored one.
    virtual void SetValue(Extended AValue);
    // The property setter .ui files call; the same as SetValue.
    void setValue(Extended AValue) { SetValue(AValue); }
    // The stored value, without reading the text.
    Extended StoredValue() const { return FValue; }
    // The value the field last had when it was left, committed or written:
    // never a value a keystroke passed through on the way.
    Extended CommittedValue() const { return FCommitted; }

    // Values outside AMin..AMax are refused like text that is no number, with
    // AMessage; the field keeps its last value.
    void SetRange(Extended AMin, Extended AMax, const QString& AMessage);

    // Takes typed text into the stored value as leaving the control does,
    // when the text differs from the stored value's text. Throws EConvertError
    // for text that is not a number; the text and the stored value stay as they are.
    void CommitText();

    bool IsValidChar(QChar Key) const override;
    void IncrementValue(std::int32_t Delta) override;

Q_SIGNALS:
    // The focus left with text that reads; the value is taken and shown formatted.
    void valueCommitted();

protected:
    void keyReleaseEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;

private:
    QString FormattedText(Extended AValue) const;
    void Redisplay();
    void LeaveControl();

    quint16 FDigits = 10;
    quint16 FDecimal = 2;
    Extended FMult = 1;
    Extended FValue = 0;
    Extended FCommitted = 0;
    Extended FMin = -std::numeric_limits<Extended>::infinity();
    Extended FMax = std::numeric_limits<Extended>::infinity();
    QString FRangeMessage;
    TNumFloatFormat FFloatFormat = TNumFloatFormat::ffFixed;
    QChar FThSep;
    bool FLeaving = false;
};
