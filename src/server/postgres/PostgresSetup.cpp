// Schema creation and demo data on PostgreSQL.
#include "server/postgres/PostgresSetup.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "server/RolePassword.h"
#include "server/ScriptSupport.h"
#include "server/Server.h"

// The scripts live in the library's resources; a static library must pull them in itself.
static void initPostgresResources() {
    Q_INIT_RESOURCE(postgres);
}

namespace velko::server::postgres {

namespace {

QString resourceText(const QString& name) {
    // The language runs this initializer once per process, even when first calls race. The
    // resources are therefore registered before the first script is read, and never again.
    static const bool resources = (initPostgresResources(), true);
    (void)resources;
    return scriptText(QStringLiteral(":/velko/server/postgres/") + name);
}

// Rejects any engine kind other than PostgreSQL with an Unsupported DbError before any SQL runs.
// It returns the same engine so callers can bind it in one step.
db::Engine& postgresEngine(db::Engine& engine) {
    if (engine.kind() != db::EngineKind::Postgres)
        throw db::DbError(QStringLiteral("this server set-up is for PostgreSQL databases"),
                          db::DbError::Category::Unsupported);
    return engine;
}

db::Engine& postgresEngine(db::Connection& connection) {
    return postgresEngine(connection.engine());
}

// Gives the first column of the first row. It gives Null when the statement yields no row or no
// columns, so callers can read a missing result as zero or false.
db::Variant scalar(db::Engine& engine, const QString& sql, const std::vector<db::Variant>& params = {}) {
    auto rows = engine.execute(sql, params);
    if (!rows->next() || rows->columns().empty())
        return db::Variant::null();
    return rows->value(0);
}

} // namespace

void initSchema(db::Connection& connection) {
    db::Engine& engine = postgresEngine(connection);
    // All three scripts are read before the transaction opens, so the transaction holds only the
    // statements themselves.
    const QString support = resourceText(QStringLiteral("support.sql"));
    const QString schema = resourceText(QStringLiteral("schema.sql"));
    const QString routines = resourceText(QStringLiteral("routines.sql"));
    inOwnTransaction(engine, [&] {
        // Two workstations setting up one server at once wait for each other here.
        engine.executeScript(QStringLiteral("SELECT pg_advisory_xact_lock(7305001)"));
        engine.executeScript(support);
        engine.executeScript(schema);
        engine.executeScript(routines);
    });
}

void installTranslationSupport(db::Engine& engine) {
    // The returned engine is not needed; the call is made only for its kind check.
    postgresEngine(engine);
    const QString support = resourceText(QStringLiteral("support.sql"));
    inOwnTransaction(engine, [&] {
        engine.executeScript(QStringLiteral("SELECT pg_advisory_xact_lock(7305001)"));
        engine.executeScript(support);
    });
}

bool demoIsOf(db::Connection& connection, QDate day) {
    db::Engine& engine = postgresEngine(connection);
    // to_regclass yields NULL for a missing table, so a database without the schema answers false
    // instead of failing on the count below.
    if (scalar(engine, QStringLiteral("SELECT to_regclass('velko_pec.lote_abate') IS NOT NULL")).toInt() == 0)
        return false;
    // The day is passed as a midnight timestamp, so only rows whose data equals that value are
    // counted.
    return scalar(engine, QStringLiteral("SELECT count(*) FROM velko_pec.lote_abate WHERE data = $1"),
                  {QDateTime(day, QTime(0, 0))})
               .toInt() > 0;
}

void setRolePassword(db::Connection& connection, const QString& role, const QString& password) {
    db::Engine& engine = postgresEngine(connection);
    // Role names are stored trimmed and upper case, the form SET_ROLE looks up. For example, "
    // gerente " is stored as "GERENTE".
    const QString name = role.trimmed().toUpper();
    if (name.isEmpty())
        throw db::DbError(QStringLiteral("no role given"), db::DbError::Category::General);
    if (password.isEmpty())
        throw db::DbError(QStringLiteral("a role password must not be empty"),
                          db::DbError::Category::General);
    // A fresh salt on every call means setting the same password twice stores two different
    // digests.
    const QByteArray salt = newSalt();
    const QByteArray digest = passwordDigest(password, salt, kPasswordIterations);
    // The upsert keeps one row per role. Salt and digest are stored as hex text, and the iteration
    // count is kept next to them so the check can repeat the derivation.
    engine.execute(
        QStringLiteral("INSERT INTO velko.role_senha (role, sal, iteracoes, hash_senha) "
                       "VALUES ($1, $2, $3, $4) ON CONFLICT (role) DO UPDATE SET sal = EXCLUDED.sal, "
                       "iteracoes = EXCLUDED.iteracoes, hash_senha = EXCLUDED.hash_senha"),
        {name, QString::fromLatin1(salt.toHex()), kPasswordIterations, QString::fromLatin1(digest.toHex())});
}

} // namespace velko::server::postgres
