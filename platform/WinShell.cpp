/*
 * Resolves a special folder by one of two builds: on Windows the shell turns the number into an
 * item list and that into a path, elsewhere environment variables answer for CSIDL_APPDATA alone.
 */
#include "platform/WinShell.h"

#include <QDir>

#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>

namespace {

QString ShellFolderPath(int ACsidl) {
    IMalloc* malloc = nullptr;
    if (FAILED(SHGetMalloc(&malloc)))
        malloc = nullptr;
    LPITEMIDLIST idList = nullptr;
    QString path;
    if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, ACsidl, &idList))) {
        wchar_t buffer[MAX_PATH] = {};
        SHGetPathFromIDListW(idList, buffer);
        SetLastError(0);
        path = QString::fromWCharArray(buffer);
    }
    // The caller owns the item list, so it goes back to the shell's allocator before that is
    // released.
    if (malloc) {
        if (idList)
            malloc->Free(idList);
        malloc->Release();
    }
    return path;
}

} // namespace

QString GetShellFolder(int ACsidl) {
    return ShellFolderPath(ACsidl);
}

#else

namespace {

// A relative path in these variables is invalid and ignored, as for every XDG folder.
QString AbsoluteFromEnvironment(const char* AName) {
    const QString value = qEnvironmentVariable(AName);
    return QDir::isAbsolutePath(value) ? value : QString();
}

QString RoamingAppDataFolder() {
    const QString config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (!config.isEmpty())
        return config;
    const QString home = AbsoluteFromEnvironment("HOME");
    // HOME=/home/u gives /home/u/.config; without a usable HOME the result stays empty instead of
    // becoming /.config at the root.
    return home.isEmpty() ? QString() : home + QStringLiteral("/.config");
}

} // namespace

QString GetShellFolder(int ACsidl) {
    return ACsidl == CSIDL_APPDATA ? RoamingAppDataFolder() : QString();
}

#endif
