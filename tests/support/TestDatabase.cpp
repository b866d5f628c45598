#include "support/TestDatabase.h"

#include "platform/db/DbError.h"
#include "server/Server.h"

#include <QFile>
#include <QHash>

namespace velko::test {

namespace {

// Building the demo plant takes a while; each kind is built once per test program into a
// template file that every TestDatabase copies.
QString templateFile(TestDatabase::Content content, QDate day) {
    static QTemporaryDir dir;
    static QHash<QString, QString> built;
    const QString key =
        (content == TestDatabase::Content::Demo ? QStringLiteral("demo-") : QStringLiteral("schema-")) +
        day.toString(Qt::ISODate);
    const auto it = built.constFind(key);
    if (it != built.constEnd())
        return *it;
    if (!dir.isValid())
        throw db::DbError(QStringLiteral("no temporary directory for test databases"));
    const QString path = dir.filePath(key + QStringLiteral(".db"));
    {
        db::Connection connection;
        connection.open(QStringLiteral("sqlite:") + path);
        server::initSchema(connection);
        if (content == TestDatabase::Content::Demo)
            server::seedDemo(connection, day);
        // Leaves the whole database in the main file, so that a copy of the file is complete.
        connection.engine().executeScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    built.insert(key, path);
    return path;
}

} // namespace

TestDatabase::TestDatabase(Content content, QDate day) {
    server::registerRoutines();
    if (!m_dir.isValid())
        throw db::DbError(QStringLiteral("no temporary directory for a test database"));
    m_path = m_dir.filePath(QStringLiteral("velko.db"));
    if (!QFile::copy(templateFile(content, day), m_path))
        throw db::DbError(QStringLiteral("cannot copy the template database to %1").arg(m_path));
    m_connection = std::make_unique<db::Connection>();
    m_connection->open(url());
}

db::Params TestDatabase::params(std::initializer_list<std::pair<QString, db::Variant>> values) {
    db::Params p;
    for (const auto& [name, value] : values)
        p.ensure(name).setValue(value);
    return p;
}

db::Variant TestDatabase::value(const QString& oracleSql, const db::Params& params) {
    auto rows = m_connection->execute(oracleSql, params);
    if (!rows->next() || rows->columns().empty())
        return db::Variant::null();
    return rows->value(0);
}

void TestDatabase::exec(const QString& oracleSql, const db::Params& params) {
    m_connection->execute(oracleSql, params);
}

TestDatabase::~TestDatabase() {
    m_connection->close();
}

} // namespace velko::test
