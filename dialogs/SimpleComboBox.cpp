/*
 * A combo box that can pose as a plain edit line: in the simple style it has no button, opens no
 * list and lets the edit line fill the frame. QComboBox keeps putting the edit line beside its
 * button, so PlaceEditLine corrects this after a style change, after layout events and before
 * painting.
 */
#include "dialogs/SimpleComboBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <QStyleOptionFrame>
#include <QStylePainter>

TSimpleComboBox::TSimpleComboBox(QWidget* AParent) : QComboBox(AParent) {}

void TSimpleComboBox::SetComboStyle(TComboBoxStyle AStyle) {
    if (FStyle == AStyle)
        return;
    FStyle = AStyle;
    if (IsSimple())
        hidePopup();
    // The base class places the edit line beside its button again on a resize.
    QResizeEvent resize(size(), size());
    QComboBox::resizeEvent(&resize);
    PlaceEditLine();
    update();
}

void TSimpleComboBox::showPopup() {
    if (!IsSimple())
        QComboBox::showPopup();
}

QRect TSimpleComboBox::SimpleEditRect() const {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // With a frame of 2, a box of 100 by 24 leaves 96 by 20 for the edit line.
    return rect().adjusted(frame, frame, -frame, -frame);
}

void TSimpleComboBox::PlaceEditLine() {
    // The comparison skips needless moves; paintEvent calls this too, and a move there could cause
    // another repaint.
    if (IsSimple() && lineEdit() && lineEdit()->geometry() != SimpleEditRect())
        lineEdit()->setGeometry(SimpleEditRect());
}

bool TSimpleComboBox::event(QEvent* AEvent) {
    // The base class goes first, as its own layout would otherwise overwrite the correction.
    const bool handled = QComboBox::event(AEvent);
    switch (AEvent->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        PlaceEditLine();
        break;
    default:
        break;
    }
    return handled;
}

void TSimpleComboBox::paintEvent(QPaintEvent* AEvent) {
    if (!IsSimple()) {
        QComboBox::paintEvent(AEvent);
        return;
    }
    // Items added while simple make the base class narrow the edit line again.
    PlaceEditLine();
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    painter.drawPrimitive(QStyle::PE_PanelLineEdit, option);
}
