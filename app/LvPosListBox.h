#pragma once
// The saved-locations box: a drop-down list that reports when its list opens
// and closes, so the window can widen it only while the list is open.
#include <QComboBox>

class TPosListBox : public QComboBox {
    Q_OBJECT

public:
    explicit TPosListBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    // Closed, only the arrow shows: the box is as narrow as its least width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void dropDown();
    void closeUp();
};
