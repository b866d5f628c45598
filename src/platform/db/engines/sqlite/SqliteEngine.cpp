#include "platform/db/engines/sqlite/SqliteEngine.h"

#include "platform/db/dataset/DbError.h"
#include "platform/db/engines/sqlite/ServerRoutines.h"
#include "platform/db/engines/sqlite/SqliteFunctions.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <cmath>

namespace velko::db {

namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";

bool looksLikeStoredDate(const unsigned char* text, int len) {
    // yyyy-mm-dd hh:mm:ss
    if (len != 19)
        return false;
    static const char pattern[] = "dddd-dd-dd dd:dd:dd";
    for (int i = 0; i < 19; ++i) {
        const char p = pattern[i];
        const unsigned char c = text[i];
        if (p == 'd' ? (c < '0' || c > '9') : c != static_cast<unsigned char>(p))
            return false;
    }
    return true;
}

// Reads the stored form yyyy-mm-dd hh:mm:ss (already checked by looksLikeStoredDate) without
// the general date parser, which costs more than the rest of reading a row.
Variant dateFromText(const unsigned char* text, int len) {
    auto num = [text](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i)
            v = v * 10 + (text[i] - '0');
        return v;
    };
    const QDate date(num(0, 4), num(5, 2), num(8, 2));
    const QTime time(num(11, 2), num(14, 2), num(17, 2));
    if (!date.isValid() || !time.isValid())
        return Variant(QString::fromLatin1(reinterpret_cast<const char*>(text), len));
    return Variant(QDateTime(date, time, Qt::UTC));
}

DbError::Category categoryOf(int rc, const char* message) {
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
    const QString m = QString::fromUtf8(message ? message : "");
    if (m.startsWith(QLatin1String("no such")))
        return DbError::Category::NotFound;
    if (m.contains(QLatin1String("syntax error")) || m.startsWith(QLatin1String("near ")))
        return DbError::Category::Syntax;
    return DbError::Category::General;
}

void bindValue(sqlite3_stmt* stmt, int index, const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null:
        sqlite3_bind_null(stmt, index);
        break;
    case Variant::Type::Number: {
        const double d = v.toDouble();
        if (std::floor(d) == d && std::fabs(d) < 9.0e15)
            sqlite3_bind_int64(stmt, index, static_cast<sqlite3_int64>(d));
        else
            sqlite3_bind_double(stmt, index, d);
        break;
    }
    case Variant::Type::Text: {
        const QByteArray utf8 = v.toString().toUtf8();
        if (utf8.isEmpty())
            sqlite3_bind_null(stmt, index); // Oracle: the empty text is Null
        else
            sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case Variant::Type::DateTime: {
        const QByteArray text = v.toDateTime().toString(kDateFormat).toLatin1();
        sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case Variant::Type::Boolean:
        sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
        break;
    case Variant::Type::Bytes: {
        const QByteArray bytes = v.toBytes();
        sqlite3_bind_blob(stmt, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

// Value of a routine argument or a column.
Variant valueOf(sqlite3_value* value, FieldType declared) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return Variant::null();
    case SQLITE_INTEGER:
        return Variant(static_cast<double>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return Variant(sqlite3_value_double(value));
    case SQLITE_BLOB: {
        const int n = sqlite3_value_bytes(value);
        return Variant(QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), n));
    }
    default: {
        const unsigned char* text = sqlite3_value_text(value);
        const int n = sqlite3_value_bytes(value);
        if (n == 0)
            return Variant::null();
        if ((declared == FieldType::DateTime || declared == FieldType::Unknown) &&
            looksLikeStoredDate(text, n))
            return dateFromText(text, n);
        if (declared == FieldType::Number) {
            bool ok = false;
            const double d = QString::fromUtf8(reinterpret_cast<const char*>(text), n).toDouble(&ok);
            if (ok)
                return Variant(d);
        }
        return Variant(QString::fromUtf8(reinterpret_cast<const char*>(text), n));
    }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------

class SqliteResultSet final : public ResultSet {
public:
    SqliteResultSet(SqliteEngine& engine, sqlite3_stmt* stmt, bool cached, QString sql)
        : m_engine(engine), m_stmt(stmt), m_cached(cached), m_sql(std::move(sql)) {
        const int n = sqlite3_column_count(stmt);
        m_columns.resize(static_cast<size_t>(n));
        m_types.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            m_columns[static_cast<size_t>(i)].name = QString::fromUtf8(sqlite3_column_name(stmt, i));
            m_types[static_cast<size_t>(i)] =
                SqliteEngine::typeFromDeclared(sqlite3_column_decltype(stmt, i));
            m_columns[static_cast<size_t>(i)].type = m_types[static_cast<size_t>(i)];
        }
        // Run at once: a statement without rows is done here. sqlite3_changes keeps the count of
        // the last INSERT, UPDATE or DELETE: a statement that wrote nothing reports 0, not that.
        sqlite3* db = m_engine.handle();
        const sqlite3_int64 before = sqlite3_total_changes64(db);
        step();
        if (!sqlite3_stmt_readonly(stmt) && sqlite3_total_changes64(db) != before)
            m_rowsAffected = sqlite3_changes64(db);
        m_pending = m_hasRow;
    }
    ~SqliteResultSet() override { m_engine.release(m_stmt, m_cached); }

    const std::vector<ColumnInfo>& columns() const override { return m_columns; }

    bool next() override {
        if (m_pending) {
            m_pending = false;
            return true;
        }
        if (!m_hasRow)
            return false;
        step();
        return m_hasRow;
    }

    Variant value(int column) const override {
        return valueOf(sqlite3_column_value(m_stmt, column), m_types[static_cast<size_t>(column)]);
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
            m_hasRow = false;
            m_engine.fail(rc, m_sql);
        }
    }

    SqliteEngine& m_engine;
    sqlite3_stmt* m_stmt;
    bool m_cached;
    QString m_sql;
    std::vector<ColumnInfo> m_columns;
    std::vector<FieldType> m_types;
    bool m_hasRow = false;
    bool m_pending = false;
    long long m_rowsAffected = 0;
};

// ---------------------------------------------------------------------------------------------

void SqliteEngine::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SqliteEngine::SqliteEngine(const QString& path) : m_path(path) {
    sqlite3* raw = nullptr;
    const QByteArray file = path.toUtf8();
    const int rc =
        sqlite3_open_v2(file.constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_db.reset(raw);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        throw DbError(QStringLiteral("cannot open database %1: %2").arg(path, message),
                      DbError::Category::Connection);
    }
    sqlite3_extended_result_codes(raw, 1);
    // A double-quoted name must be an identifier: a misspelt column is an error, not a string.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(raw, 10000);
    executeScript(
        QStringLiteral("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                       "CREATE TEMP VIEW IF NOT EXISTS DUAL AS SELECT 'X' AS DUMMY;"));
    registerSqliteFunctions(raw, this);
    registerRoutines();
}

SqliteEngine::~SqliteEngine() {
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it)
        sqlite3_finalize(it->stmt);
    m_cache.clear();
}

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

struct RoutineBinding {
    SqliteEngine* engine;
    const ServerRoutine* routine;
};

void SqliteEngine::registerRoutines() {
    for (const ServerRoutine& r : ServerRoutines::all()) {
        const QByteArray name = ServerRoutines::sqliteFunctionName(r.name).toUtf8();
        auto* binding = new RoutineBinding{this, &r};
        const int rc = sqlite3_create_function_v2(
            m_db.get(), name.constData(), -1, SQLITE_UTF8, binding,
            [](sqlite3_context* ctx, int argc, sqlite3_value** argv) {
                auto* b = static_cast<RoutineBinding*>(sqlite3_user_data(ctx));
                try {
                    const ServerRoutine& r = *b->routine;
                    if (argc < r.minArgs || (r.maxArgs >= 0 && argc > r.maxArgs))
                        throw DbError(
                            QStringLiteral("wrong number or types of arguments in call to '%1'").arg(r.name),
                            DbError::Category::Routine);
                    std::vector<Variant> args;
                    args.reserve(static_cast<size_t>(argc));
                    for (int i = 0; i < argc; ++i)
                        args.push_back(valueOf(argv[i], FieldType::Unknown));
                    const Variant result = r.impl(*b->engine, args);
                    switch (result.type()) {
                    case Variant::Type::Empty:
                    case Variant::Type::Null:
                        sqlite3_result_null(ctx);
                        break;
                    case Variant::Type::Number: {
                        const double d = result.toDouble();
                        if (std::floor(d) == d && std::fabs(d) < 9.0e15)
                            sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
                        else
                            sqlite3_result_double(ctx, d);
                        break;
                    }
                    case Variant::Type::DateTime: {
                        const QByteArray t = result.toDateTime().toString(kDateFormat).toLatin1();
                        sqlite3_result_text(ctx, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                        break;
                    }
                    case Variant::Type::Bytes: {
                        const QByteArray bytes = result.toBytes();
                        sqlite3_result_blob(ctx, bytes.constData(), static_cast<int>(bytes.size()),
                                            SQLITE_TRANSIENT);
                        break;
                    }
                    default: {
                        const QByteArray t = result.isBoolean() ? QByteArray(result.toBool() ? "1" : "0")
                                                                : result.toString().toUtf8();
                        if (t.isEmpty())
                            sqlite3_result_null(ctx);
                        else
                            sqlite3_result_text(ctx, t.constData(), static_cast<int>(t.size()),
                                                SQLITE_TRANSIENT);
                    }
                    }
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

sqlite3_stmt* SqliteEngine::acquire(const QString& sql, bool& cached) {
    auto it = m_cache.find(sql);
    if (it != m_cache.end() && !it->busy) {
        it->busy = true;
        cached = true;
        return it->stmt;
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(m_db.get(), utf8.constData(), static_cast<int>(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    if (!stmt)
        throw DbError(QStringLiteral("empty statement"), DbError::Category::Syntax, sql);
    for (; tail && *tail; ++tail) {
        if (!isspace(static_cast<unsigned char>(*tail)) && *tail != ';') {
            sqlite3_finalize(stmt);
            throw DbError(QStringLiteral("more than one statement in one call"), DbError::Category::Syntax,
                          sql);
        }
    }
    if (it == m_cache.end()) {
        m_cache.insert(sql, CachedStatement{stmt, true});
        cached = true;
    } else {
        cached = false; // the cached one is being read: this one is for a nested run only
    }
    return stmt;
}

void SqliteEngine::release(sqlite3_stmt* stmt, bool cached) {
    if (!cached) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->stmt == stmt) {
            it->busy = false;
            break;
        }
    }
}

void SqliteEngine::fail(int rc, const QString& sql) const {
    const char* msg = sqlite3_errmsg(m_db.get());
    DbError error(QString::fromUtf8(msg ? msg : sqlite3_errstr(rc)), categoryOf(rc, msg), sql);
    error.code = QString::number(sqlite3_extended_errcode(m_db.get()));
    throw error;
}

std::unique_ptr<ResultSet> SqliteEngine::execute(const QString& sql, const std::vector<Variant>& params) {
    bool cached = false;
    sqlite3_stmt* stmt = acquire(sql, cached);
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected > static_cast<int>(params.size())) {
        release(stmt, cached);
        throw DbError(
            QStringLiteral("statement expects %1 parameters, %2 given").arg(expected).arg(params.size()),
            DbError::Category::General, sql);
    }
    for (int i = 0; i < expected; ++i)
        bindValue(stmt, i + 1, params[static_cast<size_t>(i)]);
    try {
        return std::make_unique<SqliteResultSet>(*this, stmt, cached, sql);
    } catch (...) {
        // The result set's destructor did not run: give the statement back here.
        release(stmt, cached);
        throw;
    }
}

void SqliteEngine::executeScript(const QString& sql) {
    char* err = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_exec(m_db.get(), utf8.constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(err ? err : sqlite3_errstr(rc));
        const DbError::Category category = categoryOf(rc, err);
        sqlite3_free(err);
        DbError error(message, category, sql);
        error.code = QString::number(rc);
        throw error;
    }
}

void SqliteEngine::begin() {
    executeScript(QStringLiteral("BEGIN IMMEDIATE"));
}
void SqliteEngine::commit() {
    executeScript(QStringLiteral("COMMIT"));
}
void SqliteEngine::rollback() {
    if (inTransaction())
        executeScript(QStringLiteral("ROLLBACK"));
}
bool SqliteEngine::inTransaction() const {
    return sqlite3_get_autocommit(m_db.get()) == 0;
}

} // namespace velko::db
