#pragma once

#include "platform/db/core/Params.h"
#include "platform/db/core/Variant.h"
#include "platform/db/dataset/Connection.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>
#include <utility>

namespace velko::test {

// A fresh database with the server's schema and routines and, unless asked otherwise, the demo
// plant dated `day`: a file in a temporary directory on SQLite, a database of its own on the
// PostgreSQL test server (VELKO_TEST_PG) on PostgreSQL. connection() is open on it. The database
// goes when the object goes.
class TestDatabase {
public:
    enum class Content { Schema, Demo };

    explicit TestDatabase(Content content = Content::Demo, QDate day = QDate::currentDate());
    explicit TestDatabase(db::EngineKind kind, Content content = Content::Demo,
                          QDate day = QDate::currentDate());
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    db::Connection& connection() { return *m_connection; }
    db::EngineKind kind() const { return m_kind; }
    // The database file (SQLite only).
    QString path() const { return m_path; }
    // "sqlite:PATH" or "postgres:CONNINFO", for opening further connections on the same database.
    QString url() const { return m_url; }

    // Parameters by name, for the two helpers below.
    static db::Params params(std::initializer_list<std::pair<QString, db::Variant>> values);
    // First column of the first row of an Oracle-dialect select, Null when there is no row.
    db::Variant value(const QString& oracleSql, const db::Params& params = {});
    // Runs an Oracle-dialect statement or block without rows.
    void exec(const QString& oracleSql, const db::Params& params = {});

private:
    db::EngineKind m_kind = db::EngineKind::Sqlite;
    QTemporaryDir m_dir;
    QString m_path;
    QString m_url;
    QString m_serverName; // the database on the PostgreSQL server
    std::unique_ptr<db::Connection> m_connection;
};

} // namespace velko::test
