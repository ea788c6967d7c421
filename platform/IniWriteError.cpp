#include "platform/MemIniFile.h"

#include <QDir>

QString IniWriteReason(QFileDevice::FileError AError) {
    switch (AError) {
    case QFileDevice::OpenError:
        return QStringLiteral("Die Datei kann nicht angelegt werden.");
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        return QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten.");
    case QFileDevice::RenameError:
        return QStringLiteral("Die alte Datei kann nicht ersetzt werden.");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Zugriff verweigert.");
    case QFileDevice::ResourceError:
        return QStringLiteral("Der Datenträger ist voll.");
    default:
        return QStringLiteral("Unbekannter Fehler.");
    }
}

EIniWriteError::EIniWriteError(const QString& AFileName, const QString& AReason)
    : std::runtime_error(
          QStringLiteral("Die Datei \u201E%1\u201C kann nicht gespeichert werden. %2")
              .arg(QDir::toNativeSeparators(AFileName), AReason)
              .toStdString()),
      FFileName(AFileName) {}
