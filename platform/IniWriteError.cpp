// Why reading or writing an INI file failed, in German.
#include "platform/IniFileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace {

// Only marked for translation here; the lookup happens at each use, so the text follows the
// language installed at that moment.
const char* const DiskFull = QT_TRANSLATE_NOOP("IniFile", "Der Datenträger ist voll.");
const char* const NoWritePermission =
    QT_TRANSLATE_NOOP("IniFile", "Keine Berechtigung zum Schreiben.");
const char* const ReadOnlyFileSystem =
    QT_TRANSLATE_NOOP("IniFile", "Das Dateisystem ist schreibgeschützt.");

bool IsDiskFull(int AErrno) {
#if defined(EDQUOT)
    // A used-up quota is reported like a full disk. The constant is tested for because not every
    // platform defines it.
    if (AErrno == EDQUOT)
        return true;
#endif
    return AErrno == ENOSPC;
}

bool IsDenied(int AErrno) {
    return AErrno == EACCES || AErrno == EPERM;
}

} // namespace

// Both values go into one arg call, so a "%2" inside the file name is not taken for a placeholder.
// what() holds the message as UTF-8.
EIniWriteError::EIniWriteError(const QString& AFileName, const QString& AReason)
    : std::runtime_error(
          QCoreApplication::translate("IniFile", "Die Datei „%1“ kann nicht gespeichert werden. %2")
              .arg(QDir::toNativeSeparators(AFileName), AReason)
              .toStdString()),
      FFileName(AFileName), FReason(AReason) {}

QString SystemErrorText(int AErrno) {
    // strerror answers in the encoding of the locale, hence the conversion. The full stop lets the
    // text stand as a sentence behind the message of EIniWriteError.
    QString text = QString::fromLocal8Bit(std::strerror(AErrno));
    if (!text.endsWith(u'.'))
        text.append(u'.');
    return text;
}

QString IniReadReason(int AErrno) {
    if (IsDenied(AErrno))
        return QCoreApplication::translate("IniFile", "Keine Berechtigung zum Lesen.");
    // EMFILE is the limit of this process, ENFILE that of the whole system.
    if (AErrno == EMFILE || AErrno == ENFILE)
        return QCoreApplication::translate("IniFile", "Zu viele offene Dateien.");
    if (AErrno == EIO)
        return QCoreApplication::translate("IniFile", "Ein- oder Ausgabefehler beim Lesen.");
    return SystemErrorText(AErrno);
}

TIniWriteFailure ProbeIniWriteFailure(const QString& AFileName, int AErrno,
                                      const QString& ASystemText) {
    TIniWriteFailure failure;
    failure.Errno = AErrno;
    failure.SystemText = ASystemText;
#if defined(Q_OS_UNIX)
    // The nearest folder that exists: the file's own may not have been made yet.
    QString folder = QFileInfo(AFileName).absolutePath();
    // For "/a/b/x.ini" with only "/a" present, the climb starts at "/a/b" and ends at "/a". The
    // root test stops it when no folder is found.
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    const QByteArray path = QFile::encodeName(folder);
    // If statvfs fails, its two facts stay false and the reason rests on the others.
    struct statvfs fs {};
    if (::statvfs(path.constData(), &fs) == 0) {
        failure.FolderReadOnly = (fs.f_flag & ST_RDONLY) != 0;
        // f_bavail leaves out the blocks reserved for the superuser, so it can be 0 while f_bfree
        // is not.
        failure.FolderFull = fs.f_bavail == 0;
    }
    if (::access(path.constData(), W_OK) != 0) {
        // Both lines read the errno left by access, so no call that may change it can come between
        // them.
        failure.FolderReadOnly = failure.FolderReadOnly || errno == EROFS;
        failure.FolderDenied = IsDenied(errno);
    }
#endif
    return failure;
}

QString IniWriteReason(const TIniWriteFailure& AFailure) {
    // errno of the failing step says it best; Qt folds most reasons into one.
    if (IsDiskFull(AFailure.Errno))
        return QCoreApplication::translate("IniFile", DiskFull);
    if (AFailure.Errno == EROFS)
        return QCoreApplication::translate("IniFile", ReadOnlyFileSystem);
    if (IsDenied(AFailure.Errno))
        return QCoreApplication::translate("IniFile", NoWritePermission);
    // The folder was looked at after the failure, so its state counts only when errno named none
    // of the reasons above. With Errno 0 and only FolderFull set, the answer is the full disk,
    // even if SystemText is filled.
    if (AFailure.FolderReadOnly)
        return QCoreApplication::translate("IniFile", ReadOnlyFileSystem);
    if (AFailure.FolderDenied)
        return QCoreApplication::translate("IniFile", NoWritePermission);
    if (AFailure.FolderFull)
        return QCoreApplication::translate("IniFile", DiskFull);
    if (!AFailure.SystemText.isEmpty())
        return AFailure.SystemText.endsWith(u'.') ? AFailure.SystemText
                                                  : AFailure.SystemText + u'.';
    // 0 means no error was seen, and strerror would turn it into a text about success.
    if (AFailure.Errno != 0)
        return SystemErrorText(AFailure.Errno);
    return QCoreApplication::translate("IniFile", "Unbekannter Fehler.");
}
