#pragma once
// A shown, active window holding the control under test and a second field
// the focus can move to, so tests leave and enter the control as a user does.
#include "ModalHelper.h"

#include "platform/FormatSettings.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

template <class TControl> class TFocusWindow {
public:
    TFocusWindow() : FWindow(std::make_unique<QWidget>()) {
        auto* layout = new QVBoxLayout(FWindow.get());
        FControl = new TControl(FWindow.get());
        FControl->setObjectName(QStringLiteral("control"));
        FOther = new QLineEdit(FWindow.get());
        FOther->setObjectName(QStringLiteral("other"));
        layout->addWidget(FControl);
        layout->addWidget(FOther);
        FWindow->show();
        FWindow->activateWindow();
        QApplication::setActiveWindow(FWindow.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
        Enter();
    }

    TControl* operator->() const { return FControl; }
    TControl* Control() const { return FControl; }
    QLineEdit* Other() const { return FOther; }

    void Enter(Qt::FocusReason AReason = Qt::TabFocusReason) { FControl->setFocus(AReason); }
    // The focus moves to the other field, as with the Tab key.
    void Leave(Qt::FocusReason AReason = Qt::TabFocusReason) { FOther->setFocus(AReason); }
    // Selects the whole text and types ATyped over it.
    void Retype(const QString& ATyped) {
        QTest::keyClick(FControl, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(FControl, Qt::Key_Delete);
        QTest::keyClicks(FControl, ATyped);
    }

private:
    std::unique_ptr<QWidget> FWindow;
    TControl* FControl = nullptr;
    QLineEdit* FOther = nullptr;
};

// The key release of a key that closed a box goes to whatever has the focus then.
inline void ReleaseOnFocus(Qt::Key AKey) {
    if (QWidget* focus = QApplication::focusWidget())
        QTest::keyRelease(focus, AKey);
}

// Every test runs with "." as decimal and "," as thousands separator, and
// starts with no armed answers; a box nobody expected fails the test.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModals(); }
    void TearDown() override {
        EXPECT_EQ(0, PendingModals()) << "an expected message box did not come";
        ResetModals();
    }

    TFormatSettingsScope FSettings{QChar(u'.'), QChar(u',')};
};
