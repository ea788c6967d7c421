/*
 * Chooses between German and English and installs the matching translators. DesktopLanguage asks
 * LUMIVO_LANG first and then the system's list of UI languages, but finding a language does not
 * install it. InstallLanguage records the choice and swaps two translators, one for the program's
 * texts and one for Qt's own. The recorded choice is a single static value, German until
 * InstallLanguage sets another.
 */
#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

TLvLanguage& Current() {
    static TLvLanguage language = TLvLanguage::llGerman;
    return language;
}

// The language part of "de-AT", "de_AT.UTF-8" or "de".
QStringView LanguagePart(QStringView AName) {
    qsizetype end = 0;
    while (end < AName.size() && AName[end].isLetter())
        ++end;
    return AName.left(end);
}

// Replaces the translator in ASlot by one loaded from AFile in AFolder; an
// empty AFile only removes the old one. The translators belong to the
// application object, so they go with it.
bool ReplaceTranslator(QPointer<QTranslator>& ASlot, const QString& AFile, const QString& AFolder) {
    // The QPointer turns null when its translator is destroyed, here or along with the
    // application, so a later call never deletes it twice. After a failed load the slot stays
    // empty.
    if (ASlot) {
        QCoreApplication::removeTranslator(ASlot);
        delete ASlot;
    }
    if (AFile.isEmpty())
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(AFile, AFolder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    ASlot = translator;
    return true;
}

} // namespace

// Takes bare codes in any letter case: "EN" matches, "en-US" gives nullopt.
std::optional<TLvLanguage> LanguageFromCode(QStringView ACode) {
    if (ACode.compare(u"de", Qt::CaseInsensitive) == 0)
        return TLvLanguage::llGerman;
    if (ACode.compare(u"en", Qt::CaseInsensitive) == 0)
        return TLvLanguage::llEnglish;
    return std::nullopt;
}

TLvLanguage LanguageOfUiLanguages(const QStringList& AUiLanguages) {
    if (AUiLanguages.isEmpty())
        return TLvLanguage::llGerman;
    // The first known language in order of preference wins: "fr-FR", "de-DE" gives German, while
    // "fr-FR" alone falls through to English.
    for (const QString& name : AUiLanguages) {
        const QStringView language = LanguagePart(name);
        if (language.isEmpty() || language == u"C" || language == u"POSIX")
            return TLvLanguage::llGerman;
        if (const std::optional<TLvLanguage> known = LanguageFromCode(language))
            return *known;
    }
    return TLvLanguage::llEnglish;
}

TLvLanguage DesktopLanguage() {
    if (const std::optional<TLvLanguage> named =
            LanguageFromCode(qEnvironmentVariable("LUMIVO_LANG").trimmed()))
        return *named;
    return LanguageOfUiLanguages(QLocale::system().uiLanguages());
}

QString LanguageCode(TLvLanguage ALanguage) {
    return ALanguage == TLvLanguage::llEnglish ? QStringLiteral("en") : QStringLiteral("de");
}

TLvLanguage CurrentLanguage() {
    return Current();
}

bool InstallLanguage(TLvLanguage ALanguage) {
    // German is the language of the program's texts; Qt's own are English.
    static QPointer<QTranslator> program;
    static QPointer<QTranslator> qt;
    // Recorded before loading, so CurrentLanguage returns ALanguage even when this call returns
    // false.
    Current() = ALanguage;
    const bool english = ALanguage == TLvLanguage::llEnglish;
    // Both replacements run before their results are combined; joined in one && expression, a
    // failure of the first would leave Qt's old translator installed.
    const bool programLoaded = ReplaceTranslator(
        program, english ? QStringLiteral("lumivo_en") : QString(), QStringLiteral(":/i18n"));
    const bool qtLoaded = ReplaceTranslator(qt, english ? QString() : QStringLiteral("qtbase_de"),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return programLoaded && qtLoaded;
}
