#include "controls/CustomFloatComboBox.h"

#include "controls/CharCheck.h"
#include "controls/DecimalInput.h"
#include "controls/FieldCaption.h"
#include "controls/FocusLeave.h"
#include "controls/NumText.h"
#include "platform/ConvertError.h"
#include "platform/widgets/ErrorReport.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>

namespace {

bool LessNoCase(const QString& ALeft, const QString& ARight) {
    return QString::compare(ALeft, ARight, Qt::CaseInsensitive) < 0;
}

bool IsReturnKey(const QKeyEvent& AEvent) {
    return AEvent.key() == Qt::Key_Return || AEvent.key() == Qt::Key_Enter;
}

} // namespace

TCustomFloatComboBox::TCustomFloatComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // The list grows only through AddValue and the owner; typed text is not
    // completed from it either.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setValidator(new TDecimalSeparatorValidator(
        this, [this](QChar AKey) { return IsOtherDecimalSeparator(AKey, QChar(), FFloatFormat); }));
    ConnectGuarded(this, &QComboBox::activated, this, &TCustomFloatComboBox::ItemChosen);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit change(); });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { ListChanged(true); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { ListChanged(false); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { ListChanged(false); });
    SetValue(0);
}

void TCustomFloatComboBox::SetValue(Extended AValue) {
    FValue = AValue;
    setEditText(ValToStr(AValue));
}

void TCustomFloatComboBox::setDigits(quint16 ADigits) {
    if (ADigits == FDigits)
        return;
    FDigits = ADigits;
    Redisplay();
}

void TCustomFloatComboBox::setDecimal(quint16 ADecimal) {
    if (ADecimal == FDecimal)
        return;
    FDecimal = ADecimal;
    Redisplay();
}

void TCustomFloatComboBox::setFloatFormat(TNumFloatFormat AFormat) {
    if (AFormat == FFloatFormat)
        return;
    FFloatFormat = AFormat;
    Redisplay();
}

void TCustomFloatComboBox::setSorted(bool ASorted) {
    if (ASorted == FSorted)
        return;
    FSorted = ASorted;
    if (FSorted)
        ListChanged(true);
}

void TCustomFloatComboBox::AddValue(Extended AValue) {
    const QString text = ValToStr(AValue);
    if (findText(text, Qt::MatchFixedString) != -1)
        return;
    if (!FSorted) {
        addItem(text);
        return;
    }
    int index = 0;
    while (index < count() && !LessNoCase(text, itemText(index)))
        ++index;
    insertItem(index, text);
}

Extended TCustomFloatComboBox::GetValue(int Index) {
    return StrToVal(itemText(Index));
}

void TCustomFloatComboBox::CommitText() {
    if (currentText() != ValToStr(FValue))
        SetValue(UpdateValue());
}

bool TCustomFloatComboBox::IsValidChar(QChar Key) const {
    return IsNumberChar(Key, FFloatFormat == TNumFloatFormat::ffPrefix) ||
           IsOtherDecimalSeparator(Key, QChar(), FFloatFormat);
}

Extended TCustomFloatComboBox::StrToVal(const QString& s) {
    if (s.isEmpty())
        return FValue;
    Extended value = 0;
    if (!TryReadNumText(s, FFloatFormat, value))
        throw EConvertError(FieldMessage(this, InvalidFloatMessage(s)));
    return value;
}

QString TCustomFloatComboBox::ValToStr(Extended AValue) const {
    return NumFloatToStr(AValue, FFloatFormat, FDigits, FDecimal);
}

void TCustomFloatComboBox::showPopup() {
    emit dropDown();
    FPopupShown = true;
    QComboBox::showPopup();
    // An empty list does not open.
    FPopupShown = view()->window()->isVisible();
}

void TCustomFloatComboBox::hidePopup() {
    // Qt calls this again once a choice is through; the list closed only once.
    const bool wasShown = FPopupShown;
    QComboBox::hidePopup();
    FPopupShown = false;
    if (wasShown)
        emit closeUp();
}

Extended TCustomFloatComboBox::UpdateValue() {
    FValue = StrToVal(currentText());
    return FValue;
}

void TCustomFloatComboBox::keyPressEvent(QKeyEvent* AEvent) {
    if (RefuseTypedChar(*AEvent, [this](QChar key) { return IsValidChar(key); })) {
        AEvent->accept();
        return;
    }
    // Return ends the editing; Qt then makes a list entry with the typed text
    // current, which is no choice of the user's.
    const QScopedValueRollback<bool> matching(FQtMatching, FQtMatching || IsReturnKey(*AEvent));
    QComboBox::keyPressEvent(AEvent);
}

void TCustomFloatComboBox::focusOutEvent(QFocusEvent* AEvent) {
    // While the own list is open its view holds the focus, which Qt may
    // announce as an ordinary focus change.
    if (IsFocusLeave(AEvent->reason()) && !FLeaving && !FPopupShown)
        LeaveControl();
    const QScopedValueRollback<bool> matching(FQtMatching, true);
    QComboBox::focusOutEvent(AEvent);
}

void TCustomFloatComboBox::ItemChosen(int AIndex) {
    if (AIndex == -1 || FQtMatching)
        return;
    FValue = StrToVal(itemText(AIndex));
    // Qt finishes its own handling of the choice after this signal; the
    // formatted value goes into the field once that is complete.
    QMetaObject::invokeMethod(this, &TCustomFloatComboBox::ShowChosenValue, Qt::QueuedConnection);
    emit click();
    emit change();
}

void TCustomFloatComboBox::ShowChosenValue() {
    setEditText(ValToStr(FValue));
    lineEdit()->selectAll();
}

void TCustomFloatComboBox::ListChanged(bool AInserted) {
    if (AInserted && FSorted)
        SortItems();
    // Qt makes an entry current when the list is filled or the current entry
    // removed; the box goes on showing its stored value instead.
    if (currentIndex() != -1)
        setCurrentIndex(-1);
    setEditText(ValToStr(FValue));
}

void TCustomFloatComboBox::SortItems() {
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << itemText(i);
    std::stable_sort(texts.begin(), texts.end(), LessNoCase);
    for (int i = 0; i < count(); ++i)
        if (itemText(i) != texts[i])
            setItemText(i, texts[i]);
}

void TCustomFloatComboBox::LeaveControl() {
    // A message box shown here takes the focus; that must not count as leaving again.
    bool committed = false;
    {
        const QScopedValueRollback<bool> leaving(FLeaving, true);
        RunGuarded([&] {
            SetValue(UpdateValue());
            committed = true;
        });
    }
    if (committed)
        emit valueCommitted();
}
