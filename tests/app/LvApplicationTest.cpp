// Program start: the window program's own options answered without a window,
// Qt's options let through, Qt's texts in German, the window icon.
#include "app/LvApplication.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// ReadStartArguments takes a plain list with the program name first, as main would receive it, so
// each row runs without a QApplication of its own. Options meant for Qt lead to saRun; an unknown
// option, a missing value or a loose word leads to saRefuse.
TEST(LvApplication, StartArgumentsAreReadBeforeTheApplication) {
    struct Case {
        QStringList Arguments;
        TLvStartAction Action;
        const char* Message;
    };
    // An option that takes a value uses up the next argument. In {"-platform", "offscreen",
    // "--version"} the word offscreen belongs to -platform, so it is not refused as a loose
    // argument and --version is still found. With "-platform" alone nothing follows, hence the
    // message about the missing value.
    const Case cases[] = {
        {{}, TLvStartAction::saRun, ""},
        {{"--help"}, TLvStartAction::saHelp, ""},
        {{"-h"}, TLvStartAction::saHelp, ""},
        {{"--version"}, TLvStartAction::saVersion, ""},
        {{"-platform", "offscreen", "--version"}, TLvStartAction::saVersion, ""},
        {{"-platform", "offscreen", "-style=Fusion", "--reverse"}, TLvStartAction::saRun, ""},
        {{"--platform", "xcb", "-display", ":1", "-geometry", "400x300"},
         TLvStartAction::saRun,
         ""},
        {{"--frobnicate"}, TLvStartAction::saRefuse, "lumivo: Unbekannte Option '--frobnicate'."},
        {{"-reverse=1"}, TLvStartAction::saRefuse, "Unbekannte Option '-reverse=1'."},
        {{"-platform"}, TLvStartAction::saRefuse, "lumivo: Nach '-platform' fehlt der Wert."},
        {{"orte.ini"}, TLvStartAction::saRefuse, "lumivo: Unerwartetes Argument 'orte.ini'."},
        {{"-"}, TLvStartAction::saRefuse, "Unerwartetes Argument '-'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const TLvStart start = ReadStartArguments(QStringList{"lumivo"} + c.Arguments);
        EXPECT_EQ(start.Action, c.Action);
        // Every text contains the empty string, so rows with "" check the action alone. Some
        // refusals give only the tail of the message, which is why this is no comparison for
        // equality.
        EXPECT_TRUE(start.Message.contains(QString::fromUtf8(c.Message)))
            << start.Message.toStdString();
        if (c.Action == TLvStartAction::saRefuse) {
            EXPECT_TRUE(start.Message.endsWith("Aufruf mit --help zeigt alle Optionen."));
        }
    }
}

#ifdef LUMIVO_PATH
// No display at all: --help and --version must answer before Qt looks for one.
TEST(LvApplication, HelpAndVersionNeedNoDisplay) {
    struct Case {
        QStringList Arguments;
        int ExitCode;
        const char* Start; // of standard output, or of standard error when refused
    };
    // The exit code also chooses the stream: 0 answers on standard output, 2 on standard error.
    const Case cases[] = {
        {{"--help"}, 0, "Aufruf: lumivo [Optionen] [Qt-Optionen]\n"},
        {{"--version"}, 0, "lumivo (Lumivo) "},
        {{"--bogus"}, 2, "lumivo: Unbekannte Option '--bogus'."},
    };
    // This is a copy for the child process; the test program's own environment stays as it is.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // With the C locale set, the expected German answers cannot come from the language of the
    // computer running the test.
    environment.insert("LC_ALL", "C");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LUMIVO_PATH), c.Arguments);
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.ExitCode);
        const QByteArray out = process.readAllStandardOutput();
        const QByteArray err = process.readAllStandardError();
        const QByteArray& answer = c.ExitCode == 0 ? out : err;
        EXPECT_TRUE(answer.startsWith(c.Start)) << answer.toStdString();
        // The other stream must stay empty, so a Qt warning about a display would fail the test
        // even if the answer itself were right.
        EXPECT_TRUE((c.ExitCode == 0 ? err : out).isEmpty());
    }
}
#endif

TEST(LvApplication, WindowIconComesFromTheProgramsResources) {
    SetUpApplicationIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.lumivo.Lumivo");
    const QPixmap pixmap = QApplication::windowIcon().pixmap(32, 32);
    ASSERT_FALSE(pixmap.isNull()) << "no icon: is Qt's SVG plugin (libqt6svg6) installed?";
    const QImage image = pixmap.toImage();
    // A pixmap can be non-null and still fully transparent. An opaque or partly opaque pixel in
    // the middle shows that something was really drawn.
    EXPECT_GT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 0);
}

TEST(LvApplication, QtTextsAreGerman) {
    ASSERT_TRUE(InstallDesktopLanguage());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), "&Kopieren");
    // Leave the other tests the untranslated texts they started with.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        // The translators are found as children of the application, so one installed without that
        // parent would stay active for later tests. findChildren returns a list of its own, which
        // deleting the children does not disturb.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace
