#pragma once

// Times a piece of work by processor time (this thread's, and that of the PostgreSQL backend
// serving it when given one) or by elapsed time.
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

namespace velko::bench {

class Stopwatch {
public:
    enum class Clock {
        Processor, // processor time of this thread, and of the backend given to serveBy()
        Elapsed
    };

    explicit Stopwatch(Clock clock) : m_clock(clock) {}
    ~Stopwatch() {
        if (m_pinned) {
            sched_setaffinity(0, sizeof m_ownCpus, &m_ownCpus);
            sched_setaffinity(m_backend, sizeof m_backendCpus, &m_backendCpus);
        }
        if (m_schedstat >= 0)
            ::close(m_schedstat);
    }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

    // The PostgreSQL backend serving this thread's connection. When it runs on this machine, the
    // two go on one processor until the stopwatch goes, and its processor time counts with this
    // thread's. On loopback a statement's round trip otherwise costs what the scheduler makes of
    // it: two or three times as much when it puts the two on different processors as when it keeps
    // them on one, and which it does changes from run to run on a busy machine. With a server on
    // another machine the clock is elapsed time.
    void serveBy(pid_t backend) {
        if (!isLocalServer(backend)) {
            m_clock = Clock::Elapsed;
            return;
        }
        m_schedstat = ::open(("/proc/" + std::to_string(backend) + "/schedstat").c_str(), O_RDONLY);
        if (m_schedstat < 0) {
            m_clock = Clock::Elapsed;
            return;
        }
        m_backend = backend;
        const int cpu = sched_getcpu();
        if (cpu >= 0 && sched_getaffinity(0, sizeof m_ownCpus, &m_ownCpus) == 0 &&
            sched_getaffinity(backend, sizeof m_backendCpus, &m_backendCpus) == 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            m_pinned = true; // whatever of the two took, put back when the stopwatch goes
            sched_setaffinity(0, sizeof one, &one);
            sched_setaffinity(backend, sizeof one, &one);
        }
    }

    bool byProcessor() const { return m_clock == Clock::Processor; }

    // Milliseconds, as a start and as a stop: the backend's counter is read before this thread's
    // clock at a start and after it at a stop, so that reading it does not count.
    double start() const {
        const double backend = backendMs();
        return backend + ownMs();
    }
    double stop() const {
        const double own = ownMs();
        return own + backendMs();
    }

private:
    static bool isLocalServer(pid_t pid) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        return pid > 0 && comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("postgres");
    }

    double ownMs() const {
        if (m_clock == Clock::Elapsed)
            return std::chrono::duration<double, std::milli>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
    }

    // The nanoseconds the kernel has run the backend (the first field of its schedstat).
    double backendMs() const {
        if (m_clock == Clock::Elapsed || m_schedstat < 0)
            return 0;
        char text[96];
        const ssize_t n = ::pread(m_schedstat, text, sizeof text - 1, 0);
        if (n <= 0)
            return 0;
        text[n] = 0;
        return static_cast<double>(std::strtoull(text, nullptr, 10)) / 1e6;
    }

    Clock m_clock;
    pid_t m_backend = 0;
    int m_schedstat = -1;
    bool m_pinned = false;
    cpu_set_t m_ownCpus{};
    cpu_set_t m_backendCpus{};
};

} // namespace velko::bench
