// Schema creation and demo data on embedded SQLite.
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "server/RolePassword.h"
#include "server/ScriptSupport.h"
#include "server/Server.h"
#include "server/postgres/PostgresSetup.h"
#include "server/sqlite/RoutineSupport.h"

#include <QSysInfo>

// The scripts live in the library's resources; a static library must pull them in itself.
static void initServerResources() {
    Q_INIT_RESOURCE(server);
}

namespace velko::server {

using db::Variant;

namespace {

QString resourceText(const QString& name) {
    // Registers the server resources once per process, before the first script read.
    static const bool resources = (initServerResources(), true);
    (void)resources;
    return scriptText(QStringLiteral(":/velko/server/sqlite/") + name);
}

// Rejects every engine kind except embedded SQLite with an Unsupported DbError.
db::Engine& sqliteEngine(db::Connection& connection) {
    db::Engine& engine = connection.engine();
    if (engine.kind() != db::EngineKind::Sqlite)
        throw db::DbError(QStringLiteral("this server set-up is for embedded SQLite databases"),
                          db::DbError::Category::Unsupported);
    return engine;
}

} // namespace

void initSchema(db::Connection& connection) {
    // PostgreSQL connections are handed on first, so the SQLite check below only fails for kinds
    // that are neither.
    if (connection.kind() == db::EngineKind::Postgres)
        return postgres::initSchema(connection);
    db::Engine& engine = sqliteEngine(connection);
    const QString script = resourceText(QStringLiteral("schema.sql"));
    // The whole script runs inside one inOwnTransaction call.
    inOwnTransaction(engine, [&] { engine.executeScript(script); });
}

bool demoIsOf(db::Connection& connection, QDate day) {
    if (connection.kind() == db::EngineKind::Postgres)
        return postgres::demoIsOf(connection, day);
    db::Engine& engine = sqliteEngine(connection);
    // Looking in sqlite_master first makes a file without the schema answer false instead of
    // failing on a missing table.
    const bool hasLots =
        sqlite::scalar(engine, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                              "AND name = 'VELKO_PEC__LOTE_ABATE'"))
            .toInt() > 0;
    if (!hasLots)
        return false;
    // Matches lots whose DATA equals the day at midnight, the same rule as the PostgreSQL path.
    return sqlite::scalar(engine,
                          QStringLiteral("SELECT COUNT(*) FROM VELKO_PEC__LOTE_ABATE WHERE DATA = ?1"),
                          {QDateTime(day, QTime(0, 0))})
               .toInt() > 0;
}

void setRolePassword(db::Connection& connection, const QString& role, const QString& password) {
    if (connection.kind() == db::EngineKind::Postgres)
        return postgres::setRolePassword(connection, role, password);
    db::Engine& engine = sqliteEngine(connection);
    // The same validation and upper-case role form as the PostgreSQL path, so SET_ROLE finds the
    // row on either engine.
    const QString name = role.trimmed().toUpper();
    if (name.isEmpty())
        throw db::DbError(QStringLiteral("no role given"), db::DbError::Category::General);
    if (password.isEmpty())
        throw db::DbError(QStringLiteral("a role password must not be empty"),
                          db::DbError::Category::General);
    const QByteArray salt = newSalt();
    const QByteArray digest = passwordDigest(password, salt, kPasswordIterations);
    // INSERT OR REPLACE deletes any row that conflicts on a unique constraint before inserting.
    // With ROLE as a key, the new salt and digest replace the old ones.
    engine.execute(
        QStringLiteral("INSERT OR REPLACE INTO VELKO__ROLE_SENHA (ROLE, SAL, ITERACOES, HASH_SENHA) "
                       "VALUES (?1, ?2, ?3, ?4)"),
        {name, QString::fromLatin1(salt.toHex()), kPasswordIterations, QString::fromLatin1(digest.toHex())});
}

QStringList workstationNames() {
    // The weighing screens name the workstation by the remote-desktop client when it gives a
    // usable name, else by the computer name, which they read into a buffer of 15 characters.
    QStringList names;
    // The 15-character cut comes first, then the full name. For example, "WEIGHING-STATION-01"
    // yields "WEIGHING-STATIO" and then the full name. A host of 15 characters or fewer yields the
    // same name twice, and the second copy is removed below.
    const QString host = QSysInfo::machineHostName().toUpper();
    if (!host.isEmpty())
        names << host.left(15) << host;
    const QString client = qEnvironmentVariable("ClientName");
    const QString trimmed = client.trimmed();
    // The checks use the trimmed client name, but the untrimmed value is added. Names of three
    // characters or fewer, "Console", "MS Sans Serif", or names containing '?' or U+00FF are left
    // out.
    if (trimmed.size() > 3 && trimmed != QLatin1String("Console") &&
        trimmed != QLatin1String("MS Sans Serif") && !client.contains(QLatin1Char('?')) &&
        !client.contains(QChar(0x00FF)))
        names << client.toUpper();
    // Keeps the first occurrence of each name, so the order above is preserved.
    names.removeDuplicates();
    return names;
}

} // namespace velko::server
