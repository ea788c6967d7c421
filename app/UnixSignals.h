#pragma once
// A logout or kill sends SIGTERM (SIGHUP when the terminal goes, SIGINT for
// Ctrl+C), which would end the program without leaving its event loop, so the
// window's exit routine would never write the settings. These signals close
// the main window instead, as its close box does. From the signal on, every
// error report goes to standard error instead of a box nobody would answer,
// so the program ends. Unix only; elsewhere the call does nothing.
class QWidget;

// Closes AWindow when one of the signals arrives; the watch ends with the
// window. A later call moves the watch to another window.
void CloseOnQuitSignals(QWidget* AWindow);
