#include "cli/CliLanguage.h"

namespace {

// The value of the last --lang (or -lang, --lang=VALUE) before "--".
std::optional<QString> LangValue(const QStringList& AArguments) {
    std::optional<QString> value;
    for (qsizetype i = 1; i < AArguments.size(); ++i) {
        const QString& argument = AArguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--lang") || argument == QLatin1String("-lang")) {
            if (i + 1 < AArguments.size())
                value = AArguments[++i];
        } else if (argument.startsWith(QLatin1String("--lang=")) ||
                   argument.startsWith(QLatin1String("-lang="))) {
            value = argument.mid(argument.indexOf(QLatin1Char('=')) + 1);
        }
    }
    return value;
}

} // namespace

TLvLanguage CliLanguage(const QStringList& AArguments) {
    // A --lang that names no language is refused by the parse, in German.
    if (const std::optional<QString> value = LangValue(AArguments)) {
        if (const std::optional<TLvLanguage> language = LanguageFromCode(*value))
            return *language;
        return TLvLanguage::llGerman;
    }
    return DesktopLanguage();
}
