// Opening a lot of 1,000 and of 10,000 carcasses on the weighing screen (list, totals, header and the
// company's import layout, as a refresh loads them), against the bare engine running the same translated
// statements and reading every value, on SQLite and on PostgreSQL (when VELKO_TEST_PG names one).
#include "Alternation.h"
#include "LineReporter.h"

#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dialect/OracleTranslator.h"
#include "platform/db/engines/postgres/PostgresEngine.h"
#include "platform/db/engines/sqlite/SqliteEngine.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "weighing/PesagemStatements.h"
#include "weighing/U_CarcacaPesagem.h"

#include <QApplication>
#include <QFile>
#include <QMap>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <map>
#include <memory>

namespace {

using velko::db::EngineKind;

constexpr int kLot = 1;

bool available(EngineKind kind) {
    return kind == EngineKind::Sqlite || !qEnvironmentVariableIsEmpty("VELKO_TEST_PG");
}

// A demo database whose lot 1 holds `carcasses` carcasses, the library attached to it, and the
// weighing screen shown with that lot in its lot field.
struct Plant {
    velko::test::LibraryDatabase library;
    std::unique_ptr<velko::TF_PesquisaGlobal5> search;
    std::unique_ptr<velko::TF_CarcacaPesagem> screen;
    int carcasses;

    Plant(EngineKind kind, int count) : library(kind), carcasses(count) {
        // One statement on the engine itself, so that the process holds nothing of the filling
        // when the screen opens the lot.
        const QString values = QStringLiteral("1000 + i, 1, 1, 2 * i - 1, 2 * i, 120 + (i %% 40) * 0.5, 119 "
                                              "+ (i %% 40) * 0.5, 112, 1, 1, 1, 'M', 0, "
                                              "1.5, 'BALANCA01', 0");
        const QString columns = QStringLiteral(
            "(ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, CARCACA1, CARCACA2, PESO1, PESO2, "
            "ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_TIPIFICACAO_CARCACA, "
            "ORIGEM, "
            "MODIFICADO, TARA, NOME_TERMINAL, LIBERADO_ENTRADA)");
        if (kind == EngineKind::Sqlite)
            library.engine().executeScript(
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO VELKO_PEC__CARCACA_PESAGEM %2 SELECT %3 FROM n")
                    .arg(carcasses)
                    .arg(columns, QString(values).replace(QLatin1String("%%"), QLatin1String("%"))));
        else
            library.engine().executeScript(
                QStringLiteral(
                    "INSERT INTO velko_pec.carcaca_pesagem %2 SELECT %3 FROM generate_series(1, %1) i")
                    .arg(carcasses)
                    .arg(columns, QString(values).replace(QLatin1String("%%"), QLatin1String("%"))));
        // As the server's own statistics daemon would have done by the time an operator opens the lot.
        if (kind == EngineKind::Postgres)
            library.engine().executeScript(QStringLiteral("ANALYZE"));
        library.dataModule().SetEmpresa(1);
        search = std::make_unique<velko::TF_PesquisaGlobal5>();
        velko::F_PesquisaGlobal5 = search.get();
        screen = std::make_unique<velko::TF_CarcacaPesagem>();
        screen->show();
        QCoreApplication::processEvents();
        screen->NumEdit1->setValue(kLot);
    }
    ~Plant() { velko::F_PesquisaGlobal5 = nullptr; }
};

// Kept until the benchmarks end; the screens must go before the application object.
std::map<std::pair<EngineKind, int>, std::unique_ptr<Plant>> plants;

Plant& plant(EngineKind kind, int carcasses) {
    auto& p = plants[{kind, carcasses}];
    if (!p)
        p = std::make_unique<Plant>(kind, carcasses);
    return *p;
}

// Kilobytes of a line of /proc/self/status ("VmHWM", "VmRSS").
double statusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').front().toDouble();
    return 0;
}

// What a refresh runs, with the values it binds.
struct Statement {
    QStringList oracle;
    QMap<QString, double> values; // by upper-case parameter name
};

std::vector<Statement> refreshStatements() {
    return {{velko::pesagem::mainTable(), {{QStringLiteral("ID_LOTE_ABATE"), kLot}}},
            {velko::pesagem::total(), {{QStringLiteral("ID_LOTE_ABATE"), kLot}}},
            {velko::pesagem::loteAbate(), {{QStringLiteral("ID_LOTE_ABATE"), kLot}}},
            {velko::pesagem::importacaoCarcaca(), {{QStringLiteral("CODIGO_EMPRESA"), 1}}}};
}

void BM_OpenLot_Screen(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(kind, int(state.range(0)));
    // The memory the screen takes for the lot: the peak from here on, against what the process
    // held before the first opening (the kernel's high-water mark starts again at the current size).
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const double before = statusKb("VmRSS:");
    for (auto _ : state)
        p.screen->B_LocalizaClick(p.screen->B_Localiza);
    if (p.screen->MainTable->recordCount() != p.carcasses)
        state.SkipWithError("the lot did not load whole");
    state.counters["peak_rss_mb"] = statusKb("VmHWM:") / 1024;
    // Only the first repetition shows the growth: later ones reuse what the first took.
    state.counters["rss_growth_mb"] = (statusKb("VmHWM:") - before) / 1024;
}

// The refresh's statements on the bare sqlite3 API, every value read.
class BareSqlite {
public:
    explicit BareSqlite(Plant& p) : m_db(static_cast<velko::db::SqliteEngine&>(p.library.engine()).handle()) {
        for (const Statement& s : refreshStatements()) {
            auto t =
                velko::db::OracleTranslator::translate(s.oracle.join(QLatin1Char('\n')), EngineKind::Sqlite);
            sqlite3_stmt* stmt = nullptr;
            const QByteArray sql = t->sql.toUtf8();
            sqlite3_prepare_v3(m_db, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
            std::vector<double> binds;
            for (const QString& name : t->params)
                binds.push_back(s.values.value(name));
            m_prepared.push_back({stmt, binds});
        }
    }
    ~BareSqlite() {
        for (Prepared& pr : m_prepared)
            sqlite3_finalize(pr.stmt);
    }
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    void operator()() {
        rows = 0;
        for (Prepared& pr : m_prepared) {
            sqlite3_reset(pr.stmt);
            for (size_t i = 0; i < pr.binds.size(); ++i)
                sqlite3_bind_double(pr.stmt, int(i) + 1, pr.binds[i]);
            const int n = sqlite3_column_count(pr.stmt);
            while (sqlite3_step(pr.stmt) == SQLITE_ROW) {
                ++rows;
                for (int c = 0; c < n; ++c) {
                    if (sqlite3_column_type(pr.stmt, c) == SQLITE_TEXT)
                        sum +=
                            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(pr.stmt, c)),
                                              sqlite3_column_bytes(pr.stmt, c))
                                .size();
                    else
                        sum += sqlite3_column_double(pr.stmt, c);
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }

    int rows = 0;

private:
    struct Prepared {
        sqlite3_stmt* stmt;
        std::vector<double> binds;
    };
    sqlite3* m_db;
    std::vector<Prepared> m_prepared;
    double sum = 0;
};

// The same on bare libpq.
class BarePostgres {
public:
    explicit BarePostgres(Plant& p)
        : m_conn(static_cast<velko::db::PostgresEngine&>(p.library.engine()).handle()) {
        for (const Statement& s : refreshStatements()) {
            auto t = velko::db::OracleTranslator::translate(s.oracle.join(QLatin1Char('\n')),
                                                            EngineKind::Postgres);
            Prepared pr{t->sql.toUtf8(), {}};
            for (const QString& name : t->params)
                pr.binds.push_back(QByteArray::number(s.values.value(name)));
            m_prepared.push_back(pr);
        }
    }

    void operator()() {
        rows = 0;
        for (const Prepared& pr : m_prepared) {
            std::vector<const char*> values;
            for (const QByteArray& b : pr.binds)
                values.push_back(b.constData());
            PGresult* r = PQexecParams(m_conn, pr.sql.constData(), int(values.size()), nullptr, values.data(),
                                       nullptr, nullptr, 0);
            const int n = PQnfields(r);
            for (int row = 0; row < PQntuples(r); ++row, ++rows)
                for (int c = 0; c < n; ++c)
                    sum += QString::fromUtf8(PQgetvalue(r, row, c), PQgetlength(r, row, c)).size();
            PQclear(r);
        }
        benchmark::DoNotOptimize(sum);
    }

    int rows = 0;

private:
    struct Prepared {
        QByteArray sql;
        std::vector<QByteArray> binds;
    };
    PGconn* m_conn;
    std::vector<Prepared> m_prepared;
    double sum = 0;
};

template <class Bare> void runBare(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(kind, int(state.range(0)));
    Bare bare(p);
    for (auto _ : state)
        bare();
    if (bare.rows < p.carcasses)
        state.SkipWithError("the bare statements did not read the lot");
}

void BM_OpenLot_BareSqlite(benchmark::State& state) {
    runBare<BareSqlite>(state, EngineKind::Sqlite);
}
void BM_OpenLot_BarePostgres(benchmark::State& state) {
    runBare<BarePostgres>(state, EngineKind::Postgres);
}

// The screen's refresh and the bare engine taken in turn: the ratios bench/run prints come from
// here. Timed by processor time: this thread's on SQLite, where all the work is in this process;
// on PostgreSQL this thread's and its server backend's, the two kept on one processor
// (Alternation::serveBy).
template <class Bare> void alternated(benchmark::State& state, EngineKind kind) {
    if (!available(kind)) {
        state.SkipWithError("no PostgreSQL server (VELKO_TEST_PG)");
        return;
    }
    Plant& p = plant(kind, int(state.range(0)));
    Bare bare(p);
    velko::bench::Alternation turns(velko::bench::Alternation::Clock::Processor);
    turns.add("screen", {}, [&p] { p.screen->B_LocalizaClick(p.screen->B_Localiza); });
    turns.add("bare", {}, std::ref(bare));
    if (kind == EngineKind::Postgres)
        turns.serveBy(PQbackendPID(static_cast<velko::db::PostgresEngine&>(p.library.engine()).handle()));
    turns.run(state);
    if (p.screen->MainTable->recordCount() != p.carcasses || bare.rows < p.carcasses) {
        state.SkipWithError("the lot did not load whole");
        return;
    }
    turns.countBests(state);
    state.counters["screen_vs_bare_ratio"] = turns.ratio("screen", "bare");
}

void BM_OpenLot_Alternated_Sqlite(benchmark::State& state) {
    alternated<BareSqlite>(state, EngineKind::Sqlite);
}
void BM_OpenLot_Alternated_Postgres(benchmark::State& state) {
    alternated<BarePostgres>(state, EngineKind::Postgres);
}

} // namespace

BENCHMARK_CAPTURE(BM_OpenLot_Screen, sqlite, EngineKind::Sqlite)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLot_BareSqlite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenLot_Screen, postgres, EngineKind::Postgres)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLot_BarePostgres)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// Iterations: rounds of the two, more of the quick ones.
BENCHMARK(BM_OpenLot_Alternated_Sqlite)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Repetitions(1);
BENCHMARK(BM_OpenLot_Alternated_Sqlite)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(1);
BENCHMARK(BM_OpenLot_Alternated_Postgres)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Repetitions(1);
BENCHMARK(BM_OpenLot_Alternated_Postgres)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = velko::bench::runWithLines(argc, argv);
    plants.clear();
    return result;
}
