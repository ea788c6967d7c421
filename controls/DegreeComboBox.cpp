#include "controls/DegreeComboBox.h"

#include "platform/FormatSettings.h"
#include "platform/widgets/ErrorReport.h"

TDegreeComboBox::TDegreeComboBox(QWidget* parent) : TCustomFloatComboBox(parent) {
    // The base showed the value before this class could write it.
    Redisplay();
}

void TDegreeComboBox::setFormat(TAngleFormat AFormat) {
    if (AFormat == FFormat)
        return;
    FFormat = AFormat;
    Redisplay();
}

bool TDegreeComboBox::IsValidChar(QChar Key) const {
    static const QString angleChars = QStringLiteral("\"'+-/0123456789:\u00B0");
    return angleChars.contains(Key) || Key == FormatSettings().DecimalSeparator;
}

Extended TDegreeComboBox::StrToVal(const QString& s) {
    Extended value = 0;
    if (!TryStrToDeg(s, value)) {
        ShowErrorMessage(QStringLiteral("Ungültige numerische Eingabe"));
        return 0;
    }
    setEditText(DegToStr(value, FFormat, Digits(), Decimal()));
    return value;
}

QString TDegreeComboBox::ValToStr(Extended AValue) const {
    return DegToStr(AValue, FFormat, Digits(), Decimal());
}

bool TDegreeComboBox::TextIsAngle() const {
    Extended value = 0;
    return TryStrToDeg(currentText(), value);
}
