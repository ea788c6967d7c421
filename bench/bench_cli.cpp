// lumivo-cli over a year: 366 dates of 2024 for Berlin, calculated and written
// in each output format, in-process (the process start is measured apart).
#include "cli/CliApp.h"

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
