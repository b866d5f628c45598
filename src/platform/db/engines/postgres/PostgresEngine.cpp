#include "platform/db/engines/postgres/PostgresEngine.h"

#include "platform/db/core/DbError.h"
#include "platform/db/core/OracleFormats.h"

#include <libpq-fe.h>

#include <poll.h>

#include <charconv>
#include <cstring>
#include <optional>

namespace velko::db {

namespace {

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

// Type oids of the server's catalogue that results carry.
enum : Oid {
    kBool = 16,
    kBytea = 17,
    kChar = 18,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kUnknown = 705,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kNumeric = 1700,
};

FieldType typeOf(Oid oid) {
    switch (oid) {
    case kBool:
    case kInt8:
    case kInt2:
    case kInt4:
    case kOid:
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return FieldType::Number;
    case kChar:
    case kName:
    case kText:
    case kBpchar:
    case kVarchar:
    case kUnknown:
        return FieldType::Text;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        return FieldType::DateTime;
    case kBytea:
        return FieldType::Blob;
    default:
        return FieldType::Unknown;
    }
}

DbError::Category categoryOf(const QString& sqlState) {
    if (sqlState.startsWith(QLatin1String("23")))
        return DbError::Category::Constraint;
    if (sqlState.startsWith(QLatin1String("08")) || sqlState.startsWith(QLatin1String("57P")))
        return DbError::Category::Connection;
    if (sqlState == QLatin1String("42501"))
        return DbError::Category::Permission;
    if (sqlState == QLatin1String("42P01") || sqlState == QLatin1String("42703") ||
        sqlState == QLatin1String("42883") || sqlState == QLatin1String("3F000"))
        return DbError::Category::NotFound;
    if (sqlState.startsWith(QLatin1String("42")))
        return DbError::Category::Syntax;
    if (sqlState == QLatin1String("P0001"))
        return DbError::Category::Routine;
    return DbError::Category::General;
}

DbError::Fault faultOf(const QString& sqlState) {
    if (sqlState.startsWith(QLatin1String("08")) || sqlState.startsWith(QLatin1String("57P")))
        return DbError::Fault::Lost;
    if (sqlState == QLatin1String("53100"))
        return DbError::Fault::Full;
    if (sqlState == QLatin1String("25006"))
        return DbError::Fault::ReadOnly;
    if (sqlState == QLatin1String("42501"))
        return DbError::Fault::Denied;
    if (sqlState == QLatin1String("58030"))
        return DbError::Fault::Io;
    if (sqlState == QLatin1String("55P03") || sqlState == QLatin1String("40P01"))
        return DbError::Fault::Busy;
    return DbError::Fault::None;
}

DbError cannotConnect(pg_conn* conn) {
    const QString message =
        conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QStringLiteral("out of memory");
    DbError error(QStringLiteral("cannot connect to the database server: %1").arg(message),
                  DbError::Category::Connection);
    error.fault = DbError::Fault::Unreachable;
    error.engineMessage = message;
    return error;
}

// Oracle reports unquoted names in upper case; names quoted in mixed case stay as written.
QString columnName(const char* raw) {
    const QString name = QString::fromUtf8(raw);
    return name == name.toLower() ? name.toUpper() : name;
}

bool isDate(Oid oid) {
    return oid == kDate || oid == kTimestamp || oid == kTimestampTz;
}

// The first 19 characters of a date as the server writes it ('yyyy-mm-dd hh:mm:ss', then a
// fraction or a zone that are not kept) decide its value.
constexpr int kDateChars = 19;

// A number as the server writes it (a sign, digits, a point, an exponent), without the general
// parser; anything else (NaN, Infinity) is left to that.
std::optional<double> serverNumber(const char* text, int length) {
    const char* end = text + length;
    const char* first = text + (length > 0 && *text == '-' ? 1 : 0);
    if (first == end || *first < '0' || *first > '9')
        return std::nullopt;
    double d = 0;
    const auto [stop, error] = std::from_chars(text, end, d);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return d;
}

// A value as the server writes it in text, read without copying it first.
Variant valueOf(const char* text, int length, Oid oid) {
    if (length == 0 && oid != kBytea)
        return Variant::null(); // Oracle: the empty text is Null
    switch (oid) {
    case kBool:
        return Variant(length == 1 && text[0] == 't' ? 1 : 0);
    case kBytea: {
        const QByteArray bytes(text, length);
        return Variant(bytes.startsWith("\\x") ? QByteArray::fromHex(bytes.mid(2)) : bytes);
    }
    case kDate:
    case kTimestamp:
    case kTimestampTz: {
        if (length >= kDateChars)
            if (const auto date = oracle::parseStoredDate(text, kDateChars))
                return Variant(*date);
        const QByteArray bytes(text, length);
        bool ok = false;
        const QDateTime dt = Variant(QString::fromLatin1(bytes.left(kDateChars))).toDateTime(&ok);
        return ok ? Variant(dt) : Variant(QString::fromLatin1(bytes));
    }
    default:
        if (typeOf(oid) == FieldType::Number) {
            if (const auto d = serverNumber(text, length))
                return Variant(*d);
            bool ok = false;
            const double d = QByteArrayView(text, length).toDouble(&ok);
            if (ok)
                return Variant(d);
        }
        return Variant(QString::fromUtf8(text, length));
    }
}

class PostgresResultSet final : public ResultSet {
public:
    explicit PostgresResultSet(ResultPtr result) : m_result(std::move(result)) {
        const int n = PQnfields(m_result.get());
        m_columns.resize(static_cast<size_t>(n));
        m_oids.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            m_oids[static_cast<size_t>(i)] = PQftype(m_result.get(), i);
            m_columns[static_cast<size_t>(i)] = {columnName(PQfname(m_result.get(), i)),
                                                 typeOf(m_oids[static_cast<size_t>(i)])};
        }
        m_rows = PQntuples(m_result.get());
        m_lastDates.resize(static_cast<size_t>(n));
        // PQcmdTuples also counts the rows a SELECT returned: only a change counts here.
        const QByteArray command(PQcmdStatus(m_result.get()));
        if (command.startsWith("INSERT") || command.startsWith("UPDATE") || command.startsWith("DELETE") ||
            command.startsWith("MERGE"))
            m_rowsAffected = QByteArray(PQcmdTuples(m_result.get())).toLongLong();
    }
    const std::vector<ColumnInfo>& columns() const override { return m_columns; }
    bool next() override { return ++m_row < m_rows; }
    Variant value(int column) const override {
        PGresult* result = m_result.get();
        if (PQgetisnull(result, m_row, column))
            return Variant::null();
        const char* text = PQgetvalue(result, m_row, column);
        const int length = PQgetlength(result, m_row, column);
        const Oid oid = m_oids[static_cast<size_t>(column)];
        if (!isDate(oid) || length < kDateChars)
            return valueOf(text, length, oid);
        // The rows of one result mostly repeat a few dates: the last one read is kept.
        LastDate& last = m_lastDates[static_cast<size_t>(column)];
        if (!last.value.isEmpty() && std::memcmp(text, last.text, kDateChars) == 0)
            return last.value;
        Variant v = valueOf(text, length, oid);
        if (v.isDateTime()) {
            std::memcpy(last.text, text, kDateChars);
            last.value = v;
        }
        return v;
    }
    void appendRow(std::vector<Variant>& into) const override {
        const int n = static_cast<int>(m_oids.size());
        for (int c = 0; c < n; ++c)
            into.push_back(value(c));
    }
    long long rowCountHint() const override { return m_rows; }
    long long rowsAffected() const override { return m_rowsAffected; }

private:
    ResultPtr m_result;
    std::vector<ColumnInfo> m_columns;
    std::vector<Oid> m_oids;
    struct LastDate {
        char text[kDateChars] = {};
        Variant value; // empty until a date was read
    };
    mutable std::vector<LastDate> m_lastDates;
    int m_rows = 0;
    int m_row = -1;
    long long m_rowsAffected = 0;
};

} // namespace

void PostgresEngine::ConnCloser::operator()(pg_conn* c) const {
    PQfinish(c);
}

PostgresEngine::PostgresEngine(const QString& conninfo) {
    const QByteArray info = conninfo.toUtf8();
    m_conn.reset(PQconnectdb(info.constData()));
    if (!m_conn || PQstatus(m_conn.get()) != CONNECTION_OK)
        throw cannotConnect(m_conn.get());
    PQsetNoticeProcessor(
        m_conn.get(), [](void*, const char*) {}, nullptr);
    // The address without secrets, for messages.
    QStringList parts;
    if (PQconninfoOption* options = PQconninfo(m_conn.get())) {
        for (PQconninfoOption* o = options; o->keyword; ++o) {
            const QByteArray key(o->keyword);
            if (o->val && *o->val && (key == "host" || key == "port" || key == "dbname" || key == "user"))
                parts << QStringLiteral("%1=%2").arg(QString::fromUtf8(key), QString::fromUtf8(o->val));
        }
        PQconninfoFree(options);
    }
    m_location = QStringLiteral("postgres:") + parts.join(QLatin1Char(' '));
    prepareSession();
}

PostgresEngine::~PostgresEngine() = default;

void PostgresEngine::prepareSession() {
    // The library's statements are many and short; compiling one (the list of a lot of some
    // thousand carcasses crosses the compiler's cost threshold) takes longer than running it.
    executeScript(QStringLiteral("SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, DMY'; SET jit = off"));
}

bool PostgresEngine::alive() {
    if (PQstatus(m_conn.get()) != CONNECTION_OK)
        return false;
    // Reads what already came in, without waiting: a server that stops says so first (a message no
    // statement asked for), then closes the socket, and libpq marks the connection bad when it
    // finds that. Both are read, as long as something is there to read.
    if (PQtransactionStatus(m_conn.get()) == PQTRANS_IDLE) {
        pollfd socket{PQsocket(m_conn.get()), POLLIN, 0};
        for (int i = 0; i < 4 && ::poll(&socket, 1, 0) > 0 && PQconsumeInput(m_conn.get()) == 1; ++i)
            socket.revents = 0;
    }
    return PQstatus(m_conn.get()) == CONNECTION_OK;
}

void PostgresEngine::reconnect() {
    // The same parameters, the same object: a host that handed this connection over keeps it.
    PQreset(m_conn.get());
    if (PQstatus(m_conn.get()) != CONNECTION_OK)
        throw cannotConnect(m_conn.get());
    sessionState().clear();
    prepareSession();
}

void PostgresEngine::fail(pg_result* result, const QString& sql) const {
    throw errorOf(result, sql);
}

DbError PostgresEngine::errorOf(pg_result* result, const QString& sql) const {
    QString state;
    QString message;
    if (result) {
        state = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
        message = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
    }
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(m_conn.get())).trimmed();
    // In a pipeline, libpq tells a closed socket it met while sending before it reads the
    // connection's end (the status stays OK): reading it makes the loss one.
    if (state.isEmpty() && PQstatus(m_conn.get()) == CONNECTION_OK)
        PQconsumeInput(m_conn.get());
    if (PQstatus(m_conn.get()) != CONNECTION_OK && state.isEmpty())
        state = QStringLiteral("08006");
    DbError error(message, categoryOf(state), sql);
    error.code = state;
    error.fault = faultOf(state);
    error.engineMessage = message;
    return error;
}

namespace {

// Parameters as libpq takes them: text, or binary for large objects; Null as a null pointer.
struct BoundParams {
    explicit BoundParams(const std::vector<Variant>& params) {
        const size_t n = params.size();
        storage.resize(n);
        values.assign(n, nullptr);
        lengths.assign(n, 0);
        formats.assign(n, 0);
        types.assign(n, 0); // 0: let the server infer the type
        for (size_t i = 0; i < n; ++i) {
            const Variant& v = params[i];
            switch (v.type()) {
            case Variant::Type::Empty:
            case Variant::Type::Null:
                continue;
            case Variant::Type::Number:
                storage[i] = Variant::formatNumber(v.toDouble()).toLatin1();
                break;
            case Variant::Type::DateTime:
                storage[i] = oracle::storedDate(v.toDateTime()).toLatin1();
                // a date travels as a date, as Oracle binds it: read alone it would be a text
                types[i] = kTimestamp;
                break;
            case Variant::Type::Boolean:
                storage[i] = v.toBool() ? "1" : "0";
                break;
            case Variant::Type::Bytes:
                storage[i] = v.toBytes();
                formats[i] = 1;
                types[i] = kBytea;
                break;
            case Variant::Type::Text:
                storage[i] = v.toString().toUtf8();
                if (storage[i].isEmpty())
                    continue; // Oracle: the empty text is Null
                break;
            }
            values[i] = storage[i].constData();
            lengths[i] = static_cast<int>(storage[i].size());
        }
    }
    int count() const { return static_cast<int>(values.size()); }

    std::vector<QByteArray> storage;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;
};

bool succeeded(const PGresult* result) {
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    return status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
}

} // namespace

std::unique_ptr<ResultSet> PostgresEngine::execute(const QString& sql, const std::vector<Variant>& params) {
    const BoundParams bound(params);
    const QByteArray text = sql.toUtf8();
    ResultPtr result(PQexecParams(m_conn.get(), text.constData(), bound.count(), bound.types.data(),
                                  bound.values.data(), bound.lengths.data(), bound.formats.data(), 0));
    if (!succeeded(result.get()))
        fail(result.get(), sql);
    statementRan();
    return std::make_unique<PostgresResultSet>(std::move(result));
}

bool PostgresEngine::flushPipeline() {
    pg_conn* c = m_conn.get();
    for (;;) {
        const int pending = PQflush(c);
        if (pending == 0)
            return true;
        if (pending < 0)
            return false;
        pollfd fd{PQsocket(c), POLLIN | POLLOUT, 0};
        if (poll(&fd, 1, -1) < 0 && errno != EINTR)
            return false;
        if ((fd.revents & POLLIN) && PQconsumeInput(c) == 0)
            return false;
    }
}

std::vector<std::unique_ptr<ResultSet>>
PostgresEngine::executeBatch(const std::vector<EngineStatement>& statements,
                             const std::function<void(size_t)>& done) {
    if (statements.size() < 2 || PQpipelineStatus(m_conn.get()) != PQ_PIPELINE_OFF)
        return Engine::executeBatch(statements, done);
    pg_conn* c = m_conn.get();
    if (PQenterPipelineMode(c) != 1)
        fail(nullptr, statements.front().sql);
    // A window's answers are small next to the socket's buffers, so the server never waits for
    // this side to read while this side writes the window.
    constexpr size_t kWindow = 200;
    const size_t n = statements.size();
    std::vector<std::unique_ptr<ResultSet>> results;
    results.reserve(n);
    std::optional<DbError> error;
    bool synced = false;
    size_t sent = 0;
    PQsetnonblocking(c, 1);
    while (!error && results.size() < n) {
        const size_t end = std::min(n, sent + kWindow);
        for (; sent < end; ++sent) {
            const BoundParams bound(statements[sent].params);
            const QByteArray text = statements[sent].sql.toUtf8();
            if (PQsendQueryParams(c, text.constData(), bound.count(), bound.types.data(), bound.values.data(),
                                  bound.lengths.data(), bound.formats.data(), 0) != 1) {
                error = errorOf(nullptr, statements[sent].sql);
                break;
            }
        }
        if (error)
            break;
        if (sent == n) {
            synced = PQpipelineSync(c) == 1;
            if (!synced) {
                error = errorOf(nullptr, statements[sent - 1].sql);
                break;
            }
        } else if (PQsendFlushRequest(c) != 1) {
            error = errorOf(nullptr, statements[sent - 1].sql);
            break;
        }
        if (!flushPipeline()) {
            error = errorOf(nullptr, statements[sent - 1].sql);
            break;
        }
        PQsetnonblocking(c, 0);
        while (results.size() < sent) {
            const size_t i = results.size();
            ResultPtr result(PQgetResult(c));
            if (!succeeded(result.get())) {
                error = errorOf(result.get(), statements[i].sql);
                break;
            }
            ResultPtr end(PQgetResult(c)); // the null that ends each statement's answers
            statementRan();
            results.push_back(std::make_unique<PostgresResultSet>(std::move(result)));
            if (done)
                done(i);
        }
        PQsetnonblocking(c, 1);
    }
    PQsetnonblocking(c, 0);
    // What was sent after a failure is skipped by the server up to the sync; it is read and dropped.
    if (!synced && PQstatus(c) == CONNECTION_OK && PQpipelineSync(c) == 1)
        synced = true;
    if (synced) {
        int nulls = 0;
        while (PQstatus(c) == CONNECTION_OK && nulls < 2) {
            ResultPtr result(PQgetResult(c));
            if (!result) {
                ++nulls;
                continue;
            }
            nulls = 0;
            if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC)
                break;
        }
    }
    PQexitPipelineMode(c);
    if (error)
        throw *error;
    return results;
}

void PostgresEngine::executeScript(const QString& sql) {
    const QByteArray text = sql.toUtf8();
    ResultPtr result(PQexec(m_conn.get(), text.constData()));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && status != PGRES_EMPTY_QUERY)
        fail(result.get(), sql);
    statementRan();
}

void PostgresEngine::begin() {
    executeScript(QStringLiteral("BEGIN"));
}
void PostgresEngine::commit() {
    executeScript(QStringLiteral("COMMIT"));
}
void PostgresEngine::rollback() {
    if (inTransaction())
        executeScript(QStringLiteral("ROLLBACK"));
}

bool PostgresEngine::inTransaction() const {
    const PGTransactionStatusType s = PQtransactionStatus(m_conn.get());
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

} // namespace velko::db
