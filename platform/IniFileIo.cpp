#include "platform/IniFileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

TIniFaults Faults;

TIniReadResult ReadFailure(const QString& AReason) {
    return {TIniReadState::rsFailed, {}, AReason};
}

QString TooLargeReason() {
    return QCoreApplication::translate("IniFile", "Sie ist größer als %1 MB.")
        .arg(MaxIniFileSize / (1024 * 1024));
}

#if defined(Q_OS_UNIX)

// Why a path that is there is no file to read, or empty for a regular file.
QString KindReason(mode_t AMode) {
    if (S_ISREG(AMode))
        return {};
    const char* kind = QT_TRANSLATE_NOOP("IniFile", "etwas anderes");
    if (S_ISFIFO(AMode))
        kind = QT_TRANSLATE_NOOP("IniFile", "eine benannte Pipe");
    else if (S_ISCHR(AMode) || S_ISBLK(AMode))
        kind = QT_TRANSLATE_NOOP("IniFile", "ein Gerät");
    else if (S_ISDIR(AMode))
        kind = QT_TRANSLATE_NOOP("IniFile", "ein Ordner");
    else if (S_ISSOCK(AMode))
        kind = QT_TRANSLATE_NOOP("IniFile", "ein Socket");
    return QCoreApplication::translate("IniFile", "Sie ist keine gewöhnliche Datei, sondern %1.")
        .arg(QCoreApplication::translate("IniFile", kind));
}

// Reads at most MaxIniFileSize + 1 bytes, so a file that grows while it is
// read cannot exhaust the memory either.
TIniReadResult ReadOpenFile(int AFd) {
    struct stat info {};
    if (::fstat(AFd, &info) != 0)
        return ReadFailure(IniReadReason(errno));
    if (const QString kind = KindReason(info.st_mode); !kind.isEmpty())
        return ReadFailure(kind);
    if (info.st_size > MaxIniFileSize)
        return ReadFailure(TooLargeReason());
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() > MaxIniFileSize)
                return ReadFailure(TooLargeReason());
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, MaxIniFileSize + 1));
        }
        const ssize_t got =
            ::read(AFd, bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return ReadFailure(IniReadReason(errno));
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return {TIniReadState::rsRead, bytes, {}};
}

TIniReadResult ReadFromDisk(const QString& AFileName) {
    const QByteArray path = QFile::encodeName(AFileName);
    // Not blocking: opening a named pipe would otherwise wait for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        return ReadFailure(IniReadReason(errno));
    }
    TIniReadResult result = ReadOpenFile(fd);
    ::close(fd);
    return result;
}

#else

TIniReadResult ReadFromDisk(const QString& AFileName) {
    const QFileInfo info(AFileName);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return ReadFailure(
            QCoreApplication::translate("IniFile", "Sie ist keine gewöhnliche Datei."));
    if (info.size() > MaxIniFileSize)
        return ReadFailure(TooLargeReason());
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        return ReadFailure(file.errorString());
    const QByteArray bytes = file.read(MaxIniFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadFailure(file.errorString());
    if (bytes.size() > MaxIniFileSize)
        return ReadFailure(TooLargeReason());
    return {TIniReadState::rsRead, bytes, {}};
}

#endif

[[noreturn]] void ThrowWriteError(const QString& AFileName, int AErrno,
                                  const QString& ASystemText = {}) {
    throw EIniWriteError(AFileName,
                         IniWriteReason(ProbeIniWriteFailure(AFileName, AErrno, ASystemText)));
}

// Qt's text for errors it recognises itself; for the rest errno tells more.
QString QtErrorText(const QFileDevice& AFile) {
    const QFileDevice::FileError error = AFile.error();
    return error == QFileDevice::NoError || error == QFileDevice::UnspecifiedError
               ? QString()
               : AFile.errorString();
}

void MakeFolderOf(const QString& AFileName) {
    const QString folder = QFileInfo(AFileName).absolutePath();
    errno = 0;
    if (!QDir().mkpath(folder))
        ThrowWriteError(AFileName, errno == 0 ? EEXIST : errno);
}

// Writes all of ABytes; false with errno set when the system refused some.
bool WriteAll(QSaveFile& AFile, const QByteArray& ABytes) {
    if (Faults.WriteErrno != 0) {
        errno = Faults.WriteErrno;
        return false;
    }
#if defined(Q_OS_UNIX)
    // Straight to the temporary file: Qt's buffered write loses errno on the
    // way, and a disk that fills up part-way would show as no error at all.
    const int fd = AFile.handle();
    qsizetype done = 0;
    while (done < ABytes.size()) {
        const ssize_t written =
            ::write(fd, ABytes.constData() + done, static_cast<std::size_t>(ABytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
#else
    // A short write shows only when the buffer is flushed, and commit would
    // still put the cut-off file in place.
    return AFile.write(ABytes) == ABytes.size() && AFile.flush() &&
           AFile.error() == QFileDevice::NoError;
#endif
}

} // namespace

TIniReadResult ReadIniFileBytes(const QString& AFileName) {
    if (Faults.ReadErrno != 0 && QFileInfo::exists(AFileName))
        return ReadFailure(IniReadReason(Faults.ReadErrno));
    return ReadFromDisk(AFileName);
}

void WriteIniFileBytes(const QString& AFileName, const QByteArray& ABytes) {
    MakeFolderOf(AFileName);
    QSaveFile file(AFileName);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        ThrowWriteError(AFileName, errno, QtErrorText(file));
    errno = 0;
    if (!WriteAll(file, ABytes)) {
        const int error = errno;
        const QString text = QtErrorText(file);
        file.cancelWriting();
        ThrowWriteError(AFileName, error, text);
    }
    errno = 0;
    if (!file.commit())
        ThrowWriteError(AFileName, errno, QtErrorText(file));
}

void SetIniFaults(const TIniFaults& AFaults) {
    Faults = AFaults;
}

const TIniFaults& IniFaults() {
    return Faults;
}
