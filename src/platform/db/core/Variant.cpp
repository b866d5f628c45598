#include "platform/db/core/Variant.h"

#include <QDebug>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace velko::db {

namespace {

// Day number 0, so 31/12/1899 is day 1 and 01/01/1900 is day 2.
const QDate kDayZero(1899, 12, 30);

QDateTime naked(const QDate& d, const QTime& t) {
    return QDateTime(d, t, Qt::UTC);
}

// The day-first form is tried before ISO, so '05/03/2024 14:30' is 5 March at 14:30:00. A missing
// time part captures empty text, which toInt reads as 0, giving midnight, and an ISO fraction of a
// second is matched but dropped. Out-of-range fields such as 31/02/2024 fail the validity check
// and return false.
bool parseDate(const QString& text, QDateTime& out) {
    static const QRegularExpression br(
        QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    static const QRegularExpression iso(
        QStringLiteral(R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?\s*$)"));
    int y, m, d;
    QRegularExpressionMatch match = br.match(text);
    if (match.hasMatch()) {
        d = match.captured(1).toInt();
        m = match.captured(2).toInt();
        y = match.captured(3).toInt();
    } else {
        match = iso.match(text);
        if (!match.hasMatch())
            return false;
        y = match.captured(1).toInt();
        m = match.captured(2).toInt();
        d = match.captured(3).toInt();
    }
    const QDate date(y, m, d);
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return false;
    out = naked(date, time);
    return true;
}

bool parseNumber(const QString& text, double& out) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    out = t.toDouble(&ok);
    return ok;
}

} // namespace

Variant::Variant(const QDateTime& v) {
    if (v.isValid())
        m_value = naked(v.date(), v.time());
    else
        m_value = NullTag{};
}

Variant::Variant(const QDate& v) {
    if (v.isValid())
        m_value = naked(v, QTime(0, 0));
    else
        m_value = NullTag{};
}

QByteArray Variant::toBytes() const {
    if (type() == Type::Bytes)
        return std::get<QByteArray>(m_value);
    return toString().toUtf8();
}

double Variant::toDouble(bool* ok) const {
    if (ok)
        *ok = true;
    switch (type()) {
    // No value reads as 0 with *ok left true; only texts that fail parsing and bytes set it false.
    case Type::Empty:
    case Type::Null:
        return 0;
    case Type::Number:
        return std::get<double>(m_value);
    case Type::Text: {
        double v = 0;
        if (parseNumber(std::get<QString>(m_value), v))
            return v;
        if (ok)
            *ok = false;
        return 0;
    }
    case Type::DateTime:
        return toDayNumber(std::get<QDateTime>(m_value));
    case Type::Boolean:
        return std::get<bool>(m_value) ? 1 : 0;
    case Type::Bytes:
        if (ok)
            *ok = false;
        return 0;
    }
    return 0;
}

int Variant::toInt(bool* ok) const {
    return static_cast<int>(toLongLong(ok));
}

// llround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3; NaN and infinities give
// 0.
long long Variant::toLongLong(bool* ok) const {
    const double d = toDouble(ok);
    if (!std::isfinite(d))
        return 0;
    return static_cast<long long>(std::llround(d));
}

bool Variant::toBool() const {
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(m_value);
    case Type::Number:
        return std::get<double>(m_value) != 0;
    // Only 'true' in any case or a number other than zero is true; 'yes' and 'False' read as
    // false.
    case Type::Text: {
        const QString t = std::get<QString>(m_value).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        double v = 0;
        return parseNumber(t, v) && v != 0;
    }
    default:
        return false;
    }
}

QString Variant::formatNumber(double v) {
    // Also catches -0.0, so it prints as '0'.
    if (v == 0)
        return QStringLiteral("0");
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[64];
    // Shortest representation that reads back to the same double, plain digits when reasonable.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
    QString s = QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
    // The general form picks whichever is shorter, so 1000000 comes out as '1e+06'; inside this
    // range the fixed shortest form replaces it, giving '1000000', while 1e20 stays '1e+20'.
    if (s.contains(QLatin1Char('e')) && std::fabs(v) < 1e15 && std::fabs(v) >= 1e-6) {
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        s = QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
    }
    return s;
}

QString Variant::toString() const {
    switch (type()) {
    case Type::Empty:
    case Type::Null:
        return QString();
    case Type::Number:
        return formatNumber(std::get<double>(m_value));
    case Type::Text:
        return std::get<QString>(m_value);
    case Type::DateTime: {
        const QDateTime& dt = std::get<QDateTime>(m_value);
        // Midnight prints as the date alone, so a date and a date-time at 00:00:00 give the same
        // text.
        if (dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case Type::Boolean:
        return std::get<bool>(m_value) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Bytes:
        return QString::fromUtf8(std::get<QByteArray>(m_value));
    }
    return QString();
}

QDateTime Variant::toDateTime(bool* ok) const {
    if (ok)
        *ok = true;
    switch (type()) {
    case Type::DateTime:
        return std::get<QDateTime>(m_value);
    case Type::Number:
        return fromDayNumber(std::get<double>(m_value));
    case Type::Text: {
        QDateTime out;
        if (parseDate(std::get<QString>(m_value), out))
            return out;
        break;
    }
    // No value gives an invalid QDateTime with *ok true; booleans, bytes and unparsable texts set
    // *ok false.
    case Type::Empty:
    case Type::Null:
        return QDateTime();
    default:
        break;
    }
    if (ok)
        *ok = false;
    return QDateTime();
}

bool Variant::operator==(const Variant& other) const {
    // Different kinds are never equal, so 1 does not equal true and Empty does not equal Null;
    // within a kind the std::variant compare applies, and two Nulls are equal through NullTag.
    if (type() != other.type())
        return false;
    return m_value == other.m_value;
}

QDateTime Variant::dateTime(int y, int m, int d, int hh, int mm, int ss) {
    return naked(QDate(y, m, d), QTime(hh, mm, ss));
}

QDateTime Variant::fromDayNumber(double days) {
    const double whole = std::floor(days);
    // The fraction is rounded to milliseconds; for example -0.25 floors to -1, giving 29/12/1899
    // at 18:00.
    long long ms = std::llround((days - whole) * 86400000.0);
    QDate date = kDayZero.addDays(static_cast<qint64>(whole));
    // Rounding can reach a full day, as for 0.9999999999, which then becomes the next day at
    // 00:00.
    if (ms >= 86400000) {
        date = date.addDays(1);
        ms -= 86400000;
    }
    return naked(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

double Variant::toDayNumber(const QDateTime& dt) {
    return static_cast<double>(kDayZero.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime Variant::localNow() {
    // Takes the local wall-clock reading and tags it UTC without shifting it, matching how all
    // other dates are stored.
    const QDateTime now = QDateTime::currentDateTime();
    return naked(now.date(), now.time());
}

QDebug operator<<(QDebug dbg, const Variant& v) {
    // The saver restores the stream's spacing after nospace.
    QDebugStateSaver saver(dbg);
    switch (v.type()) {
    case Variant::Type::Empty:
        dbg.nospace() << "Variant(empty)";
        break;
    case Variant::Type::Null:
        dbg.nospace() << "Variant(null)";
        break;
    default:
        dbg.nospace() << "Variant(" << v.toString() << ")";
    }
    return dbg;
}

} // namespace velko::db
