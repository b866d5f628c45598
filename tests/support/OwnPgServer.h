#pragma once

#include <QString>
#include <QTemporaryDir>

namespace velko::test {

// A PostgreSQL cluster of the test program's own (scripts/pg-test-server on a free port), that the
// test may stop at once, as a server that crashes or loses power, and start again on its data.
// Made as the first thing of the program, it becomes VELKO_TEST_PG for every TestDatabase after it.
class OwnPgServer {
public:
    OwnPgServer();
    ~OwnPgServer();
    OwnPgServer(const OwnPgServer&) = delete;
    OwnPgServer& operator=(const OwnPgServer&) = delete;

    // False, with why, where no server could be started (no PostgreSQL binaries here).
    bool started() const { return !m_conninfo.isEmpty(); }
    const QString& why() const { return m_why; }
    // libpq keywords of the test database the cluster starts with.
    const QString& conninfo() const { return m_conninfo; }

    // pg_ctl stop -m immediate: every connection is cut, nothing is shut down cleanly.
    bool crash();
    // Starts the server again on the same data and port.
    bool resume();

private:
    bool script(const QString& command, QString* output = nullptr);

    QTemporaryDir m_dir;
    int m_port = 0;
    QString m_conninfo;
    QString m_why;
};

} // namespace velko::test

// Skips the test without the server of its own (fails it where VELKO_REQUIRE_PG=1).
#define VELKO_REQUIRE_OWN_PG(server)                                                                         \
    do {                                                                                                     \
        if (!(server).started()) {                                                                           \
            if (qEnvironmentVariable("VELKO_REQUIRE_PG") == QLatin1String("1"))                              \
                QFAIL(qPrintable((server).why()));                                                           \
            QSKIP(qPrintable((server).why()));                                                               \
        }                                                                                                    \
    } while (false)
