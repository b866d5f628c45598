// Every statement of the module's statement corpus (tests/server/statements.sql) on the demo plant,
// on embedded SQLite and on the PostgreSQL server in one run: the median time of one statement on
// each engine, as "NAME VALUE UNIT" lines. A statement's time is the fastest of its runs, the two
// engines taken in turn, one pass over the corpus after another; by processor time: this thread's
// on SQLite, this thread's and its server backend's on PostgreSQL (Stopwatch::serveBy).
// PostgreSQL needs VELKO_TEST_PG (libpq keywords of a server where databases may be created).
#include "Stopwatch.h"

#include "platform/db/core/DbError.h"
#include "platform/db/core/Params.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/engines/OpenEngine.h"
#include "platform/db/engines/postgres/PostgresEngine.h"
#include "server/Server.h"
#include "weighing/CatalogoDeclaracoes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using velko::db::Connection;
using velko::db::DbError;
using velko::db::EngineKind;
using velko::db::Query;
using velko::db::Variant;

constexpr int kRuns = 25;
const QDate kDay(2026, 3, 17);

struct ParamSpec {
    QString name;
    QString type;
    QString value;
};

struct Statement {
    QString name;
    QStringList lines;
    std::vector<ParamSpec> params;
    QString role;
    QString rolePassword;
    int company = 0;
};

QString substituted(QString text) {
    text.replace(QLatin1String("{{DATA}}"), kDay.toString(QStringLiteral("dd/MM/yyyy")));
    text.replace(QLatin1String("{{ESTACAO}}"), velko::server::workstationNames().value(0));
    return text;
}

// "-- @statement NAME" entries with "-- @" directives and verbatim lines or "-- @catalogue NAME", as
// the corpus test reads them.
std::vector<Statement> corpus() {
    // The source tree's own path: __FILE__ is relative to the build folder, not to where it runs.
    const QString path = QStringLiteral(VELKO_SOURCE_DIR "/tests/server/statements.sql");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the statement corpus %s\n", qPrintable(path));
        return {};
    }
    std::vector<Statement> all;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("-- @"))) {
            const QString directive = line.mid(4);
            const QString word = directive.section(QLatin1Char(' '), 0, 0);
            if (word == QLatin1String("statement"))
                all.push_back(Statement{directive.section(QLatin1Char(' '), 1), {}, {}, {}, {}, 0});
            else if (word == QLatin1String("catalogue")) // a statement of the module's catalogue
                all.back().lines =
                    velko::catalogo::declaracao(directive.section(QLatin1Char(' '), 1, 1), kDay);
            else if (word == QLatin1String("param"))
                all.back().params.push_back({directive.section(QLatin1Char(' '), 1, 1),
                                             directive.section(QLatin1Char(' '), 2, 2),
                                             directive.section(QLatin1Char(' '), 3)});
            else if (word == QLatin1String("role-password")) {
                all.back().role = directive.section(QLatin1Char(' '), 1, 1);
                all.back().rolePassword = directive.section(QLatin1Char(' '), 2, 2);
            } else if (word == QLatin1String("setup-empresa"))
                all.back().company = directive.section(QLatin1Char(' '), 1, 1).toInt();
            continue;
        }
        if (!all.empty())
            all.back().lines.append(substituted(line));
    }
    return all;
}

bool isSelect(const QStringList& lines) {
    static const QRegularExpression select(QStringLiteral("^\\s*(\\(\\s*)?select\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return select.match(lines.join(QLatin1Char('\n'))).hasMatch();
}

void bind(Query& q, const std::vector<ParamSpec>& params) {
    for (const ParamSpec& p : params) {
        auto& param = q.paramByName(p.name);
        const QString value = substituted(p.value);
        if (p.type == QLatin1String("null"))
            param.clear();
        else if (p.type == QLatin1String("number"))
            param.setAsFloat(value.toDouble());
        else if (p.type == QLatin1String("date"))
            param.setAsDateTime(Variant(value).toDateTime());
        else
            param.setAsString(value);
    }
}

// Runs one statement, reading every row of a select; returns milliseconds by `watch`, or -1 when it
// failed.
double timeOne(Connection& c, const Statement& s, const velko::bench::Stopwatch& watch, QString* error) {
    if (!s.role.isEmpty())
        velko::server::setRolePassword(c, s.role, s.rolePassword);
    if (s.company > 0) {
        velko::db::Params p;
        p.ensure(QStringLiteral("e")).setValue(s.company);
        c.execute(QStringLiteral("BEGIN VELKO.PKG_VELKO.SET_EMPRESA(:e); END;"), p);
    }
    // Every run starts from the demo data: what a statement writes is rolled back, so a lot it
    // closed is open again and a carcass it inserted can be inserted again.
    c.startTransaction();
    const double start = watch.start();
    try {
        Query q(&c);
        q.setSql(s.lines);
        bind(q, s.params);
        if (isSelect(s.lines)) {
            q.open();
            for (q.first(); !q.eof(); q.next()) {
            }
        } else {
            q.execSql();
        }
    } catch (const DbError& e) {
        *error = e.message();
        c.rollback();
        return -1;
    }
    const double elapsed = watch.stop() - start;
    c.rollback();
    return elapsed;
}

double median(std::vector<double> v) {
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The demo plant on one engine; a PostgreSQL database of its own, dropped afterwards.
class DemoDatabase {
public:
    explicit DemoDatabase(EngineKind kind) {
        if (kind == EngineKind::Sqlite) {
            m_url = QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("bench.db"));
        } else {
            m_name = QStringLiteral("velko_bench_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
            velko::db::openEngine(QStringLiteral("postgres:") + server())
                ->executeScript(QStringLiteral("CREATE DATABASE %1").arg(m_name));
            m_url = QStringLiteral("postgres:") + server() + QStringLiteral(" dbname=") + m_name;
        }
        connection.open(m_url);
        velko::server::initSchema(connection);
        velko::server::seedDemo(connection, kDay);
    }
    ~DemoDatabase() {
        connection.close();
        if (!m_name.isEmpty()) {
            try {
                velko::db::openEngine(QStringLiteral("postgres:") + server())
                    ->executeScript(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
            } catch (const DbError&) {
            }
        }
    }
    static QString server() { return qEnvironmentVariable("VELKO_TEST_PG"); }

    Connection connection;

private:
    QTemporaryDir m_dir;
    QString m_url;
    QString m_name;
};

// Median over the statements of each statement's fastest run, in microseconds, by engine (SQLite
// first); -1 when nothing ran. The two engines run each statement in turn.
struct Medians {
    double sqlite = -1, postgres = -1;
    int sqliteFailed = 0, postgresFailed = 0;
};

Medians corpusMedians(const std::vector<Statement>& statements, bool withPostgres) {
    DemoDatabase lite(EngineKind::Sqlite);
    std::unique_ptr<DemoDatabase> server =
        withPostgres ? std::make_unique<DemoDatabase>(EngineKind::Postgres) : nullptr;
    velko::bench::Stopwatch watch(velko::bench::Stopwatch::Clock::Processor);
    if (server)
        watch.serveBy(
            PQbackendPID(static_cast<velko::db::PostgresEngine&>(server->connection.engine()).handle()));
    // Pass after pass over the whole corpus, so that a statement's runs spread over the whole
    // time and a busy moment of the machine takes only some of them.
    const size_t n = statements.size();
    std::vector<double> best[2] = {std::vector<double>(n, -1), std::vector<double>(n, -1)};
    std::vector<QString> error[2] = {std::vector<QString>(n), std::vector<QString>(n)};
    for (int pass = 0; pass < kRuns; ++pass)
        for (size_t i = 0; i < n; ++i)
            for (int k = 0; k < (server ? 2 : 1); ++k) {
                const int e = server ? int(pass + i + k) % 2 : 0; // now one engine first, now the other
                const double t = timeOne(e == 0 ? lite.connection : server->connection, statements[i], watch,
                                         &error[e][i]);
                if (t >= 0 && (best[e][i] < 0 || t < best[e][i]))
                    best[e][i] = t;
            }
    std::vector<double> liteBest, serverBest;
    Medians m;
    for (size_t i = 0; i < n; ++i)
        for (int e = 0; e < (server ? 2 : 1); ++e) {
            if (best[e][i] >= 0) {
                (e == 0 ? liteBest : serverBest).push_back(best[e][i] * 1000);
                continue;
            }
            ++(e == 0 ? m.sqliteFailed : m.postgresFailed);
            std::fprintf(stderr, "%s: %s failed on every run: %s\n", e == 0 ? "sqlite" : "postgres",
                         qPrintable(statements[i].name), qPrintable(error[e][i]));
        }
    m.sqlite = median(liteBest);
    m.postgres = median(serverBest);
    return m;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    velko::server::registerRoutines();
    const std::vector<Statement> statements = corpus();
    if (statements.empty())
        return 1;
    std::printf("statement_corpus_statements %zu count\n", statements.size());
    try {
        const bool withPostgres = !DemoDatabase::server().isEmpty();
        const Medians m = corpusMedians(statements, withPostgres);
        std::printf("statement_corpus_sqlite_median %.1f us\n", m.sqlite);
        std::printf("statement_corpus_sqlite_failed %d count\n", m.sqliteFailed);
        if (!withPostgres) {
            std::fprintf(stderr, "no PostgreSQL server (VELKO_TEST_PG): the corpus ran on SQLite only\n");
            return 0;
        }
        std::printf("statement_corpus_postgres_median %.1f us\n", m.postgres);
        std::printf("statement_corpus_postgres_failed %d count\n", m.postgresFailed);
        std::printf("statement_corpus_postgres_vs_sqlite_ratio %.2f x\n", m.postgres / m.sqlite);
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    std::fflush(stdout);
    return 0;
}
