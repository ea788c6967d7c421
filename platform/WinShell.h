#pragma once
// The shell's special folders.
#include <QString>

// The user's roaming application-data folder.
inline constexpr int CSIDL_APPDATA = 0x1A;

// The path of the special folder ACsidl, or the empty text when the system
// does not know it. Where there is no Windows shell, CSIDL_APPDATA is
// $XDG_CONFIG_HOME (when it is an absolute path), else ~/.config.
QString GetShellFolder(int ACsidl);
