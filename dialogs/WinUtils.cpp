#include "dialogs/WinUtils.h"

#include "dialogs/DefaultMonitor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <limits>
#include <utility>

namespace {

TWorkAreaLookup& WorkAreaLookup() {
    static TWorkAreaLookup lookup;
    return lookup;
}

long long SquaredDistance(const QRect& ARect, const QPoint& APoint) {
    const long long dx = APoint.x() < ARect.left()    ? ARect.left() - APoint.x()
                         : APoint.x() > ARect.right() ? APoint.x() - ARect.right()
                                                      : 0;
    const long long dy = APoint.y() < ARect.top()      ? ARect.top() - APoint.y()
                         : APoint.y() > ARect.bottom() ? APoint.y() - ARect.bottom()
                                                       : 0;
    return dx * dx + dy * dy;
}

QScreen* NearestScreen(const QPoint& APoint) {
    if (QScreen* s = QGuiApplication::screenAt(APoint))
        return s;
    QScreen* nearest = nullptr;
    long long best = std::numeric_limits<long long>::max();
    for (QScreen* s : QGuiApplication::screens()) {
        const long long d = SquaredDistance(s->geometry(), APoint);
        if (d < best) {
            best = d;
            nearest = s;
        }
    }
    return nearest;
}

QRect ScreenWorkAreaAt(const QPoint& APoint) {
    const QScreen* s = NearestScreen(APoint);
    return s ? s->availableGeometry() : QRect();
}

// A top-level window's outer size; before it is first shown Qt knows no frame yet.
QSize OuterSize(const QWidget* AForm) {
    return AForm->frameGeometry().size();
}

} // namespace

void FitToRect(int& AX, int& AY, int AWidth, int AHeight, const QRect& AWorkArea) {
    // Right and Bottom lie just outside the work area, as a window's own edges do.
    const int left = AWorkArea.x();
    const int top = AWorkArea.y();
    const int right = AWorkArea.x() + AWorkArea.width();
    const int bottom = AWorkArea.y() + AWorkArea.height();
    if (AX + AWidth > right)
        AX = right - AWidth - WorkAreaMarginRight;
    if (AX < left)
        AX = left + WorkAreaMarginLeft;
    if (AY + AHeight > bottom)
        AY = bottom - AHeight - WorkAreaMarginBottom;
    if (AY < top)
        AY = top + WorkAreaMarginTop;
}

void SetWorkAreaLookup(TWorkAreaLookup ALookup) {
    WorkAreaLookup() = std::move(ALookup);
}

QRect WorkAreaAt(const QPoint& APoint) {
    const TWorkAreaLookup& lookup = WorkAreaLookup();
    return lookup ? lookup(APoint) : ScreenWorkAreaAt(APoint);
}

void FitToWorkArea(int& AX, int& AY, int AWidth, int AHeight) {
    const QRect area = WorkAreaAt(QPoint(AX, AY));
    // Without any monitor there is nothing to fit into.
    if (area.isValid())
        FitToRect(AX, AY, AWidth, AHeight, area);
}

void PlaceFormAt(QWidget* AForm, const QPoint& APos, bool AAbove) {
    if (APos == CenterPos) {
        CenterWhenShown(AForm);
        return;
    }
    KeepDesignedPosition(AForm);
    // A form that was never sized gets its final size only when shown.
    if (!AForm->testAttribute(Qt::WA_Resized))
        AForm->adjustSize();
    int x = APos.x() == NoPosCoord ? AForm->x() : APos.x();
    int y = APos.y() == NoPosCoord ? AForm->y() : APos.y();
    const QSize size = OuterSize(AForm);
    if (AAbove)
        y -= size.height();
    FitToWorkArea(x, y, size.width(), size.height());
    AForm->move(x, y);
}

namespace {

// A window's own position is already in screen coordinates (outer edges, as
// for placing it); a control's is in the client coordinates of its parent.
QRect ControlRect(const QWidget* AControl) {
    return AControl->isWindow() ? AControl->frameGeometry() : AControl->geometry();
}

QPoint ToScreen(const QWidget* AControl, const QPoint& APoint) {
    const QWidget* parent = AControl->isWindow() ? nullptr : AControl->parentWidget();
    return parent ? parent->mapToGlobal(APoint) : APoint;
}

} // namespace

QPoint TopRightPos(const QWidget* AControl, const QPoint& AOffset) {
    const QRect g = ControlRect(AControl);
    return ToScreen(AControl, QPoint(g.x() + g.width(), g.y())) + AOffset;
}

QPoint BottomRightPos(const QWidget* AControl, const QPoint& AOffset) {
    const QRect g = ControlRect(AControl);
    return ToScreen(AControl, QPoint(g.x() + g.width(), g.y() + g.height())) + AOffset;
}
