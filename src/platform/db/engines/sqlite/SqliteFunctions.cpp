/*
 * Adds SQL functions to a SQLite connection that reproduce Oracle's behaviour: conversions between
 * text, numbers and dates, string functions, date arithmetic, sequences, session values and LIKE.
 * Each body reads its arguments through textOf, numberOf, intOf or dateOf, computes with the
 * oracle helpers, and answers through resultText, resultNumber or resultDate, which turn an empty
 * text into Null and whole numbers into integers. Every body runs inside guarded, which turns a
 * thrown SqlFailure or standard exception into the statement's error. Session values live in the
 * Engine registered as user data, or in a per-connection map when there is none.
 */
#include "platform/db/engines/sqlite/SqliteFunctions.h"

#include "platform/db/core/DbError.h"
#include "platform/db/core/Engine.h"
#include "platform/db/core/OracleFormats.h"
#include "platform/db/engines/sqlite/SqliteValues.h"

#include <QHash>
#include <QMutex>
#include <QTimeZone>
#include <QVariant>

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace velko::db {

// Key under which fnNextval records the last number it drew and fnCurrval reads it back; both pass
// the sequence name already uppercased.
QString sequenceCurrvalKey(const QString& name) {
    return QStringLiteral("SEQUENCE_CURRVAL:") + name;
}

namespace {

namespace ora = oracle;

// Session values when the functions run on a bare handle (no Engine around it).
QHash<QString, QVariant>& sessionOf(sqlite3_context* ctx) {
    // The user data is the Engine pointer given to registerSqliteFunctions, so it is null only for
    // functions registered on a bare handle.
    if (auto* engine = static_cast<Engine*>(sqlite3_user_data(ctx)))
        return engine->sessionState();
    // One map per connection handle; operator[] creates an empty one on first use. The mutex
    // guards only the lookup, not later use of the returned map.
    static QMutex mutex;
    static QHash<sqlite3*, QHash<QString, QVariant>> bare;
    QMutexLocker lock(&mutex);
    return bare[sqlite3_context_db_handle(ctx)];
}

// An error raised inside a function: the statement fails with this message.
struct SqlFailure {
    QString message;
    // guarded sets this as the result code only when it differs from SQLITE_ERROR; fnNextval uses
    // SQLITE_NOTFOUND for a missing sequence.
    int code = SQLITE_ERROR;
};

// Only valid inside a body run through guarded, which catches the SqlFailure; thrown anywhere else
// it would escape into SQLite's C code.
[[noreturn]] void failWith(const QString& message, int code = SQLITE_ERROR) {
    throw SqlFailure{message, code};
}

bool isNull(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

QString rawText(sqlite3_value* v) {
    // The text is fetched before its byte count so that the count is that of the UTF-8 form just
    // produced, even when the value was stored as a number or blob.
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(t, sqlite3_value_bytes(v));
}

// Oracle's implicit conversion to text: numbers in Oracle's form, dates in the session format.
// Null (and the empty text, which Oracle does not have) give a null QString.
QString textOf(sqlite3_value* v) {
    // Integers print as plain decimals and floats through numberText. Only a text matching the
    // stored date form is rewritten; any other text is returned unchanged.
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return ora::numberText(sqlite3_value_double(v));
    default: {
        QString t = rawText(v);
        if (t.isEmpty())
            return QString();
        if (const auto dt = ora::parseStoredDate(t))
            return ora::formatDate(*dt, QLatin1String(ora::kSessionDateFormat));
        return t;
    }
    }
}

std::optional<double> numberOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    default: {
        // Blobs come here too and are read as their text. A text parseNumber rejects fails the
        // statement instead of becoming Null.
        const QString t = rawText(v);
        if (t.isEmpty())
            return std::nullopt;
        const auto d = ora::parseNumber(t);
        if (!d)
            failWith(QStringLiteral("invalid number: '%1'").arg(t));
        return d;
    }
    }
}

// An integer argument (a position, a length, a count of places): beyond the range of int it is
// the nearest end of that range, which means the same to every function here.
int intOf(sqlite3_value* v, const char* what) {
    // Truncates toward zero: 3.9 gives 3 and -3.9 gives -3; 1e12 gives INT_MAX. An empty text
    // counts as Null here and fails.
    const auto d = numberOf(v);
    if (!d)
        failWith(QStringLiteral("%1 must not be null").arg(QLatin1String(what)));
    if (std::isnan(*d))
        failWith(QStringLiteral("%1 is not a number").arg(QLatin1String(what)));
    const double t = std::trunc(*d);
    if (t >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

std::optional<QDateTime> dateOf(sqlite3_value* v) {
    if (isNull(v))
        return std::nullopt;
    // Any non-text value is read as its text, so a number reaches parseStoredDate and parseDate
    // and usually fails as "not a date".
    const QString t = rawText(v);
    if (t.isEmpty())
        return std::nullopt;
    if (const auto dt = ora::parseStoredDate(t))
        return dt;
    // a text in the session format, as Oracle would read it
    try {
        // parseDate reports a mismatch as std::invalid_argument; failWith then throws, so the
        // function never falls off its end.
        return ora::parseDate(t, QLatin1String(ora::kSessionDateFormat));
    } catch (const std::invalid_argument&) {
        failWith(QStringLiteral("not a date: '%1'").arg(t));
    }
}

void resultText(sqlite3_context* ctx, const QString& s) {
    if (s.isEmpty()) { // Oracle: an empty text is Null
        sqlite3_result_null(ctx);
        return;
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // this function returns.
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void resultNumber(sqlite3_context* ctx, double d) {
    // sqlite3_result_error only records the error and does not throw, so the early return is what
    // keeps a value from replacing it.
    if (std::isnan(d) || std::isinf(d)) {
        sqlite3_result_error(ctx, "numeric overflow", -1);
        return;
    }
    // A value storedInteger accepts goes out as a 64-bit integer; any other value goes out as a
    // double.
    if (const auto i = sqlite::storedInteger(d))
        sqlite3_result_int64(ctx, *i);
    else
        sqlite3_result_double(ctx, d);
}

void resultDate(sqlite3_context* ctx, const QDateTime& dt) {
    // Dates travel as text in the storedDate form, the same form parseStoredDate and isStoredDate
    // recognise when they come back as arguments.
    resultText(ctx, ora::storedDate(dt));
}

using Body = void (*)(sqlite3_context*, int, sqlite3_value**);

// Runs a body and turns its failures into the statement's error.
template <Body body> void guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Catching here keeps C++ exceptions from unwinding through SQLite's C frames. Exceptions not
    // derived from std::exception, other than SqlFailure, are not caught.
    try {
        body(ctx, argc, argv);
    } catch (const SqlFailure& f) {
        const QByteArray m = f.message.toUtf8();
        // The message length is passed in bytes, so a message containing a zero byte is not cut
        // short.
        sqlite3_result_error(ctx, m.constData(), static_cast<int>(m.size()));
        if (f.code != SQLITE_ERROR)
            sqlite3_result_error_code(ctx, f.code);
    } catch (const std::invalid_argument& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// ---- clock, user, session

void fnSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    // SYSDATE_OFFSET is a number of seconds in the session, rounded to the nearest whole second;
    // 3600 moves the clock one hour ahead.
    const QVariant offset = sessionOf(ctx).value(QStringLiteral("SYSDATE_OFFSET"));
    QDateTime now = QDateTime::currentDateTime();
    // Milliseconds are dropped and the local wall-clock fields are labelled UTC, so the stored
    // date shows local time with no zone shift.
    now = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()), Qt::UTC);
    if (offset.isValid())
        now = now.addSecs(static_cast<qint64>(std::llround(offset.toDouble())));
    resultDate(ctx, now);
}

QString defaultUser() {
    // USER is tried first, then USERNAME; the name found is uppercased, and "VELKO" is used when
    // neither is set.
    QString u = qEnvironmentVariable("USER");
    if (u.isEmpty())
        u = qEnvironmentVariable("USERNAME");
    return u.isEmpty() ? QStringLiteral("VELKO") : u.toUpper();
}

void fnUser(sqlite3_context* ctx, int, sqlite3_value**) {
    const QVariant u = sessionOf(ctx).value(QStringLiteral("USER"));
    // A USER session value wins only when it holds a non-empty text; otherwise the process's user
    // is reported.
    resultText(ctx, u.isValid() && !u.toString().isEmpty() ? u.toString() : defaultUser());
}

void fnSetRole(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A Null argument stores a null QString under ROLE rather than removing the key. The function
    // itself always returns Null.
    sessionOf(ctx).insert(QStringLiteral("ROLE"), textOf(argv[0]));
    sqlite3_result_null(ctx);
}

// ---- sequences

void fnNextval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Sequence names are uppercased, so nextval('orders') and nextval('ORDERS') draw from the same
    // row.
    const QString name = textOf(argv[0]).toUpper();
    sqlite3* db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* stmt = nullptr;
    // The UPDATE advances and returns the new value in one step. A name with no row updates
    // nothing and returns no row, which is reported as a missing sequence.
    static const char sql[] = "UPDATE VELKO_SEQUENCES SET LAST_VALUE = LAST_VALUE + INCREMENT_BY "
                              "WHERE SEQUENCE_NAME = ?1 RETURNING LAST_VALUE";
    // With an engine, the statement goes through Engine::execute and so reuses its
    // prepared-statement cache. The engine's DbError becomes this function's failure message.
    if (auto* engine = static_cast<Engine*>(sqlite3_user_data(ctx))) {
        // Through the engine, whose prepared statement serves every number drawn on the connection.
        std::optional<double> v;
        try {
            std::unique_ptr<ResultSet> rs = engine->execute(QString::fromLatin1(sql), {Variant(name)});
            if (rs->next())
                v = rs->value(0).toDouble();
        } catch (const DbError& e) {
            failWith(QStringLiteral("sequence %1 cannot be read: %2").arg(name, e.message()));
        }
        if (!v)
            failWith(QStringLiteral("sequence %1 does not exist").arg(name), SQLITE_NOTFOUND);
        // Recorded only after a successful draw, so CURRVAL never shows a number that was not
        // handed out.
        sessionOf(ctx).insert(sequenceCurrvalKey(name), *v);
        resultNumber(ctx, *v);
        return;
    }
    // Without an engine, the statement is prepared and finalized on every call. stmt is a raw
    // pointer, so each path finalizes it before failWith throws.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        const QString m = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        failWith(QStringLiteral("sequence %1 cannot be read: %2").arg(name, m));
    }
    const QByteArray n = name.toUtf8();
    sqlite3_bind_text(stmt, 1, n.constData(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const double v = sqlite3_column_double(stmt, 0);
        sqlite3_finalize(stmt);
        sessionOf(ctx).insert(sequenceCurrvalKey(name), v);
        resultNumber(ctx, v);
        return;
    }
    // The message is read before finalizing, while it still describes the failed step.
    const QString m = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE)
        failWith(QStringLiteral("sequence %1 does not exist").arg(name), SQLITE_NOTFOUND);
    failWith(QStringLiteral("sequence %1 cannot be read: %2").arg(name, m));
}

void fnCurrval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const QString name = textOf(argv[0]).toUpper();
    // The value lives in the session map of this engine or handle, so CURRVAL before any NEXTVAL
    // on the same connection fails.
    const QVariant v = sessionOf(ctx).value(sequenceCurrvalKey(name));
    if (!v.isValid())
        failWith(QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(name));
    resultNumber(ctx, v.toDouble());
}

// ---- texts

void fnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    QString out;
    // Null arguments add nothing: concat('a', NULL, 'b') gives 'ab', and all-Null arguments give
    // an empty text, which resultText returns as Null.
    for (int i = 0; i < argc; ++i)
        out += textOf(argv[i]);
    resultText(ctx, out);
}

void fnSubstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const QString s = textOf(argv[0]);
    // A Null or empty text, or a Null position or length, gives Null before intOf, which would
    // fail on Null.
    if (s.isNull() || isNull(argv[1]) || (argc > 2 && isNull(argv[2]))) {
        sqlite3_result_null(ctx);
        return;
    }
    const int n = static_cast<int>(s.size());
    int start = intOf(argv[1], "SUBSTR position");
    // Position 0 acts as 1.
    if (start == 0)
        start = 1;
    // A negative position counts from the end: for 'HELLO' (n=5), -2 becomes 4, so substr('HELLO',
    // -2) gives 'LO'.
    if (start < 0)
        start = n + start + 1;
    if (start < 1 || start > n) {
        sqlite3_result_null(ctx);
        return;
    }
    // Characters from start to the end, cut to the requested length: substr('HELLO', 2, 3) gives
    // len = min(4, 3) = 3, which is 'ELL'.
    int len = n - start + 1;
    if (argc > 2) {
        const int want = intOf(argv[2], "SUBSTR length");
        // A length below 1 gives Null.
        if (want < 1) {
            sqlite3_result_null(ctx);
            return;
        }
        len = std::min(len, want);
    }
    resultText(ctx, s.mid(start - 1, len));
}

void fnInstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const QString s = textOf(argv[0]);
    const QString sub = textOf(argv[1]);
    if (s.isNull() || sub.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    const int start = argc > 2 ? intOf(argv[2], "INSTR position") : 1;
    const int occurrence = argc > 3 ? intOf(argv[3], "INSTR occurrence") : 1;
    // Position 0, or an occurrence below 1, answers 0, meaning not found.
    if (start == 0 || occurrence < 1) {
        resultNumber(ctx, 0);
        return;
    }
    qsizetype pos = -1;
    if (start > 0) {
        // Each search restarts one character after the previous match, so matches may overlap:
        // instr('AAA', 'AA', 1, 2) finds index 0, then index 1, and gives 2.
        qsizetype from = start - 1;
        for (int k = 0; k < occurrence; ++k) {
            pos = s.indexOf(sub, from);
            if (pos < 0)
                break;
            from = pos + 1;
        }
    } else {
        // A negative position searches backwards from size + start; -1 starts at the last
        // character. instr('ABAB', 'B', -1) finds index 3 and gives 4.
        qsizetype from = s.size() + start;
        for (int k = 0; k < occurrence; ++k) {
            pos = from < 0 ? -1 : s.lastIndexOf(sub, from);
            if (pos < 0)
                break;
            from = pos - 1;
        }
    }
    // A failed search leaves pos at -1, which gives 0. A start beyond the text also gives 0,
    // because indexOf finds nothing there.
    resultNumber(ctx, static_cast<double>(pos + 1));
}

void fnLength(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const QString s = textOf(argv[0]);
    // The count is in QString's UTF-16 units, so a character outside the Basic Multilingual Plane
    // counts as 2.
    if (s.isNull())
        sqlite3_result_null(ctx);
    else
        resultNumber(ctx, static_cast<double>(s.size()));
}

void fnUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    resultText(ctx, textOf(argv[0]).toUpper());
}

void fnLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    resultText(ctx, textOf(argv[0]).toLower());
}

void fnInitcap(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Everything is lowercased first; then each letter or digit that follows a non-alphanumeric
    // character, or starts the text, is uppercased: 'hELLO wORLD-x' gives 'Hello World-X'.
    QString s = textOf(argv[0]).toLower();
    bool wordStart = true;
    for (QChar& c : s) {
        if (c.isLetterOrNumber()) {
            if (wordStart)
                c = c.toUpper();
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    resultText(ctx, s);
}

template <bool left, bool right> void fnTrim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const QString s = textOf(argv[0]);
    // A Null text, or a Null trim set, gives Null.
    if (s.isNull() || (argc > 1 && isNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    // The second argument is a set of characters, not a substring: ltrim('xyxab', 'xy') gives
    // 'ab'. Without it, only spaces are trimmed.
    const QString set = argc > 1 ? textOf(argv[1]) : QStringLiteral(" ");
    qsizetype b = 0, e = s.size();
    if (left)
        while (b < e && set.contains(s.at(b)))
            ++b;
    if (right)
        while (e > b && set.contains(s.at(e - 1)))
            --e;
    resultText(ctx, s.mid(b, e - b));
}

void fnReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    QString s = textOf(argv[0]);
    if (s.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString from = textOf(argv[1]);
    const QString to = argc > 2 ? textOf(argv[2]) : QString();
    // An empty or Null search text leaves the input unchanged. A missing or Null replacement
    // deletes each match: replace('banana', 'an') gives 'ba'.
    if (!from.isEmpty())
        s.replace(from, to);
    resultText(ctx, s);
}

// The longest text of the server (VARCHAR2 in bytes; counted here in characters).
constexpr int kMaxTextLength = 4000;

template <bool left> void fnPad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const QString s = textOf(argv[0]);
    if (s.isNull() || isNull(argv[1]) || (argc > 2 && isNull(argv[2]))) {
        sqlite3_result_null(ctx);
        return;
    }
    // A Null width was already answered above; below 1, the result is Null.
    const int n = intOf(argv[1], "pad length");
    if (n < 1) {
        sqlite3_result_null(ctx);
        return;
    }
    // Oracle's texts end at 4,000 bytes: a longer padding is cut there, whatever was asked.
    const int width = std::min(n, kMaxTextLength);
    const QString padding = argc > 2 ? textOf(argv[2]) : QStringLiteral(" ");
    // A text at least as long as the width is cut to it: lpad('HELLO', 3) gives 'HEL'.
    if (s.size() >= width) {
        resultText(ctx, s.left(width));
        return;
    }
    // An empty or Null padding cannot fill anything, so the result is Null.
    if (padding.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    const qsizetype fillSize = width - s.size();
    QString out;
    out.reserve(width);
    if (!left)
        out += s;
    // The padding is repeated and its last copy cut to fit. lpad('7', 4, 'ab') builds 'aba' and
    // then adds '7', giving 'aba7'; rpad('7', 4, 'ab') gives '7aba'.
    while (out.size() < (left ? fillSize : width))
        out += QStringView(padding).left((left ? fillSize : width) - out.size());
    if (left)
        out += s;
    resultText(ctx, out);
}

void fnChr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    // An empty text gives nullopt, and so Null.
    const auto code = numberOf(argv[0]);
    if (!code) {
        sqlite3_result_null(ctx);
        return;
    }
    // NaN fails both range comparisons, so the explicit isnan check is what catches it.
    if (*code < 0 || *code > 0x10FFFF || std::isnan(*code))
        failWith(QStringLiteral("numeric overflow: CHR(%1)").arg(ora::numberText(*code)));
    // A fractional code is truncated, so chr(65.9) is the same as chr(65).
    const char32_t c = static_cast<char32_t>(std::trunc(*code));
    resultText(ctx, QString::fromUcs4(&c, 1));
}

void fnAscii(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // The argument goes through textOf first, so a number is read as its text: ascii(5) reads "5"
    // and gives 53, the code of its first UTF-16 unit.
    const QString s = textOf(argv[0]);
    if (s.isNull())
        sqlite3_result_null(ctx);
    else
        resultNumber(ctx, s.at(0).unicode());
}

// ---- conversions

void fnToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    const int type = sqlite3_value_type(argv[0]);
    // With one argument, the result is the implicit conversion to text.
    if (argc < 2) {
        resultText(ctx, textOf(argv[0]));
        return;
    }
    const QString format = textOf(argv[1]);
    // Integers are read as doubles before formatting.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        resultText(ctx, ora::formatNumber(sqlite3_value_double(argv[0]), format));
        return;
    }
    // Any other value is read as text. A stored date is formatted as a date; any other text must
    // parse as a number.
    const QString t = rawText(argv[0]);
    if (const auto dt = ora::parseStoredDate(t)) {
        resultText(ctx, ora::formatDate(*dt, format));
        return;
    }
    const auto n = ora::parseNumber(t);
    if (!n)
        failWith(QStringLiteral("invalid number: '%1'").arg(t));
    resultText(ctx, ora::formatNumber(*n, format));
}

void fnToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString format = argc > 1 ? textOf(argv[1]) : QString::fromLatin1(ora::kSessionDateFormat);
    QString t = rawText(argv[0]);
    // a date given to TO_DATE is first written in the session format, as Oracle does
    if (const auto dt = ora::parseStoredDate(t))
        t = ora::formatDate(*dt, QLatin1String(ora::kSessionDateFormat));
    if (t.isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    // A text that does not match the format makes parseDate throw std::invalid_argument, which
    // guarded turns into the statement's error.
    resultDate(ctx, ora::parseDate(t, format));
}

void fnToNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    // Integers, floats and blobs are read directly as doubles, with no text parsing.
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        resultNumber(ctx, sqlite3_value_double(argv[0]));
        return;
    }
    QString t = rawText(argv[0]);
    if (argc > 1 && !isNull(argv[1])) {
        const QString format = textOf(argv[1]).toUpper();
        // Group separators are removed only when the format has ',' or 'G', and '$' whenever a
        // non-Null format is given: to_number('1,234', '9G999') parses '1234'.
        if (format.contains(QLatin1Char(',')) || format.contains(QLatin1Char('G')))
            t.remove(QLatin1Char(','));
        t.remove(QLatin1Char('$'));
    }
    if (t.trimmed().isEmpty()) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto d = ora::parseNumber(t);
    if (!d)
        failWith(QStringLiteral("invalid number: '%1'").arg(t));
    resultNumber(ctx, *d);
}

// A text bound where it meets another value, converted to that value's type as Oracle converts
// it: to a number where it meets a number, to a date (session format) where it meets a stored
// date; anything else as it is.
void fnImplicit(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* value = argv[0];
    sqlite3_value* other = argv[1];
    // Only a text meeting a non-Null value is converted; any other value is passed back unchanged
    // through sqlite3_result_value.
    if (sqlite3_value_type(value) != SQLITE_TEXT || isNull(other)) {
        sqlite3_result_value(ctx, value);
        return;
    }
    switch (sqlite3_value_type(other)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        const QString t = rawText(value);
        // A text that is not a number fails the statement rather than comparing as text.
        const auto d = ora::parseNumber(t);
        if (!d)
            failWith(QStringLiteral("invalid number: '%1'").arg(t));
        resultNumber(ctx, *d);
        return;
    }
    case SQLITE_TEXT:
        if (ora::isStoredDate(rawText(other))) {
            // the session's day, with a time as the statements' own date literals may have it
            const QString t = rawText(value).trimmed();
            // The formats are tried from most to least precise: first with seconds, then without,
            // and the first that parses wins.
            for (const char* format : {"dd/mm/yyyy hh24:mi:ss", "dd/mm/yyyy hh24:mi"}) {
                try {
                    resultDate(ctx, ora::parseDate(t, QLatin1String(format)));
                    return;
                } catch (const std::invalid_argument&) {
                }
            }
            // Otherwise dateOf reads a stored date or the session format and fails on anything
            // else. An empty text yields nullopt and passes through unchanged.
            if (const auto dt = dateOf(value)) {
                resultDate(ctx, *dt);
                return;
            }
        }
        break;
    default:
        break;
    }
    sqlite3_result_value(ctx, value);
}

// ---- numbers and dates

template <bool round> void fnRoundTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1]))) {
        sqlite3_result_null(ctx);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        // A stored date is rounded or truncated by its unit. An absent unit is passed as an empty
        // text, and the oracle helpers decide what that means.
        if (const auto dt = ora::parseStoredDate(rawText(argv[0]))) {
            const QString unit = argc > 1 ? textOf(argv[1]) : QString();
            resultDate(ctx, round ? ora::roundDate(*dt, unit) : ora::truncDate(*dt, unit));
            return;
        }
    }
    const auto v = numberOf(argv[0]);
    if (!v) { // an empty text, which Oracle does not have: Null
        sqlite3_result_null(ctx);
        return;
    }
    // The number of places defaults to 0; a negative count is passed through to the oracle helpers
    // as it is.
    const int decimals = argc > 1 ? intOf(argv[1], "decimal places") : 0;
    resultNumber(ctx, round ? ora::roundDecimal(*v, decimals) : ora::truncDecimal(*v, decimals));
}

void fnMod(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto a = numberOf(argv[0]);
    const auto b = numberOf(argv[1]);
    if (!a || !b) {
        sqlite3_result_null(ctx);
        return;
    }
    // A zero divisor returns the dividend unchanged, with no error.
    if (*b == 0) {
        resultNumber(ctx, *a);
        return;
    }
    // The quotient is truncated, so the sign follows the dividend: mod(-7, 3) = -7 - 3*(-2) = -1,
    // and mod(7, -3) = 7 - (-3)*(-2) = 1.
    resultNumber(ctx, *a - *b * std::trunc(*a / *b));
}

template <double (*op)(double)> void fnUnary(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto a = numberOf(argv[0]);
    if (!a)
        sqlite3_result_null(ctx);
    else
        resultNumber(ctx, op(*a));
}

double signOf(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

double checkedSqrt(double v) {
    // A negative argument fails the statement instead of letting a NaN reach resultNumber.
    if (v < 0)
        failWith(QStringLiteral("argument of SQRT is out of range"));
    return std::sqrt(v);
}

void fnPower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto a = numberOf(argv[0]);
    const auto b = numberOf(argv[1]);
    if (!a || !b)
        sqlite3_result_null(ctx);
    else
        resultNumber(ctx, std::pow(*a, *b));
}

// GREATEST / LEAST: compared as numbers when the first argument is one, else as texts.
template <bool greatest> void fnExtreme(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Any Null argument makes the whole result Null.
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i])) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    const int t0 = sqlite3_value_type(argv[0]);
    if (t0 == SQLITE_INTEGER || t0 == SQLITE_FLOAT) {
        double bv = sqlite3_value_double(argv[0]);
        for (int i = 1; i < argc; ++i) {
            // Later arguments are converted with numberOf: a non-numeric text fails, and an empty
            // text gives Null.
            const auto o = numberOf(argv[i]);
            if (!o) {
                sqlite3_result_null(ctx);
                return;
            }
            const double v = *o;
            // The comparison is strict, so of equal values the first one seen is kept.
            if (greatest ? v > bv : v < bv)
                bv = v;
        }
        resultNumber(ctx, bv);
        return;
    }
    QString bv = rawText(argv[0]);
    for (int i = 1; i < argc; ++i) {
        // Non-text values are compared through textOf. QString compares UTF-16 units, so
        // greatest('10', '9') gives '9'.
        const QString v = sqlite3_value_type(argv[i]) == SQLITE_TEXT ? rawText(argv[i]) : textOf(argv[i]);
        if (greatest ? v > bv : v < bv)
            bv = v;
    }
    resultText(ctx, bv);
}

void fnAddMonths(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto d = dateOf(argv[0]);
    // A Null months count gives Null here, before intOf, which would fail on it.
    if (!d || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    resultDate(ctx, ora::addMonths(*d, intOf(argv[1], "ADD_MONTHS months")));
}

void fnLastDay(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto d = dateOf(argv[0]);
    if (!d) {
        sqlite3_result_null(ctx);
        return;
    }
    const QDate day = d->date();
    // Keeps the time of day and moves to the month's last day; the date is built in UTC, like the
    // other stored dates.
    resultDate(ctx, QDateTime(QDate(day.year(), day.month(), day.daysInMonth()), d->time(), Qt::UTC));
}

void fnMonthsBetween(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto a = dateOf(argv[0]);
    const auto b = dateOf(argv[1]);
    if (!a || !b)
        sqlite3_result_null(ctx);
    else
        resultNumber(ctx, ora::monthsBetween(*a, *b));
}

void fnExtract(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // The field name is matched after uppercasing, and an unknown field fails the statement.
    const QString field = textOf(argv[0]).toUpper();
    const auto d = dateOf(argv[1]);
    if (!d) {
        sqlite3_result_null(ctx);
        return;
    }
    int v = 0;
    if (field == QLatin1String("YEAR"))
        v = d->date().year();
    else if (field == QLatin1String("MONTH"))
        v = d->date().month();
    else if (field == QLatin1String("DAY"))
        v = d->date().day();
    else if (field == QLatin1String("HOUR"))
        v = d->time().hour();
    else if (field == QLatin1String("MINUTE"))
        v = d->time().minute();
    else if (field == QLatin1String("SECOND"))
        v = d->time().second();
    else
        failWith(QStringLiteral("invalid extract field %1").arg(field));
    resultNumber(ctx, v);
}

QDateTime plusDays(const QDateTime& d, double days) {
    // beyond any date of the calendar (and of the conversion to seconds)
    if (!(std::fabs(days) < 1.0e7))
        failWith(QStringLiteral("date out of range: %1 days").arg(ora::numberText(days)));
    // Days become seconds rounded to the nearest second: 0.5 days adds 43200 seconds.
    return d.addSecs(static_cast<qint64>(std::llround(days * 86400.0)));
}

bool holdsDate(sqlite3_value* v) {
    // Only text in the stored date form counts as a date, so a text in the session format is added
    // as a number.
    return sqlite3_value_type(v) == SQLITE_TEXT && ora::isStoredDate(rawText(v));
}

// a + b: date + days (either way round) or numbers.
void fnAdd(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    const bool dateA = holdsDate(argv[0]);
    const bool dateB = holdsDate(argv[1]);
    if (dateA && dateB)
        failWith(QStringLiteral("a date cannot be added to a date"));
    if (dateA || dateB) {
        // holdsDate already saw a stored date, so dateOf is sure to return one here. An empty-text
        // day count gives Null.
        const auto d = dateOf(argv[dateA ? 0 : 1]);
        const auto days = numberOf(argv[dateA ? 1 : 0]);
        if (!days)
            sqlite3_result_null(ctx);
        else
            resultDate(ctx, plusDays(*d, *days));
        return;
    }
    // Neither side is a date, so both are added as numbers; a non-numeric text fails the
    // statement.
    const auto a = numberOf(argv[0]);
    const auto b = numberOf(argv[1]);
    if (!a || !b)
        sqlite3_result_null(ctx);
    else
        resultNumber(ctx, *a + *b);
}

// a - b: date - date in days, date - days, or numbers.
void fnSub(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    const bool dateA = holdsDate(argv[0]);
    const bool dateB = holdsDate(argv[1]);
    if (dateA && dateB) {
        const auto a = dateOf(argv[0]);
        const auto b = dateOf(argv[1]);
        // Gives the difference in days, with fractions: a date 36 hours after another gives 1.5.
        resultNumber(ctx, static_cast<double>(b->secsTo(*a)) / 86400.0);
        return;
    }
    if (dateB)
        failWith(QStringLiteral("a date cannot be subtracted from a number"));
    // Subtracting days is adding their negation, with the same range check in plusDays.
    if (dateA) {
        const auto days = numberOf(argv[1]);
        if (!days)
            sqlite3_result_null(ctx);
        else
            resultDate(ctx, plusDays(*dateOf(argv[0]), -*days));
        return;
    }
    const auto a = numberOf(argv[0]);
    const auto b = numberOf(argv[1]);
    if (!a || !b)
        sqlite3_result_null(ctx);
    else
        resultNumber(ctx, *a - *b);
}

// The divisor of a / b: Oracle fails where the engine would give Null.
void fnDivisor(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto d = numberOf(argv[0]);
    if (!d) {
        sqlite3_result_null(ctx);
        return;
    }
    if (*d == 0)
        failWith(QStringLiteral("divisor is equal to zero"));
    // A non-zero divisor is returned as it came, so the division itself still sees the original
    // value and type.
    sqlite3_result_value(ctx, argv[0]);
}

// CAST(x AS DATE): a date stays whole, a text is read in the session format.
void fnCastDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A stored date keeps its time, a text in the session format is parsed, and anything else
    // fails the statement.
    const auto d = dateOf(argv[0]);
    if (!d)
        sqlite3_result_null(ctx);
    else
        resultDate(ctx, *d);
}

// A date literal stored into a column: (table, column, the literal as written, its stored date).
// The date in a DATE column, the text anywhere else, as Oracle converts by the column's type.
void fnColumnValue(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const char* declared = nullptr;
    const QByteArray table = rawText(argv[0]).toUtf8();
    const QByteArray column = rawText(argv[1]).toUtf8();
    // A null database name searches every attached database. An unknown table or column leaves the
    // type empty, so the literal's own text is kept.
    const bool known = sqlite3_table_column_metadata(sqlite3_context_db_handle(ctx), nullptr,
                                                     table.constData(), column.constData(), &declared,
                                                     nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
    const QString type = known && declared ? QString::fromUtf8(declared).toUpper() : QString();
    // Any declared type starting with DATE or TIMESTAMP takes the stored date in argument 3; every
    // other type takes the literal in argument 2.
    const bool date = type.startsWith(QLatin1String("DATE")) || type.startsWith(QLatin1String("TIMESTAMP"));
    sqlite3_result_value(ctx, argv[date ? 3 : 2]);
}

// X LIKE Y [ESCAPE Z] arrives as like(Y, X[, Z]). Oracle compares case-sensitively, any letter.
void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (isNull(argv[0]) || isNull(argv[1]) || (argc > 2 && isNull(argv[2]))) {
        sqlite3_result_null(ctx);
        return;
    }
    // An empty pattern or value gives Null through textOf, as Oracle has no empty text.
    const QString pattern = textOf(argv[0]);
    const QString value = textOf(argv[1]);
    if (pattern.isNull() || value.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar escape;
    if (argc > 2) {
        const QString e = textOf(argv[2]);
        // An empty escape text also has size 0 and fails here.
        if (e.size() != 1)
            failWith(QStringLiteral("escape character must be character string of length 1"));
        escape = e.at(0);
    }
    sqlite3_result_int(ctx, ora::likeMatch(value, pattern, escape) ? 1 : 0);
}

// An args value of -1 registers the function for any number of arguments. deterministic adds
// SQLITE_DETERMINISTIC, which lets SQLite reuse a result for equal arguments.
struct Definition {
    const char* name;
    int args;
    Body body;
    bool deterministic;
};

} // namespace

// engine becomes the user data of every function; it may be null, and sessionOf and fnNextval then
// fall back to the bare handle.
void registerSqliteFunctions(sqlite3* db, Engine* engine) {
    // One name with several argument counts registers a separate function for each count, and
    // SQLite picks by the number of arguments. Registering like with 2 and 3 arguments replaces
    // the built-in LIKE operator on this connection.
    static const Definition defs[] = {
        {"VELKO_SYSDATE", 0, &guarded<fnSysdate>, false},
        {"VELKO_USER", 0, &guarded<fnUser>, false},
        {"VELKO_SET_ROLE", 1, &guarded<fnSetRole>, false},
        {"VELKO_NEXTVAL", 1, &guarded<fnNextval>, false},
        {"VELKO_CURRVAL", 1, &guarded<fnCurrval>, false},
        {"VELKO_CONCAT", -1, &guarded<fnConcat>, true},
        {"VELKO_SUBSTR", 2, &guarded<fnSubstr>, true},
        {"VELKO_SUBSTR", 3, &guarded<fnSubstr>, true},
        {"VELKO_INSTR", 2, &guarded<fnInstr>, true},
        {"VELKO_INSTR", 3, &guarded<fnInstr>, true},
        {"VELKO_INSTR", 4, &guarded<fnInstr>, true},
        {"VELKO_LENGTH", 1, &guarded<fnLength>, true},
        {"VELKO_UPPER", 1, &guarded<fnUpper>, true},
        {"VELKO_LOWER", 1, &guarded<fnLower>, true},
        {"VELKO_INITCAP", 1, &guarded<fnInitcap>, true},
        {"VELKO_TRIM", 1, &guarded<fnTrim<true, true>>, true},
        {"VELKO_TRIM", 2, &guarded<fnTrim<true, true>>, true},
        {"VELKO_LTRIM", 1, &guarded<fnTrim<true, false>>, true},
        {"VELKO_LTRIM", 2, &guarded<fnTrim<true, false>>, true},
        {"VELKO_RTRIM", 1, &guarded<fnTrim<false, true>>, true},
        {"VELKO_RTRIM", 2, &guarded<fnTrim<false, true>>, true},
        {"VELKO_REPLACE", 2, &guarded<fnReplace>, true},
        {"VELKO_REPLACE", 3, &guarded<fnReplace>, true},
        {"VELKO_LPAD", 2, &guarded<fnPad<true>>, true},
        {"VELKO_LPAD", 3, &guarded<fnPad<true>>, true},
        {"VELKO_RPAD", 2, &guarded<fnPad<false>>, true},
        {"VELKO_RPAD", 3, &guarded<fnPad<false>>, true},
        {"VELKO_CHR", 1, &guarded<fnChr>, true},
        {"VELKO_ASCII", 1, &guarded<fnAscii>, true},
        {"VELKO_TO_CHAR", 1, &guarded<fnToChar>, true},
        {"VELKO_TO_CHAR", 2, &guarded<fnToChar>, true},
        {"VELKO_TO_DATE", 1, &guarded<fnToDate>, false}, // a date without a year is of this year
        {"VELKO_TO_DATE", 2, &guarded<fnToDate>, false},
        {"VELKO_IMPLICIT", 2, &guarded<fnImplicit>, true},
        {"VELKO_TO_NUMBER", 1, &guarded<fnToNumber>, true},
        {"VELKO_TO_NUMBER", 2, &guarded<fnToNumber>, true},
        {"VELKO_ROUND", 1, &guarded<fnRoundTrunc<true>>, true},
        {"VELKO_ROUND", 2, &guarded<fnRoundTrunc<true>>, true},
        {"VELKO_TRUNC", 1, &guarded<fnRoundTrunc<false>>, true},
        {"VELKO_TRUNC", 2, &guarded<fnRoundTrunc<false>>, true},
        {"VELKO_MOD", 2, &guarded<fnMod>, true},
        {"VELKO_CEIL", 1, &guarded<fnUnary<static_cast<double (*)(double)>(std::ceil)>>, true},
        {"VELKO_FLOOR", 1, &guarded<fnUnary<static_cast<double (*)(double)>(std::floor)>>, true},
        {"VELKO_SQRT", 1, &guarded<fnUnary<checkedSqrt>>, true},
        {"VELKO_SIGN", 1, &guarded<fnUnary<signOf>>, true},
        {"VELKO_POWER", 2, &guarded<fnPower>, true},
        {"VELKO_GREATEST", -1, &guarded<fnExtreme<true>>, true},
        {"VELKO_LEAST", -1, &guarded<fnExtreme<false>>, true},
        {"VELKO_ADD_MONTHS", 2, &guarded<fnAddMonths>, true},
        {"VELKO_LAST_DAY", 1, &guarded<fnLastDay>, true},
        {"VELKO_MONTHS_BETWEEN", 2, &guarded<fnMonthsBetween>, true},
        {"VELKO_EXTRACT", 2, &guarded<fnExtract>, true},
        {"VELKO_ADD", 2, &guarded<fnAdd>, true},
        {"VELKO_SUB", 2, &guarded<fnSub>, true},
        {"VELKO_DIVISOR", 1, &guarded<fnDivisor>, true},
        {"VELKO_CAST_DATE", 1, &guarded<fnCastDate>, true},
        {"VELKO_COLUMN_VALUE", 4, &guarded<fnColumnValue>, false},
        {"like", 2, &guarded<fnLike>, true},
        {"like", 3, &guarded<fnLike>, true},
    };
    for (const Definition& d : defs) {
        // SQLITE_UTF8 makes SQLite hand text over as UTF-8, which is what rawText's fromUtf8
        // expects.
        const int flags = SQLITE_UTF8 | (d.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, d.name, d.args, flags, engine, d.body, nullptr, nullptr, nullptr);
    }
}

} // namespace velko::db
