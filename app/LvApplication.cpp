/*
 * Decides from the command line whether the program opens its window, prints an answer or refuses.
 * ReadStartArguments returns that decision as a TLvStart, and AnswerOnTerminal prints it and turns
 * it into the exit code. Options meant for Qt are checked by name and otherwise left for Qt to
 * read. The last two functions set the language and the desktop identity.
 */
#include "app/LvApplication.h"

#include "format/ProgramInfo.h"
#include "platform/Language.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <cstdio>

namespace {

// Options QGuiApplication, QApplication and the X11 platform read themselves,
// written with one dash; Qt also takes them with two.
const char* const QtValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "name",          "title",
    "style",           "stylesheet",
};
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Taking the list by reference to its deduced type keeps the array's length, so both option lists
// can be looped over without an end marker.
bool IsOneOf(const QString& AName, const auto& ANames) {
    for (const char* name : ANames) {
        if (AName == QLatin1String(name))
            return true;
    }
    return false;
}

// The message is translated here, when it is built; a language installed later does not change it.
TLvStart Refuse(const QString& AMessage) {
    return {TLvStartAction::saRefuse,
            QStringLiteral("lumivo: ") + AMessage +
                QCoreApplication::translate("LvApplication",
                                            "\nAufruf mit --help zeigt alle Optionen.")};
}

// "--style=fusion" -> "style"; the value after '=' belongs to the option.
QString OptionName(const QString& AArgument, bool& AHasValue) {
    // Strips two dashes at most: "---style" becomes "-style", which is in neither list and is
    // refused.
    QString name = AArgument.mid(AArgument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    AHasValue = equals >= 0;
    if (AHasValue)
        name.truncate(equals);
    return name;
}

} // namespace

TLvStart ReadStartArguments(const QStringList& AArguments) {
    // Starts at 1 because entry 0 is the program's name. The first decisive argument wins: "--help
    // -bogus" shows the help, "-bogus --help" is refused.
    for (qsizetype i = 1; i < AArguments.size(); ++i) {
        const QString& argument = AArguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {TLvStartAction::saHelp, {}};
        if (argument == QLatin1String("--version"))
            return {TLvStartAction::saVersion, {}};
        // Catches plain words, an empty argument and a lone "-". A bare "--" passes here, but its
        // name is empty and it is refused below as unknown.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
            return Refuse(
                QCoreApplication::translate("LvApplication", "Unerwartetes Argument '%1'.")
                    .arg(argument));
        bool hasValue = false;
        const QString name = OptionName(argument, hasValue);
        // A flag given a value, such as "-reverse=1", is not let through here and ends as an
        // unknown option.
        if (IsOneOf(name, QtFlagOptions) && !hasValue)
            continue;
        if (!IsOneOf(name, QtValueOptions))
            return Refuse(QCoreApplication::translate("LvApplication", "Unbekannte Option '%1'.")
                              .arg(argument));
        if (hasValue)
            continue;
        if (i + 1 >= AArguments.size())
            return Refuse(QCoreApplication::translate("LvApplication", "Nach '%1' fehlt der Wert.")
                              .arg(argument));
        // Steps over the value, so that "Fusion" in "-style Fusion" is not refused as a stray
        // word. The value is not examined: in "-style --help" the second word counts as the style,
        // and no help is shown.
        ++i;
    }
    return {TLvStartAction::saRun, {}};
}

// The exit codes named in the last line are what AnswerOnTerminal returns as LvExitOk and
// LvExitBadInput, so text and constants must change together.
QString LvHelpText() {
    return QCoreApplication::translate(
        "LvApplication",
        "Aufruf: lumivo [Optionen] [Qt-Optionen]\n"
        "Berechnungen um Lumivo: Position, Auf- und Untergang, Dämmerung und Mondphase\n"
        "von Sonne und Mond für einen Ort und eine Minute, im Fenster.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help     Zeigt diese Hilfe an.\n"
        "  --version      Zeigt Programmtitel, Version und Lizenz an.\n"
        "\n"
        "Qt-Optionen:\n"
        "  -platform NAME      Grafiksystem, z. B. xcb, wayland oder offscreen.\n"
        "  -style NAME         Darstellungsstil der Bedienelemente, z. B. Fusion.\n"
        "  -display ANZEIGE    X11-Anzeige, auf der das Fenster erscheint.\n"
        "  -reverse            Fensteraufbau von rechts nach links.\n"
        "  Weitere Optionen von Qt (-geometry, -platformtheme, -session ...) werden\n"
        "  ebenso an Qt weitergereicht.\n"
        "\n"
        "Die gespeicherten Orte und Einstellungen stehen in $XDG_CONFIG_HOME/lumivo.ini,\n"
        "sonst in ~/.config/lumivo.ini. Dieselben Rechnungen ohne Fenster: lumivo-cli.\n"
        "\n"
        "Rückgabewert: 0 bei Erfolg, 2 bei ungültigem Aufruf.\n");
}

// A refusal goes to stderr, so output that a caller pipes or captures holds just the help or
// version text that was asked for.
int AnswerOnTerminal(const TLvStart& AStart) {
    const bool refused = AStart.Action == TLvStartAction::saRefuse;
    QTextStream stream(refused ? stderr : stdout);
    switch (AStart.Action) {
    case TLvStartAction::saHelp:
        stream << LvHelpText();
        break;
    case TLvStartAction::saVersion:
        stream << ProgramVersionText(QStringLiteral("lumivo"));
        break;
    case TLvStartAction::saRefuse:
        stream << AStart.Message << '\n';
        break;
    // Nothing to print when the window is to run; the result is then LvExitOk.
    case TLvStartAction::saRun:
        break;
    }
    stream.flush();
    return refused ? LvExitBadInput : LvExitOk;
}

bool InstallDesktopLanguage() {
    return InstallLanguage(DesktopLanguage());
}

// Must stay outside any namespace, because Q_INIT_RESOURCE declares the resource's initialiser
// function where it is used.
void SetUpApplicationIdentity() {
    // The resources live in this static library; nothing else pulls them in.
    Q_INIT_RESOURCE(LvResources);
    // Has to follow the resource set-up: until the resources are registered, the ":/" path leads
    // to no file and the icon would have no picture.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.lumivo.Lumivo.svg")));
    // The desktop file's name without its ".desktop" ending, by which a desktop such as one on
    // Wayland matches the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lumivo.Lumivo"));
}
