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
//
// The floor lets the calls overlap as freely as the processor can. Beside it,
// floor_chained_ns replays the same calls in the order the engine made them,
// each argument made to wait for the previous call's result: the cost of the
// calls if none could overlap another. ratio_chained is engine/floor_chained;
// below 1 the engine overlaps its calls more than a chain of them would.
#include "BenchClock.h"
#include "EngineGrid.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

enum class TFunction { Sin, Cos, SinCos, Tan, Asin, Acos, Atan2, Fmod, Pow, Round };

// One call in the order the engine made it.
struct TCall {
    TFunction Function;
    double A, B;
};

struct TTape {
    std::vector<double> Sin, Cos, SinCos, Tan, Asin, Acos, Round;
    std::vector<double> Atan2Y, Atan2X, FmodX, FmodY, PowX, PowY;
    std::vector<TCall> InOrder;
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
}

namespace {

// Out of the wrappers' way: while nothing records, a wrapper is the test of
// the pointer and a jump into the library, with no frame of its own.
[[gnu::noinline, gnu::cold]] void Record(TFunction AFunction, double A, double B) {
    TTape& t = *Recording;
    switch (AFunction) {
    case TFunction::Sin:
        t.Sin.push_back(A);
        break;
    case TFunction::Cos:
        t.Cos.push_back(A);
        break;
    case TFunction::SinCos:
        t.SinCos.push_back(A);
        break;
    case TFunction::Tan:
        t.Tan.push_back(A);
        break;
    case TFunction::Asin:
        t.Asin.push_back(A);
        break;
    case TFunction::Acos:
        t.Acos.push_back(A);
        break;
    case TFunction::Atan2:
        t.Atan2Y.push_back(A);
        t.Atan2X.push_back(B);
        break;
    case TFunction::Fmod:
        t.FmodX.push_back(A);
        t.FmodY.push_back(B);
        break;
    case TFunction::Pow:
        t.PowX.push_back(A);
        t.PowY.push_back(B);
        break;
    case TFunction::Round:
        t.Round.push_back(A);
        break;
    }
    t.InOrder.push_back({AFunction, A, B});
}

} // namespace

extern "C" {
double __wrap_sin(double x) {
    if (Recording != nullptr) [[unlikely]]
        Record(TFunction::Sin, x, 0);
    return __real_sin(x);
}
double __wrap_cos(double x) {
    if (Recording != nullptr) [[unlikely]]
        Record(TFunction::Cos, x, 0);
    return __real_cos(x);
}
void __wrap_sincos(double x, double* s, double* c) {
    if (Recording != nullptr) [[unlikely]]
        Record(TFunction::SinCos, x, 0);
    __real_sincos(x, s, c);
}
double __wrap_tan(double x) {
    if (Recording != nullptr) [[unlikely]]
        Record(TFunction::Tan, x, 0);
    return __real_tan(x);
}
double __wrap_asin(double x) {
    if (Recording != nullptr) [[unlikely]]
        Record(TFunction::Asin, x, 0);
    return __real_asin(x);
}
double __wrap_acos(double x) {
    if (Recording != nullptr) [[unlikely]]
        Record(TFunction::Acos, x, 0);
    return __real_acos(x);
}
double __wrap_atan2(double y, double x) {
    if (Recording != nullptr) [[unlikely]]
        Record(TFunction::Atan2, y, x);
    return __real_atan2(y, x);
}
double __wrap_fmod(double x, double y) {
    if (Recording != nullptr) [[unlikely]]
        Record(TFunction::Fmod, x, y);
    return __real_fmod(x, y);
}
double __wrap_pow(double x, double y) {
    if (Recording != nullptr) [[unlikely]]
        Record(TFunction::Pow, x, y);
    return __real_pow(x, y);
}
double __wrap_round(double x) {
    if (Recording != nullptr) [[unlikely]]
        Record(TFunction::Round, x, 0);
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

double CallOf(const TCall& c) {
    switch (c.Function) {
    case TFunction::Sin:
        return __real_sin(c.A);
    case TFunction::Cos:
        return __real_cos(c.A);
    case TFunction::SinCos: {
        double s = 0;
        double co = 0;
        __real_sincos(c.A, &s, &co);
        return s + co;
    }
    case TFunction::Tan:
        return __real_tan(c.A);
    case TFunction::Asin:
        return __real_asin(c.A);
    case TFunction::Acos:
        return __real_acos(c.A);
    case TFunction::Atan2:
        return __real_atan2(c.A, c.B);
    case TFunction::Fmod:
        return __real_fmod(c.A, c.B);
    case TFunction::Pow:
        return __real_pow(c.A, c.B);
    case TFunction::Round:
        return __real_round(c.A);
    }
    return 0;
}

// Zero, but unknown to the compiler: or-ing the previous result's bits masked
// with it into an argument leaves the argument as recorded and makes it wait
// for that result.
volatile std::uint64_t ChainMask = 0;

double ReplayChained(const std::vector<TCall>& Calls) {
    const std::uint64_t Mask = ChainMask;
    double Previous = 0;
    for (TCall c : Calls) {
        c.A = std::bit_cast<double>(std::bit_cast<std::uint64_t>(c.A) |
                                    (std::bit_cast<std::uint64_t>(Previous) & Mask));
        Previous = CallOf(c);
    }
    return Previous;
}

void BM_EngineOverFloor(benchmark::State& State) {
    using Clock = TThreadClock;
    const TTape& Tape = RecordedTape();
    const double Inputs = static_cast<double>(BenchGrid::Grid().size());
    TLumivoData Data{};
    double Sink = 0;
    Clock::duration Engine{};
    Clock::duration Floor{};
    Clock::duration Chained{};
    for (auto _ : State) {
        const auto t0 = Clock::now();
        BenchGrid::CalcGrid(Data, Sink);
        const auto t1 = Clock::now();
        Sink += ReplayTape(Tape);
        const auto t2 = Clock::now();
        Sink += ReplayChained(Tape.InOrder);
        const auto t3 = Clock::now();
        Engine += t1 - t0;
        Floor += t2 - t1;
        Chained += t3 - t2;
        benchmark::DoNotOptimize(Sink);
    }
    const double n = static_cast<double>(State.iterations()) * Inputs;
    const double EngineNs = std::chrono::duration<double, std::nano>(Engine).count() / n;
    const double FloorNs = std::chrono::duration<double, std::nano>(Floor).count() / n;
    State.counters["engine_ns"] = EngineNs;
    State.counters["floor_ns"] = FloorNs;
    State.counters["ratio"] = EngineNs / FloorNs;
    const double ChainedNs = std::chrono::duration<double, std::nano>(Chained).count() / n;
    State.counters["floor_chained_ns"] = ChainedNs;
    State.counters["ratio_chained"] = EngineNs / ChainedNs;
    State.counters["calls"] = static_cast<double>(Tape.Calls()) / Inputs;
}
BENCHMARK(BM_EngineOverFloor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
