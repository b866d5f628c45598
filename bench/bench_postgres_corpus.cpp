// Every statement of the module's statement corpus (tests/server/statements.sql) on the demo plant,
// on embedded SQLite and on the PostgreSQL server in one run: the median time of one statement on
// each engine (each statement's own time is the median of its runs), as "NAME VALUE UNIT" lines.
// PostgreSQL needs VELKO_TEST_PG (libpq keywords of a server where databases may be created).
#include "platform/db/core/DbError.h"
#include "platform/db/core/Params.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/engines/OpenEngine.h"
#include "server/Server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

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

constexpr int kRuns = 7;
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

// "-- @statement NAME" entries with "-- @" directives and verbatim lines, as the corpus test reads them.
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

// Runs one statement, reading every row of a select; returns microseconds, or -1 when it failed.
double timeOne(Connection& c, const Statement& s, QString* error) {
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
    QElapsedTimer timer;
    timer.start();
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
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1000.0;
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

// Median over the statements of each statement's median time; -1 when nothing ran.
double corpusMedian(EngineKind kind, const std::vector<Statement>& statements, int& failed) {
    DemoDatabase db(kind);
    std::vector<double> perStatement;
    failed = 0;
    for (const Statement& s : statements) {
        std::vector<double> runs;
        QString error;
        for (int i = 0; i < kRuns; ++i) {
            const double t = timeOne(db.connection, s, &error);
            if (t >= 0)
                runs.push_back(t);
        }
        if (runs.empty()) {
            ++failed;
            std::fprintf(stderr, "%s: %s failed on every run: %s\n",
                         kind == EngineKind::Sqlite ? "sqlite" : "postgres", qPrintable(s.name),
                         qPrintable(error));
        } else
            perStatement.push_back(median(runs));
    }
    return median(perStatement);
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
        int failed = 0;
        const double sqlite = corpusMedian(EngineKind::Sqlite, statements, failed);
        std::printf("statement_corpus_sqlite_median %.1f us\n", sqlite);
        std::printf("statement_corpus_sqlite_failed %d count\n", failed);
        if (DemoDatabase::server().isEmpty()) {
            std::fprintf(stderr, "no PostgreSQL server (VELKO_TEST_PG): the corpus ran on SQLite only\n");
            return 0;
        }
        const double postgres = corpusMedian(EngineKind::Postgres, statements, failed);
        std::printf("statement_corpus_postgres_median %.1f us\n", postgres);
        std::printf("statement_corpus_postgres_failed %d count\n", failed);
        std::printf("statement_corpus_postgres_vs_sqlite_ratio %.2f x\n", postgres / sqlite);
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    std::fflush(stdout);
    return 0;
}
