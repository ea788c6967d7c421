/*
 * Guards the settings file through one run of the program. The read at start records a failure,
 * and that record blocks each later update. An update takes the lock, reads the file afresh, sets
 * aside content it does not recognise, lets the caller's function change the INI object, and
 * writes it, all while the lock is held. Failures on this path are raised as EIniWriteError with a
 * German reason, while a kept copy is reported through the returned notice.
 */
#include "app/SettingsStore.h"

#include "app/SettingsFile.h"
#include "platform/IniFileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>

namespace {

// Nothing but blanks and line ends: there is nothing to keep.
bool IsBlank(const QByteArray& ABytes) {
    // Empty content also counts as blank, since the loop then finds nothing to object to.
    for (const char c : ABytes) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

QString Quoted(const QString& AFileName) {
    return QStringLiteral("\u201E%1\u201C").arg(QDir::toNativeSeparators(AFileName));
}

// Holds the lock beside the file for its lifetime.
class TSettingsLock {
public:
    explicit TSettingsLock(const QString& AFileName) : FLock(AFileName + QStringLiteral(".lock")) {
        // Cleared first so that an error left by an earlier call is not reported as the reason the
        // lock file could not be made.
        errno = 0;
        if (FLock.tryLock(TSettingsStore::LockWaitMs))
            return;
        // Saved at once, because the calls that build the message may change errno.
        const int error = errno;
        // LockFailedError means that another holder kept the lock for the whole wait; other errors
        // mean the lock file itself could not be made, so the reason is probed from the saved
        // errno.
        if (FLock.error() == QLockFile::LockFailedError)
            throw EIniWriteError(AFileName,
                                 QCoreApplication::translate(
                                     "SettingsStore",
                                     "Ein anderes Fenster des Programms hält die Sperrdatei %1 "
                                     "seit über %2 Sekunden.")
                                     .arg(Quoted(FLock.fileName()))
                                     .arg(TSettingsStore::LockWaitMs / 1000));
        throw EIniWriteError(
            AFileName, QCoreApplication::translate(
                           "SettingsStore", "Die Sperrdatei %1 kann nicht angelegt werden: %2")
                           .arg(Quoted(FLock.fileName()),
                                IniWriteReason(ProbeIniWriteFailure(FLock.fileName(), error, {}))));
    }

private:
    QLockFile FLock;
};

// The first of "<name>.bak", "<name>.bak.2", … that is free or already holds
// exactly ABytes.
QString BackupName(const QString& AFileName, const QByteArray& ABytes) {
    for (int n = 1;; ++n) {
        const QString name = AFileName + QStringLiteral(".bak") +
                             (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        const QFileInfo info(name);
        // exists() follows links and is false for a link whose target is gone, so the second test
        // keeps such a name from being taken as free.
        if (!info.exists() && !info.isSymLink())
            return name;
        const TIniReadResult kept = ReadIniFileBytes(name);
        // Reusing a copy with the same bytes keeps repeated attempts from piling up backups. If
        // .bak holds other bytes and .bak.2 holds these, .bak.2 is returned.
        if (kept.State == TIniReadState::rsRead && kept.Bytes == ABytes)
            return name;
    }
}

// Keeps the file's bytes beside it before it is replaced; the notice says where.
QString KeepUnknownFile(const QString& AFileName, const QByteArray& ABytes) {
    const QString backup = BackupName(AFileName, ABytes);
    try {
        WriteIniFileBytes(backup, ABytes);
    } catch (const EIniWriteError& error) {
        // Raised again under the settings file's name, with the backup's reason inside the text.
        // It leaves Update before the merge, so the unrecognised file is not replaced when no copy
        // could be made.
        throw EIniWriteError(AFileName, QCoreApplication::translate(
                                            "SettingsStore",
                                            "Sie enthält keine Einstellungen des Programms, und "
                                            "die Sicherungskopie %1 kann nicht angelegt "
                                            "werden: %2")
                                            .arg(Quoted(backup), error.Reason()));
    }
    return QCoreApplication::translate(
               "SettingsStore",
               "Die Datei %1 enthielt keine Einstellungen dieses Programms. Sie ist "
               "als %2 aufbewahrt; die Einstellungen stehen jetzt in einer neuen "
               "Datei.")
        .arg(Quoted(AFileName), Quoted(backup));
}

} // namespace

TSettingsStore::TSettingsStore(const QString& AFileName) : FFileName(AFileName) {}

TMemIniFile TSettingsStore::ReadAtStart() {
    TMemIniFile ini(FFileName);
    // Only a failed read sets the text. A file that does not exist yet leaves it empty, so the
    // first write may create it.
    FStartFailure = ini.ReadState() == TIniReadState::rsFailed ? ini.ReadFailure() : QString();
    return ini;
}

QString TSettingsStore::StartFailureMessage() const {
    if (FStartFailure.isEmpty())
        return {};
    return QCoreApplication::translate(
               "SettingsStore",
               "Die Einstellungsdatei %1 kann nicht gelesen werden. %2 Das Programm "
               "beginnt mit den Vorgaben und überschreibt die Datei nicht.")
        .arg(Quoted(FFileName), FStartFailure);
}

QString TSettingsStore::Update(const std::function<void(TMemIniFile&)>& AMerge) {
    if (WriteRefused())
        throw EIniWriteError(FFileName, QCoreApplication::translate(
                                            "SettingsStore",
                                            "Sie konnte beim Start nicht gelesen werden und wird "
                                            "darum nicht überschrieben, damit nichts von dem "
                                            "verloren geht, was sie enthält."));
    // The lock file lies in the same folder as the settings file, so the folder has to exist
    // before the lock is tried.
    QDir().mkpath(QFileInfo(FFileName).absolutePath());
    // Taken before the read and held until the function returns. Reading first would let another
    // window write in between, and this write would then undo its changes.
    const TSettingsLock lock(FFileName);
    TMemIniFile ini(FFileName);
    if (ini.ReadState() == TIniReadState::rsFailed)
        throw EIniWriteError(FFileName,
                             QCoreApplication::translate(
                                 "SettingsStore", "Sie kann gerade nicht gelesen werden und bleibt "
                                                  "darum unverändert. %1")
                                 .arg(ini.ReadFailure()));
    QString notice;
    // This test must come before AMerge, which can add the program's own sections and so make a
    // foreign file look like a settings file.
    if (ini.ReadState() == TIniReadState::rsRead && !HoldsLvSettings(ini) &&
        !IsBlank(ini.ReadBytes()))
        notice = KeepUnknownFile(FFileName, ini.ReadBytes());
    AMerge(ini);
    // If this raises, the notice is lost but the copy remains; the next attempt finds the same
    // bytes in it and names the same backup again.
    ini.UpdateFile();
    return notice;
}
