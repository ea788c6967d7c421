/*
 * Gives the command-line parser's own texts in German through Qt's translator lookup. Once
 * InstallCliTranslator has registered the object, translate matches context and source text
 * against a fixed table; a null string leaves the text to other translators or untranslated.
 */
#include "cli/CliTranslator.h"

#include "platform/Language.h"

#include <QCoreApplication>
#include <cstring>

namespace {

struct TParserText {
    // Must equal Qt's source text byte for byte, and German must keep its %1, which is filled in
    // after the lookup.
    const char* Source;
    const char* German;
};

// The texts QCommandLineParser writes, as Qt's own German translation has them.
const TParserText ParserTexts[] = {
    {"Missing value after '%1'.", "Nach '%1' fehlt der Wert."},
    {"Unexpected value after '%1'.", "Wert unerwartet nach '%1'."},
    {"Unknown option '%1'.", "Unbekannte Option '%1'."},
    {"Unknown options: %1.", "Unbekannte Optionen: %1."},
    {"Usage: %1", "Aufruf: %1"},
    {"Options:", "Optionen:"},
    {"Arguments:", "Argumente:"},
    {"[options]", "[Optionen]"},
};

} // namespace

QString TCliTranslator::translate(const char* AContext, const char* ASourceText,
                                  const char* /*ADisambiguation*/, int /*AN*/) const {
    if (CurrentLanguage() != TLvLanguage::llGerman || !AContext || !ASourceText ||
        std::strcmp(AContext, "QCommandLineParser") != 0)
        return {};
    for (const TParserText& text : ParserTexts) {
        if (std::strcmp(text.Source, ASourceText) == 0)
            return QString::fromUtf8(text.German);
    }
    return {};
}

void InstallCliTranslator() {
    // Static because the application keeps only a pointer to it.
    static TCliTranslator translator;
    static bool installed = false;
    // Without an application, installed stays false, so a later call can still succeed.
    if (installed || !QCoreApplication::instance())
        return;
    installed = QCoreApplication::installTranslator(&translator);
}
