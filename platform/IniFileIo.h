#pragma once
// The bytes of an INI file on disk, and why reading or writing them failed.
//
// Reading distinguishes a file that is not there (a first start: nothing to
// say) from one that is there but cannot be read: no permission, an I/O
// error, too many open files, or a path that is no regular file after
// following links (a named pipe, a device such as /dev/zero, a folder) or is
// larger than any settings file can be. Only regular files are opened, and
// never in a way that could wait for a writer.
//
// Writing goes through a temporary file in the same folder that then
// replaces the file, so a failed write leaves the previous file whole. The
// reason of a failure is named in German: the disk is full, writing is not
// permitted, the file system is read-only, or else the system's own text.
// Where Qt does not tell (a disk that fills up part-way), errno and the
// state of the folder tell.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

// The largest file read as settings: far above any real one.
inline constexpr qint64 MaxIniFileSize = qint64(256) * 1024 * 1024;

enum class TIniReadState : std::uint8_t {
    rsMissing, // no file at the path
    rsRead,    // read whole
    rsFailed,  // there, but not readable; Reason says why
};

struct TIniReadResult {
    TIniReadState State = TIniReadState::rsMissing;
    QByteArray Bytes;
    QString Reason; // German sentence(s); empty unless rsFailed
};

TIniReadResult ReadIniFileBytes(const QString& AFileName);

// A write could not be done; what() is the German message, which names the
// file. The file on disk is as it was before.
class EIniWriteError : public std::runtime_error {
public:
    EIniWriteError(const QString& AFileName, const QString& AReason);
    const QString& FileName() const { return FFileName; }
    const QString& Reason() const { return FReason; }

private:
    QString FFileName;
    QString FReason;
};

// Writes ABytes as the whole file, creating its folder when needed. Raises
// EIniWriteError on any failure.
void WriteIniFileBytes(const QString& AFileName, const QByteArray& ABytes);

// What is known about a failed write: errno right after the failing step (0
// when none was seen), the text Qt gave (empty when none), and the state of
// the folder found afterwards.
struct TIniWriteFailure {
    int Errno = 0;
    QString SystemText;
    bool FolderReadOnly = false; // on a read-only file system
    bool FolderDenied = false;   // this user may not write there
    bool FolderFull = false;     // no free block left for this user
};

// The folder facts of AFileName's folder added to AErrno and ASystemText.
TIniWriteFailure ProbeIniWriteFailure(const QString& AFileName, int AErrno,
                                      const QString& ASystemText);

// The German reason for a failed write, the last part of EIniWriteError's
// message: «Der Datenträger ist voll.», «Keine Berechtigung zum Schreiben.»,
// «Das Dateisystem ist schreibgeschützt.», else the system's own text.
QString IniWriteReason(const TIniWriteFailure& AFailure);

// The German reason for a failed read from its errno.
QString IniReadReason(int AErrno);

// The system's own text for AErrno, as a sentence.
QString SystemErrorText(int AErrno);

// Failures put in by tests, as if the system had returned them: while a
// value is not 0, every read of an existing INI file fails with ReadErrno,
// and every write fails with WriteErrno where the file's bytes are written
// (Qt telling nothing, as on a disk that fills up).
struct TIniFaults {
    int ReadErrno = 0;
    int WriteErrno = 0;
};
void SetIniFaults(const TIniFaults& AFaults);
const TIniFaults& IniFaults();
