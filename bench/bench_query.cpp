// Opening and walking a 10,000-row select through Query, against the same statement through the
// bare sqlite3 API.
#include "LineReporter.h"

#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/engines/sqlite/SqliteEngine.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <ctime>

namespace {

const char* kSelect =
    "select ID_CARCACA_PESAGEM, ID_LOTE_ABATE, SEQUENCIAL, CARCACA1, PESO1, CARCACA2, PESO2, "
    "LADO, DATA_ABATE, OBSERVACAO from CARCACA_PESAGEM order by SEQUENCIAL";

struct Fixture {
    QTemporaryDir dir;
    velko::db::Connection connection;
    Fixture() {
        connection.open(QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("bench.db")));
        connection.engine().executeScript(QStringLiteral(
            "CREATE TABLE CARCACA_PESAGEM (ID_CARCACA_PESAGEM NUMBER PRIMARY KEY, ID_LOTE_ABATE NUMBER,"
            " SEQUENCIAL NUMBER, CARCACA1 NUMBER, PESO1 NUMBER, CARCACA2 NUMBER, PESO2 NUMBER,"
            " LADO VARCHAR2(1), DATA_ABATE DATE, OBSERVACAO VARCHAR2(60));"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
            " INSERT INTO CARCACA_PESAGEM SELECT i, 1 + i / 500, i, 2 * i, 100 + (i % 70) * 1.25, 2 * i + 1,"
            " 101 + (i % 60) * 1.5, CASE i % 2 WHEN 0 THEN 'E' ELSE 'D' END, '2026-12-15 00:00:00',"
            " 'carcaca ' || i FROM n;"));
    }
    sqlite3* handle() { return static_cast<velko::db::SqliteEngine&>(connection.engine()).handle(); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double walkQuery(velko::db::Query& q) {
    double sum = 0;
    q.close();
    q.open();
    for (q.first(); !q.eof(); q.next())
        for (int i = 0; i < q.fieldCount(); ++i)
            sum += q.field(i).value().isNumber() ? 1 : 0;
    return sum;
}

double walkBare(sqlite3* db) {
    double sum = 0;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    const int n = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            // Read each value as the application would: numbers as doubles, texts as strings.
            if (sqlite3_column_type(stmt, i) == SQLITE_TEXT) {
                const unsigned char* t = sqlite3_column_text(stmt, i);
                sum +=
                    QString::fromUtf8(reinterpret_cast<const char*>(t), sqlite3_column_bytes(stmt, i)).size();
            } else {
                sum += sqlite3_column_double(stmt, i);
            }
        }
    }
    sqlite3_finalize(stmt);
    return sum;
}

void BM_QueryOpenWalk10k(benchmark::State& state) {
    auto& f = fixture();
    velko::db::Query q(&f.connection);
    q.setSql(QString::fromLatin1(kSelect));
    double sum = 0;
    for (auto _ : state)
        sum += walkQuery(q);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_QueryOpenWalk10k)->Unit(benchmark::kMillisecond);

void BM_BareSqliteWalk10k(benchmark::State& state) {
    auto& f = fixture();
    double sum = 0;
    for (auto _ : state)
        sum += walkBare(f.handle());
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_BareSqliteWalk10k)->Unit(benchmark::kMillisecond);

// Processor time of this thread, in milliseconds: other work on the machine does not count in it.
double threadMilliseconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The two walks taken in turn, the fastest of each compared in processor time: on a machine busy
// with other work the separate figures above drift apart, these much less.
void BM_QueryVsBareWalk10k(benchmark::State& state) {
    auto& f = fixture();
    velko::db::Query q(&f.connection);
    q.setSql(QString::fromLatin1(kSelect));
    double sum = 0;
    double bestQuery = 1e300;
    double bestBare = 1e300;
    for (auto _ : state) {
        const double t0 = threadMilliseconds();
        sum += walkQuery(q);
        const double t1 = threadMilliseconds();
        sum += walkBare(f.handle());
        const double t2 = threadMilliseconds();
        bestQuery = std::min(bestQuery, t1 - t0);
        bestBare = std::min(bestBare, t2 - t1);
    }
    benchmark::DoNotOptimize(sum);
    state.counters["best_query_ms"] = bestQuery;
    state.counters["best_bare_ms"] = bestBare;
    state.counters["query_vs_bare_ratio"] = bestQuery / bestBare;
}
// Enough turns to spread over several seconds: a spell of a slower processor takes only some.
BENCHMARK(BM_QueryVsBareWalk10k)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

VELKO_BENCH_MAIN()
