/*
 * Converts values between Variant and the sqlite3 C API. bindValue and resultValue turn a Variant
 * into its stored form for a statement parameter or a function result. valueOf and ColumnReader
 * turn a sqlite3 value back into a Variant, reading text according to the declared type. Both
 * directions use storedInteger to choose INTEGER over REAL and treat empty text as Null.
 * ColumnReader remembers the last date text it parsed, so later rows that repeat that date reuse
 * the built Variant instead of parsing it again.
 */
#include "platform/db/engines/sqlite/SqliteValues.h"

#include "platform/db/core/OracleFormats.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace velko::db::sqlite {

namespace {

// A text value as the declared type asks: a date in the stored form for DateTime and Unknown
// columns, a number for Number columns; Oracle's empty text is Null.
Variant textValue(const unsigned char* text, int n, FieldType declared) {
    // An empty text is always Null, whatever the declared type, before any date or number parsing
    // is tried.
    if (n == 0)
        return Variant::null();
    // Unknown columns try the date form too; a text that does not parse as a date falls through to
    // the number and string steps.
    if (declared == FieldType::DateTime || declared == FieldType::Unknown)
        if (const auto date = oracle::parseStoredDate(reinterpret_cast<const char*>(text), n))
            return Variant(*date);
    QString string = QString::fromUtf8(reinterpret_cast<const char*>(text), n);
    if (declared == FieldType::Number) {
        bool ok = false;
        const double d = string.toDouble(&ok);
        if (ok)
            return Variant(d);
    }
    return Variant(std::move(string));
}

// A value whose sqlite3 type was looked up already: the type costs a call of its own.
Variant valueOfType(sqlite3_value* value, int type, FieldType declared) {
    // SQLITE_TEXT is handled by the default branch.
    switch (type) {
    case SQLITE_NULL:
        return Variant::null();
    case SQLITE_INTEGER:
        // Integers become doubles because Variant holds a single number kind, so integers beyond
        // 2^53 lose precision.
        return Variant(static_cast<double>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return Variant(sqlite3_value_double(value));
    case SQLITE_BLOB: {
        const void* bytes = sqlite3_value_blob(value);
        return Variant(QByteArray(static_cast<const char*>(bytes), sqlite3_value_bytes(value)));
    }
    default: {
        const unsigned char* text = sqlite3_value_text(value); // before its length, as sqlite3 asks
        return textValue(text, sqlite3_value_bytes(value), declared);
    }
    }
}

// Text form shared by bindValue and resultValue: a date in the stored layout, a Boolean as '1' or
// '0', anything else through toString.
QByteArray storedText(const Variant& v) {
    if (v.isDateTime())
        return oracle::storedDate(v.toDateTime()).toLatin1();
    if (v.isBoolean())
        return v.toBool() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    return v.toString().toUtf8();
}

} // namespace

std::optional<long long> storedInteger(double value) {
    if (std::floor(value) == value && std::fabs(value) < 9.0e15)
        return static_cast<long long>(value);
    return std::nullopt;
}

void bindValue(sqlite3_stmt* stmt, int index, const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null:
        sqlite3_bind_null(stmt, index);
        return;
    case Variant::Type::Number: {
        const double d = v.toDouble();
        if (const auto i = storedInteger(d))
            sqlite3_bind_int64(stmt, index, *i);
        else
            sqlite3_bind_double(stmt, index, d);
        return;
    }
    case Variant::Type::Boolean:
        sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
        return;
    case Variant::Type::Bytes: {
        const QByteArray bytes = v.toBytes();
        // SQLITE_TRANSIENT makes sqlite3 copy the bytes, which is needed because `bytes` is
        // destroyed when this returns.
        sqlite3_bind_blob(stmt, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    case Variant::Type::Text:
    case Variant::Type::DateTime:
        break;
    }
    const QByteArray text = storedText(v);
    // A value whose text form is empty is bound as Null rather than as a zero-length text.
    if (text.isEmpty())
        sqlite3_bind_null(stmt, index); // Oracle: the empty text is Null
    else
        sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void resultValue(sqlite3_context* ctx, const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null:
        sqlite3_result_null(ctx);
        return;
    case Variant::Type::Number: {
        const double d = v.toDouble();
        if (const auto i = storedInteger(d))
            sqlite3_result_int64(ctx, *i);
        else
            sqlite3_result_double(ctx, d);
        return;
    }
    case Variant::Type::Bytes: {
        const QByteArray bytes = v.toBytes();
        sqlite3_result_blob(ctx, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    // Unlike bindValue, a Boolean result goes through storedText, so it is returned as the text
    // '1' or '0', not as an integer.
    case Variant::Type::Boolean:
    case Variant::Type::Text:
    case Variant::Type::DateTime:
        break;
    }
    const QByteArray text = storedText(v);
    if (text.isEmpty())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

Variant valueOf(sqlite3_value* value, FieldType declared) {
    return valueOfType(value, sqlite3_value_type(value), declared);
}

// Non-text values take the shared path; text goes through readText so that a repeated date can hit
// the cache.
Variant ColumnReader::read(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_TEXT)
        return valueOfType(value, type, m_declared);
    const unsigned char* text = sqlite3_value_text(value);
    return readText(text, sqlite3_value_bytes(value));
}

void ColumnReader::append(sqlite3_value* value, std::vector<Variant>& into) {
    const int type = sqlite3_value_type(value);
    switch (type) {
    case SQLITE_INTEGER:
        into.emplace_back(static_cast<double>(sqlite3_value_int64(value)));
        return;
    case SQLITE_FLOAT:
        into.emplace_back(sqlite3_value_double(value));
        return;
    case SQLITE_TEXT:
        break;
    default:
        into.push_back(valueOfType(value, type, m_declared));
        return;
    }
    const unsigned char* text = sqlite3_value_text(value);
    const int n = sqlite3_value_bytes(value);
    // A non-empty text in a Text column is built straight into the vector, skipping parsing and
    // the date cache; empty text still reaches readText and becomes Null.
    if (m_declared == FieldType::Text && n > 0)
        into.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(text), n));
    else
        into.push_back(readText(text, n));
}

Variant ColumnReader::readText(const unsigned char* text, int n) {
    // 19 bytes is the length of 'yyyy-mm-dd hh:mm:ss'; only texts of exactly that length in
    // DateTime or Unknown columns use the cache.
    const bool dateSized =
        n == sizeof m_lastDateText && (m_declared == FieldType::DateTime || m_declared == FieldType::Unknown);
    // m_lastDate stays empty until a date is cached, so the all-zero starting buffer can never
    // produce a hit.
    if (dateSized && !m_lastDate.isEmpty() && std::memcmp(text, m_lastDateText, sizeof m_lastDateText) == 0)
        return m_lastDate;
    Variant v = textValue(text, n, m_declared);
    // Only a text that parsed as a date replaces the cache; a 19-byte text that is not a date
    // leaves the previous entry in place.
    if (dateSized && v.isDateTime()) {
        std::memcpy(m_lastDateText, text, sizeof m_lastDateText);
        m_lastDate = v;
    }
    return v;
}

} // namespace velko::db::sqlite
