/*
 * Hands each test a database of its own, copied from a template. The template holds the schema,
 * plus the demo plant for a day when asked, and is built once per program for each content and
 * day. On SQLite the template is a file in a program-wide temporary folder, and each object copies
 * it into its own folder. On PostgreSQL the template is a server database, and CREATE DATABASE ...
 * TEMPLATE copies it under a random name. The object then opens connection() on the copy; its
 * destructor closes it and, on PostgreSQL, drops the copy.
 */
#include "support/TestDatabase.h"

#include "platform/db/core/DbError.h"
#include "platform/db/engines/OpenEngine.h"
#include "server/Server.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QUuid>

#include <map>

namespace velko::test {

namespace {

// Schema-only and demo templates, and demo plants of different days, get distinct keys, so each
// one is built separately.
QString templateKey(TestDatabase::Content content, QDate day) {
    return (content == TestDatabase::Content::Demo ? QStringLiteral("demo-") : QStringLiteral("schema-")) +
           day.toString(Qt::ISODate);
}

void fill(db::Connection& connection, TestDatabase::Content content, QDate day) {
    server::initSchema(connection);
    if (content == TestDatabase::Content::Demo)
        server::seedDemo(connection, day);
}

// Building the demo plant takes a while; each kind is built once per test program into a
// template file that every TestDatabase copies.
QString templateFile(TestDatabase::Content content, QDate day) {
    // These statics outlive every TestDatabase, so the files stay until the program ends. A path
    // is cached only after its fill succeeded, so a failed build is tried again on the next call.
    static QTemporaryDir dir;
    static QHash<QString, QString> built;
    const QString key = templateKey(content, day);
    const auto it = built.constFind(key);
    if (it != built.constEnd())
        return *it;
    if (!dir.isValid())
        throw db::DbError(QStringLiteral("no temporary directory for test databases"));
    const QString path = dir.filePath(key + QStringLiteral(".db"));
    {
        db::Connection connection;
        connection.open(QStringLiteral("sqlite:") + path);
        fill(connection, content, day);
        // Leaves the whole database in the main file, so that a copy of the file is complete.
        connection.engine().executeScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    built.insert(key, path);
    return path;
}

// ---- PostgreSQL: template databases on the test server, copied by CREATE DATABASE.

QString serverInfo() {
    return qEnvironmentVariable("VELKO_TEST_PG");
}

// The conninfo with its dbname replaced.
QString withDatabase(const QString& name) {
    QString info = serverInfo();
    static const QRegularExpression dbname(QStringLiteral(R"(\bdbname\s*=\s*\S+)"));
    // An existing dbname=value token is replaced, otherwise one is appended: "host=h dbname=x"
    // with name t gives "postgres:host=h dbname=t".
    if (info.contains(dbname))
        info.replace(dbname, QStringLiteral("dbname=") + name);
    else
        info += QStringLiteral(" dbname=") + name;
    return QStringLiteral("postgres:") + info;
}

// Each call opens a new admin engine on the configured conninfo as it stands. Without
// VELKO_TEST_PG it throws a connection-category error, which both drop paths swallow.
void onServer(const QString& sql) {
    if (serverInfo().isEmpty())
        throw db::DbError(QStringLiteral("no PostgreSQL test server (set VELKO_TEST_PG)"),
                          db::DbError::Category::Connection);
    auto admin = db::openEngine(QStringLiteral("postgres:") + serverInfo());
    admin->executeScript(sql);
}

QString uniqueName(const char* prefix) {
    // Id128 gives hex digits with no braces or dashes; 20 of them keep the name a plain unquoted
    // identifier.
    return QLatin1String(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(20);
}

// Template databases of this program, dropped when it ends.
class ServerTemplates {
public:
    ~ServerTemplates() {
        for (const auto& [key, name] : m_names) {
            try {
                onServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
            } catch (const db::DbError&) {
                // a leftover template goes with the throwaway cluster
            }
        }
    }

    QString get(TestDatabase::Content content, QDate day) {
        const QString key = templateKey(content, day);
        const auto it = m_names.find(key);
        if (it != m_names.end())
            return it->second;
        const QString name = uniqueName("velko_tpl_");
        onServer(QStringLiteral("CREATE DATABASE %1").arg(name));
        // The name is recorded before the fill, so a template whose fill throws is still dropped
        // at program exit.
        m_names[key] = name;
        db::Connection connection;
        connection.open(withDatabase(name));
        fill(connection, content, day);
        // a template takes no connections while it is copied
        connection.close();
        return name;
    }

private:
    std::map<QString, QString> m_names;
};

ServerTemplates& serverTemplates() {
    // Built on first use and destroyed at program exit, which is when its templates are dropped.
    static ServerTemplates templates;
    return templates;
}

} // namespace

TestDatabase::TestDatabase(Content content, QDate day) : TestDatabase(db::EngineKind::Sqlite, content, day) {}

TestDatabase::TestDatabase(db::EngineKind kind, Content content, QDate day) : m_kind(kind) {
    server::registerRoutines();
    if (kind == db::EngineKind::Postgres) {
        const QString source = serverTemplates().get(content, day);
        m_serverName = uniqueName("velko_t_");
        onServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_serverName, source));
        m_url = withDatabase(m_serverName);
    } else {
        // Each object has its own temporary folder, so the copy never meets an existing file, on
        // which QFile::copy would fail.
        if (!m_dir.isValid())
            throw db::DbError(QStringLiteral("no temporary directory for a test database"));
        m_path = m_dir.filePath(QStringLiteral("velko.db"));
        if (!QFile::copy(templateFile(content, day), m_path))
            throw db::DbError(QStringLiteral("cannot copy the template database to %1").arg(m_path));
        m_url = QStringLiteral("sqlite:") + m_path;
    }
    m_connection = std::make_unique<db::Connection>();
    m_connection->open(m_url);
}

db::Params TestDatabase::params(std::initializer_list<std::pair<QString, db::Variant>> values) {
    db::Params p;
    for (const auto& [name, value] : values)
        p.ensure(name).setValue(value);
    return p;
}

db::Variant TestDatabase::value(const QString& oracleSql, const db::Params& params) {
    auto rows = m_connection->execute(oracleSql, params);
    // No row, or a result with no columns, gives Null rather than an error.
    if (!rows->next() || rows->columns().empty())
        return db::Variant::null();
    return rows->value(0);
}

void TestDatabase::exec(const QString& oracleSql, const db::Params& params) {
    m_connection->execute(oracleSql, params);
}

TestDatabase::~TestDatabase() {
    // The connection is closed before the drop. The SQLite file goes with m_dir, which is
    // destroyed after this body runs.
    m_connection->close();
    if (!m_serverName.isEmpty()) {
        try {
            onServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_serverName));
        } catch (const db::DbError&) {
            // a leftover test database goes with the throwaway cluster
        }
    }
}

} // namespace velko::test
