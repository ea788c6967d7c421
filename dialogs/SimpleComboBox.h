#pragma once
// An editable combo box with two styles: csDropDown is the usual input field
// with a drop-down list of earlier entries, csSimple a plain input line
// without the drop-down button, whose list never drops down.
#include <QComboBox>
#include <cstdint>

enum class TComboBoxStyle : std::uint8_t { csSimple, csDropDown };

class TSimpleComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TSimpleComboBox(QWidget* AParent = nullptr);

    TComboBoxStyle ComboStyle() const { return FStyle; }
    void SetComboStyle(TComboBoxStyle AStyle);

    void showPopup() override;

protected:
    bool event(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    bool IsSimple() const { return FStyle == TComboBoxStyle::csSimple; }
    QRect SimpleEditRect() const;
    void PlaceEditLine();

    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
};
