// Time per full calculation of CalcLumivoData.
//
//   bench_engine --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// BM_CalcGrid cycles through a fixed grid of places (both hemispheres, the
// polar circles and beyond), every zone from -11 to +12 and dates of
// 1990-2100. BM_CalcYear/<year> measures dates of one year: for early years
// the Moon's unreduced angles take one reduction pass per turn.
#include "engine/Lumivo.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

struct GridInput {
    double Lat, Lon;
    TDateTime DateTime;
    int Zone;
};

TDateTime DayCount(int Year, unsigned Month, unsigned Day, double Hours) {
    using namespace std::chrono;
    const sys_days Date = year{Year} / month{Month} / day{Day};
    const sys_days Base = year{1899} / December / 30;
    return static_cast<double>((Date - Base).count()) + Hours / 24;
}

const std::vector<GridInput>& Grid() {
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

void BM_CalcGrid(benchmark::State& State) {
    const std::vector<GridInput>& Inputs = Grid();
    std::size_t i = 0;
    TLumivoData Data{};
    for (auto _ : State) {
        const GridInput& In = Inputs[i];
        CalcLumivoData(In.Lat, In.Lon, 100, In.DateTime, In.Zone, 69, Data);
        benchmark::DoNotOptimize(Data);
        i = (i + 1) % Inputs.size();
    }
    State.counters["inputs"] = static_cast<double>(Inputs.size());
}
BENCHMARK(BM_CalcGrid);

void BM_CalcYear(benchmark::State& State) {
    const int Year = static_cast<int>(State.range(0));
    const double Lats[] = {-33.87, 0, 52.52, 69.65};
    TDateTime Dates[4 * 12];
    for (unsigned m = 1; m <= 12; ++m) {
        for (int k = 0; k < 4; ++k) {
            Dates[(m - 1) * 4 + static_cast<unsigned>(k)] = DayCount(Year, m, 1 + 7 * k, 12);
        }
    }
    std::size_t i = 0;
    TLumivoData Data{};
    for (auto _ : State) {
        CalcLumivoData(Lats[i % 4], 13.4, 0, Dates[i % 48], 1, 69, Data);
        benchmark::DoNotOptimize(Data);
        ++i;
    }
}
BENCHMARK(BM_CalcYear)->Arg(1)->Arg(1000)->Arg(1990)->Arg(2100);

} // namespace

BENCHMARK_MAIN();
