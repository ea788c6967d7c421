#pragma once
// The language the program speaks: German, its own language, or English. It
// follows the desktop's languages unless LUMIVO_LANG (or lumivo-cli's --lang)
// names one. Only the texts change with it: numbers keep the locale's format,
// and nothing written to a file depends on it.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>

enum class TLvLanguage : std::uint8_t { llGerman, llEnglish };

// "de" or "en" (any case) as a language; anything else is none.
std::optional<TLvLanguage> LanguageFromCode(QStringView ACode);

// The language for a desktop's list of preferred languages (most wanted
// first, as QLocale::uiLanguages gives them: "de-AT", "en-US", "fr"): the
// first German or English entry decides; a list with neither is English, an
// empty list or one of C/POSIX is German.
TLvLanguage LanguageOfUiLanguages(const QStringList& AUiLanguages);

// LUMIVO_LANG when it names a language, else the desktop's language.
TLvLanguage DesktopLanguage();

// "de" or "en".
QString LanguageCode(TLvLanguage ALanguage);

// The language chosen last by InstallLanguage (German before that).
TLvLanguage CurrentLanguage();

// Makes ALanguage the program's language in the running QCoreApplication:
// the program's own English texts from its resources and Qt's texts from the
// system's Qt translations, replacing those of an earlier call. Returns false
// when a translation could not be loaded (Qt's texts then stay English).
bool InstallLanguage(TLvLanguage ALanguage);
