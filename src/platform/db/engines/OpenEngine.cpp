/*
 * Turns an address into an engine: after a case-insensitive "sqlite:" prefix the rest is the
 * database file, after "postgres:" the rest is passed on as connection parameters, and anything
 * else, or an empty file name, throws a Connection error.
 */
#include "platform/db/engines/OpenEngine.h"

#include "platform/db/core/DbError.h"
#include "platform/db/engines/postgres/PostgresEngine.h"
#include "platform/db/engines/sqlite/SqliteEngine.h"

namespace velko::db {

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
