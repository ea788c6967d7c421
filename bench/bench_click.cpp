// A click on «Berechnen» in the main window against the engine alone: each
// iteration moves the date by a day, clicks (the handler: inputs, engine,
// result fields), lets the window repaint what changed, and then runs the
// engine once on the same inputs. Counters: handler_us, repaint_us, engine_us
// and the ratio handler_over_engine.
//
//   QT_QPA_PLATFORM=offscreen bench_click --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true
#include "app/LvApplication.h"
#include "app/LvMain.h"
#include "platform/DateTimeUtils.h"

#include <QApplication>
#include <QDateEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_ClickOverEngine(benchmark::State& AState) {
    using Clock = std::chrono::steady_clock;
    TfrmLvMain window;
    window.show();
    QApplication::processEvents();
    auto* date = window.findChild<QDateEdit*>(QStringLiteral("dtDate"));
    if (!date) {
        AState.SkipWithError("no date field");
        return;
    }
    const QDate first(2024, 1, 1);
    Clock::duration handler{};
    Clock::duration repaint{};
    Clock::duration engine{};
    int day = 0;
    TLumivoData data{};
    for (auto _ : AState) {
        date->setDate(first.addDays(day++ % 366));
        QApplication::processEvents();
        const auto t0 = Clock::now();
        window.btnCalcClick();
        const auto tHandled = Clock::now();
        QApplication::processEvents();
        const auto t1 = Clock::now();
        const TLumivoData& shown = window.Data();
        CalcLumivoDataSeconds(shown.Lat, shown.Lon, 0, shown.DateTime, shown.ZoneSeconds,
                              shown.DeltaT, data);
        benchmark::DoNotOptimize(data);
        const auto t2 = Clock::now();
        handler += tHandled - t0;
        repaint += t1 - tHandled;
        engine += t2 - t1;
    }
    const double n = static_cast<double>(AState.iterations());
    const auto Micro = [n](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / n;
    };
    AState.counters["handler_us"] = Micro(handler);
    AState.counters["repaint_us"] = Micro(repaint);
    AState.counters["engine_us"] = Micro(engine);
    AState.counters["handler_over_engine"] =
        std::chrono::duration<double>(handler) / std::chrono::duration<double>(engine);
}
BENCHMARK(BM_ClickOverEngine)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // A throw-away settings folder: the run reads no earlier settings and leaves none behind.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication application(argc, argv);
    InstallDesktopLanguage();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
