// The charts: computing the day page's samples and the year page's days for
// one calculation, and drawing a page again at a new size from data already
// computed (what a resize costs: no engine call).
//
//     QT_QPA_PLATFORM=offscreen build/default/bench/bench_charts
#include "charts/DayChart.h"
#include "charts/YearChart.h"
#include "charts/core/DaySeries.h"
#include "charts/core/YearSeries.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

TChartInput BerlinInput() {
    TChartInput input;
    input.Lat = 52.52;
    input.Lon = 13.405;
    input.DeltaT = 69;
    input.Date = QDate(2024, 6, 21);
    input.Time = QTime(12, 0);
    TZoneSpec::TryNamed("Europe/Berlin", input.Zone);
    return input;
}

void BM_DayChartData(benchmark::State& AState) {
    const TChartInput input = BerlinInput();
    for (auto _ : AState)
        benchmark::DoNotOptimize(CalcDayChart(input));
}
BENCHMARK(BM_DayChartData)->Unit(benchmark::kMillisecond);

void BM_YearChartData(benchmark::State& AState) {
    const TChartInput input = BerlinInput();
    for (auto _ : AState)
        benchmark::DoNotOptimize(CalcYearChart(input));
}
BENCHMARK(BM_YearChartData)->Unit(benchmark::kMillisecond);

// What the window does for each new calculation of the main window.
void BM_BothPagesData(benchmark::State& AState) {
    const TChartInput input = BerlinInput();
    for (auto _ : AState) {
        benchmark::DoNotOptimize(CalcDayChart(input));
        benchmark::DoNotOptimize(CalcYearChart(input));
    }
}
BENCHMARK(BM_BothPagesData)->Unit(benchmark::kMillisecond);

template <typename TChart, typename TData>
void RenderAtSizes(benchmark::State& AState, TData AData) {
    TChart chart;
    chart.SetData(std::move(AData));
    QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
    int width = 700;
    for (auto _ : AState) {
        width = width >= 1200 ? 700 : width + 50;
        QPainter painter(&image);
        chart.Render(painter, QSizeF(width, 500));
    }
}

void BM_RedrawDayChart(benchmark::State& AState) {
    RenderAtSizes<TDayChart>(AState, CalcDayChart(BerlinInput()));
}
BENCHMARK(BM_RedrawDayChart)->Unit(benchmark::kMillisecond);

void BM_RedrawYearChart(benchmark::State& AState) {
    RenderAtSizes<TYearChart>(AState, CalcYearChart(BerlinInput()));
}
BENCHMARK(BM_RedrawYearChart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
