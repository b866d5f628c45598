/*
 * Gives each test an empty database of its own. On SQLite that is a file in a temporary folder. On
 * PostgreSQL it is a database with a random name, created and later dropped through an admin
 * connection to the VELKO_TEST_PG server. available and required decide whether a PostgreSQL test
 * is skipped or failed, and the macros in the header call them.
 */
#include "support/ScratchDatabase.h"

#include "platform/db/core/DbError.h"
#include "platform/db/engines/OpenEngine.h"
#include "server/postgres/PostgresSetup.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUuid>

namespace velko::test {

namespace {

QString serverInfo() {
    return qEnvironmentVariable("VELKO_TEST_PG");
}

// The conninfo with its dbname replaced.
QString withDatabase(const QString& conninfo, const QString& name) {
    QString info = conninfo;
    // The \b stops a keyword that merely ends in dbname from matching. For example, "host=h
    // dbname=postgres port=5" becomes "host=h dbname=NAME port=5". Without any dbname, the name is
    // appended after a space.
    static const QRegularExpression dbname(QStringLiteral(R"(\bdbname\s*=\s*\S+)"));
    if (info.contains(dbname))
        info.replace(dbname, QStringLiteral("dbname=") + name);
    else
        info += QStringLiteral(" dbname=") + name;
    return info;
}

} // namespace

// Every kind other than SQLite is named "postgres".
QString engineName(db::EngineKind kind) {
    return kind == db::EngineKind::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres");
}

bool ScratchDatabase::available(db::EngineKind kind, QString* why) {
    if (kind == db::EngineKind::Sqlite)
        return true;
    if (serverInfo().isEmpty()) {
        if (why)
            *why =
                QStringLiteral("no PostgreSQL test server (set VELKO_TEST_PG, see scripts/pg-test-server)");
        return false;
    }
    return true;
}

bool ScratchDatabase::required(db::EngineKind kind) {
    // True only for PostgreSQL, and only when VELKO_REQUIRE_PG is exactly "1".
    return kind == db::EngineKind::Postgres && qEnvironmentVariable("VELKO_REQUIRE_PG") == QLatin1String("1");
}

ScratchDatabase::ScratchDatabase(db::EngineKind kind) : m_kind(kind) {
    if (kind == db::EngineKind::Sqlite) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_url = QStringLiteral("sqlite:") + m_dir->filePath(QStringLiteral("test.db"));
        return;
    }
    // Id128 gives lowercase hex with no braces or dashes. Sixteen of those digits after the prefix
    // make a name that CREATE and DROP can use unquoted.
    m_name = QStringLiteral("velko_t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    auto admin = db::openEngine(QStringLiteral("postgres:") + serverInfo());
    // The admin engine is released when the constructor ends; the database is then reached only
    // through m_url.
    admin->executeScript(QStringLiteral("CREATE DATABASE %1").arg(m_name));
    m_url = QStringLiteral("postgres:") + withDatabase(serverInfo(), m_name);
    // Translated statements call the translation's functions, also on an empty database.
    auto own = db::openEngine(m_url);
    server::postgres::installTranslationSupport(*own);
}

ScratchDatabase::~ScratchDatabase() {
    // SQLite leaves m_name empty, and its file goes with the temporary folder.
    if (m_name.isEmpty())
        return;
    try {
        auto admin = db::openEngine(QStringLiteral("postgres:") + serverInfo());
        // FORCE ends sessions still connected. A database error is caught here because an
        // exception leaving a destructor would terminate the program.
        admin->executeScript(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (const db::DbError&) {
        // a leftover scratch database goes with the throwaway cluster
    }
}

} // namespace velko::test
