/*
 * Checks the folder lookup, the loading of libraries and the table of optional system functions,
 * mostly as they behave outside Windows. The lookup depends on environment variables and the
 * loading on the floating-point traps, state that outlasts a single test. TScopedEnv therefore
 * puts the variables back after each case, and the library test switches the traps off before its
 * checks. The library test is built just with glibc, the others just where _WIN32 is not defined.
 */
#include "platform/WinApiUtils.h"
#include "platform/WinShell.h"

#include <QByteArray>
#include <cfenv>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Sets an environment variable for the lifetime of the object (nullopt: unset).
class TScopedEnv {
public:
    // The old state is read in the initializers, before the body changes it. FHad is needed
    // because qgetenv gives an empty array for an unset variable as well as for an empty one. The
    // name is kept as a pointer, so it must outlive the object, as a literal does.
    TScopedEnv(const char* AName, std::optional<QByteArray> AValue)
        : FName(AName), FHad(qEnvironmentVariableIsSet(AName)), FOld(qgetenv(AName)) {
        if (AValue)
            qputenv(AName, *AValue);
        else
            qunsetenv(AName);
    }
    ~TScopedEnv() {
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    const char* FName;
    bool FHad;
    QByteArray FOld;
};

#ifndef _WIN32
TEST(GetShellFolder, RoamingAppDataFollowsTheXdgRules) {
    struct Case {
        const char* name;
        std::optional<QByteArray> config;
        std::optional<QByteArray> home;
        const char* expected;
    };
    // nullopt removes the variable, while QByteArray("") sets it to an empty text; both lead to
    // the fallback below HOME.
    const Case cases[] = {
        {"XDG_CONFIG_HOME wins", QByteArray("/tmp/cfg"), QByteArray("/home/a"), "/tmp/cfg"},
        {"empty XDG_CONFIG_HOME: ~/.config", QByteArray(""), QByteArray("/home/a"),
         "/home/a/.config"},
        {"unset XDG_CONFIG_HOME: ~/.config", std::nullopt, QByteArray("/home/a"),
         "/home/a/.config"},
        {"a relative XDG_CONFIG_HOME is ignored", QByteArray("cfg"), QByteArray("/home/a"),
         "/home/a/.config"},
        {"no home either: unknown", std::nullopt, std::nullopt, ""},
        {"a relative home is no home", std::nullopt, QByteArray("home/a"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both variables are set before the call and restored at the end of each round, so no case
        // sees the values of the one before.
        const TScopedEnv config("XDG_CONFIG_HOME", c.config);
        const TScopedEnv home("HOME", c.home);
        EXPECT_EQ(QString::fromUtf8(c.expected), GetShellFolder(CSIDL_APPDATA));
    }
}

TEST(GetShellFolder, OtherFoldersAreUnknown) {
    EXPECT_TRUE(GetShellFolder(0x05).isEmpty()); // the documents folder
    EXPECT_TRUE(GetShellFolder(-1).isEmpty());
}
#endif

#if defined(__GLIBC__)
TEST(LoadLibraryWithMode, RestoresTheFloatingPointTrapsAndLoadsWhatExists) {
    // One trap is switched on so that a loader that cleared the mask would be noticed.
    feenableexcept(FE_DIVBYZERO);
    const int before = fegetexcept();
    const TModuleHandle loaded = LoadLibraryWithMode(QStringLiteral("libm.so.6"), 0x8000);
    const TModuleHandle missing = LoadLibraryWithMode(QStringLiteral("powrprof.dll"), 0x8000);
    // Read after both calls, so the mask must survive a failed load as well as a successful one.
    const int after = fegetexcept();
    // The traps go off before the checks, so that a later division by zero in this thread does not
    // raise a signal.
    fedisableexcept(FE_ALL_EXCEPT);
    EXPECT_NE(nullptr, loaded);
    EXPECT_EQ(nullptr, missing);
    EXPECT_EQ(before, after);
}
#endif

#ifndef _WIN32
TEST(OptionalSystemFunctions, AreEmptyWithoutTheWindowsLibraries) {
    // Each entry is null here, so callers have to test a pointer before calling through it.
    const TOptionalSystemFunctions& f = OptionalSystemFunctions();
    EXPECT_EQ(nullptr, f.CreateProcessWithLogonW);
    EXPECT_EQ(nullptr, f.SetSuspendState);
    EXPECT_EQ(nullptr, f.FindFirstStreamW);
    EXPECT_EQ(nullptr, f.FindNextStreamW);
    EXPECT_EQ(nullptr, f.GetTickCount64);
    EXPECT_EQ(nullptr, f.QueryFullProcessImageNameW);
}
#endif

} // namespace
