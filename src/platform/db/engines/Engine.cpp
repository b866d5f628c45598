/*
 * Shared engine code: a hook each engine calls after a statement succeeds, which can kill or stop
 * the whole process once a statement count set in the environment is reached; a default batch that
 * runs statements one at a time through execute; and openEngine, which picks the engine from the
 * address prefix.
 */
#include "platform/db/engines/Engine.h"

#include "platform/db/dataset/DbError.h"
#include "platform/db/engines/postgres/PostgresEngine.h"
#include "platform/db/engines/sqlite/SqliteEngine.h"

#include <atomic>
#include <csignal>

namespace velko::db {

namespace {

// Unset, unreadable, zero and negative values all give 0, which statementRan treats as off.
long long countFrom(const char* variable) {
    bool ok = false;
    const long long n = qEnvironmentVariable(variable).toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

void statementRan() {
    // Both counts are read once, at the first call; later changes to the environment have no
    // effect.
    static const long long killAt = countFrom("VELKO_TEST_KILL_AFTER_STATEMENTS");
    static const long long stopAt = countFrom("VELKO_TEST_STOP_AFTER_STATEMENTS");
    if (killAt == 0 && stopAt == 0)
        return;
    static std::atomic<long long> ran{0};
    const long long n = ++ran;
    // Kill fires on every statement from its count on, but stop fires only on exactly its count:
    // with stop at 3, only the third statement stops the process.
    if (killAt > 0 && n >= killAt)
        std::raise(SIGKILL);
    // The process waits, stopped, for the test to do something to the server, then goes on.
    if (n == stopAt)
        std::raise(SIGSTOP);
}

std::vector<std::unique_ptr<ResultSet>> Engine::executeBatch(const std::vector<EngineStatement>& statements,
                                                             const std::function<void(size_t)>& done) {
    std::vector<std::unique_ptr<ResultSet>> results;
    results.reserve(statements.size());
    for (size_t i = 0; i < statements.size(); ++i) {
        results.push_back(execute(statements[i].sql, statements[i].params));
        if (done)
            done(i);
    }
    return results;
}

std::unique_ptr<Engine> openEngine(const QString& url) {
    if (url.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
        const QString path = url.mid(7);
        if (path.isEmpty())
            throw DbError(QStringLiteral("no database file given in '%1'").arg(url),
                          DbError::Category::Connection);
        return std::make_unique<SqliteEngine>(path);
    }
    if (url.startsWith(QLatin1String("postgres:"), Qt::CaseInsensitive))
        return std::make_unique<PostgresEngine>(url.mid(9));
    throw DbError(QStringLiteral("unknown database address '%1' (expected sqlite:PATH or postgres:CONNINFO)")
                      .arg(url.section(QLatin1Char(':'), 0, 0)),
                  DbError::Category::Connection);
}

} // namespace velko::db
