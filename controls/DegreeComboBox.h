#pragma once
// TDegreeComboBox: a float combo box for an angle in degrees, written and read
// as decimal degrees, degrees and minutes, or degrees, minutes and seconds.
// Text that is no angle is refused with the field's caption and the reason;
// the box keeps its last value.
#include "controls/CustomFloatComboBox.h"

class TDegreeComboBox : public TCustomFloatComboBox {
    Q_OBJECT
    Q_PROPERTY(quint16 Digits READ Digits WRITE setDigits)
    Q_PROPERTY(quint16 Decimal READ Decimal WRITE setDecimal)
    Q_PROPERTY(TAngleFormat Format READ Format WRITE setFormat)
    Q_PROPERTY(Extended Value READ Value WRITE setValue)

public:
    // For .ui files: <enum>afSeconds</enum> becomes TDegreeComboBox::afSeconds.
    static constexpr TAngleFormat afDecDegree = TAngleFormat::afDecDegree;
    static constexpr TAngleFormat afDecMinutes = TAngleFormat::afDecMinutes;
    static constexpr TAngleFormat afSeconds = TAngleFormat::afSeconds;

    // Shows «0.00»: afDecDegree, Digits 10, Decimal 2, value 0.
    explicit TDegreeComboBox(QWidget* parent = nullptr);

    // Re-displays the stored value when the format changes. Set Decimal first:
    // minutes need Decimal 2 or more, seconds 4 or more.
    TAngleFormat Format() const { return FFormat; }
    void setFormat(TAngleFormat AFormat);

    bool IsValidChar(QChar Key) const override;
    // Parses an angle («55:07:22.8», «55°07'22.8», «55/07/22.8», «55.123») and
    // shows it normalised. Text that is no angle, the empty text included,
    // throws EConvertError («Geografische Breite: '12:75' ist kein gültiger
    // Winkel (Minuten 0…59).»); the text and the stored value stay.
    Extended StrToVal(const QString& s) override;
    QString ValToStr(Extended AValue) const override;

private:
    TAngleFormat FFormat = TAngleFormat::afDecDegree;
};
