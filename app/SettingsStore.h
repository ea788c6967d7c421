#pragma once
// The settings file on disk, as the main window reads and writes it.
//
// - No file yet (the first start): the window starts with its defaults and
//   nothing is said; the file comes into being with the first write.
// - A file that is there but cannot be read (no permission, an I/O error, a
//   named pipe, a device, a folder, far too large): the window starts with
//   its defaults and says so once; this run never writes that file, since
//   writing it would replace everything it holds.
// - A file that reads but holds nothing of the settings (random bytes, a
//   file in another encoding): it is kept beside the new one as
//   "<name>.bak" (or "<name>.bak.2" …, never replacing an earlier copy)
//   before the first write replaces it, and that is said once.
// - Every write is one read-merge-write under a lock file beside the
//   settings file ("<name>.lock"; the lock of a process that died is taken
//   over), so two windows never write over each other's changes. The write
//   itself is atomic: a failed write leaves the previous file whole.
#include "platform/MemIniFile.h"

#include <QString>
#include <functional>

class TSettingsStore {
public:
    explicit TSettingsStore(const QString& AFileName = QString());

    const QString& FileName() const { return FFileName; }

    // Reads the file at start (see above). Remembers whether it could not be read.
    TMemIniFile ReadAtStart();
    // Whether the start read failed, so that this run never writes the file.
    bool WriteRefused() const { return !FStartFailure.isEmpty(); }
    // The German message for a failed start read, empty otherwise.
    QString StartFailureMessage() const;

    // One write: takes the lock, reads the file as it is now, lets AMerge lay
    // this window's settings onto it, and writes it. Returns a German notice
    // to show (the kept copy of a file that held no settings), else empty.
    // Raises EIniWriteError on any failure, the file then as it was.
    QString Update(const std::function<void(TMemIniFile&)>& AMerge);

    // How long a write waits for another window's lock.
    static constexpr int LockWaitMs = 5000;

private:
    QString FFileName;
    QString FStartFailure;
};
