#pragma once
// Where the main window opens: at its stored frame position, unless no part
// of its title bar would be on any monitor, so it never opens out of sight.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// True when the title bar (the top ATitleHeight pixels of a frame of
// AFrameSize at AFramePos) meets one of AMonitors.
bool TitleBarVisible(const QPoint& AFramePos, const QSize& AFrameSize, int ATitleHeight,
                     const QList<QRect>& AMonitors);

// AFramePos when the title bar is visible; otherwise the position fitted into
// the work area of the monitor nearest to it (FitToWorkArea).
QPoint VisibleFramePos(const QPoint& AFramePos, const QSize& AFrameSize, int ATitleHeight,
                       const QList<QRect>& AMonitors);

// Moves the top-level AWindow so that its frame's top-left corner is at
// AFramePos, or at the visible position nearest to it on this desktop.
void PlaceWindowFrame(QWidget* AWindow, const QPoint& AFramePos);
