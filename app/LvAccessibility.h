#pragma once
// What a screen reader and a keyboard user need from the main window: every
// field says what its value is, every picture button says what it does, Tab
// walks the window in reading order and read-only results can be copied.
#include <QString>

class QWidget;

// Gives every input and result field of AForm its accessible name, every
// button without text an accessible name and a tooltip, sets the tab order
// of every band in reading order and lets the keyboard reach each field and
// command. Call once, after the form's controls have their designed settings.
void SetupAccessibility(QWidget* AForm);

// A unit label's symbol in words for a screen reader: "°" gives "Grad",
// "'" gives "Bogenminuten"; units a reader speaks well ("km") stay as they
// are, an empty unit stays empty.
QString SpokenUnit(const QString& AUnit);

// The accessible name of a field: its caption, "in" and the spoken unit where
// it has one, and the band in parentheses: "Aufgang (Sonne)",
// "Entfernung vom Erdmittelpunkt in km (Mond)".
QString FieldAccessibleName(const QString& ACaption, const QString& AUnit, const QString& ABand);
