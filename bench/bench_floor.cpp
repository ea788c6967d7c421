// The engine against its floor: the library calls of the model (sine, cosine,
// tangent, the inverse functions, atan2, fmod, pow, round) that a calculation
// cannot do without.
//
//   bench_floor --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// The program is linked with the linker's --wrap for these functions, so every
// call the engine makes passes a small recorder. Before the first timing, one
// pass over the benchmark grid records every call's arguments; each iteration
// then times one pass of CalcLumivoData over the grid and one replay of the
// recorded calls straight into the library, in the same run and interleaved,
// so the machine's load falls on both alike. Counters per grid input:
// engine_ns, floor_ns, calls, and their ratio engine/floor. The recorder's
// test of its pointer stays in the engine's time, so the ratio errs high.
#include "BenchClock.h"
#include "EngineGrid.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

struct TTape {
    std::vector<double> Sin, Cos, SinCos, Tan, Asin, Acos, Round;
    std::vector<double> Atan2Y, Atan2X, FmodX, FmodY, PowX, PowY;
    std::size_t Calls() const {
        return Sin.size() + Cos.size() + SinCos.size() + Tan.size() + Asin.size() + Acos.size() +
               Round.size() + Atan2Y.size() + FmodX.size() + PowX.size();
    }
};

TTape* Recording = nullptr;

} // namespace

extern "C" {
double __real_sin(double);
double __real_cos(double);
void __real_sincos(double, double*, double*);
double __real_tan(double);
double __real_asin(double);
double __real_acos(double);
double __real_atan2(double, double);
double __real_fmod(double, double);
double __real_pow(double, double);
double __real_round(double);

double __wrap_sin(double x) {
    if (Recording)
        Recording->Sin.push_back(x);
    return __real_sin(x);
}
double __wrap_cos(double x) {
    if (Recording)
        Recording->Cos.push_back(x);
    return __real_cos(x);
}
void __wrap_sincos(double x, double* s, double* c) {
    if (Recording)
        Recording->SinCos.push_back(x);
    __real_sincos(x, s, c);
}
double __wrap_tan(double x) {
    if (Recording)
        Recording->Tan.push_back(x);
    return __real_tan(x);
}
double __wrap_asin(double x) {
    if (Recording)
        Recording->Asin.push_back(x);
    return __real_asin(x);
}
double __wrap_acos(double x) {
    if (Recording)
        Recording->Acos.push_back(x);
    return __real_acos(x);
}
double __wrap_atan2(double y, double x) {
    if (Recording) {
        Recording->Atan2Y.push_back(y);
        Recording->Atan2X.push_back(x);
    }
    return __real_atan2(y, x);
}
double __wrap_fmod(double x, double y) {
    if (Recording) {
        Recording->FmodX.push_back(x);
        Recording->FmodY.push_back(y);
    }
    return __real_fmod(x, y);
}
double __wrap_pow(double x, double y) {
    if (Recording) {
        Recording->PowX.push_back(x);
        Recording->PowY.push_back(y);
    }
    return __real_pow(x, y);
}
double __wrap_round(double x) {
    if (Recording)
        Recording->Round.push_back(x);
    return __real_round(x);
}
}

namespace {

const TTape& RecordedTape() {
    static const TTape Tape = [] {
        TTape t;
        TLumivoData Data{};
        double Sink = 0;
        Recording = &t;
        BenchGrid::CalcGrid(Data, Sink);
        Recording = nullptr;
        benchmark::DoNotOptimize(Sink);
        return t;
    }();
    return Tape;
}

template <typename F> double Replay1(const std::vector<double>& Args, F f) {
    double Sum = 0;
    for (const double x : Args)
        Sum += f(x);
    return Sum;
}

template <typename F>
double Replay2(const std::vector<double>& A, const std::vector<double>& B, F f) {
    double Sum = 0;
    for (std::size_t i = 0; i < A.size(); ++i)
        Sum += f(A[i], B[i]);
    return Sum;
}

double ReplayTape(const TTape& t) {
    double Sum = Replay1(t.Sin, __real_sin) + Replay1(t.Cos, __real_cos) +
                 Replay1(t.Tan, __real_tan) + Replay1(t.Asin, __real_asin) +
                 Replay1(t.Acos, __real_acos) + Replay1(t.Round, __real_round) +
                 Replay2(t.Atan2Y, t.Atan2X, __real_atan2) +
                 Replay2(t.FmodX, t.FmodY, __real_fmod) + Replay2(t.PowX, t.PowY, __real_pow);
    for (const double x : t.SinCos) {
        double s = 0;
        double c = 0;
        __real_sincos(x, &s, &c);
        Sum += s + c;
    }
    return Sum;
}

void BM_EngineOverFloor(benchmark::State& State) {
    using Clock = TThreadClock;
    const TTape& Tape = RecordedTape();
    const double Inputs = static_cast<double>(BenchGrid::Grid().size());
    TLumivoData Data{};
    double Sink = 0;
    Clock::duration Engine{};
    Clock::duration Floor{};
    for (auto _ : State) {
        const auto t0 = Clock::now();
        BenchGrid::CalcGrid(Data, Sink);
        const auto t1 = Clock::now();
        Sink += ReplayTape(Tape);
        const auto t2 = Clock::now();
        Engine += t1 - t0;
        Floor += t2 - t1;
        benchmark::DoNotOptimize(Sink);
    }
    const double n = static_cast<double>(State.iterations()) * Inputs;
    const double EngineNs = std::chrono::duration<double, std::nano>(Engine).count() / n;
    const double FloorNs = std::chrono::duration<double, std::nano>(Floor).count() / n;
    State.counters["engine_ns"] = EngineNs;
    State.counters["floor_ns"] = FloorNs;
    State.counters["ratio"] = EngineNs / FloorNs;
    State.counters["calls"] = static_cast<double>(Tape.Calls()) / Inputs;
}
BENCHMARK(BM_EngineOverFloor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
