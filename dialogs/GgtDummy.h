#pragma once
// Translation hooks: the single place where a message catalogue for a text
// domain could be attached. Nothing supplies one, so both hooks leave every
// text as it is.
#include <QString>

class QWidget;

// The text domain of the program's own dialogs.
inline const QString DialogsTextDomain = QStringLiteral("dialogs");

// Translates the texts of AForm and its controls (unchanged without a catalogue).
void TranslateForm(QWidget* AForm, const QString& ADomain);

// The text to show for AText in ADomain (AText itself without a catalogue).
QString TranslateText(const QString& ADomain, const QString& AText);
