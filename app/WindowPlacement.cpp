#include "app/WindowPlacement.h"

#include "dialogs/WinUtils.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int FarBeyondAnyDesktop = 1 << 20;

// A position far beyond any desktop is brought near first, so that no
// arithmetic on it can overflow; no monitor reaches that far.
QPoint NearDesktop(const QPoint& APos) {
    return {std::clamp(APos.x(), -FarBeyondAnyDesktop, FarBeyondAnyDesktop),
            std::clamp(APos.y(), -FarBeyondAnyDesktop, FarBeyondAnyDesktop)};
}

QList<QRect> MonitorRects() {
    QList<QRect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects.append(screen->geometry());
    return rects;
}

} // namespace

bool TitleBarVisible(const QPoint& AFramePos, const QSize& AFrameSize, int ATitleHeight,
                     const QList<QRect>& AMonitors) {
    const QRect titleBar(NearDesktop(AFramePos),
                         QSize(std::max(1, AFrameSize.width()), std::max(1, ATitleHeight)));
    for (const QRect& monitor : AMonitors) {
        if (monitor.intersects(titleBar))
            return true;
    }
    return false;
}

QPoint VisibleFramePos(const QPoint& AFramePos, const QSize& AFrameSize, int ATitleHeight,
                       const QList<QRect>& AMonitors) {
    if (TitleBarVisible(AFramePos, AFrameSize, ATitleHeight, AMonitors))
        return AFramePos;
    const QPoint near = NearDesktop(AFramePos);
    int x = near.x();
    int y = near.y();
    FitToWorkArea(x, y, AFrameSize.width(), AFrameSize.height());
    return {x, y};
}

void PlaceWindowFrame(QWidget* AWindow, const QPoint& AFramePos) {
    const int titleHeight =
        AWindow->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, AWindow);
    // QWidget::move places the frame of a top-level window, also before it is shown.
    AWindow->move(
        VisibleFramePos(AFramePos, AWindow->frameGeometry().size(), titleHeight, MonitorRects()));
}
