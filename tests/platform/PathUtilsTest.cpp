/*
 * Runs tables of names through StripFileExt and MakeFileName and compares the resulting texts. The
 * path style is an argument of both functions, so the Windows and the POSIX rules are checked on
 * whatever platform runs the tests. The rows do not depend on each other, and a new rule needs
 * just a new row.
 */
#include "platform/PathUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(PathUtils, StripFileExtForBothDelimiters) {
    struct Case {
        TPathStyle style;
        const char* name;
        const char* expected;
    };
    // The text is cut at the last dot, provided it comes after the last delimiter of the style. In
    // "C:\Daten.alt/Rechner" the last Windows delimiter is the backslash after "C:", so the dot of
    // "Daten.alt" counts and "C:\Daten" remains. With a backslash before "Rechner" that dot
    // belongs to a folder and nothing is cut. A leading dot counts as well, so ".ini" becomes
    // empty.
    const Case cases[] = {
        {WindowsPathStyle, "C:\\Programme\\Rechner.exe", "C:\\Programme\\Rechner"},
        {WindowsPathStyle, "C:\\Daten.alt\\Rechner", "C:\\Daten.alt\\Rechner"},
        {WindowsPathStyle, ".ini", ""},
        {WindowsPathStyle, "Rechner.tar.gz", "Rechner.tar"},
        {WindowsPathStyle, "Rechner", "Rechner"},
        {WindowsPathStyle, "", ""},
        // A slash is no delimiter on Windows here, a backslash none elsewhere.
        {WindowsPathStyle, "C:\\Daten.alt/Rechner", "C:\\Daten"},
        {PosixPathStyle, "/usr/bin/lumivo.bin", "/usr/bin/lumivo"},
        {PosixPathStyle, "/home/a/daten.alt/lumivo", "/home/a/daten.alt/lumivo"},
        {PosixPathStyle, ".lumivo", ""},
        {PosixPathStyle, "/opt/x.y\\lumivo", "/opt/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QString::fromUtf8(c.expected), StripFileExt(QString::fromUtf8(c.name), c.style));
    }
}

TEST(PathUtils, MakeFileNameForBothDelimiters) {
    struct Case {
        TPathStyle style;
        const char* dir;
        const char* name;
        const char* ext;
        const char* expected;
    };
    // The extension is added just where the name has none: "Rechner.cfg" keeps its own. It may
    // come with or without its dot, and an empty one or a lone "." adds nothing. A name with a
    // root or drive of its own drops the folder, and a delimiter already at the folder's end is
    // not doubled.
    const Case cases[] = {
        {WindowsPathStyle, "C:\\Users\\A\\AppData\\Roaming", "Rechner", "ini",
         "C:\\Users\\A\\AppData\\Roaming\\Rechner.ini"},
        {WindowsPathStyle, "C:\\Users\\A\\AppData\\Roaming", "Rechner", ".ini",
         "C:\\Users\\A\\AppData\\Roaming\\Rechner.ini"},
        {WindowsPathStyle, "C:\\Users\\A\\AppData\\Roaming\\", "Rechner", "ini",
         "C:\\Users\\A\\AppData\\Roaming\\Rechner.ini"},
        {WindowsPathStyle, "C:\\Daten", "Rechner.cfg", "ini", "C:\\Daten\\Rechner.cfg"},
        {WindowsPathStyle, "C:\\Daten", "D:\\x\\Rechner", "ini", "D:\\x\\Rechner.ini"},
        {WindowsPathStyle, "C:\\Daten", "\\x\\Rechner", "ini", "\\x\\Rechner.ini"},
        {WindowsPathStyle, "", "Rechner", "ini", "Rechner.ini"},
        {WindowsPathStyle, "C:\\Daten", "Rechner", "", "C:\\Daten\\Rechner"},
        {WindowsPathStyle, "C:\\Daten", "Rechner", ".", "C:\\Daten\\Rechner"},
        {PosixPathStyle, "/home/a/.config", "lumivo", "ini", "/home/a/.config/lumivo.ini"},
        {PosixPathStyle, "/home/a/.config/", "lumivo", ".ini", "/home/a/.config/lumivo.ini"},
        {PosixPathStyle, "/home/a/.config", "/etc/lumivo", "ini", "/etc/lumivo.ini"},
        // No drives here: a colon is an ordinary character of a file name.
        {PosixPathStyle, "/home/a", "D:lumivo", "ini", "/home/a/D:lumivo.ini"},
        {PosixPathStyle, "", "lumivo", "ini", "lumivo.ini"},
    };
    for (const Case& c : cases) {
        // All three inputs go into the trace because some rows differ in a single one of them.
        SCOPED_TRACE(std::string(c.dir) + " + " + c.name + " + " + c.ext);
        EXPECT_EQ(QString::fromUtf8(c.expected),
                  MakeFileName(QString::fromUtf8(c.dir), QString::fromUtf8(c.name),
                               QString::fromUtf8(c.ext), c.style));
    }
}

} // namespace
