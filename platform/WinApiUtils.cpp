/*
 * Loads libraries and finds functions in them, on Windows through its loader and elsewhere through
 * dlopen and dlsym. LoadLibraryWithMode sets up two guard objects, calls LoadModule and lets their
 * destructors put the process state back. The optional functions are gathered through
 * LoadedModule, LoadLibraryWithMode and ProcAddress into one table, which is built at the first
 * request and kept. A missing library or function shows up as a null entry, so callers must test
 * each address before use.
 */
#include "platform/WinApiUtils.h"

#include <cfenv>

#ifdef _WIN32
#include <float.h>
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// Masks the floating-point exceptions a library's start-up code might
// otherwise raise while it loads; the previous mask comes back on destruction.
class TMaskedFloatExceptions {
public:
#if defined(_WIN32)
    TMaskedFloatExceptions() {
        // A zero mask changes nothing and only reads the current control word.
        _controlfp_s(&FPrevious, 0, 0);
        unsigned int ignored = 0;
        constexpr unsigned int masks = _EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW | _EM_UNDERFLOW;
        // A set bit masks its exception; the second argument holds the new bits, the third says
        // which may change.
        _controlfp_s(&ignored, masks, masks);
    }
    ~TMaskedFloatExceptions() {
        unsigned int ignored = 0;
        // Restricted to the exception bits, so rounding and precision settings stay as they are
        // now.
        _controlfp_s(&ignored, FPrevious, _MCW_EM);
    }

private:
    unsigned int FPrevious = 0;
#elif defined(__GLIBC__)
    // fegetexcept returns the traps that are enabled, the opposite sense of a mask.
    TMaskedFloatExceptions() : FPreviousTraps(fegetexcept()) {
        fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW);
    }
    ~TMaskedFloatExceptions() {
        // feenableexcept only adds traps, so all are cleared first to restore exactly the saved
        // set.
        fedisableexcept(FE_ALL_EXCEPT);
        feenableexcept(FPreviousTraps);
    }

private:
    int FPreviousTraps;
#else
    TMaskedFloatExceptions() {
        std::fegetenv(&FPrevious);
    }
    ~TMaskedFloatExceptions() {
        std::fesetenv(&FPrevious);
    }

private:
    std::fenv_t FPrevious;
#endif
    // A copy would restore the saved state a second time, possibly much later.
    TMaskedFloatExceptions(const TMaskedFloatExceptions&) = delete;
    TMaskedFloatExceptions& operator=(const TMaskedFloatExceptions&) = delete;
};

// The process's error mode for the lifetime of the object; POSIX systems show
// no error boxes, so there it changes nothing.
class TScopedErrorMode {
public:
#ifdef _WIN32
    // SetErrorMode returns the mode it replaces, so one call both sets and saves.
    explicit TScopedErrorMode(std::uint32_t AMode) : FPrevious(SetErrorMode(AMode)) {}
    ~TScopedErrorMode() {
        SetErrorMode(FPrevious);
    }

private:
    UINT FPrevious;
#else
    explicit TScopedErrorMode(std::uint32_t /*AMode*/) {}
#endif
public:
    TScopedErrorMode(const TScopedErrorMode&) = delete;
    TScopedErrorMode& operator=(const TScopedErrorMode&) = delete;
};

#ifdef _WIN32
// Either slash counts as a folder; LoadModule then drops the restriction to the system folder.
bool HasFolder(const QString& AFileName) {
    return AFileName.contains(u'/') || AFileName.contains(u'\\');
}
#endif

TModuleHandle LoadModule(const QString& AFileName) {
#ifdef _WIN32
    // A bare name comes from the system folder only, never from the current
    // or the program's folder, where a planted copy could wait.
    const DWORD flags = HasFolder(AFileName) ? 0 : LOAD_LIBRARY_SEARCH_SYSTEM32;
    return LoadLibraryExW(reinterpret_cast<LPCWSTR>(AFileName.utf16()), nullptr, flags);
#else
    // RTLD_NOW resolves the library's symbols at once, so a missing one fails here and not at a
    // later call. RTLD_LOCAL keeps its symbols from serving libraries loaded afterwards.
    return dlopen(AFileName.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
#endif
}

// Finds a library already in the process and loads nothing; the result is null if it is absent.
TModuleHandle LoadedModule(const char* AName) {
#ifdef _WIN32
    return GetModuleHandleA(AName);
#else
    return dlopen(AName, RTLD_NOW | RTLD_NOLOAD);
#endif
}

TProcAddress ProcAddress(TModuleHandle AModule, const char* AName) {
    // A null handle must not reach dlsym, where it can mean a search through the global symbols.
    if (!AModule)
        return nullptr;
#ifdef _WIN32
    return reinterpret_cast<TProcAddress>(GetProcAddress(static_cast<HMODULE>(AModule), AName));
#else
    return reinterpret_cast<TProcAddress>(dlsym(AModule, AName));
#endif
}

TOptionalSystemFunctions LookUpOptionalSystemFunctions() {
    TOptionalSystemFunctions f;
    f.CreateProcessWithLogonW =
        ProcAddress(LoadedModule("advapi32.dll"), "CreateProcessWithLogonW");
    // This library may not be in the process yet, so it is loaded; its handle is never released,
    // which keeps the address valid.
    f.SetSuspendState = ProcAddress(
        LoadLibraryWithMode(QStringLiteral("powrprof.dll"), SEM_NOOPENFILEERRORBOX_MODE),
        "SetSuspendState");
    const TModuleHandle kernel = LoadedModule("kernel32.dll");
    f.FindFirstStreamW = ProcAddress(kernel, "FindFirstStreamW");
    f.FindNextStreamW = ProcAddress(kernel, "FindNextStreamW");
    f.GetTickCount64 = ProcAddress(kernel, "GetTickCount64");
    f.QueryFullProcessImageNameW = ProcAddress(kernel, "QueryFullProcessImageNameW");
    return f;
}

} // namespace

TModuleHandle LoadLibraryWithMode(const QString& AFileName, std::uint32_t AErrorMode) {
    // Both guards must live until LoadModule returns; they are undone in reverse order, the
    // floating-point state first.
    const TScopedErrorMode errorMode(AErrorMode);
    const TMaskedFloatExceptions masked;
    return LoadModule(AFileName);
}

const TOptionalSystemFunctions& OptionalSystemFunctions() {
    // A local static is initialised once, even when several threads make the first call together.
    static const TOptionalSystemFunctions functions = LookUpOptionalSystemFunctions();
    return functions;
}
