/*
 * Implements Oracle-style conversions: the stored date text, date and number format models,
 * rounding and truncating of numbers and dates, month arithmetic and LIKE matching. Numbers are
 * rounded through Decimal, the shortest decimal digits a double prints as, so rounding works on
 * those digits rather than on the binary value. Date models are split by dateElements into
 * elements that formatDate and parseDate walk in order. Every date built here is a UTC QDateTime
 * from makeDateTime. Bad models or text throw std::invalid_argument; the stored-date and number
 * parsers return nullopt instead.
 */
#include "platform/db/core/OracleFormats.h"

#include <QTimeZone>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace velko::db::oracle {

namespace {

const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
// Starts on Monday because QDate::dayOfWeek numbers Monday 1 to Sunday 7, so index dayOfWeek() - 1
// picks the name.
const char* const kDays[] = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};

// All throws in this file are std::invalid_argument carrying an Oracle-like message.
[[noreturn]] void fail(const QString& why) {
    throw std::invalid_argument(why.toStdString());
}

// Qt::UTC keeps a wall-clock time exactly as given, with no daylight-saving gap or shift.
QDateTime makeDateTime(QDate d, QTime t) {
    return QDateTime(d, t, Qt::UTC);
}

// Shortest decimal digits of |v| with the position of the decimal point: v = 0.digits * 10^point.
struct Decimal {
    bool negative = false;
    QString digits; // no leading zeros; empty for 0
    // Counts digits before the decimal point: 123.45 is digits 12345 with point 3, and 0.05 is
    // digits 5 with point -1.
    int point = 0;
};

// to_chars without a precision writes the shortest text that reads back as the same double. The
// mantissa, without its dot and trailing zeros, becomes the digits, and point is the exponent plus
// one: 1.2345e+02 gives 12345 and 3.
Decimal decimalOf(double v) {
    Decimal d;
    d.negative = v < 0;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const QString s = QString::fromLatin1(buf, static_cast<int>(res.ptr - buf)); // d.ddde+XX
    const int e = s.indexOf(QLatin1Char('e'));
    QString mant = s.left(e);
    mant.remove(QLatin1Char('.'));
    const int exp = s.mid(e + 1).toInt();
    while (mant.endsWith(QLatin1Char('0')))
        mant.chop(1);
    // Zero prints with a single 0 digit, which the loop above removes, so it comes back with empty
    // digits and point 0.
    if (mant.isEmpty())
        return d;
    d.digits = mant;
    d.point = exp + 1;
    return d;
}

double toDouble(const Decimal& d) {
    if (d.digits.isEmpty())
        return 0;
    // Rebuilds the value as 0.digits times ten to the point, e.g. 0.12345e3 for 123.45.
    const QString s = QStringLiteral("%1.%2e%3")
                          .arg(d.negative ? QStringLiteral("-0") : QStringLiteral("0"), d.digits)
                          .arg(d.point);
    return s.toDouble();
}

// Keeps `decimals` digits after the point; away from zero when rounding.
Decimal cut(Decimal d, int decimals, bool round) {
    // a double has no digits beyond these: more places change nothing, and the sum below stays
    // in range
    decimals = std::clamp(decimals, -400, 400);
    // Rounding 123.456 (point 3) to 2 decimals keeps 5 digits and reads the sixth, 6, to round up
    // to 12346, that is 123.46.
    const int keep = d.point + decimals; // digits kept
    if (keep >= d.digits.size())
        return d;
    // Every digit lies below the kept place, so the result is zero: 0.04 to no decimals has point
    // -1 and keep -1.
    if (keep < 0) {
        d.digits.clear();
        return d;
    }
    const bool up = round && d.digits.at(keep) >= QLatin1Char('5');
    d.digits.truncate(keep);
    // Carries leftwards; when all kept digits were 9 a leading 1 is added. For example, 9.96 to
    // one decimal keeps 99, carries to 00, then becomes 100 with point 2, which is 10. With keep 0
    // the 1 is added at once, so 0.6 becomes 1.
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits.at(i) == QLatin1Char('9')) {
                d.digits[i] = QLatin1Char('0');
            } else {
                d.digits[i] = QChar(d.digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            d.digits.prepend(QLatin1Char('1'));
            ++d.point;
        }
    }
    while (d.digits.endsWith(QLatin1Char('0')))
        d.digits.chop(1);
    return d;
}

QString caseLike(const QString& word, const QString& element) {
    // 'MON' -> JAN, 'Mon' -> Jan, 'mon' -> jan
    if (element.size() >= 2 && element.at(0).isUpper() && element.at(1).isLower())
        return word.left(1) + word.mid(1).toLower();
    if (element.at(0).isLower())
        return word.toLower();
    return word;
}

// upper is the canonical element name, empty for a literal; text is the element as written, or the
// literal's characters.
struct Element {
    QString upper;
    QString text;
};

// Splits a date format model into its elements; quoted texts and punctuation come as literals.
std::vector<Element> dateElements(const QString& format) {
    // Longer names precede their prefixes (YYYY before YY, MONTH before MON, HH24 before HH, SSSSS
    // before SS) because the first match wins.
    static const char* const names[] = {"YYYY", "RRRR", "SYYYY", "YYY",   "YY", "RR", "Y",  "MONTH",
                                        "MON",  "MM",   "DDD",   "DAY",   "DY", "DD", "D",  "HH24",
                                        "HH12", "HH",   "MI",    "SSSSS", "SS", "AM", "PM", "A.M.",
                                        "P.M.", "Q",    "FM",    "FX",    "WW", "W"};
    std::vector<Element> out;
    int i = 0;
    const int n = static_cast<int>(format.size());
    while (i < n) {
        const QChar c = format.at(i);
        // A double-quoted run is one literal without its quotes; an unclosed quote takes the rest
        // of the model.
        if (c == QLatin1Char('"')) {
            const int end = format.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? n : end;
            out.push_back({QString(), format.mid(i + 1, stop - i - 1)});
            i = stop + 1;
            continue;
        }
        if (!c.isLetterOrNumber()) {
            out.push_back({QString(), QString(c)});
            ++i;
            continue;
        }
        bool found = false;
        for (const char* name : names) {
            const QLatin1String nm(name);
            if (QStringView(format).mid(i).startsWith(nm, Qt::CaseInsensitive)) {
                out.push_back({QString(nm), format.mid(i, nm.size())});
                i += static_cast<int>(nm.size());
                found = true;
                break;
            }
        }
        // A letter or digit that starts no known name makes the whole model invalid.
        if (!found)
            fail(QStringLiteral("date format not recognized: %1").arg(format));
    }
    return out;
}

// In fill mode, pad(7, 2, true) gives 07; with fill off it gives 7.
QString pad(int v, int width, bool fill) {
    return fill ? QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')) : QString::number(v);
}

} // namespace

// Checks only the shape YYYY-MM-DD HH:MM:SS with digits in place; value ranges are left to the
// parsers.
bool isStoredDate(QStringView t) {
    if (t.size() != 19)
        return false;
    static const char pattern[] = "dddd-dd-dd dd:dd:dd";
    for (int i = 0; i < 19; ++i) {
        const QChar c = t.at(i);
        if (pattern[i] == 'd' ? !(c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                              : c != QLatin1Char(pattern[i]))
            return false;
    }
    return true;
}

std::optional<QDateTime> parseStoredDate(QStringView t) {
    if (!isStoredDate(t))
        return std::nullopt;
    auto num = [&](int from, int len) { return t.mid(from, len).toInt(); };
    const QDate d(num(0, 4), num(5, 2), num(8, 2));
    const QTime tm(num(11, 2), num(14, 2), num(17, 2));
    // Shape alone lets month 13 or hour 25 through; QDate and QTime reject them here.
    if (!d.isValid() || !tm.isValid())
        return std::nullopt;
    return makeDateTime(d, tm);
}

// The same checks on raw bytes, reading digits directly without building a QString.
std::optional<QDateTime> parseStoredDate(const char* text, qsizetype length) {
    if (length != 19)
        return std::nullopt;
    static const char pattern[] = "dddd-dd-dd dd:dd:dd";
    for (int i = 0; i < 19; ++i)
        if (pattern[i] == 'd' ? !(text[i] >= '0' && text[i] <= '9') : text[i] != pattern[i])
            return std::nullopt;
    const auto num = [text](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i)
            v = v * 10 + (text[i] - '0');
        return v;
    };
    const QDate d(num(0, 4), num(5, 2), num(8, 2));
    const QTime tm(num(11, 2), num(14, 2), num(17, 2));
    if (!d.isValid() || !tm.isValid())
        return std::nullopt;
    return makeDateTime(d, tm);
}

QString storedDate(const QDateTime& dt) {
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString numberText(double v) {
    if (std::isnan(v) || std::isinf(v))
        return v > 0 ? QStringLiteral("~") : QStringLiteral("-~");
    // Whole numbers below 1e18 in size print through long long, with no decimal part.
    if (v == std::floor(v) && std::fabs(v) < 1e18)
        return QString::number(static_cast<long long>(v));
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    QString s = QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
    // The zero before the point is dropped: 0.5 shows as .5 and -0.25 as -.25.
    if (s.startsWith(QLatin1String("0.")))
        s = s.mid(1);
    else if (s.startsWith(QLatin1String("-0.")))
        s = QLatin1Char('-') + s.mid(2);
    return s;
}

std::optional<double> parseNumber(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t) {
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+') ||
              c == QLatin1Char('e') || c == QLatin1Char('E')))
            return std::nullopt;
    }
    bool ok = false;
    const double v = t.toString().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// Rounds half away from zero on the printed digits: 2.675 to 2 decimals gives 2.68, and 1250 to -2
// decimals gives 1300.
double roundDecimal(double v, int decimals) {
    if (std::isnan(v) || std::isinf(v))
        return v;
    return toDouble(cut(decimalOf(v), decimals, true));
}

// The same cut without rounding up: -1.99 to 0 decimals gives -1.
double truncDecimal(double v, int decimals) {
    if (std::isnan(v) || std::isinf(v))
        return v;
    return toDouble(cut(decimalOf(v), decimals, false));
}

QString formatDate(const QDateTime& dt, const QString& format) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Fill starts on; each FM element toggles it.
    bool fill = true;
    QString out;
    for (const Element& e : dateElements(format)) {
        const QString& u = e.upper;
        if (u.isEmpty())
            out += e.text;
        else if (u == QLatin1String("FM"))
            fill = !fill;
        else if (u == QLatin1String("FX"))
            continue;
        else if (u == QLatin1String("YYYY") || u == QLatin1String("RRRR") || u == QLatin1String("SYYYY"))
            out += pad(d.year(), 4, fill);
        else if (u == QLatin1String("YYY"))
            out += pad(d.year() % 1000, 3, fill);
        else if (u == QLatin1String("YY") || u == QLatin1String("RR"))
            out += pad(d.year() % 100, 2, fill);
        else if (u == QLatin1String("Y"))
            out += QString::number(d.year() % 10);
        else if (u == QLatin1String("MM"))
            out += pad(d.month(), 2, fill);
        else if (u == QLatin1String("MONTH")) {
            QString m = caseLike(QLatin1String(kMonths[d.month() - 1]), e.text);
            // Fill mode pads names to 9 characters, the length of SEPTEMBER.
            out += fill ? m.leftJustified(9) : m;
        } else if (u == QLatin1String("MON"))
            out += caseLike(QString::fromLatin1(kMonths[d.month() - 1]).left(3), e.text);
        else if (u == QLatin1String("DD"))
            out += pad(d.day(), 2, fill);
        else if (u == QLatin1String("DDD"))
            out += pad(d.dayOfYear(), 3, fill);
        else if (u == QLatin1String("D"))
            out += QString::number(d.dayOfWeek() % 7 + 1); // Sunday is 1
        else if (u == QLatin1String("DAY")) {
            QString w = caseLike(QLatin1String(kDays[d.dayOfWeek() - 1]), e.text);
            out += fill ? w.leftJustified(9) : w;
        } else if (u == QLatin1String("DY"))
            out += caseLike(QString::fromLatin1(kDays[d.dayOfWeek() - 1]).left(3), e.text);
        else if (u == QLatin1String("HH24"))
            out += pad(t.hour(), 2, fill);
        else if (u == QLatin1String("HH") || u == QLatin1String("HH12"))
            out += pad(t.hour() % 12 == 0 ? 12 : t.hour() % 12, 2, fill);
        else if (u == QLatin1String("MI"))
            out += pad(t.minute(), 2, fill);
        else if (u == QLatin1String("SS"))
            out += pad(t.second(), 2, fill);
        else if (u == QLatin1String("SSSSS"))
            out += pad(t.msecsSinceStartOfDay() / 1000, 5, fill);
        else if (u == QLatin1String("AM") || u == QLatin1String("PM"))
            out += caseLike(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"), e.text);
        else if (u == QLatin1String("A.M.") || u == QLatin1String("P.M."))
            out += caseLike(t.hour() < 12 ? QStringLiteral("A.M.") : QStringLiteral("P.M."), e.text);
        else if (u == QLatin1String("Q"))
            out += QString::number((d.month() - 1) / 3 + 1);
        else if (u == QLatin1String("WW"))
            out += pad((d.dayOfYear() - 1) / 7 + 1, 2, fill);
        else if (u == QLatin1String("W"))
            out += QString::number((d.day() - 1) / 7 + 1);
    }
    return out;
}

QDateTime parseDate(const QString& text, const QString& format) {
    const QDate today = QDate::currentDate();
    // Anything the model lacks keeps these defaults: the current year and month, day 1, and
    // midnight.
    int year = today.year(), month = today.month(), day = 1, hour = 0, minute = 0, second = 0;
    bool pm = false, twelve = false;
    int i = 0;
    const int n = static_cast<int>(text.size());
    auto skipBlanks = [&]() {
        while (i < n && text.at(i).isSpace())
            ++i;
    };
    // Reads an optional sign and digits; the sign counts toward maxDigits. The pair holds the
    // value and the number of characters read.
    auto readInt = [&](int maxDigits, const QString& what) {
        skipBlanks();
        int start = i;
        if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
            ++i;
        while (i < n && i - start < maxDigits && text.at(i).isDigit())
            ++i;
        bool ok = false;
        const int v = text.mid(start, i - start).toInt(&ok);
        if (!ok)
            fail(QStringLiteral("a non-numeric character was found where a numeric was expected (%1)")
                     .arg(what));
        return std::pair<int, int>(v, i - start);
    };
    // For each month in calendar order, tries the full name (only for MONTH) and then its first
    // three letters, so MONTH also accepts MAR.
    auto readName = [&](bool full) {
        skipBlanks();
        for (int m = 0; m < 12; ++m) {
            const QString name = QString::fromLatin1(kMonths[m]);
            if (full && QStringView(text).mid(i).startsWith(name, Qt::CaseInsensitive)) {
                i += static_cast<int>(name.size());
                return m + 1;
            }
            if (QStringView(text).mid(i).startsWith(name.left(3), Qt::CaseInsensitive)) {
                i += 3;
                return m + 1;
            }
        }
        fail(QStringLiteral("not a valid month"));
    };
    for (const Element& e : dateElements(format)) {
        const QString& u = e.upper;
        if (u.isEmpty()) {
            // punctuation and quoted text: Oracle does not insist on the same characters
            for (QChar c : e.text) {
                // A literal is consumed when the text has the same character, or when both are
                // punctuation, so a model with - reads text with /. An unmatched blank is skipped,
                // and a mismatch past the end of the text is ignored.
                if (i < n && (text.at(i) == c || (!text.at(i).isLetterOrNumber() && !c.isLetterOrNumber())))
                    ++i;
                else if (!c.isSpace() && i < n)
                    fail(QStringLiteral("literal does not match format string"));
            }
            continue;
        }
        if (u == QLatin1String("FM") || u == QLatin1String("FX"))
            continue;
        if (u == QLatin1String("YYYY") || u == QLatin1String("RRRR") || u == QLatin1String("SYYYY")) {
            const auto [v, digits] = readInt(4, u);
            year = v;
            // Two characters or fewer follow the RR rule: 0 to 49 become 2000 to 2049, and 50 to
            // 99 become 1950 to 1999.
            if (u == QLatin1String("RRRR") && digits <= 2)
                year = v < 50 ? 2000 + v : 1900 + v;
        } else if (u == QLatin1String("YY")) {
            year = today.year() / 100 * 100 + readInt(2, u).first;
        } else if (u == QLatin1String("RR")) {
            const auto [v, digits] = readInt(4, u);
            year = digits > 2 ? v : (v < 50 ? 2000 + v : 1900 + v);
        } else if (u == QLatin1String("MM")) {
            month = readInt(2, u).first;
        } else if (u == QLatin1String("MON") || u == QLatin1String("MONTH")) {
            month = readName(u == QLatin1String("MONTH"));
        } else if (u == QLatin1String("DD")) {
            day = readInt(2, u).first;
        } else if (u == QLatin1String("HH24")) {
            hour = readInt(2, u).first;
        } else if (u == QLatin1String("HH") || u == QLatin1String("HH12")) {
            hour = readInt(2, u).first;
            twelve = true;
        } else if (u == QLatin1String("MI")) {
            minute = readInt(2, u).first;
        } else if (u == QLatin1String("SS")) {
            second = readInt(2, u).first;
        } else if (u == QLatin1String("AM") || u == QLatin1String("PM") || u == QLatin1String("A.M.") ||
                   u == QLatin1String("P.M.")) {
            skipBlanks();
            // Only the first letter decides; the cursor then skips as many characters as the
            // element has: 2 for AM, 4 for A.M.
            pm = QStringView(text).mid(i).startsWith(QLatin1Char('P'), Qt::CaseInsensitive);
            i += static_cast<int>(e.text.size());
        } else {
            // Elements with no reading rule, such as DDD, DAY or Q, make the parse fail.
            fail(QStringLiteral("the format element %1 cannot be read into a date").arg(e.text));
        }
    }
    skipBlanks();
    if (i < n)
        fail(QStringLiteral("date format picture ends before converting entire input string"));
    if (twelve) {
        if (hour < 1 || hour > 12)
            fail(QStringLiteral("hour must be between 1 and 12"));
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13; without an AM or PM element, the
        // hour counts as morning.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    if (month < 1 || month > 12)
        fail(QStringLiteral("not a valid month"));
    const QDate d(year, month, day);
    if (!d.isValid())
        fail(QStringLiteral("day of month must be between 1 and last day of month"));
    if (hour > 23 || minute > 59 || second > 59)
        fail(QStringLiteral("hour, minute or second out of range"));
    return makeDateTime(d, QTime(hour, minute, second));
}

QString formatNumber(double v, const QString& format) {
    // The model is read upper-cased. Modifiers come off its ends in order: FM, then one sign
    // (leading S, trailing MI or trailing S), then a leading $.
    QString f = format.toUpper();
    bool fm = false;
    if (f.startsWith(QLatin1String("FM"))) {
        fm = true;
        f = f.mid(2);
    }
    enum class Sign { Default, LeadingS, TrailingS, TrailingMI };
    Sign sign = Sign::Default;
    bool dollar = false;
    if (f.startsWith(QLatin1Char('S'))) {
        sign = Sign::LeadingS;
        f = f.mid(1);
    } else if (f.endsWith(QLatin1String("MI"))) {
        sign = Sign::TrailingMI;
        f.chop(2);
    } else if (f.endsWith(QLatin1Char('S'))) {
        sign = Sign::TrailingS;
        f.chop(1);
    }
    if (f.startsWith(QLatin1Char('$'))) {
        dollar = true;
        f = f.mid(1);
    }
    // What remains may hold only 9, 0, comma, G and at most one point, written as . or D.
    int dot = -1;
    for (int i = 0; i < f.size(); ++i) {
        const QChar c = f.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char('D')) {
            if (dot >= 0)
                throw std::invalid_argument("invalid number format model");
            dot = i;
        } else if (c != QLatin1Char('9') && c != QLatin1Char('0') && c != QLatin1Char(',') &&
                   c != QLatin1Char('G')) {
            throw std::invalid_argument(
                QStringLiteral("invalid number format model: %1").arg(format).toStdString());
        }
    }
    const QString intFmt = dot < 0 ? f : f.left(dot);
    const QString fracFmt = dot < 0 ? QString() : f.mid(dot + 1);
    // Rounds to as many decimals as there are places after the point, before any digit is laid
    // out.
    const Decimal d = cut(decimalOf(v), static_cast<int>(fracFmt.size()), true);
    // A value that rounds to zero gets no minus: -0.001 with 9.99 shows no sign.
    const bool negative = d.negative && !d.digits.isEmpty();

    // Integer digits are padded with zeros where the digits end early: 1200 is digits 12 with
    // point 4.
    QString intDigits =
        d.point > 0 ? d.digits.left(d.point).leftJustified(d.point, QLatin1Char('0')) : QString();
    QString fracDigits;
    for (int k = 0; k < fracFmt.size(); ++k) {
        const int idx = d.point + k;
        fracDigits += (idx >= 0 && idx < d.digits.size()) ? d.digits.at(idx) : QLatin1Char('0');
    }
    int intSlots = 0;
    int firstZero = -1;
    for (int k = 0; k < intFmt.size(); ++k) {
        if (intFmt.at(k) == QLatin1Char('9') || intFmt.at(k) == QLatin1Char('0')) {
            ++intSlots;
            if (intFmt.at(k) == QLatin1Char('0') && firstZero < 0)
                firstZero = k;
        }
    }
    // More integer digits than 9 and 0 slots fill the result with # characters, one more than the
    // model's length.
    if (intDigits.size() > intSlots) {
        return QString(format.size() + 1, QLatin1Char('#'));
    }
    // An empty integer part gets a single 0 only when the model has no fraction places.
    if (intDigits.isEmpty() && fracFmt.isEmpty() && intSlots > 0)
        intDigits = QStringLiteral("0");

    // integer part, right to left
    QString intOut;
    int di = static_cast<int>(intDigits.size()) - 1;
    bool started = true; // digits still to write or zeros forced
    // Works from the right. For example, 1234.5 with 9,999.99 writes 4, 3 and 2, then a comma
    // because 1 is still to come, then 1. With fraction 50 and a blank sign, this gives "
    // 1,234.50".
    for (int k = static_cast<int>(intFmt.size()) - 1; k >= 0; --k) {
        const QChar c = intFmt.at(k);
        // From the first 0 slot rightwards, empty positions show 0 instead of a blank: 5 with 0999
        // gives 0005.
        const bool zeroHere = firstZero >= 0 && k >= firstZero;
        if (c == QLatin1Char(',') || c == QLatin1Char('G')) {
            // A separator prints as a comma only while digits remain to its left or zeros are
            // forced there; otherwise it becomes a blank. G prints the same comma.
            started = di >= 0 || zeroHere;
            intOut.prepend(started ? QLatin1Char(',') : QLatin1Char(' '));
            continue;
        }
        if (di >= 0)
            intOut.prepend(intDigits.at(di--));
        else
            intOut.prepend(zeroHere ? QLatin1Char('0') : QLatin1Char(' '));
    }
    QString body = intOut;
    if (dot >= 0)
        body += QLatin1Char('.') + fracDigits;
    if (fm) {
        body = body.trimmed();
        // trailing zeros of 9 positions go in fill mode
        if (dot >= 0) {
            int k = static_cast<int>(fracFmt.size()) - 1;
            // Drops trailing zeros in 9 places, stopping at the first 0 place from the right: 1.5
            // with FM9.99 gives 1.5, and with FM9.90 gives 1.50.
            while (k >= 0 && fracFmt.at(k) == QLatin1Char('9') && body.endsWith(QLatin1Char('0'))) {
                body.chop(1);
                --k;
            }
        }
    }
    // the sign goes right before the first character that is not a blank
    int firstChar = 0;
    while (firstChar < body.size() && body.at(firstChar) == QLatin1Char(' '))
        ++firstChar;
    const QString lead = body.left(firstChar);
    QString rest = body.mid(firstChar);
    if (dollar)
        rest.prepend(QLatin1Char('$'));
    // Default and MI signs leave a blank for a positive value outside FM, while S always writes +
    // or -.
    switch (sign) {
    case Sign::Default:
        rest.prepend(negative ? QStringLiteral("-") : (fm ? QString() : QStringLiteral(" ")));
        break;
    case Sign::LeadingS:
        rest.prepend(negative ? QLatin1Char('-') : QLatin1Char('+'));
        break;
    case Sign::TrailingS:
        rest.append(negative ? QLatin1Char('-') : QLatin1Char('+'));
        break;
    case Sign::TrailingMI:
        rest.append(negative ? QStringLiteral("-") : (fm ? QString() : QStringLiteral(" ")));
        break;
    }
    return lead + rest;
}

namespace {

enum class Unit { Year, Quarter, Month, Day, Hour, Minute };

// An empty unit means the day; an unknown unit fails.
Unit unitOf(const QString& unitText) {
    const QString u = unitText.trimmed().toUpper();
    if (u.isEmpty() || u == QLatin1String("DD") || u == QLatin1String("DDD") || u == QLatin1String("J"))
        return Unit::Day;
    if (u == QLatin1String("MM") || u == QLatin1String("MON") || u == QLatin1String("MONTH") ||
        u == QLatin1String("RM"))
        return Unit::Month;
    if (u == QLatin1String("YYYY") || u == QLatin1String("YYY") || u == QLatin1String("YY") ||
        u == QLatin1String("Y") || u == QLatin1String("YEAR") || u == QLatin1String("SYYYY") ||
        u == QLatin1String("RRRR") || u == QLatin1String("RR"))
        return Unit::Year;
    if (u == QLatin1String("Q"))
        return Unit::Quarter;
    if (u == QLatin1String("HH") || u == QLatin1String("HH12") || u == QLatin1String("HH24"))
        return Unit::Hour;
    if (u == QLatin1String("MI"))
        return Unit::Minute;
    fail(QStringLiteral("date format not recognized: %1").arg(unitText));
}

} // namespace

QDateTime truncDate(const QDateTime& dt, const QString& unit) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    switch (unitOf(unit)) {
    case Unit::Year:
        return makeDateTime(QDate(d.year(), 1, 1), QTime(0, 0));
    case Unit::Quarter:
        // The quarter's first month is (m - 1) / 3 * 3 + 1, so August (8) gives July (7).
        return makeDateTime(QDate(d.year(), (d.month() - 1) / 3 * 3 + 1, 1), QTime(0, 0));
    case Unit::Month:
        return makeDateTime(QDate(d.year(), d.month(), 1), QTime(0, 0));
    case Unit::Day:
        return makeDateTime(d, QTime(0, 0));
    case Unit::Hour:
        return makeDateTime(d, QTime(t.hour(), 0));
    case Unit::Minute:
        return makeDateTime(d, QTime(t.hour(), t.minute()));
    }
    return dt;
}

QDateTime roundDate(const QDateTime& dt, const QString& unit) {
    const QDateTime start = truncDate(dt, unit);
    QDateTime next;
    switch (unitOf(unit)) {
    case Unit::Year: {
        // Oracle rounds up from the first of July
        return dt.date().month() >= 7 ? start.addYears(1) : start;
    }
    // (m - 1) % 3 is the month's place in its quarter: place 2, the third month, always rounds up,
    // and place 1 rounds up from day 16.
    case Unit::Quarter:
        // ... from the 16th day of the quarter's second month
        return (dt.date().month() - 1) % 3 > 1 || ((dt.date().month() - 1) % 3 == 1 && dt.date().day() >= 16)
                   ? start.addMonths(3)
                   : start;
    case Unit::Month:
        return dt.date().day() >= 16 ? start.addMonths(1) : start;
    case Unit::Day:
        next = start.addDays(1);
        break;
    case Unit::Hour:
        next = start.addSecs(3600);
        break;
    case Unit::Minute:
        next = start.addSecs(60);
        break;
    }
    // Rounds up once half the unit has passed, so exactly 12:00:00 rounds to the next day.
    return start.secsTo(dt) * 2 >= start.secsTo(next) ? next : start;
}

// A month's last day maps to the target month's last day, and a day past the target's end is cut
// back: the 30th of April plus one gives the 31st of May.
QDateTime addMonths(const QDateTime& dt, int months) {
    const QDate d = dt.date();
    // Starting from the first of the month keeps QDate::addMonths from adjusting the day itself.
    const QDate first(d.year(), d.month(), 1);
    const QDate target = first.addMonths(months);
    int day = d.day();
    if (day == d.daysInMonth() || day > target.daysInMonth())
        day = target.daysInMonth();
    return makeDateTime(QDate(target.year(), target.month(), day), dt.time());
}

double monthsBetween(const QDateTime& a, const QDateTime& b) {
    const QDate da = a.date();
    const QDate db = b.date();
    const int months = (da.year() - db.year()) * 12 + (da.month() - db.month());
    const bool bothLast = da.day() == da.daysInMonth() && db.day() == db.daysInMonth();
    // Same day, or last day of both months, gives whole months; otherwise the day and time
    // difference is counted in 31-day months: day 15 minus day 1 gives 14/31, about 0.4516.
    if (da.day() == db.day() || bothLast)
        return months;
    const double secsA = da.day() * 86400.0 + a.time().msecsSinceStartOfDay() / 1000.0;
    const double secsB = db.day() * 86400.0 + b.time().msecsSinceStartOfDay() / 1000.0;
    return months + (secsA - secsB) / (31.0 * 86400.0);
}

// % matches any run and _ one character, and the escape makes the next pattern character literal;
// characters compare exactly, case included.
bool likeMatch(QStringView value, QStringView pattern, QChar escape) {
    // Iterative matching with one backtrack point for the last '%'.
    qsizetype v = 0, p = 0;
    qsizetype starP = -1, starV = 0;
    const qsizetype nv = value.size(), np = pattern.size();
    while (v < nv) {
        if (p < np) {
            QChar pc = pattern.at(p);
            // An escaped character must equal the value's; a mismatch falls through to the
            // backtrack below.
            if (!escape.isNull() && pc == escape && p + 1 < np) {
                if (value.at(v) == pattern.at(p + 1)) {
                    v++;
                    p += 2;
                    continue;
                }
            } else if (pc == QLatin1Char('%')) {
                starP = p++;
                starV = v;
                continue;
            } else if (pc == QLatin1Char('_') || pc == value.at(v)) {
                ++v;
                ++p;
                continue;
            }
        }
        // On a mismatch the last % takes one more value character and matching resumes after it;
        // with no % seen, the match fails.
        if (starP < 0)
            return false;
        p = starP + 1;
        v = ++starV;
    }
    // Once the value is used up, only trailing % may remain, each matching nothing.
    while (p < np && pattern.at(p) == QLatin1Char('%'))
        ++p;
    return p == np;
}

} // namespace velko::db::oracle
