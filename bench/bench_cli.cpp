// lumivo-cli over a year: 366 dates of 2024 for Berlin, calculated and written
// in each output format, in-process (the process start is measured apart).
//
// BM_RecordTexts writes every display text of 366 records through the display
// table and through the exact decimal expansion, interleaved, and gives how many
// times cheaper the table's texts are (speedup). BM_JsonOverEngine runs
// "--days 36600 --format json --tz Europe/Berlin" in-process and the engine
// alone over the same dates with the same offsets (one almanac pass),
// interleaved, and gives their ratio (cli_over_engine). The zone is named so
// that the figure does not depend on the zone of the machine it runs on.
#include "BenchClock.h"
#include "cli/CliApp.h"
#include "format/DisplayTable.h"
#include "places/ZoneTime.h"
#include "platform/DateTimeUtils.h"

#include <chrono>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace {

const TCliDefaults Defaults{QDate(2024, 1, 1), QTime(12, 0), 69};

void BM_CliYear(benchmark::State& AState, const char* AFormat) {
    const QStringList arguments{
        "lumivo-cli", "--lat",  "52.52", "--lon", "13.405", "--height", "34",       "--date",
        "2024-01-01", "--time", "12:00", "--dst", "--days", "366",      "--format", AFormat};
    // Written to the null device: the text is built and encoded as for a pipe.
    QFile sink(QProcess::nullDevice());
    if (!sink.open(QIODevice::WriteOnly)) {
        AState.SkipWithError("cannot open the null device");
        return;
    }
    QTextStream out(&sink);
    QString errors;
    QTextStream err(&errors);
    for (auto _ : AState) {
        const int status = RunLumivoCli(arguments, Defaults, out, err);
        if (status != CliExitOk) {
            AState.SkipWithError("lumivo-cli refused the arguments");
            return;
        }
    }
}

BENCHMARK_CAPTURE(BM_CliYear, text, "text")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CliYear, csv, "csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CliYear, json, "json")->Unit(benchmark::kMillisecond);

std::vector<TLumivoData> YearRecords(int ADays) {
    std::vector<TDateTime> dates;
    for (int i = 0; i < ADays; ++i)
        dates.push_back(ComposeDateTime(QDate(2024, 1, 1).addDays(i), QTime(12, 0)));
    const std::vector<std::int32_t> offsets(dates.size(), 3600);
    std::vector<TLumivoData> records(dates.size());
    CalcLumivoAlmanac(52.52, 13.405, 34, dates, offsets, 69, records);
    return records;
}

void BM_RecordTexts(benchmark::State& AState) {
    using Clock = TThreadClock;
    const std::vector<TLumivoData> records = YearRecords(366);
    Clock::duration table{};
    Clock::duration exact{};
    qsizetype sink = 0;
    for (auto _ : AState) {
        const auto t0 = Clock::now();
        for (const TLumivoData& data : records)
            for (const TDisplayField& field : DisplayFields())
                sink += DisplayText(field, data).size();
        const auto t1 = Clock::now();
        for (const TLumivoData& data : records)
            for (const TDisplayField& field : DisplayFields())
                sink += DisplayTextExact(field, data).size();
        const auto t2 = Clock::now();
        table += t1 - t0;
        exact += t2 - t1;
        benchmark::DoNotOptimize(sink);
    }
    const double n = static_cast<double>(AState.iterations()) * static_cast<double>(records.size());
    AState.counters["table_ns"] = std::chrono::duration<double, std::nano>(table).count() / n;
    AState.counters["exact_ns"] = std::chrono::duration<double, std::nano>(exact).count() / n;
    AState.counters["speedup"] =
        std::chrono::duration<double>(exact) / std::chrono::duration<double>(table);
}
BENCHMARK(BM_RecordTexts)->Unit(benchmark::kMillisecond);

void BM_JsonOverEngine(benchmark::State& AState) {
    using Clock = TThreadClock;
    constexpr int days = 36600;
    const QStringList arguments{"lumivo-cli",
                                "--lat",
                                "52.52",
                                "--lon",
                                "13.405",
                                "--height",
                                "34",
                                "--date",
                                "2024-01-01",
                                "--time",
                                "12:00",
                                "--days",
                                QString::number(days),
                                "--format",
                                "json",
                                "--tz",
                                "Europe/Berlin"};
    QFile sink(QProcess::nullDevice());
    if (!sink.open(QIODevice::WriteOnly)) {
        AState.SkipWithError("cannot open the null device");
        return;
    }
    QTextStream out(&sink);
    QString errors;
    QTextStream err(&errors);
    // Each date at 12:00 Berlin time with the offset the zone has then.
    TZoneSpec berlin;
    if (!TZoneSpec::TryNamed("Europe/Berlin", berlin)) {
        AState.SkipWithError("no zone Europe/Berlin");
        return;
    }
    std::vector<TDateTime> dates;
    std::vector<std::int32_t> offsets;
    for (int i = 0; i < days; ++i) {
        const QDate date = QDate(2024, 1, 1).addDays(i);
        dates.push_back(ComposeDateTime(date, QTime(12, 0)));
        offsets.push_back(ResolveLocalTime(berlin, date, QTime(12, 0)).OffsetSeconds);
    }
    std::vector<TLumivoData> records(dates.size());
    Clock::duration cli{};
    Clock::duration engine{};
    for (auto _ : AState) {
        const auto t0 = Clock::now();
        if (RunLumivoCli(arguments, Defaults, out, err) != CliExitOk) {
            AState.SkipWithError("lumivo-cli refused the arguments");
            return;
        }
        const auto t1 = Clock::now();
        CalcLumivoAlmanac(52.52, 13.405, 34, dates, offsets, 69, records);
        benchmark::DoNotOptimize(records.data());
        const auto t2 = Clock::now();
        cli += t1 - t0;
        engine += t2 - t1;
    }
    const double n = static_cast<double>(AState.iterations()) * days;
    AState.counters["cli_ns"] = std::chrono::duration<double, std::nano>(cli).count() / n;
    AState.counters["engine_ns"] = std::chrono::duration<double, std::nano>(engine).count() / n;
    AState.counters["cli_over_engine"] =
        std::chrono::duration<double>(cli) / std::chrono::duration<double>(engine);
}
BENCHMARK(BM_JsonOverEngine)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The parser's German texts are installed into the application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
