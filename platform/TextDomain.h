#pragma once
// Translation hook for texts: every text a dialog shows by itself goes through
// here with its text domain, which is the context of the program's message
// catalogue. Without a catalogue for the chosen language (German, the program's
// own) the text stays as it is.
#include <QString>

// The text domain of the program's own dialogs.
inline const QString DialogsTextDomain = QStringLiteral("dialogs");

// The text to show for AText in ADomain: its translation in the catalogue of the
// chosen language, else AText itself. Texts passed here are marked for the
// catalogue with QT_TRANSLATE_NOOP and their domain as the context.
QString TranslateText(const QString& ADomain, const QString& AText);
