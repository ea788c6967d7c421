// Real programs sharing one settings file: two that save at the same time
// and are then killed lose none of each other's places; one ended by SIGTERM
// while its file cannot be written ends at once and says why on standard error.
#include "SettingsTestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <csignal>

#if defined(Q_OS_UNIX)

namespace {

TEST(SettingsProcessTest, TwoProgramsSavingAtOnceThenKilledKeepAllSixtyPlaces) {
    TSettingsFolder folder;
    const QString iniName = folder.Path() + "/lumivo.ini";
    QProcess first;
    QProcess second;
    StartLumivo(first, folder, {"LUMIVO_TEST_SAVE_PLACES=Ahr:30"});
    StartLumivo(second, folder, {"LUMIVO_TEST_SAVE_PLACES=Binz:30"});
    const auto saved = [](QProcess& AProcess) {
        AProcess.waitForReadyRead(50);
        return AProcess.readAllStandardOutput().contains("saved 30") || false;
    };
    bool firstDone = false;
    bool secondDone = false;
    ASSERT_TRUE(WaitFor(
        [&] {
            firstDone = firstDone || saved(first);
            secondDone = secondDone || saved(second);
            return firstDone && secondDone;
        },
        60000))
        << first.readAllStandardError().toStdString()
        << second.readAllStandardError().toStdString();
    for (QProcess* process : {&first, &second}) {
        ::kill(static_cast<pid_t>(process->processId()), SIGKILL);
        ASSERT_TRUE(process->waitForFinished(5000));
    }

    const TMemIniFile ini(iniName);
    QStringList names;
    for (int i = 0; i < ini.ReadInteger("Config", "LocCount", 0); ++i)
        names << ini.ReadString("Locations", "Value" + QString::number(i), "").section('|', 0, 0);
    ASSERT_EQ(names.size(), 60) << names.join(", ").toStdString();
    for (const char* prefix : {"Ahr", "Binz"}) {
        for (int i = 1; i <= 30; ++i)
            EXPECT_TRUE(names.contains(QString::fromLatin1(prefix) + QString::number(i)))
                << prefix << i;
    }
}

TEST(SettingsProcessTest, SigTermWithAFileThatCannotBeWrittenEndsAtOnceAndSaysWhy) {
    TSettingsFolder folder;
    const QString iniName = folder.Path() + "/lumivo.ini";
    WriteTextFile(iniName, "[Config]\nLocCount=0\n");
    QProcess lumivo;
    StartLumivo(lumivo, folder);
    ASSERT_TRUE(WaitFor([&] { return CatchesSigTerm(lumivo.processId()); }, 10000));
    // Read at start; a folder in its place now stops the exit write, root included.
    ASSERT_TRUE(QFile::remove(iniName));
    ASSERT_TRUE(QDir().mkpath(iniName + "/inhalt"));

    QElapsedTimer timer;
    timer.start();
    ::kill(static_cast<pid_t>(lumivo.processId()), SIGTERM);
    ASSERT_TRUE(lumivo.waitForFinished(5000));
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(lumivo.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromUtf8(lumivo.readAllStandardError());
    EXPECT_TRUE(err.contains(
        QStringLiteral("Die Datei \u201E%1\u201C kann nicht gespeichert werden.").arg(iniName)))
        << err.toStdString();
    EXPECT_TRUE(QFileInfo(iniName + "/inhalt").isDir());
}

} // namespace

#endif
