// A logout's SIGTERM (or SIGHUP, SIGINT) closes the window as its close box
// does, so the exit write still runs.
#include "SettingsTestSupport.h"
#include "app/UnixSignals.h"
#include "platform/widgets/ErrorReport.h"

#include <QDialog>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <csignal>

#if defined(Q_OS_UNIX)

namespace {

class SettingsQuitSignalTest : public ::testing::Test {
protected:
    // A signal sends every later report to standard error; the next test has boxes again.
    void TearDown() override { SetReportToStandardError(false); }
};

TEST_F(SettingsQuitSignalTest, EachQuitSignalClosesTheWindow) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        QWidget window;
        window.show();
        CloseOnQuitSignals(&window);
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_TRUE(WaitFor([&] { return !window.isVisible(); }));
    }
}

TEST_F(SettingsQuitSignalTest, AnOpenDialogIsCancelledFirst) {
    QWidget window;
    window.show();
    CloseOnQuitSignals(&window);
    QDialog dialog(&window);
    QTimer::singleShot(50, &dialog, [] { std::raise(SIGTERM); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(WaitFor([&] { return !window.isVisible(); }));
}

TEST_F(SettingsQuitSignalTest, AProgramEndedBySigTermWritesItsSettings) {
    TSettingsFolder folder;
    const QString iniName = folder.Path() + "/lumivo.ini";
    WriteTextFile(iniName, "[Config]\nLocCount=1\n[Locations]\n"
                           "Value0=Kiel|54:19:00.0|10:08:00.0|5.0\n");

    QProcess lumivo;
    StartLumivo(lumivo, folder);
    ASSERT_TRUE(WaitFor([&] { return CatchesSigTerm(lumivo.processId()); }, 10000));
    ::kill(static_cast<pid_t>(lumivo.processId()), SIGTERM);
    ASSERT_TRUE(lumivo.waitForFinished(10000));

    EXPECT_EQ(lumivo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lumivo.exitCode(), 0);
    const TMemIniFile ini(iniName);
    EXPECT_EQ(ini.ReadString("Locations", "Value0", ""), "Kiel|54:19:00.0|10:08:00.0|5.0");
    // Only the exit write adds the first calculation's latitude.
    EXPECT_EQ(ini.ReadString("Latitudes", "Value0", ""), "50:00:00.0");
}

} // namespace

#endif
