#pragma once
// The monitor a centred form or message box is shown on, and the centring itself.
#include <cstdint>

class QScreen;
class QWidget;

enum class TDefaultMonitor : std::uint8_t { dmDesktop, dmPrimary, dmMainForm, dmActiveForm };

// The screen for AMonitor: the primary screen for dmDesktop and dmPrimary, the
// screen of the program's main window or of the active window for the other
// two, the primary screen when there is no such window.
QScreen* ScreenOfMonitor(TDefaultMonitor AMonitor);

// Centres AForm on AMonitor each time it is shown, with its final size, until
// the form is placed at a point again (see PlaceFormAt).
void CenterWhenShown(QWidget* AForm, TDefaultMonitor AMonitor = TDefaultMonitor::dmActiveForm);
// Stops centring AForm when it is shown.
void KeepDesignedPosition(QWidget* AForm);
// Centres AForm's frame on the work area of AMonitor now.
void CenterOnMonitor(QWidget* AForm, TDefaultMonitor AMonitor);
