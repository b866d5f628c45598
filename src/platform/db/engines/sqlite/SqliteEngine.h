#pragma once

#include "platform/db/core/Engine.h"

#include <QHash>

#include <list>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace velko::db {

// An embedded SQLite database file. Prepared statements are kept by text and reused, the most
// recently used ones up to kStatementCacheSize; a statement that is still being read when the same
// text runs again (a server routine running a nested statement) gets a fresh one.
class SqliteEngine final : public Engine {
public:
    // Opens (creating when absent) the database file. Throws DbError.
    explicit SqliteEngine(const QString& path);
    ~SqliteEngine() override;

    EngineKind kind() const override { return EngineKind::Sqlite; }
    std::unique_ptr<ResultSet> execute(const QString& sql, const std::vector<Variant>& params = {}) override;
    // Statements of one text in a row run on one prepared statement, bound again for each.
    std::vector<std::unique_ptr<ResultSet>>
    executeBatch(const std::vector<EngineStatement>& statements,
                 const std::function<void(size_t)>& done = {}) override;
    void executeScript(const QString& sql) override;
    // One UPDATE of the sequence's row moves it on by `count` steps.
    std::vector<double> nextValues(const QString& sequence, int count) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    QString location() const override { return QStringLiteral("sqlite:") + m_path; }
    // False once the file was moved, replaced or removed under the open connection.
    bool alive() override;
    // Opens the file at the same path again; it must exist (a file gone is not made anew, empty).
    void reconnect() override;

    sqlite3* handle() const { return m_db.get(); }

    // Field type of a declared column type ("NUMBER", "VARCHAR2(30)", "DATE", "BLOB"...).
    static FieldType typeFromDeclared(const char* declared);

    // Idle prepared statements kept for reuse; the least recently used goes first.
    static constexpr qsizetype kStatementCacheSize = 256;
    qsizetype cachedStatements() const { return m_idle.size(); }

    struct StatementFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    // A prepared statement has one owner at a time: the cache while idle, a result set while it runs.
    using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

private:
    friend class SqliteResultSet;
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct IdleStatement {
        QString sql;
        StatementPtr stmt;
    };
    using IdleList = std::list<IdleStatement>; // most recently used first
    StatementPtr acquire(const QString& sql);
    void release(const QString& sql, StatementPtr stmt);
    [[noreturn]] void fail(int rc, const QString& sql) const;
    void registerRoutines();
    void openFile(int flags);
    // After a reopening that failed there is no handle: refused, never a null handle to the C API.
    void requireOpen(const QString& sql) const;
    // Refuses a unit of work (a statement outside a transaction, a transaction's start) on files
    // made immutable, before SQLite writes into their shared memory.
    void refuseWhenFrozen(const QString& sql) const;

    QString m_path;
    std::unique_ptr<sqlite3, DbCloser> m_db;
    IdleList m_idle;
    QHash<QString, IdleList::iterator> m_idleBySql;
};

} // namespace velko::db
