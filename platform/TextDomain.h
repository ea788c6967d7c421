#pragma once
// Translation hook for texts: the single place where a message catalogue for a
// text domain could be attached. Nothing supplies one, so every text stays as
// it is.
#include <QString>

// The text domain of the program's own dialogs.
inline const QString DialogsTextDomain = QStringLiteral("dialogs");

// The text to show for AText in ADomain (AText itself without a catalogue).
QString TranslateText(const QString& ADomain, const QString& AText);
