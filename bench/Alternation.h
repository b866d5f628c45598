#pragma once

// Pieces of work compared with each other, taken in turn many times, the fastest run of each kept.
// On a machine busy with other work the separate figures of two benchmarks drift apart between
// runs (each meets a different share of the load); taken in turn, both meet the same load, and
// the fastest of many runs of each is the one the load left alone.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QtGlobal>

#include <sched.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace velko::bench {

class Alternation {
public:
    enum class Clock {
        Thread, // processor time of this thread, and of the server backend given to serveBy()
        Wall    // elapsed time
    };

    explicit Alternation(Clock clock) : m_clock(clock) {}
    ~Alternation() {
        if (m_pinned) {
            sched_setaffinity(0, sizeof m_ownCpus, &m_ownCpus);
            sched_setaffinity(m_backend, sizeof m_backendCpus, &m_backendCpus);
        }
    }
    Alternation(const Alternation&) = delete;
    Alternation& operator=(const Alternation&) = delete;

    // The PostgreSQL backend serving this thread's connection. When it runs on this machine, both
    // go on one processor while the pieces run and its processor time counts with this thread's.
    // On loopback a statement's round trip otherwise costs what the scheduler makes of it: two
    // or three times as much when it puts the two on different processors as when it keeps them on
    // one, and which it does changes from run to run on a busy machine. Elsewhere (a server on
    // another machine) the clock is elapsed time.
    void serveBy(pid_t backend) {
        if (!isLocalServer(backend)) {
            m_clock = Clock::Wall;
            return;
        }
        m_backend = backend;
        const int cpu = sched_getcpu();
        if (cpu >= 0 && sched_getaffinity(0, sizeof m_ownCpus, &m_ownCpus) == 0 &&
            sched_getaffinity(backend, sizeof m_backendCpus, &m_backendCpus) == 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            m_pinned = sched_setaffinity(0, sizeof one, &one) == 0 &&
                       sched_setaffinity(backend, sizeof one, &one) == 0;
        }
    }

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
                const double start = now();
                p.work();
                p.ms.push_back(now() - start);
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
        state.counters["timed_by_processor"] = m_clock == Clock::Thread ? 1 : 0;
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

    // A PostgreSQL process of this machine with that id (a remote server's ids mean nothing here).
    static bool isLocalServer(pid_t pid) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        return pid > 0 && comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("postgres");
    }

    // Nanoseconds the kernel has run that process, in milliseconds.
    static double processorMs(pid_t pid) {
        FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/schedstat").c_str(), "r");
        unsigned long long ns = 0;
        if (f) {
            if (std::fscanf(f, "%llu", &ns) != 1)
                ns = 0;
            std::fclose(f);
        }
        return static_cast<double>(ns) / 1e6;
    }

    double now() const {
        if (m_clock == Clock::Wall)
            return std::chrono::duration<double, std::milli>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        const double ms = static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
        return m_backend > 0 ? ms + processorMs(m_backend) : ms;
    }

    Clock m_clock;
    pid_t m_backend = 0;
    bool m_pinned = false;
    cpu_set_t m_ownCpus{};
    cpu_set_t m_backendCpus{};
    std::vector<Piece> m_pieces;
    size_t m_rounds = 0;
};

} // namespace velko::bench
