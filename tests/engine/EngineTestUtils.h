// Small helpers shared by the engine tests.
#pragma once

#include "engine/Lumivo.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

namespace EngineTest {

// Day count since 1899-12-30 of a calendar date and time of day.
inline TDateTime MakeDateTime(int Year, unsigned Month, unsigned Day, double Hours = 0) {
    using namespace std::chrono;
    const sys_days Date = year{Year} / month{Month} / day{Day};
    const sys_days Base = year{1899} / December / 30;
    return static_cast<double>((Date - Base).count()) + Hours / 24;
}

// "hh:mm:ss" as hours; "NaN" as NaN.
inline double ClockHours(const char* Text) {
    unsigned h = 0, m = 0, s = 0;
    if (std::sscanf(Text, "%u:%u:%u", &h, &m, &s) != 3) {
        return std::nan("");
    }
    return h + m / 60.0 + s / 3600.0;
}

inline constexpr double FiveSeconds = 5.0 / 3600;

// Empty when the expected time ("hh:mm:ss" or "NaN") matches within 5 s.
inline std::string CompareClock(const char* Name, const char* Expected, double Actual) {
    const double Want = ClockHours(Expected);
    const bool Ok = std::isnan(Want)
                        ? std::isnan(Actual)
                        : std::isfinite(Actual) && std::fabs(Actual - Want) <= FiveSeconds;
    if (Ok) {
        return {};
    }
    return std::string(Name) + ": expected " + Expected + ", got " + HoursToTimeStr(false, Actual) +
           " (" + std::to_string(Actual) + ")\n";
}

} // namespace EngineTest
