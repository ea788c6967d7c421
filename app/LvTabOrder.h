#pragma once
// The keyboard's path through a form: Tab goes through the controls the way
// one reads the form, box by box, each box row by row and left to right.
#include <QList>

class QWidget;

// The controls of AContainer that Tab stops at, in reading order. A control
// that takes focus is one stop (the inner edit of a combo or date box is not
// a stop of its own); a box without focus of its own contributes its stops
// in its own reading order, where it sits among its siblings.
QList<QWidget*> ReadingOrder(QWidget* AContainer);

// Chains the stops of ReadingOrder(AContainer) with QWidget::setTabOrder.
void SetReadingTabOrder(QWidget* AContainer);
