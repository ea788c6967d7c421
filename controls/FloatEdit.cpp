#include "controls/FloatEdit.h"

#include "controls/DecimalInput.h"
#include "controls/FieldCaption.h"
#include "controls/FocusLeave.h"
#include "controls/NumText.h"
#include "format/StringUtils.h"
#include "platform/ConvertError.h"
#include "platform/widgets/ErrorReport.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

// A sign or a blank typed alone is the start of a number, not an error.
bool IsUnfinishedNumber(const QString& AText) {
    return AText.isEmpty() ||
           (AText.size() == 1 && (AText[0] == u' ' || AText[0] == u'+' || AText[0] == u'-'));
}

} // namespace

TFloatEdit::TFloatEdit(QWidget* parent) : TCustomNumEdit(parent) {
    setValidator(new TDecimalSeparatorValidator(
        this, [this](QChar AKey) { return IsOtherDecimalSeparator(AKey, FThSep, FFloatFormat); }));
    Redisplay();
}

void TFloatEdit::SetRange(Extended AMin, Extended AMax, const QString& AMessage) {
    FMin = AMin;
    FMax = AMax;
    FRangeMessage = AMessage;
}

void TFloatEdit::setDigits(quint16 ADigits) {
    if (ADigits == FDigits)
        return;
    FDigits = ADigits;
    Redisplay();
}

void TFloatEdit::setDecimal(quint16 ADecimal) {
    if (ADecimal == FDecimal)
        return;
    FDecimal = ADecimal;
    Redisplay();
}

void TFloatEdit::setFloatFormat(TNumFloatFormat AFormat) {
    if (AFormat == FFloatFormat)
        return;
    FFloatFormat = AFormat;
    Redisplay();
}

void TFloatEdit::setThSeparator(QChar ASeparator) {
    if (ASeparator == FThSep)
        return;
    FThSep = ASeparator;
    Redisplay();
}

Extended TFloatEdit::GetValue() const {
    const QString current = text();
    if (IsUnfinishedNumber(current))
        return FValue;
    Extended value = 0;
    if (!TryReadNumText(current, FFloatFormat, value))
        throw EConvertError(FieldMessage(this, InvalidFloatMessage(current)));
    if (!(value >= FMin && value <= FMax))
        throw EConvertError(FRangeMessage);
    return value;
}

void TFloatEdit::SetValue(Extended AValue) {
    const bool changed = AValue != FValue;
    FCommitted = AValue;
    if (changed)
        FValue = AValue;
    setText(FormattedText(AValue));
    if (changed)
        setModified(true);
}

void TFloatEdit::CommitText() {
    // Compared with the committed value: key releases have moved FValue along.
    if (text() != FormattedText(FCommitted))
        SetValue(GetValue());
}

bool TFloatEdit::IsValidChar(QChar Key) const {
    return IsNumberChar(Key, false) || IsOtherDecimalSeparator(Key, FThSep, FFloatFormat);
}

void TFloatEdit::IncrementValue(std::int32_t Delta) {
    SetValue(static_cast<Extended>(Delta) * FMult + FValue);
}

void TFloatEdit::keyReleaseEvent(QKeyEvent* AEvent) {
    // Text typed halfway («1-», a lone «e») must not raise here: a message box
    // closed with a key would hand its key release back to this field and open
    // again. The message comes when the focus leaves or the value is read.
    const QString current = text();
    if (!IsUnfinishedNumber(current))
        TryReadNumText(current, FFloatFormat, FValue);
    TCustomNumEdit::keyReleaseEvent(AEvent);
}

void TFloatEdit::focusOutEvent(QFocusEvent* AEvent) {
    if (IsFocusLeave(AEvent->reason()) && !FLeaving)
        LeaveControl();
    TCustomNumEdit::focusOutEvent(AEvent);
}

QString TFloatEdit::FormattedText(Extended AValue) const {
    return InsertThousandSeparators(NumFloatToStr(AValue, FFloatFormat, FDigits, FDecimal), FThSep);
}

void TFloatEdit::Redisplay() {
    SetValue(FValue);
}

void TFloatEdit::LeaveControl() {
    // The error box takes the focus; that must not count as leaving again.
    FLeaving = true;
    bool committed = false;
    RunGuarded([&] {
        SetValue(GetValue());
        committed = true;
    });
    FLeaving = false;
    if (committed)
        emit valueCommitted();
}
