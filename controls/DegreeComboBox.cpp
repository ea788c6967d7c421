/*
 * Plugs angle reading and writing into the float combo box by overriding its conversions. Text
 * passes through ParseDeg, values through DegToStr with the current format, digits and decimals.
 */
#include "controls/DegreeComboBox.h"

#include "controls/DecimalInput.h"
#include "controls/FieldCaption.h"
#include "platform/ConvertError.h"
#include "platform/FormatSettings.h"

#include <QCoreApplication>

namespace {

// "'12:75' ist kein gültiger Winkel (Minuten 0…59)."
QString AngleMessage(const QString& AText, TAngleFault AFault) {
    return QCoreApplication::translate("DegreeComboBox", "'%1' ist kein gültiger Winkel (%2).")
        .arg(AText, AngleFaultText(AFault));
}

} // namespace

TDegreeComboBox::TDegreeComboBox(QWidget* parent) : TCustomFloatComboBox(parent) {
    // The base showed the value before this class could write it.
    Redisplay();
}

void TDegreeComboBox::setFormat(TAngleFormat AFormat) {
    if (AFormat == FFormat)
        return;
    // Set before the redisplay, because ValToStr reads FFormat.
    FFormat = AFormat;
    Redisplay();
}

bool TDegreeComboBox::IsValidChar(QChar Key) const {
    static const QString angleChars = QStringLiteral("\"'+-/0123456789:\u00B0");
    return angleChars.contains(Key) || Key == FormatSettings().DecimalSeparator ||
           IsOtherDecimalSeparator(Key, QChar(), FloatFormat());
}

Extended TDegreeComboBox::StrToVal(const QString& s) {
    Extended value = 0;
    // Throwing before setEditText leaves the refused text as it was typed.
    if (const TAngleFault fault = ParseDeg(s, value); fault != TAngleFault::afNone)
        throw EConvertError(FieldMessage(this, AngleMessage(s, fault)));
    setEditText(DegToStr(value, FFormat, Digits(), Decimal()));
    return value;
}

QString TDegreeComboBox::ValToStr(Extended AValue) const {
    return DegToStr(AValue, FFormat, Digits(), Decimal());
}
