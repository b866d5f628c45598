/*
 * Runs SQL on a SQLite file behind the Engine interface, with fixed session settings, a cache of
 * prepared statements keyed by their text, result sets that step on demand, a batch path that
 * keeps statements without rows prepared, sequences kept in a table, and errors mapped from result
 * codes. A SqliteResultSet borrows its statement from acquire and gives it back through release
 * when destroyed, so it must not outlive its engine. Outside a transaction, each statement first
 * checks whether the wal-index file was made immutable and refuses with ReadOnly. reconnect drops
 * every cached statement before the handle.
 */
#include "platform/db/engines/sqlite/SqliteEngine.h"

#include "platform/db/core/DbError.h"
#include "platform/db/core/ServerRoutines.h"
#include "platform/db/engines/sqlite/SqliteFunctions.h"
#include "platform/db/engines/sqlite/SqliteValues.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

namespace velko::db {

namespace {

DbError::Category categoryOf(int rc, const char* message) {
    // The low byte is the primary code, so an extended code such as SQLITE_IOERR_READ lands on
    // SQLITE_IOERR.
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
        return DbError::Category::Constraint;
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError::Category::Connection;
    case SQLITE_NOTFOUND: // raised by SQL functions for a missing object (a sequence)
        return DbError::Category::NotFound;
    case SQLITE_AUTH:
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return DbError::Category::Permission;
    default:
        break;
    }
    // Codes without a category fall back to the message, which may be null (then General): "no
    // such table: T" gives NotFound, "near \"FORM\": syntax error" gives Syntax.
    const QString m = QString::fromUtf8(message ? message : "");
    if (m.startsWith(QLatin1String("no such")))
        return DbError::Category::NotFound;
    if (m.contains(QLatin1String("syntax error")) || m.startsWith(QLatin1String("near ")))
        return DbError::Category::Syntax;
    return DbError::Category::General;
}

DbError::Fault faultOf(int rc) {
    // Checked before masking, since its primary code READONLY would give ReadOnly: a file moved or
    // deleted under the connection counts as Lost.
    if (rc == SQLITE_READONLY_DBMOVED)
        return DbError::Fault::Lost;
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return DbError::Fault::Full;
    case SQLITE_READONLY:
        return DbError::Fault::ReadOnly;
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DbError::Fault::Io;
    case SQLITE_CANTOPEN:
        return DbError::Fault::Unreachable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError::Fault::Busy;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return DbError::Fault::Denied;
    default:
        return DbError::Fault::None;
    }
}

DbError engineError(int rc, const QString& message, DbError::Category category, const QString& sql) {
    DbError error(message, category, sql);
    // The callers pass the extended code, so code keeps it in full, e.g. the number of
    // SQLITE_READONLY_DBMOVED rather than READONLY.
    error.code = QString::number(rc);
    error.fault = faultOf(rc);
    error.engineMessage = message;
    return error;
}

} // namespace

// ---------------------------------------------------------------------------------------------

class SqliteResultSet final : public ResultSet {
public:
    SqliteResultSet(SqliteEngine& engine, SqliteEngine::StatementPtr statement, QString sql)
        : m_engine(engine), m_statement(std::move(statement)), m_stmt(m_statement.get()),
          m_sql(std::move(sql)) {
        sqlite3_stmt* stmt = m_stmt;
        const int n = sqlite3_column_count(stmt);
        m_columns.reserve(static_cast<size_t>(n));
        m_readers.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            // An expression column has no declared type and comes out Unknown.
            const FieldType type = SqliteEngine::typeFromDeclared(sqlite3_column_decltype(stmt, i));
            m_columns.push_back({QString::fromUtf8(sqlite3_column_name(stmt, i)), type});
            m_readers.emplace_back(type);
        }
        // Run at once: a statement without rows is done here. sqlite3_changes keeps the count of
        // the last INSERT, UPDATE or DELETE: a statement that wrote nothing reports 0, not that.
        sqlite3* db = m_engine.handle();
        const sqlite3_int64 before = sqlite3_total_changes64(db);
        // If this step throws, the destructor never runs: the member StatementPtr finalises the
        // statement, and the cache does not get it back.
        step();
        if (!sqlite3_stmt_readonly(stmt) && sqlite3_total_changes64(db) != before)
            m_rowsAffected = sqlite3_changes64(db);
        // A row fetched here is held back so that the first next() hands it out without stepping.
        m_pending = m_hasRow;
    }
    // Gives the statement back to the engine's cache, which resets it; the engine must still
    // exist.
    ~SqliteResultSet() override { m_engine.release(m_sql, std::move(m_statement)); }

    const std::vector<ColumnInfo>& columns() const override { return m_columns; }

    bool next() override {
        if (m_pending) {
            m_pending = false;
            return true;
        }
        // Once the statement reported done, it is not stepped again.
        if (!m_hasRow)
            return false;
        step();
        return m_hasRow;
    }

    Variant value(int column) const override {
        // Reads the current row; valid only after next() returned true. The column index is not
        // checked.
        return m_readers[static_cast<size_t>(column)].read(sqlite3_column_value(m_stmt, column));
    }
    void appendRow(std::vector<Variant>& into) const override {
        const int n = static_cast<int>(m_readers.size());
        for (int c = 0; c < n; ++c)
            m_readers[static_cast<size_t>(c)].append(sqlite3_column_value(m_stmt, c), into);
    }

    long long rowsAffected() const override { return m_rowsAffected; }

private:
    void step() {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) {
            m_hasRow = true;
        } else if (rc == SQLITE_DONE) {
            m_hasRow = false;
        } else {
            // Cleared before fail throws, so a later next() returns false.
            m_hasRow = false;
            m_engine.fail(rc, m_sql);
        }
    }

    SqliteEngine& m_engine;
    SqliteEngine::StatementPtr m_statement;
    sqlite3_stmt* m_stmt;
    QString m_sql;
    std::vector<ColumnInfo> m_columns;
    // Mutable so that the const value and appendRow can use the readers.
    mutable std::vector<sqlite::ColumnReader> m_readers;
    bool m_hasRow = false;
    bool m_pending = false;
    long long m_rowsAffected = 0;
};

// ---------------------------------------------------------------------------------------------

namespace {

// The wal-index (the "-shm" file) is shared memory mapped from the file: once the file is made
// immutable, the first write into that memory kills the process (SIGBUS), whatever SQLite would
// have answered. Looked at before SQLite touches it.
bool sharedMemoryFrozen(sqlite3* db) {
    // A temporary or in-memory database has no file name, so it is never frozen.
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (!file || !*file)
        return false;
    const QByteArray shm = QByteArray(file) + "-shm";
    struct statx attributes {};
    // No -shm file (for example before WAL was set up) counts as not frozen.
    if (::statx(AT_FDCWD, shm.constData(), 0, STATX_BASIC_STATS, &attributes) != 0)
        return false;
    // The mask says whether the filesystem reports the flag at all; only then does the flag count.
    return (attributes.stx_attributes_mask & STATX_ATTR_IMMUTABLE) &&
           (attributes.stx_attributes & STATX_ATTR_IMMUTABLE);
}

} // namespace

void SqliteEngine::DbCloser::operator()(sqlite3* db) const {
    // The checkpoint at close writes into the frozen wal-index: the connection goes without it,
    // and the log stays for the next connection to take in.
    if (sharedMemoryFrozen(db)) {
        // A write transaction would be undone in that memory too: the handle is left to the
        // process's end, and the log to the next connection.
        if (sqlite3_get_autocommit(db) == 0)
            return;
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    // sqlite3_close_v2 waits until the last statement is finalised before it really closes.
    sqlite3_close_v2(db);
}

void SqliteEngine::refuseWhenFrozen(const QString& sql) const {
    // Inside an open transaction the statement is let through; rollback checks on its own.
    if (inTransaction() || !sharedMemoryFrozen(m_db.get()))
        return;
    DbError error(QStringLiteral("the database files of %1 are immutable").arg(m_path),
                  DbError::Category::Permission, sql);
    error.fault = DbError::Fault::ReadOnly;
    // Nothing came from SQLite, so the engine message repeats this text.
    error.engineMessage = error.message();
    throw error;
}

SqliteEngine::SqliteEngine(const QString& path) : m_path(path) {
    // Creates the file when missing; reconnect reopens without CREATE, so a file deleted meanwhile
    // is not silently replaced by an empty one.
    openFile(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void SqliteEngine::openFile(int flags) {
    sqlite3* raw = nullptr;
    const QByteArray file = m_path.toUtf8();
    const int rc = sqlite3_open_v2(file.constData(), &raw, flags, nullptr);
    // SQLite may hand back a handle even when opening fails; holding it in m_db lets the reset
    // below close it through DbCloser.
    m_db.reset(raw);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        DbError error(QStringLiteral("cannot open database %1: %2").arg(m_path, message),
                      DbError::Category::Connection);
        error.code = QString::number(rc);
        error.fault = DbError::Fault::Unreachable;
        error.engineMessage = message;
        m_db.reset();
        throw error;
    }
    // Needed by faultOf and the error codes: without it SQLITE_READONLY_DBMOVED would read as
    // plain READONLY.
    sqlite3_extended_result_codes(raw, 1);
    // A double-quoted name must be an identifier: a misspelt column is an error, not a string.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // A locked database is retried for up to 10000 ms before SQLITE_BUSY is reported.
    sqlite3_busy_timeout(raw, 10000);
    // Runs through executeScript, so the frozen check and the statement hook apply. DUAL is a TEMP
    // view and goes with the connection, so each open creates it again.
    executeScript(
        QStringLiteral("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                       "CREATE TEMP VIEW IF NOT EXISTS DUAL AS SELECT 'X' AS DUMMY;"));
    registerSqliteFunctions(raw, this);
    // A failure here throws out of openFile with m_db still open; reconnect's catch closes it.
    registerRoutines();
}

SqliteEngine::~SqliteEngine() = default;

bool SqliteEngine::alive() {
    if (!m_db)
        return false;
    // SQLITE_FCNTL_HAS_MOVED sets moved when the file was renamed or deleted since it was opened.
    int moved = 0;
    if (sqlite3_file_control(m_db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return true; // nothing to tell by
    return moved == 0;
}

void SqliteEngine::reconnect() {
    // Statements belong to the old handle: they go before it.
    m_idleBySql.clear();
    m_idle.clear();
    m_db.reset();
    try {
        openFile(SQLITE_OPEN_READWRITE);
    } catch (...) {
        // openFile clears m_db only when opening fails; this also covers a failure in the settings
        // or registrations, leaving the engine closed so that requireOpen reports Lost.
        m_db.reset();
        throw;
    }
}

void SqliteEngine::StatementFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

// Matched by substring in this order, date types first: "varchar2(30)" gives Text, "NUMBER(10,2)"
// and "BIGINT" give Number, "timestamp with time zone" gives DateTime.
FieldType SqliteEngine::typeFromDeclared(const char* declared) {
    if (!declared || !*declared)
        return FieldType::Unknown;
    const QByteArray t = QByteArray(declared).toUpper();
    if (t.startsWith("DATE") || t.startsWith("TIMESTAMP"))
        return FieldType::DateTime;
    if (t.contains("CHAR") || t.contains("CLOB") || t.contains("TEXT"))
        return FieldType::Text;
    if (t.contains("BLOB") || t.contains("RAW"))
        return FieldType::Blob;
    if (t.contains("NUM") || t.contains("INT") || t.contains("REAL") || t.contains("FLOA") ||
        t.contains("DOUB") || t.contains("DEC"))
        return FieldType::Number;
    return FieldType::Unknown;
}

// Handed to SQLite as each function's user data; it points at the routine rather than copying it,
// so the routines listed by ServerRoutines::all() must stay where they are while the function is
// registered.
struct RoutineBinding {
    SqliteEngine* engine;
    const ServerRoutine* routine;
};

void SqliteEngine::registerRoutines() {
    for (const ServerRoutine& r : ServerRoutines::all()) {
        const QByteArray name = ServerRoutines::sqliteFunctionName(r.name).toUtf8();
        // Owned by SQLite from here on: it deletes the binding with the function.
        auto* binding = std::make_unique<RoutineBinding>(RoutineBinding{this, &r}).release();
        // Registered with -1 arguments, so SQLite accepts any count and the callback checks it; a
        // negative maxArgs means no upper limit.
        const int rc = sqlite3_create_function_v2(
            m_db.get(), name.constData(), -1, SQLITE_UTF8, binding,
            [](sqlite3_context* ctx, int argc, sqlite3_value** argv) {
                auto* b = static_cast<RoutineBinding*>(sqlite3_user_data(ctx));
                // No exception may leave the C callback: a DbError or std::exception becomes an
                // SQL error carrying its message, and the calling statement fails with it.
                try {
                    const ServerRoutine& r = *b->routine;
                    if (argc < r.minArgs || (r.maxArgs >= 0 && argc > r.maxArgs))
                        throw DbError(
                            QStringLiteral("wrong number or types of arguments in call to '%1'").arg(r.name),
                            DbError::Category::Routine);
                    std::vector<Variant> args;
                    args.reserve(static_cast<size_t>(argc));
                    for (int i = 0; i < argc; ++i)
                        args.push_back(sqlite::valueOf(argv[i], FieldType::Unknown));
                    sqlite::resultValue(ctx, r.impl(*b->engine, args));
                } catch (const DbError& e) {
                    const QByteArray msg = e.message().toUtf8();
                    sqlite3_result_error(ctx, msg.constData(), static_cast<int>(msg.size()));
                } catch (const std::exception& e) {
                    sqlite3_result_error(ctx, e.what(), -1);
                }
            },
            nullptr, nullptr, [](void* p) { delete static_cast<RoutineBinding*>(p); });
        if (rc != SQLITE_OK)
            fail(rc, QString::fromUtf8(name));
    }
}

SqliteEngine::StatementPtr SqliteEngine::acquire(const QString& sql) {
    // A hit is removed from both the list and the map, so no statement is ever handed out twice.
    if (const auto found = m_idleBySql.find(sql); found != m_idleBySql.end()) {
        StatementPtr stmt = std::move(found.value()->stmt);
        m_idle.erase(found.value());
        m_idleBySql.erase(found);
        return stmt;
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(m_db.get(), utf8.constData(), static_cast<int>(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &raw, &tail);
    StatementPtr stmt(raw);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    // Text holding only whitespace or comments prepares to no statement.
    if (!stmt)
        throw DbError(QStringLiteral("empty statement"), DbError::Category::Syntax, sql);
    // Only whitespace and semicolons may follow the first statement: "SELECT 1; ;" passes, but
    // "SELECT 1; SELECT 2" and "SELECT 1 -- x" are refused.
    for (; tail && *tail; ++tail)
        if (!isspace(static_cast<unsigned char>(*tail)) && *tail != ';')
            throw DbError(QStringLiteral("more than one statement in one call"), DbError::Category::Syntax,
                          sql);
    return stmt;
}

void SqliteEngine::release(const QString& sql, StatementPtr stmt) {
    if (!stmt)
        return;
    // The statement passed in is dropped here, and its StatementPtr finalises it.
    if (m_idleBySql.contains(sql))
        return; // a nested run of the same text gave one back already: this one goes
    sqlite3_reset(stmt.get());
    sqlite3_clear_bindings(stmt.get());
    // The front is the most recent and the back the oldest; the map points at the list node.
    m_idle.push_front(IdleStatement{sql, std::move(stmt)});
    m_idleBySql.insert(sql, m_idle.begin());
    if (m_idle.size() > kStatementCacheSize) {
        m_idleBySql.remove(m_idle.back().sql);
        // Evicts the oldest idle statement, which is finalised as it is dropped.
        m_idle.pop_back();
    }
}

void SqliteEngine::fail(int rc, const QString& sql) const {
    const char* msg = sqlite3_errmsg(m_db.get());
    const int extended = sqlite3_extended_errcode(m_db.get());
    // The number and the fault come from the extended code of the last error, while the category
    // comes from the rc passed in.
    throw engineError(extended, QString::fromUtf8(msg ? msg : sqlite3_errstr(rc)), categoryOf(rc, msg), sql);
}

void SqliteEngine::requireOpen(const QString& sql) const {
    // m_db is empty only after an open that failed, as in reconnect.
    if (m_db)
        return;
    DbError error(QStringLiteral("the database file %1 is not open").arg(m_path),
                  DbError::Category::Connection, sql);
    error.fault = DbError::Fault::Lost;
    throw error;
}

namespace {

// The values bound by position; refused when the statement expects more than it is given.
void bindAll(sqlite3_stmt* stmt, const QString& sql, const std::vector<Variant>& params) {
    // This is the highest parameter index, so "?3" alone expects 3 values. Extra values are
    // ignored: two expected and three given binds the first two.
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected > static_cast<int>(params.size()))
        throw DbError(
            QStringLiteral("statement expects %1 parameters, %2 given").arg(expected).arg(params.size()),
            DbError::Category::General, sql);
    for (int i = 0; i < expected; ++i)
        sqlite::bindValue(stmt, i + 1, params[static_cast<size_t>(i)]);
}

} // namespace

std::unique_ptr<ResultSet> SqliteEngine::execute(const QString& sql, const std::vector<Variant>& params) {
    // Order: open, not frozen, statement from the cache, then bind; a failed bind gives the
    // statement back to the cache.
    requireOpen(sql);
    refuseWhenFrozen(sql);
    StatementPtr stmt = acquire(sql);
    try {
        bindAll(stmt.get(), sql, params);
    } catch (...) {
        release(sql, std::move(stmt));
        throw;
    }
    // A failure in the first step comes out of the constructor; the statement is finalised with it.
    auto rows = std::make_unique<SqliteResultSet>(*this, std::move(stmt), sql);
    // Counted only once the first step has succeeded inside the result set's constructor.
    statementRan();
    return rows;
}

namespace {

// What a statement without rows leaves: the count of rows it changed.
class ChangedRows final : public ResultSet {
public:
    explicit ChangedRows(long long changed) : m_changed(changed) {}
    const std::vector<ColumnInfo>& columns() const override {
        static const std::vector<ColumnInfo> none;
        return none;
    }
    bool next() override { return false; }
    Variant value(int) const override { return Variant::null(); }
    long long rowsAffected() const override { return m_changed; }

private:
    long long m_changed;
};

bool sameText(const QString& a, const QString& b) {
    // Copies of one QString share their data, so the pointer check usually decides a repeated
    // batch text without comparing characters.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

std::vector<std::unique_ptr<ResultSet>>
SqliteEngine::executeBatch(const std::vector<EngineStatement>& statements,
                           const std::function<void(size_t)>& done) {
    // The prepared statements of the batch's texts without rows, held until the batch ends (a batch
    // usually repeats a few texts in turn) and then given back to the cache.
    struct Held {
        // Points at the text inside the statements vector, which lives as long as the batch.
        const QString* sql;
        StatementPtr stmt;
    };
    struct Holding {
        SqliteEngine& engine;
        std::vector<Held> held;
        // Also runs when a bind or step throws, so the held statements always go back to the
        // cache.
        ~Holding() {
            for (Held& h : held)
                engine.release(*h.sql, std::move(h.stmt));
        }
    } holding{*this, {}};
    constexpr size_t kHeld = 8;

    std::vector<std::unique_ptr<ResultSet>> results;
    results.reserve(statements.size());
    sqlite3* db = nullptr;
    for (size_t i = 0; i < statements.size(); ++i) {
        const EngineStatement& statement = statements[i];
        requireOpen(statement.sql);
        refuseWhenFrozen(statement.sql);
        db = m_db.get();
        sqlite3_stmt* stmt = nullptr;
        for (Held& h : holding.held)
            if (sameText(*h.sql, statement.sql)) {
                stmt = h.stmt.get();
                // The last run ended done; resetting lets it run again, and bindAll replaces every
                // expected value.
                sqlite3_reset(stmt);
                break;
            }
        if (!stmt) {
            StatementPtr fresh = acquire(statement.sql);
            // Up to 8 distinct texts without columns are held; a statement with columns, or a
            // ninth text, goes through execute.
            if (sqlite3_column_count(fresh.get()) > 0 || holding.held.size() >= kHeld) {
                // Rows are read whole, as a single statement runs.
                release(statement.sql, std::move(fresh));
                results.push_back(readWhole(*execute(statement.sql, statement.params)));
                if (done)
                    done(i);
                continue;
            }
            stmt = fresh.get();
            holding.held.push_back({&statement.sql, std::move(fresh)});
        }
        bindAll(stmt, statement.sql, statement.params);
        const sqlite3_int64 before = sqlite3_total_changes64(db);
        int rc = sqlite3_step(stmt);
        // Stepped to the end; there are no columns to keep.
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE)
            fail(rc, statement.sql);
        const long long changed =
            !sqlite3_stmt_readonly(stmt) && sqlite3_total_changes64(db) != before ? sqlite3_changes64(db) : 0;
        results.push_back(std::make_unique<ChangedRows>(changed));
        statementRan();
        if (done)
            done(i);
    }
    return results;
}

// Reserves count values in one UPDATE and computes them backwards from the returned last value.
// For example, with the last value 10, an increment of 5 and count 3, LAST_VALUE becomes 25 and
// the values are 15, 20, 25.
std::vector<double> SqliteEngine::nextValues(const QString& sequence, int count) {
    std::vector<double> values;
    if (count <= 0)
        return values;
    const QString name = sequence.toUpper();
    std::optional<double> last;
    double step = 1;
    {
        const std::unique_ptr<ResultSet> rows =
            execute(QStringLiteral("UPDATE VELKO_SEQUENCES SET LAST_VALUE = LAST_VALUE + INCREMENT_BY * ?2 "
                                   "WHERE SEQUENCE_NAME = ?1 RETURNING LAST_VALUE, INCREMENT_BY"),
                    {Variant(name), Variant(double(count))});
        if (rows->next()) {
            last = rows->value(0).toDouble();
            step = rows->value(1).toDouble();
        }
    }
    // No row updated means there is no sequence of that upper-cased name.
    if (!last)
        throw DbError(QStringLiteral("sequence %1 does not exist").arg(name), DbError::Category::NotFound);
    values.reserve(static_cast<size_t>(count));
    for (int i = count - 1; i >= 0; --i)
        values.push_back(*last - step * i);
    // The last value reserved becomes the sequence's current value for this session.
    sessionState().insert(sequenceCurrvalKey(name), *last);
    return values;
}

void SqliteEngine::executeScript(const QString& sql) {
    requireOpen(sql);
    refuseWhenFrozen(sql);
    char* err = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // sqlite3_exec runs each statement of the text in turn; those before a failing one stay
    // applied unless a transaction is open.
    const int rc = sqlite3_exec(m_db.get(), utf8.constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(err ? err : sqlite3_errstr(rc));
        const DbError::Category category = categoryOf(rc, err);
        // The message is copied before err is freed.
        sqlite3_free(err);
        throw engineError(sqlite3_extended_errcode(m_db.get()), message, category, sql);
    }
    statementRan();
}

void SqliteEngine::begin() {
    // IMMEDIATE takes the write lock at once, so waiting for other writers happens here, within
    // the busy timeout, and not at the first write.
    executeScript(QStringLiteral("BEGIN IMMEDIATE"));
}
void SqliteEngine::commit() {
    executeScript(QStringLiteral("COMMIT"));
}
void SqliteEngine::rollback() {
    if (!inTransaction())
        return;
    // Rolling back writes into the frozen wal-index memory, as the close path above notes; the
    // error is thrown while the transaction stays open.
    if (sharedMemoryFrozen(m_db.get())) {
        DbError error(QStringLiteral("the database files of %1 are immutable").arg(m_path),
                      DbError::Category::Permission, QStringLiteral("ROLLBACK"));
        error.fault = DbError::Fault::ReadOnly;
        throw error;
    }
    executeScript(QStringLiteral("ROLLBACK"));
}
bool SqliteEngine::inTransaction() const {
    // SQLite leaves autocommit mode while a transaction is open.
    return m_db && sqlite3_get_autocommit(m_db.get()) == 0;
}

} // namespace velko::db
