#pragma once

// Oracle's text forms of numbers and dates (TO_CHAR, TO_DATE, TO_NUMBER and the implicit
// conversions), for the SQL functions that translated statements call on the embedded engine.

#include <QDateTime>
#include <QString>

#include <optional>

namespace velko::db::oracle {

// How dates are stored on the embedded engine: 'yyyy-mm-dd hh:mm:ss'.
bool isStoredDate(QStringView text);
std::optional<QDateTime> parseStoredDate(QStringView text);
// The same from the bytes an engine hands over, without building a text.
std::optional<QDateTime> parseStoredDate(const char* text, qsizetype length);
QString storedDate(const QDateTime& dt);

// The session's date format: an Oracle date written as text without a format, and the format
// TO_DATE assumes.
inline constexpr const char* kSessionDateFormat = "DD/MM/YYYY";

// A number as Oracle writes it without a format: 12, 12.5, .5, -.25.
QString numberText(double v);
// Text to number as TO_NUMBER reads it (blanks around, a sign, a point, an exponent).
std::optional<double> parseNumber(QStringView text);

// Rounding and truncation to a number of decimals, decimal-exact for the shortest form of v.
double roundDecimal(double v, int decimals);
double truncDecimal(double v, int decimals);

// TO_CHAR(date, format) and TO_DATE(text, format). Throw std::invalid_argument with Oracle's
// reason when the format or the text is wrong.
QString formatDate(const QDateTime& dt, const QString& format);
QDateTime parseDate(const QString& text, const QString& format);
// TO_CHAR(number, format).
QString formatNumber(double v, const QString& format);

// TRUNC(date, unit) and ROUND(date, unit): units DD (default), MM, YYYY, HH24, MI, Q, and Oracle's
// synonyms. Throws std::invalid_argument on an unknown unit.
QDateTime truncDate(const QDateTime& dt, const QString& unit);
QDateTime roundDate(const QDateTime& dt, const QString& unit);

// ADD_MONTHS: the last day of a month stays the last day.
QDateTime addMonths(const QDateTime& dt, int months);
double monthsBetween(const QDateTime& a, const QDateTime& b);

// Oracle LIKE: case-sensitive, % and _ as wildcards, an optional escape character.
bool likeMatch(QStringView value, QStringView pattern, QChar escape = QChar());

} // namespace velko::db::oracle
