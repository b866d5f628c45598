#pragma once

#include "platform/db/core/Variant.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace velko::db {

enum class EngineKind { Sqlite, Postgres };

enum class FieldType { Unknown, Number, Text, DateTime, Blob };

struct ColumnInfo {
    QString name;
    FieldType type = FieldType::Unknown;
};

// Rows of one executed statement, read forward only.
class ResultSet {
public:
    virtual ~ResultSet() = default;
    virtual const std::vector<ColumnInfo>& columns() const = 0;
    // Moves to the next row; false after the last.
    virtual bool next() = 0;
    virtual Variant value(int column) const = 0;
    // Appends the values of the current row, one per column, to `into`: one call a row for a reader
    // of whole results.
    virtual void appendRow(std::vector<Variant>& into) const;
    // The count of rows when it is known before they are read (a result the server sent whole), or -1.
    virtual long long rowCountHint() const { return -1; }
    // Rows changed by an INSERT, UPDATE or DELETE.
    virtual long long rowsAffected() const = 0;
};

// One statement of a batch in the engine's own dialect, with its positional parameters.
struct EngineStatement {
    QString sql;
    std::vector<Variant> params;
};

// One open connection of a database engine, speaking the engine's own SQL with positional
// parameters. This is the handle a host hands to the library: it stays owned by whoever opened it.
class Engine {
public:
    virtual ~Engine() = default;
    virtual EngineKind kind() const = 0;

    // Runs one statement of the engine's own dialect. Parameters are positional (?1.. or $1..)
    // in the order the translator gave. Throws DbError.
    virtual std::unique_ptr<ResultSet> execute(const QString& sql,
                                               const std::vector<Variant>& params = {}) = 0;
    // Runs the statements in order and returns their results. The first one that fails stops the
    // batch: its DbError is thrown, the statements before it have run, those after it have not.
    // An engine on a server sends them without waiting for each answer. done(i) is called once the
    // result of statement i is in.
    virtual std::vector<std::unique_ptr<ResultSet>>
    executeBatch(const std::vector<EngineStatement>& statements,
                 const std::function<void(size_t)>& done = {});
    // Runs a statement (or several separated by ';') without parameters and discards rows.
    virtual void executeScript(const QString& sql) = 0;
    // The next `count` values of a sequence (named as Oracle names it, SCHEMA.NAME) in the order it
    // hands them out, drawn by one statement: what `count` NEXTVALs in a row give, afterwards the
    // session's CURRVAL of the sequence is the last. On a server, values another session draws
    // meanwhile are not among them. Throws DbError. By default through execute (PostgreSQL's
    // nextval over a series; elsewhere one NEXTVAL after the other), so that an engine that hands
    // statements on to another draws them too.
    virtual std::vector<double> nextValues(const QString& sequence, int count);

    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // What the connection was opened on ("sqlite:/path/db", "postgres:host=..."), without secrets.
    virtual QString location() const = 0;

    // Whether the connection can still carry a statement: false once the server closed it or the
    // database file was moved or removed. No round trip to the server (a look at the socket, at
    // the file).
    virtual bool alive() { return true; }
    // Opens the native connection again on the same location, in place of the old one, so that
    // whoever holds this object keeps it. What the session had set is gone; the caller sets it
    // again. Throws DbError.
    virtual void reconnect() {}

    // State that server routines keep per connection (the current company, the active role...).
    QHash<QString, QVariant>& sessionState() { return m_sessionState; }

private:
    QHash<QString, QVariant> m_sessionState;
};

// A result read whole into memory, so that the one it was read from (and what it holds in the
// engine) can go at once.
std::unique_ptr<ResultSet> readWhole(ResultSet& from);

// Called by every engine after each statement it ran. A test that proves that work stopped at any
// point leaves nothing half-written sets VELKO_TEST_KILL_AFTER_STATEMENTS=N in a child process's
// environment: the process then kills itself (SIGKILL, no clean-up) right after its N-th
// statement. VELKO_TEST_STOP_AFTER_STATEMENTS=N stops it instead (SIGSTOP) right after its N-th
// statement, for the test to stop the database server meanwhile and let it go on (SIGCONT).
// Without the variables it costs one comparison.
void statementRan();
// The same point for a test that makes the server or the storage fail in the middle of an action it
// runs in its own process (stops the server, takes the file away): called after each statement
// while set. An empty function takes it away.
void setStatementObserver(std::function<void()> observer);

} // namespace velko::db
