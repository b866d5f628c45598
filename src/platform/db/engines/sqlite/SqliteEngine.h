#pragma once

#include "platform/db/engines/Engine.h"

#include <QHash>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace velko::db {

// An embedded SQLite database file. Prepared statements are kept by text and reused; a statement
// that is still being read when the same text runs again (a server routine running a nested
// statement) gets a fresh one.
class SqliteEngine final : public Engine {
public:
    // Opens (creating when absent) the database file. Throws DbError.
    explicit SqliteEngine(const QString& path);
    ~SqliteEngine() override;

    EngineKind kind() const override { return EngineKind::Sqlite; }
    std::unique_ptr<ResultSet> execute(const QString& sql, const std::vector<Variant>& params = {}) override;
    void executeScript(const QString& sql) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    QString location() const override { return QStringLiteral("sqlite:") + m_path; }

    sqlite3* handle() const { return m_db.get(); }

    // Field type of a declared column type ("NUMBER", "VARCHAR2(30)", "DATE", "BLOB"...).
    static FieldType typeFromDeclared(const char* declared);

private:
    friend class SqliteResultSet;
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct CachedStatement {
        sqlite3_stmt* stmt = nullptr;
        bool busy = false;
    };
    sqlite3_stmt* acquire(const QString& sql, bool& cached);
    void release(sqlite3_stmt* stmt, bool cached);
    [[noreturn]] void fail(int rc, const QString& sql) const;
    void registerRoutines();

    QString m_path;
    std::unique_ptr<sqlite3, DbCloser> m_db;
    QHash<QString, CachedStatement> m_cache;
};

} // namespace velko::db
