// UpdateFile writes atomically: a failed write keeps the previous file whole
// and raises an error that names the file.
#include "IniTestFiles.h"
#include "platform/MemIniFile.h"

#include <QDir>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>

namespace {

// Limits the size of any file this process writes, so that writing the
// temporary file fails for every user, root included.
class FileSizeLimit {
public:
    // The order matters. The default action of SIGXFSZ ends the process, so the signal is ignored
    // before the limit drops; a write past the limit then fails with EFBIG instead.
    explicit FileSizeLimit(rlim_t ABytes) {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FSaved;
        // Just the soft limit is lowered. The hard limit stays, so a process without special
        // rights can raise the soft one again.
        limit.rlim_cur = ABytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so the old signal handling does not return while the small
        // limit still holds.
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FOldHandler);
    }
    // A copy would restore the limit a second time, possibly while another object still needs it
    // lowered.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit FSaved{};
    void (*FOldHandler)(int) = nullptr;
};

class MemIniFileWriteTest : public IniFileTest {
protected:
    // Expects UpdateFile to throw EIniWriteError; an exception of another type leaves this method
    // and fails the test. The message shows the path with native separators, whereas FileName() of
    // the error gives it just as the INI object holds it.
    void ExpectWriteErrorNaming(const TMemIniFile& AIni) {
        try {
            AIni.UpdateFile();
            ADD_FAILURE() << "UpdateFile did not fail";
        } catch (const EIniWriteError& e) {
            const QString message = QString::fromStdString(e.what());
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(AIni.FileName()))) << e.what();
            EXPECT_TRUE(message.contains(QStringLiteral("kann nicht gespeichert werden")))
                << e.what();
            EXPECT_EQ(AIni.FileName(), e.FileName());
        }
    }

    static QStringList FolderEntries(const QString& AFolder) {
        // Hidden entries are listed too, so a leftover temporary file shows even if its name
        // starts with a dot.
        return QDir(AFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST_F(MemIniFileWriteTest, AFailedWriteLeavesThePreviousFileWhole) {
    const QByteArray before = "[Config]\nTop=1\n";
    const QString path = WriteBytes(QStringLiteral("keep.ini"), before);
    TMemIniFile ini(path);
    // The 4096 characters take the new content well past the 64 bytes allowed below. Until
    // UpdateFile runs, the change exists in memory alone.
    ini.WriteString(QStringLiteral("Config"), QStringLiteral("Big"), QString(4096, u'x'));
    {
        // The limit holds for the whole process, so the block ends before the file and its folder
        // are examined.
        const FileSizeLimit limit(64);
        ExpectWriteErrorNaming(ini);
        // Qt tells nothing here; errno gives the system's own text.
        try {
            // The helper has already required the throw; this second attempt looks at the reason.
            ini.UpdateFile();
        } catch (const EIniWriteError& e) {
            EXPECT_EQ(e.Reason(), SystemErrorText(EFBIG));
        }
    }
    EXPECT_EQ(before, ReadBytes(path));
    // No temporary file is left behind beside it.
    EXPECT_EQ(QStringList({"keep.ini"}), FolderEntries(QFileInfo(path).absolutePath()));
}

TEST_F(MemIniFileWriteTest, AnythingInTheWayOfTheFileIsReportedAndLeftAlone) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, which is what lets them convert to this plain
        // function pointer.
        QString (*prepare)(const QString& AFolder); // returns the INI file's path
    };
    const Case cases[] = {
        {"a folder where the file must go",
         [](const QString& AFolder) {
             // The inner folder gives the check after the loop something to find: it must still be
             // there after the failed write.
             QDir(AFolder).mkpath(QStringLiteral("lumivo.ini/inner"));
             return AFolder + QStringLiteral("/lumivo.ini");
         }},
        {"a file where its folder must go",
         [](const QString& AFolder) {
             // The file is closed, and its text flushed, when the lambda returns and before
             // UpdateFile runs.
             QFile file(AFolder + QStringLiteral("/settings"));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a folder");
             return AFolder + QStringLiteral("/settings/lumivo.ini");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the folder name, and the checks after the loop spell these
        // paths out again, so renaming a case means changing them too.
        const QString folder = PathOf(QString::fromUtf8(c.name));
        QDir().mkpath(folder);
        TMemIniFile ini(c.prepare(folder));
        ini.WriteInteger(QStringLiteral("Config"), QStringLiteral("Top"), 1);
        // Taken after the obstacle is set up, so any difference later comes from UpdateFile.
        const QStringList entries = FolderEntries(folder);
        ExpectWriteErrorNaming(ini);
        EXPECT_EQ(entries, FolderEntries(folder));
    }
    EXPECT_TRUE(
        QFileInfo(PathOf(QStringLiteral("a folder where the file must go/lumivo.ini/inner")))
            .isDir());
    EXPECT_EQ(QByteArray("not a folder"),
              ReadBytes(PathOf(QStringLiteral("a file where its folder must go/settings"))));
}

TEST_F(MemIniFileWriteTest, TheFirstWriteCreatesTheFileAndItsFolder) {
    // Two folder levels are missing here, and one has a blank in its name; UpdateFile has to
    // create both.
    const QString path = PathOf(QStringLiteral("roaming/app data/lumivo.ini"));
    TMemIniFile ini(path);
    ini.WriteInteger(QStringLiteral("Config"), QStringLiteral("Top"), 1);
    ini.UpdateFile();
    EXPECT_EQ(IniLines({"[Config]", "Top=1", ""}).toUtf8(), ReadBytes(path));
}

} // namespace
