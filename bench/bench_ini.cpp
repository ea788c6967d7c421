// Time to load a settings file of many sections and keys, by file size.
//
//   bench_ini --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// BM_LoadIni/<bytes> reads files of 1 MiB to 64 MiB made of sections of 1000
// short keys each. The lookups are hashed, so the time grows with the size
// alone: the BigO row the run prints at the end should read N, and the
// time per byte (bytes_per_second) should stay the same from row to row.
#include "platform/MemIniFile.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace {

// At least ABytes of sections "[SectionN]" holding 1000 keys "KeyN=..." each.
QByteArray ManySections(qsizetype ABytes) {
    QByteArray content;
    content.reserve(ABytes + 64 * 1024);
    int sections = 0;
    int keys = 0;
    while (content.size() < ABytes) {
        content += "[Section" + QByteArray::number(sections++) + "]\r\n";
        for (int i = 0; i < 1000; ++i)
            content += "Key" + QByteArray::number(keys++) + "=some value of a key\r\n";
    }
    return content;
}

void BM_LoadIni(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.ini"));
    const QByteArray content = ManySections(state.range(0));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            state.SkipWithError("the test file could not be written");
            return;
        }
    }
    for (auto _ : state) {
        const TMemIniFile ini(path);
        benchmark::DoNotOptimize(ini.ReadSections().size());
    }
    state.SetBytesProcessed(state.iterations() * content.size());
    state.SetComplexityN(content.size());
}
BENCHMARK(BM_LoadIni)
    ->RangeMultiplier(4)
    ->Range(1 << 20, 64 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
