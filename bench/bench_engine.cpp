// Time per full calculation of CalcLumivoData.
//
//   bench_engine --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// BM_CalcGrid cycles through a fixed grid of places (both hemispheres, the
// polar circles and beyond), every zone from -11 to +12 and dates of
// 1990-2100. BM_CalcYear/<year> measures dates of one year: far from 1990 the
// orbits' angles are many turns long. BM_FarYears times the same dates of the
// years 1, 1990 and 9999 interleaved in one loop and gives the far years'
// time as ratios to 1990 (ratio_1, ratio_9999). BM_AlmanacOverSingle times 366
// consecutive dates at four places as single calls and as one almanac pass,
// interleaved, and gives how many times faster a date of the almanac is (speedup).
#include "BenchClock.h"
#include "EngineGrid.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using BenchGrid::DayCount;
using BenchGrid::Grid;
using BenchGrid::GridInput;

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

// Four latitudes and 48 dates of one year at noon, one zone.
struct TYearInputs {
    double Lats[4] = {-33.87, 0, 52.52, 69.65};
    TDateTime Dates[4 * 12];
    explicit TYearInputs(int Year) {
        for (unsigned m = 1; m <= 12; ++m) {
            for (unsigned k = 0; k < 4; ++k) {
                Dates[(m - 1) * 4 + k] = DayCount(Year, m, 1 + 7 * k, 12);
            }
        }
    }
    void Calc(std::size_t i, TLumivoData& Data) const {
        CalcLumivoData(Lats[i % 4], 13.4, 0, Dates[i % 48], 1, 69, Data);
    }
};

void BM_CalcYear(benchmark::State& State) {
    const TYearInputs Inputs(static_cast<int>(State.range(0)));
    std::size_t i = 0;
    TLumivoData Data{};
    for (auto _ : State) {
        Inputs.Calc(i, Data);
        benchmark::DoNotOptimize(Data);
        ++i;
    }
}
BENCHMARK(BM_CalcYear)->Arg(1)->Arg(1000)->Arg(1990)->Arg(2100)->Arg(9999);

void BM_FarYears(benchmark::State& State) {
    using Clock = TThreadClock;
    const TYearInputs Years[] = {TYearInputs(1), TYearInputs(1990), TYearInputs(9999)};
    Clock::duration Time[3]{};
    TLumivoData Data{};
    for (auto _ : State) {
        for (int y = 0; y < 3; ++y) {
            const auto Start = Clock::now();
            for (std::size_t i = 0; i < 192; ++i) {
                Years[y].Calc(i, Data);
                benchmark::DoNotOptimize(Data);
            }
            Time[y] += Clock::now() - Start;
        }
    }
    const auto Ratio = [&](int y) {
        return std::chrono::duration<double>(Time[y]) / std::chrono::duration<double>(Time[1]);
    };
    State.counters["ratio_1"] = Ratio(0);
    State.counters["ratio_9999"] = Ratio(2);
}
BENCHMARK(BM_FarYears)->Unit(benchmark::kMicrosecond);

void BM_AlmanacOverSingle(benchmark::State& State) {
    using Clock = TThreadClock;
    constexpr std::size_t Days = 366;
    std::vector<TDateTime> Dates(Days);
    // Berlin's offsets of 2024: summer time from March 31 to October 27.
    std::vector<std::int32_t> Offsets(Days);
    for (std::size_t i = 0; i < Days; ++i) {
        Dates[i] = DayCount(2024, 1, 1, 12) + static_cast<double>(i);
        Offsets[i] = i >= 90 && i < 300 ? 7200 : 3600;
    }
    const double Places[][2] = {{52.52, 13.405}, {-33.87, 151.2}, {69.65, 18.96}, {0, -78.5}};
    std::vector<TLumivoData> Records(Days);
    Clock::duration Single{};
    Clock::duration Almanac{};
    for (auto _ : State) {
        for (const auto& P : Places) {
            const auto t0 = Clock::now();
            for (std::size_t i = 0; i < Days; ++i) {
                CalcLumivoDataSeconds(P[0], P[1], 34, Dates[i], Offsets[i], 69, Records[i]);
            }
            const auto t1 = Clock::now();
            CalcLumivoAlmanac(P[0], P[1], 34, Dates, Offsets, 69, Records);
            const auto t2 = Clock::now();
            benchmark::DoNotOptimize(Records.data());
            Single += t1 - t0;
            Almanac += t2 - t1;
        }
    }
    const double Dates4 = static_cast<double>(State.iterations()) * 4 * Days;
    State.counters["single_ns"] = std::chrono::duration<double, std::nano>(Single).count() / Dates4;
    State.counters["almanac_ns"] =
        std::chrono::duration<double, std::nano>(Almanac).count() / Dates4;
    State.counters["speedup"] =
        std::chrono::duration<double>(Single) / std::chrono::duration<double>(Almanac);
}
BENCHMARK(BM_AlmanacOverSingle)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
