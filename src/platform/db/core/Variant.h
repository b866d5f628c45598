#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <type_traits>
#include <variant>

namespace velko::db {

// A tagged value as the screens and routines pass it around: empty (never assigned), Null, a number,
// a text, a date-time, a Boolean, or the bytes of a large object. Dates are wall-clock values without a time
// zone: they are kept in a QDateTime in UTC time and never converted.
class Variant {
public:
    enum class Type { Empty, Null, Number, Text, DateTime, Boolean, Bytes };

    Variant() = default;
    Variant(double v) : m_value(v) {}
    Variant(int v) : m_value(static_cast<double>(v)) {}
    Variant(long v) : m_value(static_cast<double>(v)) {}
    Variant(long long v) : m_value(static_cast<double>(v)) {}
    Variant(const QString& v) : m_value(v) {}
    Variant(QString&& v) : m_value(std::move(v)) {}
    Variant(const char* v) : m_value(QString::fromUtf8(v)) {}
    Variant(const QDateTime& v);
    Variant(const QDate& v);
    Variant(bool v) : m_value(v) {}
    Variant(const QByteArray& v) : m_value(v) {}
    Variant(QByteArray&& v) : m_value(std::move(v)) {}

    static Variant null() { return Variant(NullTag{}); }

    // The alternatives of m_value are in the order of Type.
    Type type() const { return static_cast<Type>(m_value.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNull() const { return type() == Type::Null; }
    // Null or never assigned: the two kinds of "no value".
    bool isNullOrEmpty() const { return type() == Type::Empty || type() == Type::Null; }
    bool isNumber() const { return type() == Type::Number; }
    bool isText() const { return type() == Type::Text; }
    bool isDateTime() const { return type() == Type::DateTime; }
    bool isBoolean() const { return type() == Type::Boolean; }
    bool isBytes() const { return type() == Type::Bytes; }
    // Large-object content; texts give their UTF-8 bytes.
    QByteArray toBytes() const;

    // Conversions. No value reads as 0, "" or false; a text that is no number reads as 0 with
    // *ok false; a date reads as its day number since 30/12/1899 plus the fraction of the day.
    double toDouble(bool* ok = nullptr) const;
    int toInt(bool* ok = nullptr) const;
    long long toLongLong(bool* ok = nullptr) const;
    bool toBool() const;
    // Numbers in their shortest decimal form with a point ("12.5", "3"), dates as "dd/mm/yyyy"
    // followed by " hh:mm:ss" when the time of day is not midnight, Booleans as "True"/"False".
    QString toString() const;
    // Texts are parsed as "dd/mm/yyyy[ hh:mm[:ss]]" or ISO "yyyy-mm-dd[ hh:mm:ss]"; numbers as day numbers.
    QDateTime toDateTime(bool* ok = nullptr) const;

    // Same type and same value; Null equals Null; a number never equals a text.
    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

    // Helpers for dates as wall-clock values.
    static QDateTime dateTime(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0);
    static QDateTime fromDayNumber(double days);
    static double toDayNumber(const QDateTime& dt);
    static QDateTime localNow();
    // Shortest round-trip decimal form of a double ("0.1", "1e+20" never: plain digits up to 1e15).
    static QString formatNumber(double v);

private:
    struct NullTag {
        bool operator==(const NullTag&) const { return true; }
    };
    using Storage = std::variant<std::monostate, NullTag, double, QString, QDateTime, bool, QByteArray>;
    Storage m_value;
    static_assert(
        std::is_same_v<std::variant_alternative_t<static_cast<size_t>(Type::Text), Storage>, QString> &&
        std::is_same_v<std::variant_alternative_t<static_cast<size_t>(Type::Bytes), Storage>, QByteArray>);
    explicit Variant(NullTag t) : m_value(t) {}
};

QDebug operator<<(QDebug dbg, const Variant& v);

} // namespace velko::db
