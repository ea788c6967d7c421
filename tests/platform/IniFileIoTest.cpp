// Reading a settings file tells a file that is not there from one that cannot
// be read, reads regular files only and never waits on a pipe or a device;
// a failed write keeps the previous file and names its real reason.
#include "platform/IniFileIo.h"
#include "IniTestFiles.h"
#include "platform/MemIniFile.h"
#include "tests/support/TimeLimit.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Failures put in for the scope's lifetime.
class TFaultScope {
public:
    explicit TFaultScope(const TIniFaults& AFaults) { SetIniFaults(AFaults); }
    // Clears the faults instead of bringing back earlier ones, so these scopes must not be nested:
    // the end of an inner one would also end the outer one.
    ~TFaultScope() { SetIniFaults({}); }
    // A copy would clear the faults on its own destruction while the original is still in scope.
    TFaultScope(const TFaultScope&) = delete;
    TFaultScope& operator=(const TFaultScope&) = delete;
};

// Root passes the permission bits, so tests built on chmod cannot fail as intended and are
// skipped.
bool IsRoot() {
    return ::geteuid() == 0;
}

class IniFileIoTest : public IniFileTest {
protected:
    // The reason UpdateFile gives, empty when it did not fail.
    static QString WriteFailureOf(const TMemIniFile& AIni) {
        // Another type of exception is not caught here and fails the calling test.
        try {
            AIni.UpdateFile();
        } catch (const EIniWriteError& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).endsWith(e.Reason())) << e.what();
            return e.Reason();
        }
        return {};
    }
};

TEST_F(IniFileIoTest, ReadTellsAMissingFileFromOneThatCannotBeRead) {
    struct Case {
        const char* Name;
        // Builds the case's file at the path. An ASSERT inside leaves just the lambda; the loop
        // goes on and the checks below run all the same.
        std::function<void(const QString& APath)> Prepare;
        TIniReadState State;
        const char* Reason;
    };
    const Case cases[] = {
        {"no file", [](const QString&) {}, TIniReadState::rsMissing, ""},
        {"a regular file",
         [](const QString& APath) {
             QFile file(APath);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[Config]\nTop=1\n");
         },
         TIniReadState::rsRead, ""},
        {"a link to a regular file",
         [](const QString& APath) {
             QFile file(APath + ".real");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[Config]\nTop=1\n");
             file.close();
             ASSERT_TRUE(QFile::link(APath + ".real", APath));
         },
         TIniReadState::rsRead, ""},
        {"a named pipe",
         [](const QString& APath) { ASSERT_EQ(::mkfifo(QFile::encodeName(APath), 0600), 0); },
         TIniReadState::rsFailed, "Sie ist keine gewöhnliche Datei, sondern eine benannte Pipe."},
        {"a link to the zero device",
         [](const QString& APath) { ASSERT_TRUE(QFile::link("/dev/zero", APath)); },
         TIniReadState::rsFailed, "Sie ist keine gewöhnliche Datei, sondern ein Gerät."},
        {"a folder", [](const QString& APath) { ASSERT_TRUE(QDir().mkpath(APath)); },
         TIniReadState::rsFailed, "Sie ist keine gewöhnliche Datei, sondern ein Ordner."},
        {"a file larger than any settings file",
         [](const QString& APath) {
             QFile file(APath);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // One byte above the limit, the smallest size that must be refused.
             ASSERT_TRUE(file.resize(MaxIniFileSize + 1)); // sparse: takes no room
         },
         TIniReadState::rsFailed, "Sie ist größer als 256 MB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The case name gives each case its own path: "a named pipe" becomes "a-named-pipe.ini".
        const QString path = PathOf(QString::fromUtf8(c.Name).replace(u' ', u'-') + ".ini");
        c.Prepare(path);
        // Opening a pipe without a writer can block forever, and /dev/zero has no end. The limit
        // turns such a hang into a failure after five seconds.
        const TTimeLimit limit(c.Name, 5s);
        const TIniReadResult read = ReadIniFileBytes(path);
        EXPECT_EQ(read.State, c.State);
        EXPECT_EQ(read.Reason, QString::fromUtf8(c.Reason));
        if (c.State == TIniReadState::rsRead) {
            EXPECT_EQ(read.Bytes, "[Config]\nTop=1\n");
        }
    }
}

TEST_F(IniFileIoTest, InjectedReadFailuresAreFailuresWithTheirReason) {
    const QString path = WriteBytes("lumivo.ini", "[Config]\nTop=1\n");
    struct Case {
        int Errno;
        const char* Reason;
    };
    const Case cases[] = {
        {EACCES, "Keine Berechtigung zum Lesen."},
        {EIO, "Ein- oder Ausgabefehler beim Lesen."},
        {EMFILE, "Zu viele offene Dateien."},
        {ENFILE, "Zu viele offene Dateien."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Errno);
        // Read error first, write error second; 0 injects nothing. The object is built inside the
        // scope because its constructor does the reading.
        const TFaultScope faults({c.Errno, 0});
        const TMemIniFile ini(path);
        EXPECT_EQ(ini.ReadState(), TIniReadState::rsFailed);
        EXPECT_EQ(ini.ReadFailure(), QString::fromUtf8(c.Reason));
        // After a failed read the object is empty; ReadState is what tells this from a file
        // without sections.
        EXPECT_TRUE(ini.ReadSections().isEmpty());
    }
    // A missing file stays missing: there is nothing that could not be read.
    const TFaultScope faults({EIO, 0});
    EXPECT_EQ(ReadIniFileBytes(PathOf("neu.ini")).State, TIniReadState::rsMissing);
}

TEST_F(IniFileIoTest, AFileWithoutReadPermissionCannotBeRead) {
    if (IsRoot())
        GTEST_SKIP() << "root reads every file";
    const QString path = WriteBytes("lumivo.ini", "[Config]\nTop=1\n");
    // Write permission alone, so the file is seen to exist but cannot be opened for reading.
    ASSERT_EQ(::chmod(QFile::encodeName(path), 0200), 0);
    const TIniReadResult read = ReadIniFileBytes(path);
    EXPECT_EQ(read.State, TIniReadState::rsFailed);
    EXPECT_EQ(read.Reason, "Keine Berechtigung zum Lesen.");
}

TEST(IniWriteReasonTest, TheRealReasonWhereverItShows) {
    struct Case {
        const char* Name;
        TIniWriteFailure Failure;
        const char* Reason;
    };
    // The fields are errno, Qt's text, and three findings about the folder: read-only, not
    // writable, full. A known errno comes first, as ENOSPC wins over a denied folder. Among the
    // findings, read-only wins over denied, since both are set there. Qt's text gets a full stop
    // where it has none.
    const Case cases[] = {
        {"disk full", {ENOSPC, {}, false, false, false}, "Der Datenträger ist voll."},
        {"quota", {EDQUOT, {}, false, false, false}, "Der Datenträger ist voll."},
        {"denied", {EACCES, {}, false, false, false}, "Keine Berechtigung zum Schreiben."},
        {"not permitted", {EPERM, {}, false, false, false}, "Keine Berechtigung zum Schreiben."},
        {"read-only", {EROFS, {}, false, false, false}, "Das Dateisystem ist schreibgeschützt."},
        // Qt told nothing and errno was lost: the folder tells.
        {"read-only folder", {0, {}, true, true, false}, "Das Dateisystem ist schreibgeschützt."},
        {"denied folder", {0, {}, false, true, false}, "Keine Berechtigung zum Schreiben."},
        {"full folder", {0, {}, false, false, true}, "Der Datenträger ist voll."},
        {"errno beats the folder", {ENOSPC, {}, false, true, false}, "Der Datenträger ist voll."},
        {"Qt's text",
         {0, "Dateiname verweist auf ein Verzeichnis", false, false, false},
         "Dateiname verweist auf ein Verzeichnis."},
        {"nothing known", {0, {}, false, false, false}, "Unbekannter Fehler."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IniWriteReason(c.Failure), QString::fromUtf8(c.Reason));
    }
    // EIO has no wording of its own for writing and falls back to the system's text.
    EXPECT_EQ(IniWriteReason({EIO, {}, false, false, false}), SystemErrorText(EIO));
    EXPECT_TRUE(SystemErrorText(EIO).endsWith(u'.'));
}

TEST_F(IniFileIoTest, EachWriteFailureKeepsTheFileAndNamesItsReason) {
    const QByteArray before = "[Config]\nTop=1\n";
    const QString path = WriteBytes("lumivo.ini", before);
    TMemIniFile ini(path);
    // Changes memory alone; the file keeps Top=1 until UpdateFile succeeds.
    ini.WriteInteger("Config", "Top", 2);
    struct Case {
        int Errno;
        QString Reason;
    };
    const Case cases[] = {
        {ENOSPC, QString::fromUtf8("Der Datenträger ist voll.")},
        {EACCES, QString::fromUtf8("Keine Berechtigung zum Schreiben.")},
        {EROFS, QString::fromUtf8("Das Dateisystem ist schreibgeschützt.")},
        {EIO, SystemErrorText(EIO)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Errno);
        {
            // Ends before the checks below, so that they look at the folder with no fault in
            // force.
            const TFaultScope faults({0, c.Errno});
            EXPECT_EQ(WriteFailureOf(ini), c.Reason);
        }
        EXPECT_EQ(ReadBytes(path), before);
        // Hidden files are listed too, so a temporary file left behind by a failed write would
        // show.
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"lumivo.ini"});
    }
    // The same object is used after four failures: a failed write must keep the pending change, so
    // that a later attempt still stores Top=2. The blank line after the section comes from the
    // writer.
    EXPECT_EQ(WriteFailureOf(ini), QString());
    EXPECT_EQ(ReadBytes(path), "[Config]\nTop=2\n\n");
}

TEST_F(IniFileIoTest, NoWritePermissionIsNamedSo) {
    if (IsRoot())
        GTEST_SKIP() << "root writes everywhere";
    const QString folder = PathOf("nur lesen");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString readOnlyFile = PathOf("schreibgeschuetzt.ini");
    WriteBytes("schreibgeschuetzt.ini", "[Config]\n");
    // The folder around this file stays writable, so replacing the file by a rename would succeed
    // on the folder's rights. The refusal has to come from the file's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(readOnlyFile), 0444), 0);
    // Here the folder is what refuses: the file does not exist yet and cannot be created.
    ASSERT_EQ(::chmod(QFile::encodeName(folder), 0500), 0);
    for (const QString& path : {folder + "/lumivo.ini", readOnlyFile}) {
        SCOPED_TRACE(path.toStdString());
        TMemIniFile ini(path);
        ini.WriteInteger("Config", "Top", 1);
        EXPECT_EQ(WriteFailureOf(ini), "Keine Berechtigung zum Schreiben.");
    }
    ::chmod(QFile::encodeName(folder), 0700);
}

} // namespace
