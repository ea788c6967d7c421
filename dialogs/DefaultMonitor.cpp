/*
 * Centres forms on a chosen screen, at once or whenever they are shown. CenterWhenShown gives the
 * form a single TCenterOnShow child, which watches for its show events and calls CenterOnMonitor.
 * That child is the only record that centring is on: a second request just changes its monitor,
 * and KeepDesignedPosition deletes it.
 */
#include "dialogs/DefaultMonitor.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace {

constexpr const char* CentringName = "lumivoCenterWhenShown";

// Centres its form each time the form is shown, when its size is final.
class TCenterOnShow : public QObject {
public:
    // Being a child of the form, the filter is freed along with it.
    TCenterOnShow(QWidget* AForm, TDefaultMonitor AMonitor) : QObject(AForm), FMonitor(AMonitor) {
        setObjectName(QLatin1String(CentringName));
        AForm->installEventFilter(this);
    }
    void SetMonitor(TDefaultMonitor AMonitor) { FMonitor = AMonitor; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Show && AWatched == parent())
            CenterOnMonitor(static_cast<QWidget*>(AWatched), FMonitor);
        // The event is only observed; the form still has to handle it.
        return false;
    }

private:
    TDefaultMonitor FMonitor;
};

TCenterOnShow* CentringOf(QWidget* AForm) {
    // Direct children only, so the filter of a form nested in this one is not taken for its own.
    return AForm->findChild<TCenterOnShow*>(QLatin1String(CentringName),
                                            Qt::FindDirectChildrenOnly);
}

QWidget* MainForm() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    }
    // Without a visible main window the active one stands in; it may be null, and ScreenOfMonitor
    // then takes the primary screen.
    return QApplication::activeWindow();
}

} // namespace

QScreen* ScreenOfMonitor(TDefaultMonitor AMonitor) {
    const QWidget* form = nullptr;
    switch (AMonitor) {
    case TDefaultMonitor::dmDesktop:
    case TDefaultMonitor::dmPrimary:
        break;
    case TDefaultMonitor::dmMainForm:
        form = MainForm();
        break;
    case TDefaultMonitor::dmActiveForm:
        form = QApplication::activeWindow();
        break;
    }
    if (form && form->screen())
        return form->screen();
    return QGuiApplication::primaryScreen();
}

void CenterWhenShown(QWidget* AForm, TDefaultMonitor AMonitor) {
    if (TCenterOnShow* centring = CentringOf(AForm))
        centring->SetMonitor(AMonitor);
    else
        new TCenterOnShow(AForm, AMonitor);
    // A form already on screen gets no show event now, so it is centred directly.
    if (AForm->isVisible())
        CenterOnMonitor(AForm, AMonitor);
}

void KeepDesignedPosition(QWidget* AForm) {
    // Deleting null does nothing, so a form that was never centred may be passed; deleting the
    // object also ends its event filter.
    delete CentringOf(AForm);
}

void CenterOnMonitor(QWidget* AForm, TDefaultMonitor AMonitor) {
    const QScreen* screen = ScreenOfMonitor(AMonitor);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame counts with its title bar, as move() places the frame too. A 400 x 300 frame in a
    // 1920 x 1040 area at (0, 0) goes to (760, 370).
    const QSize size = AForm->frameGeometry().size();
    AForm->move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2);
}
