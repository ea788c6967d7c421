// The settings file under faults, with the real window: a file that cannot
// be read is never overwritten, a file of unknown content is kept as a copy,
// a failed write names its reason, and two windows keep each other's changes.
#include "SettingsTestSupport.h"
#include "platform/FormatSettings.h"
#include "platform/IniFileIo.h"
#include "tests/support/TimeLimit.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSysInfo>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Drives the real settings window through read faults, unknown content, failed writes and a second
// window, and checks both what the boxes say and what the file holds afterwards. Answers to boxes
// are queued before the action that opens them, because the action returns only once they are
// answered. Injected faults and the count of answered boxes live outside the fixture, so they are
// reset around tests and again inside loops over cases. This shared content has one place and a
// foreign section that a save must carry along.
const QByteArray KielFile = "[Config]\nTop=40\nLeft=30\nLocCount=1\n[Locations]\n"
                            "Value0=Kiel|54:19:00.0|10:08:00.0|5.0\n[Fremd]\nSchluessel=Wert\n";

class SettingsFaultsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModals(); }
    // Clears the faults even when a failed assertion left the test early, so that none reaches the
    // next test. An answer still pending means that an expected box never came up.
    void TearDown() override {
        SetIniFaults({});
        EXPECT_EQ(PendingModals(), 0);
    }

    // Saves the fields' place under AName and answers the box that follows.
    static void SaveAndAnswer(TSettingsWindow& AWindow, const QString& AName) {
        // Both answers must be queued before the click, in the order the boxes appear: first the
        // name, then the message. Each call therefore adds two to ModalsAnswered.
        AnswerNameDialog(AName);
        AnswerNext(QMessageBox::Ok);
        AWindow.Child<QPushButton>("btSavePos")->click();
    }

    // Keeps number texts such as 5.0 independent of the machine's locale.
    TFormatSettingsScope Point{u'.', u','};
};

TEST_F(SettingsFaultsTest, AFileThatCannotBeReadIsSaidOnceAndNeverOverwritten) {
    struct Case {
        const char* Name;
        std::function<void(const QString& AIni)> Prepare;
        const char* Reason;
        bool Injected = false; // the read fails once, at start
        bool NotAsRoot = false;
    };
    const Case cases[] = {
        {"injected I/O error", [](const QString& AIni) { WriteTextFile(AIni, KielFile); },
         "Ein- oder Ausgabefehler beim Lesen.", true},
        {"no read permission",
         [](const QString& AIni) {
             // Mode 0200 forbids reading but still allows writing, so an attempt to overwrite the
             // file would succeed and show up in the comparison of its bytes at the end.
             WriteTextFile(AIni, KielFile);
             ::chmod(QFile::encodeName(AIni), 0200);
         },
         "Keine Berechtigung zum Lesen.", false, true},
        {"named pipe", [](const QString& AIni) { ::mkfifo(QFile::encodeName(AIni), 0600); },
         "sondern eine benannte Pipe."},
        {"link to the zero device", [](const QString& AIni) { QFile::link("/dev/zero", AIni); },
         "sondern ein Gerät."},
        {"folder", [](const QString& AIni) { QDir().mkpath(AIni); }, "sondern ein Ordner."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.NotAsRoot && ::geteuid() == 0)
            continue; // root reads every file
        // The counts below are per case, so each case starts from zero.
        ResetModals();
        const TSettingsFolder folder;
        c.Prepare(folder.IniName());
        const QFileInfo before(folder.IniName());
        {
            AnswerNext(QMessageBox::Ok);
            // Held in an optional so that only the construction runs under the time limit, while
            // the window lives on for the checks and ends at the outer brace.
            std::optional<TSettingsWindow> w;
            {
                // Opening a pipe that has no writer, or reading the zero device to its end, would
                // never return.
                const TTimeLimit limit(c.Name, 5s);
                // The first value is the error for reading, the second the one for writing; 0
                // injects nothing. The fault is lifted right after the start, so the refusal to
                // save later comes from what the window remembers and not from a second fault.
                SetIniFaults({c.Injected ? EIO : 0, 0});
                w.emplace();
                SetIniFaults({});
            }
            // The message need not be up yet when the constructor returns, so the test waits for
            // it.
            ASSERT_TRUE(WaitFor([] { return ModalsAnswered() == 1; }));
            const QString message = ModalTexts().front();
            EXPECT_TRUE(message.startsWith(
                QStringLiteral("Die Einstellungsdatei \u201E%1\u201C kann nicht gelesen werden.")
                    .arg(folder.IniName())))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.Reason))) << message.toStdString();
            EXPECT_TRUE(message.endsWith(QString::fromUtf8(
                "Das Programm beginnt mit den Vorgaben und überschreibt die Datei nicht.")));
            EXPECT_TRUE(w->PlaceNames().isEmpty());

            // A save says why it cannot store the place; the exit says nothing more.
            SaveAndAnswer(*w, "Binz");
            // One box at the start, then the name dialog and the refusal. The count is checked
            // again after the window is gone, which shows that its exit stayed silent.
            EXPECT_EQ(ModalsAnswered(), 3);
            EXPECT_TRUE(ModalTexts().last().contains(
                QString::fromUtf8("Sie konnte beim Start nicht gelesen werden und wird darum nicht "
                                  "überschrieben")))
                << ModalTexts().last().toStdString();
            // The refused save still lists the place for as long as the window is open.
            EXPECT_EQ(w->PlaceNames(), QStringList{"Binz"});
        }
        EXPECT_EQ(ModalsAnswered(), 3);
        const QFileInfo after(folder.IniName());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.isDir(), before.isDir());
        // Only a regular file can be compared by content; reading the pipe or the device would
        // block or never end. The mode is set back first, because one case left the file
        // unreadable.
        if (before.isFile()) {
            ::chmod(QFile::encodeName(folder.IniName()), 0600);
            EXPECT_EQ(ReadTextFile(folder.IniName()), KielFile);
        }
    }
}

TEST_F(SettingsFaultsTest, AFileOfUnknownContentIsKeptBesideTheNewOne) {
    // The bytes look random but are the same in each run: index 0 gives 13, index 1 gives 151. As
    // 251 is prime, the values 0 to 250 all occur, NUL among them.
    QByteArray random(4096, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 251);
    const QString settings = QString::fromUtf8(KielFile);
    // size() counts UTF-16 units of two bytes each, hence the doubling. The text is plain ASCII,
    // so every other byte is NUL.
    const QByteArray utf16(reinterpret_cast<const char*>(settings.utf16()), settings.size() * 2);
    struct Case {
        const char* Name;
        QByteArray Bytes;
        QByteArray EarlierBackup; // already beside it, with other content
    };
    const Case cases[] = {
        {"random bytes", random, {}},
        {"all NUL", QByteArray(1000, '\0'), {}},
        {"UTF-16 without a byte-order mark", utf16, {}},
        {"text of something else", "Hallo Welt\n; nur ein Kommentar\n", {}},
        {"an earlier backup stays", "Hallo Welt\n", "ältere Sicherung"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetModals();
        const TSettingsFolder folder;
        WriteTextFile(folder.IniName(), c.Bytes);
        // A .bak that is already there must not be replaced, so the new copy moves on to .bak.2.
        const QString backup = folder.IniName() + (c.EarlierBackup.isEmpty() ? ".bak" : ".bak.2");
        if (!c.EarlierBackup.isEmpty())
            WriteTextFile(folder.IniName() + ".bak", c.EarlierBackup);
        {
            TSettingsWindow w;
            SaveAndAnswer(w, "Kiel");
            // The name dialog and the message about the copy. Unknown content is reported with the
            // first write, not at the start.
            ASSERT_EQ(ModalsAnswered(), 2);
            EXPECT_EQ(ModalTexts().last(),
                      QString::fromUtf8("Die Datei \u201E%1\u201C enthielt keine Einstellungen "
                                        "dieses Programms. Sie ist als \u201E%2\u201C aufbewahrt; "
                                        "die Einstellungen stehen jetzt in einer neuen Datei.")
                          .arg(folder.IniName(), backup));
            EXPECT_EQ(ReadTextFile(backup), c.Bytes);
            // Said once: the next save finds the program's own file.
            w.SavePlace("Binz");
            // Only the name dialog of this save was added, no second message.
            EXPECT_EQ(ModalsAnswered(), 3);
        }
        EXPECT_EQ(ModalsAnswered(), 3);
        // The exit has written the settings once more by now, and the copy must still hold the
        // original bytes.
        EXPECT_EQ(ReadTextFile(backup), c.Bytes);
        if (!c.EarlierBackup.isEmpty()) {
            EXPECT_EQ(ReadTextFile(folder.IniName() + ".bak"), c.EarlierBackup);
        }
        TSettingsWindow again;
        EXPECT_EQ(again.PlaceNames(), (QStringList{"Kiel", "Binz"}));
    }
}

TEST_F(SettingsFaultsTest, AFailedSaveNamesItsReasonAndKeepsThePlaceListed) {
    const TSettingsFolder folder;
    WriteTextFile(folder.IniName(), KielFile);
    // One window goes through all the cases, so its unsaved places pile up from case to case.
    TSettingsWindow w;
    struct Case {
        int Errno;
        const char* Reason;
    };
    const Case cases[] = {
        {ENOSPC, "Der Datenträger ist voll."},
        {EACCES, "Keine Berechtigung zum Schreiben."},
        {EROFS, "Das Dateisystem ist schreibgeschützt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        ResetModals();
        SetIniFaults({0, c.Errno});
        // The first five characters give each case a place name of its own: "Der D", "Keine" and
        // "Das D".
        SaveAndAnswer(w, QString::fromUtf8(c.Reason).left(5));
        SetIniFaults({});
        EXPECT_EQ(ModalTexts().last(),
                  QStringLiteral("Die Datei \u201E%1\u201C kann nicht gespeichert werden. %2")
                      .arg(folder.IniName(), QString::fromUtf8(c.Reason)));
        // A failed write must leave the old file whole, not cut short or half replaced.
        EXPECT_EQ(ReadTextFile(folder.IniName()), KielFile);
    }
    EXPECT_EQ(w.PlaceNames(), (QStringList{"Kiel", "Der D", "Keine", "Das D"}));
    // The next write that succeeds stores them all.
    w.Close();
    TSettingsWindow again;
    EXPECT_EQ(again.PlaceNames(), (QStringList{"Kiel", "Der D", "Keine", "Das D"}));
    // The foreign section has outlived the failed writes as well as the one that succeeded.
    EXPECT_EQ(TMemIniFile(folder.IniName()).ReadString("Fremd", "Schluessel", ""), "Wert");
}

TEST_F(SettingsFaultsTest, APlaceRemovedInOneWindowStaysRemovedWhenTheOtherEnds) {
    const TSettingsFolder folder;
    WriteTextFile(folder.IniName(), KielFile);
    // Both windows read the file while it lists only Kiel; from here on each learns of the other's
    // changes only through its own saves.
    TSettingsWindow first;
    TSettingsWindow second;
    second.SavePlace("Binz");
    first.SavePlace("Chorin");
    // The save brought in the other window's place, and the list shows it.
    EXPECT_EQ(first.PlaceNames(), (QStringList{"Kiel", "Binz", "Chorin"}));
    AnswerListEditor({"Kiel"}, true);
    first.Child<QPushButton>("btRemPos")->click();
    EXPECT_EQ(first.PlaceNames(), (QStringList{"Binz", "Chorin"}));
    // The other window still lists Kiel; its exit must not bring it back.
    EXPECT_EQ(second.PlaceNames(), (QStringList{"Kiel", "Binz"}));
    // The exit lays only this window's own changes onto the file. Kiel was read and not saved
    // here, so it is not among them.
    second.Close();
    first.Close();
    TSettingsWindow third;
    EXPECT_EQ(third.PlaceNames(), (QStringList{"Binz", "Chorin"}));
    // Two name dialogs and the list editor; no window complained.
    EXPECT_EQ(ModalsAnswered(), 3);
}

// The lock of a program that died holding it: its process id no longer runs.
void WriteDeadProcessLock(const QString& ALockName) {
    QProcess finished;
    finished.start("sleep", {"0.1"});
    ASSERT_TRUE(finished.waitForStarted(5000));
    // Has to be read while the child still runs, as QProcess reports 0 once it has finished.
    const qint64 pid = finished.processId();
    ASSERT_TRUE(finished.waitForFinished(5000));
    // The host, machine and boot ids are those of this very system, so the process id can be
    // checked here and found dead.
    const QByteArray content = QByteArray::number(pid) + "\nlumivo\n" +
                               QSysInfo::machineHostName().toUtf8() + "\n" +
                               QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n";
    WriteTextFile(ALockName, content);
}

TEST_F(SettingsFaultsTest, TheLockOfADeadProgramIsTakenOver) {
    const TSettingsFolder folder;
    WriteDeadProcessLock(folder.IniName() + ".lock");
    TSettingsWindow w;
    QElapsedTimer timer;
    timer.start();
    w.SavePlace("Kiel");
    // Taking over a dead lock must not mean waiting as one would for a living owner.
    EXPECT_LT(timer.elapsed(), 2000);
    // The name dialog alone, so the save met no error.
    EXPECT_EQ(ModalsAnswered(), 1);
    EXPECT_EQ(TMemIniFile(folder.IniName()).ReadInteger("Config", "LocCount", 0), 1);
    EXPECT_FALSE(QFileInfo::exists(folder.IniName() + ".lock"));
}

TEST_F(SettingsFaultsTest, AFolderWhereTheLockCannotBeMadeIsAWriteFailure) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes everywhere";
    const TSettingsFolder folder;
    WriteTextFile(folder.IniName(), KielFile);
    // Mode 0500 lets the folder be listed and its files be read, but nothing be created in it. The
    // start succeeds and the save already fails at the lock file.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.Path()), 0500), 0);
    {
        TSettingsWindow w;
        SaveAndAnswer(w, "Binz");
        EXPECT_EQ(ModalTexts().last(),
                  QString::fromUtf8("Die Datei \u201E%1\u201C kann nicht gespeichert werden. Die "
                                    "Sperrdatei \u201E%1.lock\u201C kann nicht angelegt werden: "
                                    "Keine Berechtigung zum Schreiben.")
                      .arg(folder.IniName()));
        // The exit tries to store Binz again and fails again, so its box needs an answer before
        // the window goes out of scope.
        AnswerNext(QMessageBox::Ok);
    }
    ::chmod(QFile::encodeName(folder.Path()), 0700);
    EXPECT_EQ(ReadTextFile(folder.IniName()), KielFile);
}

} // namespace
