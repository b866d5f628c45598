#pragma once

#include "platform/db/core/DbError.h"
#include "platform/db/core/Engine.h"

#include <memory>

struct pg_conn;
struct pg_result;

namespace velko::db {

// A connection to a PostgreSQL server over libpq. Parameters are sent as untyped text ($1..),
// large objects as bytea; results are read whole. Every connection uses DateStyle ISO, DMY and
// no JIT compilation.
class PostgresEngine final : public Engine {
public:
    // conninfo: libpq keywords ("host=... dbname=... user=..."). Throws DbError.
    explicit PostgresEngine(const QString& conninfo);
    ~PostgresEngine() override;

    EngineKind kind() const override { return EngineKind::Postgres; }
    std::unique_ptr<ResultSet> execute(const QString& sql, const std::vector<Variant>& params = {}) override;
    // In libpq's pipeline mode: a window of statements goes out at once and its answers come back
    // together, one round trip per window instead of one per statement.
    std::vector<std::unique_ptr<ResultSet>>
    executeBatch(const std::vector<EngineStatement>& statements,
                 const std::function<void(size_t)>& done = {}) override;
    void executeScript(const QString& sql) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    QString location() const override { return m_location; }
    bool alive() override;
    void reconnect() override;

    pg_conn* handle() const { return m_conn.get(); }

private:
    struct ConnCloser {
        void operator()(pg_conn* c) const;
    };
    [[noreturn]] void fail(pg_result* result, const QString& sql) const;
    DbError errorOf(pg_result* result, const QString& sql) const;
    // Session settings every connection starts with.
    void prepareSession();
    // Writes what libpq holds for the server, reading answers meanwhile so that neither side waits
    // on the other's full buffer. False when the connection failed.
    bool flushPipeline();

    std::unique_ptr<pg_conn, ConnCloser> m_conn;
    QString m_location;
};

} // namespace velko::db
