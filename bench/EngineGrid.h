// The fixed inputs the engine benchmarks cycle through: places in both
// hemispheres, at the polar circles and beyond, every zone from -11 to +12 and
// dates of 1990-2100.
#pragma once

#include "engine/Lumivo.h"

#include <chrono>
#include <vector>

namespace BenchGrid {

struct GridInput {
    double Lat, Lon;
    TDateTime DateTime;
    int Zone;
};

inline TDateTime DayCount(int Year, unsigned Month, unsigned Day, double Hours) {
    using namespace std::chrono;
    const sys_days Date = year{Year} / month{Month} / day{Day};
    const sys_days Base = year{1899} / December / 30;
    return static_cast<double>((Date - Base).count()) + Hours / 24;
}

inline const std::vector<GridInput>& Grid() {
    static const std::vector<GridInput> Inputs = [] {
        const double Lats[] = {-85,  -69.65, -66.56, -45,   -33.87, -10, 0,
                               12.5, 40.71,  52.52,  66.56, 69.65,  78.2};
        struct Date {
            int Year;
            unsigned Month, Day;
        };
        const Date Dates[] = {{1990, 1, 7},  {2003, 3, 21},  {2024, 6, 21},
                              {2051, 9, 23}, {2077, 12, 21}, {2100, 11, 2}};
        std::vector<GridInput> v;
        for (const double Lat : Lats) {
            for (int Zone = -11; Zone <= 12; ++Zone) {
                for (const Date& D : Dates) {
                    // A longitude inside the zone, not always on its meridian.
                    const double Lon = Zone * 15.0 + (static_cast<int>(v.size()) % 7 - 3) * 2.1;
                    const double Hours = (v.size() * 37) % 24 + 0.25;
                    v.push_back({Lat, Lon > 180 ? Lon - 360 : Lon,
                                 DayCount(D.Year, D.Month, D.Day, Hours), Zone});
                }
            }
        }
        return v;
    }();
    return Inputs;
}

// One pass of the engine over the whole grid.
inline void CalcGrid(TLumivoData& Data, double& Sink) {
    for (const GridInput& In : Grid()) {
        CalcLumivoData(In.Lat, In.Lon, 100, In.DateTime, In.Zone, 69, Data);
        Sink += Data.SunAz;
    }
}

} // namespace BenchGrid
