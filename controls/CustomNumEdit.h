#pragma once
// TCustomNumEdit: a line edit with a text alignment, a per-character check of
// typed text and a hook for stepping the value.
#include <QLineEdit>
#include <cstdint>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

// The text alignment of a numeric edit. Left and right follow the reading
// direction: a right-to-left control shows taLeftJustify at its right edge.
enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

class TCustomNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE setAlignment)
    // Selects the whole text when the focus enters other than by a mouse click.
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE setAutoSelect)

public:
    // For .ui files: <enum>taRightJustify</enum> becomes TFloatEdit::taRightJustify.
    static constexpr TAlignment taLeftJustify = TAlignment::taLeftJustify;
    static constexpr TAlignment taRightJustify = TAlignment::taRightJustify;
    static constexpr TAlignment taCenter = TAlignment::taCenter;

    explicit TCustomNumEdit(QWidget* parent = nullptr);

    TAlignment Alignment() const { return FAlignment; }
    void setAlignment(TAlignment AAlignment);
    using QLineEdit::setAlignment; // Qt's own flags stay usable; Alignment() then keeps its value

    bool AutoSelect() const { return FAutoSelect; }
    void setAutoSelect(bool AAutoSelect) { FAutoSelect = AAutoSelect; }

    // Whether a typed character may go into the text; refused ones beep.
    virtual bool IsValidChar(QChar Key) const;
    // Steps the value by Delta steps; the plain edit has no value to step.
    virtual void IncrementValue(std::int32_t Delta);

public Q_SLOTS:
    // A read-only field keeps its text: paste and cut do nothing then.
    void paste();
    void cut();

Q_SIGNALS:
    // The text changed, by typing or by the program.
    void change();
    // The left mouse button was pressed and released over the control.
    void click();

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FAutoSelect = true;
    bool FClickPending = false;
};
