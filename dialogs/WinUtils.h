#pragma once
// Desktop utilities: where a dialog opens (next to the control that called it,
// kept inside the work area of its monitor).
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

// Passed as a position: no position is given, the dialog is centred on the screen.
inline constexpr QPoint CenterPos{-1, -1};

// The value of one coordinate of a position that means "not given".
inline constexpr int NoPosCoord = -1;

// Margins FitToWorkArea keeps from the work area's left, top, right and bottom edges.
inline constexpr int WorkAreaMarginLeft = 20;
inline constexpr int WorkAreaMarginTop = 20;
inline constexpr int WorkAreaMarginRight = 20;
inline constexpr int WorkAreaMarginBottom = 30;

// Moves the top-left corner (AX, AY) of a window of the outer size AWidth x
// AHeight back into AWorkArea: right edge first, then left, bottom, top, with
// strict comparisons, so a window ending exactly on an edge stays put.
void FitToRect(int& AX, int& AY, int AWidth, int AHeight, const QRect& AWorkArea);

// FitToRect with the work area of the monitor nearest to (AX, AY).
void FitToWorkArea(int& AX, int& AY, int AWidth, int AHeight);

// The work area (monitor less task bar) of the monitor nearest to a point.
using TWorkAreaLookup = std::function<QRect(const QPoint& APoint)>;
// The lookup FitToWorkArea uses; the default asks the screens of the
// application. Tests put a fake monitor layout here; an empty function
// restores the default.
void SetWorkAreaLookup(TWorkAreaLookup ALookup);
QRect WorkAreaAt(const QPoint& APoint);

// Places AForm before it is shown: CenterPos centres it on the screen when it
// is shown; otherwise its top-left corner goes to APos (a coordinate of -1
// keeps the form's current Left or Top), AAbove puts its bottom edge there
// instead, and the result is fitted to the work area with the form's current
// outer size.
void PlaceFormAt(QWidget* AForm, const QPoint& APos, bool AAbove = false);

// The screen point just right of (and for BottomRightPos just below) the
// corresponding corner of AControl, plus AOffset.
QPoint TopRightPos(const QWidget* AControl, const QPoint& AOffset = QPoint(0, 0));
QPoint BottomRightPos(const QWidget* AControl, const QPoint& AOffset = QPoint(0, 0));
