#pragma once
// Program start: Qt's own texts (context menus, standard buttons, the
// calendar) in German like the rest of the program.
class QApplication;

// Loads Qt's German translation into AApplication; without it Qt speaks English.
bool InstallGermanTranslation(QApplication& AApplication);
