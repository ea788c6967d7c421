#pragma once
// The library loader and the optional system functions looked up with it.
#include <QString>
#include <cstdint>

// A loaded library; nullptr when loading failed.
using TModuleHandle = void*;
// An address found in a library, to be cast to the function's real type.
using TProcAddress = void (*)();

// The system's error mode that keeps the "file not found" box from showing.
inline constexpr std::uint32_t SEM_NOOPENFILEERRORBOX_MODE = 0x8000;

// Loads the library AFileName with the process's error mode set to
// AErrorMode and the floating-point exceptions invalid operation, division by
// zero, overflow and underflow masked; both are restored afterwards. A bare
// name is searched for only among the system's libraries. Meant for the
// program's own fixed library names, never a name taken from outside input.
TModuleHandle LoadLibraryWithMode(const QString& AFileName, std::uint32_t AErrorMode);

// Optional system functions, each empty when the system lacks its library or
// the function. They are looked up once, at the first call.
struct TOptionalSystemFunctions {
    TProcAddress CreateProcessWithLogonW = nullptr;    // advapi32.dll
    TProcAddress SetSuspendState = nullptr;            // powrprof.dll
    TProcAddress FindFirstStreamW = nullptr;           // kernel32.dll
    TProcAddress FindNextStreamW = nullptr;            // kernel32.dll
    TProcAddress GetTickCount64 = nullptr;             // kernel32.dll
    TProcAddress QueryFullProcessImageNameW = nullptr; // kernel32.dll
};
const TOptionalSystemFunctions& OptionalSystemFunctions();
