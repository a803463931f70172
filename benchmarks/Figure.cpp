/*
 * Gathers the figures in one list as they are constructed and supplies their two measurements.
 * SecondsFor runs a closure under Google Benchmark and takes the fastest of five repetitions
 * through BestTime; ProcessBytes reads a field of the kernel's status text.
 */
#include "Figure.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <limits>

namespace {

struct BestTime : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // The mean, median and deviation of the repetitions are reported as runs too, and a
            // small deviation would win the minimum.
            if (run.run_type == Run::RT_Iteration)
                seconds = std::min(seconds, run.real_accumulated_time / double(run.iterations));
        }
    }

    double seconds = std::numeric_limits<double>::infinity();
};

} // namespace

Figure::Figure(std::string name, double limit, std::function<double()> measure)
    : name(std::move(name)), limit(limit), measure(std::move(measure))
{
    All().push_back(this);
}

std::vector<const Figure*>& Figure::All()
{
    // Made on first use, because figures in other source files may be constructed before this
    // file's own globals.
    static std::vector<const Figure*> figures;
    return figures;
}

double SecondsFor(const std::function<void()>& work, const std::function<void()>& prepare)
{
    const auto turns = [&](benchmark::State& state) {
        for (auto _ : state) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
            work();
        }
    };
    benchmark::RegisterBenchmark("work", turns)->UseRealTime()->MinTime(0.1)->Repetitions(5);
    BestTime best;
    benchmark::RunSpecifiedBenchmarks(&best);
    // Otherwise the next call would run this closure again, after its captured references have
    // died.
    benchmark::ClearRegisteredBenchmarks();
    return best.seconds;
}

double ProcessBytes(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        qFatal("Cannot read this process's status");
    // The colon rules out longer names. "VmRSS:  2048 kB" gives 2048 * 1024 = 2097152.
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() * 1024;
    }
    qFatal("This process tells no %s", field);
}
