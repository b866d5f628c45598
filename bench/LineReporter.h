#pragma once

// Prints every benchmark figure as one "NAME VALUE UNIT" line (time per iteration in the
// benchmark's unit, and any counters), the form bench/run collects.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace velko::bench {

// With repetitions (bench/run asks for some) each figure is the best of them: what other work on
// the machine adds to a run is never taken from it, so the best run is the steadiest figure.
class LineReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name();
            auto found = m_best.find(name);
            if (found == m_best.end()) {
                m_order.push_back(name);
                m_best.emplace(name, run);
            } else if (run.GetAdjustedRealTime() < found->second.GetAdjustedRealTime()) {
                found->second = run;
            }
        }
    }
    void Finalize() override {
        for (const std::string& name : m_order) {
            const Run& run = m_best.at(name);
            std::printf("%s %.3f %s\n", name.c_str(), run.GetAdjustedRealTime(),
                        benchmark::GetTimeUnitString(run.time_unit));
            for (const auto& [counter, value] : run.counters)
                std::printf("%s/%s %.3f %s\n", name.c_str(), counter.c_str(), double(value),
                            counter.find("ratio") != std::string::npos ? "x" : "count");
        }
        std::fflush(stdout);
    }

private:
    std::vector<std::string> m_order;
    std::map<std::string, Run> m_best;
};

inline int runWithLines(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace velko::bench

#define VELKO_BENCH_MAIN()                                                                                   \
    int main(int argc, char** argv) {                                                                        \
        return velko::bench::runWithLines(argc, argv);                                                       \
    }
