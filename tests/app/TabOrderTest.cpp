// Reading order on a small form whose controls were created in another order
// than they are seen: Tab must follow what the eye sees, not the creation.
#include "app/LvTabOrder.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

template <class W> W* Place(QWidget* AParent, const char* AName, QRect APlace) {
    auto* widget = new W(AParent);
    widget->setObjectName(QLatin1String(AName));
    widget->setGeometry(APlace);
    return widget;
}

// Two boxes side by side (the right one made first), a tall page beside a
// list that sits lower, a row made right to left, and a column laid out by a
// layout in the opposite order of its creation.
struct TScrambledForm {
    QWidget Form;
    TScrambledForm() {
        Form.resize(300, 260);
        auto* right = Place<QGroupBox>(&Form, "right", {150, 0, 140, 60});
        Place<QLineEdit>(right, "edRight", {10, 20, 60, 21});
        auto* left = Place<QGroupBox>(&Form, "left", {0, 0, 140, 60});
        auto* page = Place<QWidget>(left, "page", {60, 5, 70, 50});
        Place<QLineEdit>(page, "edPage", {0, 10, 60, 21});
        auto* list = Place<QComboBox>(left, "cbList", {5, 25, 50, 21});
        list->setEditable(true);

        Place<QPushButton>(&Form, "btRow", {200, 100, 40, 21});
        Place<QLineEdit>(&Form, "edRow", {100, 102, 60, 17});
        Place<QLineEdit>(&Form, "edRowFirst", {0, 100, 60, 21});

        auto* column = Place<QWidget>(&Form, "column", {0, 150, 300, 100});
        auto* lower = new QLineEdit(column);
        lower->setObjectName(QStringLiteral("edLower"));
        auto* upper = new QLineEdit(column);
        upper->setObjectName(QStringLiteral("edUpper"));
        auto* layout = new QVBoxLayout(column);
        layout->addWidget(upper);
        layout->addWidget(lower);
    }
};

const char* const kReadingOrder[] = {"cbList", "edPage", "edRight", "edRowFirst",
                                     "edRow",  "btRow",  "edUpper", "edLower"};

QStringList Names(const QList<QWidget*>& AWidgets) {
    QStringList names;
    for (const QWidget* widget : AWidgets)
        names << widget->objectName();
    return names;
}

QStringList Expected() {
    QStringList names;
    for (const char* name : kReadingOrder)
        names << QLatin1String(name);
    return names;
}

TEST(TabOrderTest, ReadingOrderGoesBoxByBoxAndRowByRow) {
    TScrambledForm form;
    EXPECT_EQ(Names(ReadingOrder(&form.Form)), Expected());
}

TEST(TabOrderTest, TabFollowsTheReadingOrder) {
    TScrambledForm form;
    SetReadingTabOrder(&form.Form);
    form.Form.show();
    QApplication::setActiveWindow(&form.Form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.Form));

    form.Form.findChild<QWidget*>(QStringLiteral("cbList"))->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (std::size_t i = 0; i < std::size(kReadingOrder); ++i) {
        QWidget* focused = QApplication::focusWidget();
        // The inner edit of the combo box has no name of its own.
        while (focused && focused->objectName().isEmpty())
            focused = focused->parentWidget();
        visited << (focused ? focused->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, Expected());
}

} // namespace
