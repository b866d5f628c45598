#pragma once

// Prints every benchmark figure as one "NAME VALUE UNIT" line (time per iteration in the
// benchmark's unit, and any counters), the form bench/run collects.
#include <benchmark/benchmark.h>

#include <cstdio>

namespace velko::bench {

class LineReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.benchmark_name();
            std::printf("%s %.3f %s\n", name.c_str(), run.GetAdjustedRealTime(),
                        benchmark::GetTimeUnitString(run.time_unit));
            for (const auto& [counter, value] : run.counters)
                std::printf("%s/%s %.3f %s\n", name.c_str(), counter.c_str(), double(value),
                            counter.find("ratio") != std::string::npos ? "x" : "count");
        }
        std::fflush(stdout);
    }
};

inline int runWithLines(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace velko::bench

#define VELKO_BENCH_MAIN()                                                                                       \
    int main(int argc, char** argv) { return velko::bench::runWithLines(argc, argv); }
