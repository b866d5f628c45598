#pragma once

// Pieces of work compared with each other, taken in turn many times, the fastest run of each kept.
// On a machine busy with other work the separate figures of two benchmarks drift apart between
// runs (each meets a different share of the load); taken in turn, both meet the same load, and
// the fastest of many runs of each is the one the load left alone.
#include <benchmark/benchmark.h>

#include "Stopwatch.h"

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace velko::bench {

class Alternation {
public:
    using Clock = Stopwatch::Clock;

    explicit Alternation(Clock clock) : m_watch(clock) {}

    // The PostgreSQL backend serving this thread's connection (Stopwatch::serveBy).
    void serveBy(pid_t backend) { m_watch.serveBy(backend); }

    // `prepare` runs untimed before every run of `work`, so that each run starts from the same
    // state. A piece much quicker than the others can run `perRound` times a round, each run timed.
    void add(std::string name, std::function<void()> prepare, std::function<void()> work, int perRound = 1) {
        Piece p;
        p.name = std::move(name);
        p.prepare = std::move(prepare);
        p.work = std::move(work);
        p.perRound = perRound;
        m_pieces.push_back(std::move(p));
    }

    // One round: every piece once, each round starting one piece further on, so that no piece
    // always follows the same one.
    void round() {
        const size_t n = m_pieces.size();
        for (size_t i = 0; i < n; ++i) {
            Piece& p = m_pieces[(m_rounds + i) % n];
            for (int k = 0; k < p.perRound; ++k) {
                if (p.prepare)
                    p.prepare();
                const auto elapsed = std::chrono::steady_clock::now();
                const double start = m_watch.start();
                p.work();
                p.ms.push_back(m_watch.stop() - start);
                if (s_trace)
                    std::fprintf(
                        stderr, "%s %.3f ms, elapsed %.3f ms\n", p.name.c_str(), p.ms.back(),
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - elapsed)
                            .count());
            }
        }
        ++m_rounds;
    }

    // Every round inside the benchmark's loop: bench/run's figure is what the counters say.
    void run(benchmark::State& state) {
        for (auto _ : state)
            round();
    }

    double best(const std::string& name) const { return std::ranges::min(piece(name).ms); }

    // The best of a piece against the best of another.
    double ratio(const std::string& name, const std::string& against) const {
        return best(name) / best(against);
    }

    // The later half of the runs against the earlier half, by their medians: near 1 when what
    // earlier runs left behind does not slow later ones.
    double drift(const std::string& name) const {
        const std::vector<double>& ms = piece(name).ms;
        const size_t half = ms.size() / 2;
        if (half == 0)
            return 1;
        return median({ms.end() - std::ptrdiff_t(half), ms.end()}) /
               median({ms.begin(), ms.begin() + std::ptrdiff_t(half)});
    }

    // "best_NAME_ms" for every piece, and how it was timed.
    void countBests(benchmark::State& state) const {
        for (const Piece& p : m_pieces)
            state.counters["best_" + p.name + "_ms"] = std::ranges::min(p.ms);
        state.counters["timed_by_processor"] = m_watch.byProcessor() ? 1 : 0;
    }

private:
    struct Piece {
        std::string name;
        std::function<void()> prepare;
        std::function<void()> work;
        int perRound = 1;
        std::vector<double> ms;
    };

    // Each run's time on standard error, for looking into a figure.
    static inline const bool s_trace = qEnvironmentVariableIsSet("VELKO_ALTERNATION_TRACE");

    const Piece& piece(const std::string& name) const {
        return *std::ranges::find(m_pieces, name, &Piece::name);
    }

    static double median(std::vector<double> v) {
        std::ranges::sort(v);
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }

    Stopwatch m_watch;
    std::vector<Piece> m_pieces;
    size_t m_rounds = 0;
};

} // namespace velko::bench
