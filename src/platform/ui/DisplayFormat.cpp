/*
 * Turns database values into the text the screens show, and typed text back into values, under a
 * FormatSettings whose process-wide instance formatSettings returns. For numbers, sections picks
 * the positive, negative or zero section of a picture and parsePicture turns it into a prefix, a
 * suffix and digit counts. roundedDigits rounds the value's shortest decimal text, and formatFloat
 * puts together the sign, separators and padding. Dates are written by reading the picture in runs
 * of the same letter. Parsing accepts one number shape and one day/month/year shape and throws
 * AppError for anything else.
 */
#include "platform/ui/DisplayFormat.h"

#include "platform/db/core/DbError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace velko::ui {

// A function-local static, created on first use and shared by every caller, so changing it changes
// every later call that uses the default settings.
FormatSettings& formatSettings() {
    static FormatSettings settings;
    return settings;
}

namespace {

// Splits a picture into its sections at ";" outside quotes.
QStringList sections(const QString& picture) {
    QStringList result;
    QString current;
    QChar quote;
    for (QChar c : picture) {
        // Quote characters stay in the section text for parsePicture to handle, and a quoted ';'
        // does not split; an unclosed quote runs to the end. "0.00;(0.00)" gives two sections, and
        // a picture without ';' gives one.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            result << current;
            current.clear();
            continue;
        }
        current += c;
    }
    result << current;
    return result;
}

// decimals counts every placeholder after the point and minDecimals is the position of the last
// '0' there; minIntDigits counts the '0's before the point, and hasDigits is false when the
// section has no placeholder at all.
struct Picture {
    QString prefix;
    QString suffix;
    int minIntDigits = 0;
    int decimals = 0;
    int minDecimals = 0;
    bool thousands = false;
    bool hasDigits = false;
};

// Text before the first structural character goes to the prefix; once the digits start, any other
// character ends them, and it and everything after it go to the suffix. "R$ #,##0.00 un" gives
// prefix "R$ ", thousands, minIntDigits 1, decimals 2, minDecimals 2 and suffix " un".
Picture parsePicture(const QString& section) {
    Picture p;
    bool inDigits = false;
    bool afterPoint = false;
    bool done = false;
    QString pendingLiteral; // literal text met inside the digit area goes after the number
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (inDigits || done ? pendingLiteral : p.prefix) += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        const bool placeholder = c == QLatin1Char('0') || c == QLatin1Char('#');
        const bool structural = placeholder || c == QLatin1Char('.') || c == QLatin1Char(',');
        // After done, structural characters are plain text, so a '0' or '.' in the suffix is
        // copied rather than read as a digit.
        if (structural && !done) {
            // Quoted text met between placeholders is moved to the suffix, so the digits close up
            // and that text follows the number.
            if (!pendingLiteral.isEmpty()) {
                p.suffix += pendingLiteral;
                pendingLiteral.clear();
            }
            inDigits = true;
            if (c == QLatin1Char('.')) {
                afterPoint = true;
            } else if (c == QLatin1Char(',')) {
                if (!afterPoint)
                    p.thousands = true;
            } else {
                p.hasDigits = true;
                if (afterPoint) {
                    ++p.decimals;
                    // "0.0#" gives decimals 2 and minDecimals 1, so 1.25 shows "1,25", 1.5 shows
                    // "1,5" and 1 shows "1,0".
                    if (c == QLatin1Char('0'))
                        p.minDecimals = p.decimals;
                } else if (c == QLatin1Char('0')) {
                    ++p.minIntDigits;
                }
            }
            continue;
        }
        if (inDigits) {
            done = true;
            pendingLiteral += c;
        } else {
            p.prefix += c;
        }
    }
    p.suffix += pendingLiteral;
    return p;
}

// Integer and fraction digits of |value| rounded half away from zero to the given number of
// decimals, starting from the shortest decimal form that reads back as the same double (so 1.005
// rounds as the 1.005 a user typed, not as its binary neighbour).
void roundedDigits(double value, int decimals, QString& intDigits, QString& fracDigits) {
    char buf[400];
    // Fixed notation with no precision writes the shortest digits that read back as the same
    // double. 400 characters hold the longest cases: DBL_MAX has 309 integer digits, and the
    // smallest subnormal needs about 326 characters.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    QString text = QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
    const int point = text.indexOf(QLatin1Char('.'));
    intDigits = point < 0 ? text : text.left(point);
    fracDigits = point < 0 ? QString() : text.mid(point + 1);
    if (fracDigits.size() > decimals) {
        // Only the first dropped digit decides, and because the digits are of |value| this rounds
        // half away from zero: 2.345 to 2 decimals gives "2" and "35".
        const bool up = fracDigits.at(decimals) >= QLatin1Char('5');
        fracDigits.truncate(decimals);
        if (up) {
            QString all = intDigits + fracDigits;
            int i = all.size() - 1;
            for (; i >= 0; --i) {
                if (all[i] == QLatin1Char('9')) {
                    all[i] = QLatin1Char('0');
                } else {
                    all[i] = QChar(all[i].unicode() + 1);
                    break;
                }
            }
            // A carry through every digit adds a leading 1: 9.995 to 2 decimals turns "999" into
            // "000" and then "1000", split into "10" and "00".
            if (i < 0)
                all.prepend(QLatin1Char('1'));
            intDigits = all.left(all.size() - decimals);
            fracDigits = all.right(decimals);
        }
    }
    while (fracDigits.size() < decimals)
        fracDigits += QLatin1Char('0');
    // Leading zeros of the integer part are the picture's business.
    int lead = 0;
    while (lead < intDigits.size() && intDigits[lead] == QLatin1Char('0'))
        ++lead;
    // 0.5 leaves an empty integer part, which formatFloat pads to minIntDigits and roundedValue
    // turns into "0".
    intDigits = intDigits.mid(lead);
}

// A separator goes before each digit that has a multiple of three digits after it: "1234567" gives
// "1.234.567"; an empty string stays empty.
QString groupThousands(const QString& digits, QChar separator) {
    QString out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

QString shortest(double value, const FormatSettings& settings) {
    QString s = db::Variant::formatNumber(value);
    // Every '.' in Variant::formatNumber's text becomes the decimal separator.
    s.replace(QLatin1Char('.'), settings.decimalSeparator);
    return s;
}

} // namespace

QString formatFloat(double value, const QString& picture, const FormatSettings& settings) {
    // An empty picture, NaN or an infinity skips the picture and uses the shortest form.
    if (picture.isEmpty() || !std::isfinite(value))
        return shortest(value, settings);
    const QStringList parts = sections(picture);
    QString section = parts.value(0);
    bool negativeSection = false;
    // The section is chosen on the unrounded value, and a negative section supplies its own
    // marking, so no '-' is added: -0.001 with "0.00;(0.00)" gives "(0,00)". An empty second or
    // third section falls back to the first.
    if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty()) {
        section = parts[1];
        negativeSection = true;
    } else if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty()) {
        section = parts[2];
    }
    const Picture p = parsePicture(section);
    // A section without placeholders prints only its literal text, whatever the value.
    if (!p.hasDigits)
        return p.prefix + p.suffix;

    QString intDigits, fracDigits;
    roundedDigits(value, p.decimals, intDigits, fracDigits);
    // Trailing zeros are dropped down to minDecimals: "0.0#" on 1.50 gives "1,5".
    while (fracDigits.size() > p.minDecimals && fracDigits.endsWith(QLatin1Char('0')))
        fracDigits.chop(1);
    // With no '0' before the point the integer part can stay empty: "#.##" on 0.5 gives ",5".
    while (intDigits.size() < p.minIntDigits)
        intDigits.prepend(QLatin1Char('0'));
    // A negative value that rounds to all zeros gets no '-', so -0.001 with "0.00" shows "0,00",
    // not "-0,00".
    const bool allZero = !intDigits.contains(QRegularExpression(QStringLiteral("[1-9]"))) &&
                         !fracDigits.contains(QRegularExpression(QStringLiteral("[1-9]")));

    QString number = p.thousands ? groupThousands(intDigits, settings.thousandSeparator) : intDigits;
    if (!fracDigits.isEmpty())
        number += settings.decimalSeparator + fracDigits;
    // The sign goes before the prefix, giving "-R$ 1,00" rather than "R$ -1,00".
    const QString sign = value < 0 && !negativeSection && !allZero ? QStringLiteral("-") : QString();
    return sign + p.prefix + number + p.suffix;
}

double roundedValue(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    QString intDigits, fracDigits;
    roundedDigits(value, decimals, intDigits, fracDigits);
    const QString text = (value < 0 ? QStringLiteral("-") : QString()) +
                         (intDigits.isEmpty() ? QStringLiteral("0") : intDigits) +
                         (fracDigits.isEmpty() ? QString() : QLatin1Char('.') + fracDigits);
    return text.toDouble();
}

// Letters are matched without regard to case and in runs, so "DD" is the same as "dd". An 'm' run
// of one or two right after an hour, with only spaces or ':' between, is minutes: "hh:mm" gives
// minutes and "dd/mm" gives the month.
QString formatDateTime(const QDateTime& value, const QString& picture, const FormatSettings& settings) {
    static const char* const monthShort[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                             "jul", "ago", "set", "out", "nov", "dez"};
    static const char* const monthLong[] = {"janeiro",  "fevereiro", "março",    "abril",
                                            "maio",     "junho",     "julho",    "agosto",
                                            "setembro", "outubro",   "novembro", "dezembro"};
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool lastWasHour = false;
    const int n = static_cast<int>(picture.size());
    for (int i = 0; i < n;) {
        const QChar c = picture[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // An unclosed quote copies the rest of the picture.
            const int end = picture.indexOf(c, i + 1);
            const int stop = end < 0 ? n : end;
            out += picture.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar lower = c.toLower();
        int run = 1;
        while (i + run < n && picture[i + run].toLower() == lower)
            ++run;
        auto pad = [](int v, int width) {
            return QString::number(v).rightJustified(width, QLatin1Char('0'));
        };
        bool consumed = true;
        if (lower == QLatin1Char('d')) {
            // Runs longer than the widest form still give that form: "ddd" is two digits.
            out += run >= 2 ? pad(d.day(), 2) : QString::number(d.day());
        } else if (lower == QLatin1Char('m') && lastWasHour && run <= 2) {
            out += run == 2 ? pad(t.minute(), 2) : QString::number(t.minute());
        } else if (lower == QLatin1Char('m')) {
            if (run >= 4)
                out += QString::fromUtf8(monthLong[d.month() - 1]);
            else if (run == 3)
                out += QString::fromUtf8(monthShort[d.month() - 1]);
            else
                out += run == 2 ? pad(d.month(), 2) : QString::number(d.month());
        } else if (lower == QLatin1Char('y')) {
            // "y" and "yy" give the last two digits of the year; any longer run gives four.
            out += run <= 2 ? pad(d.year() % 100, 2) : pad(d.year(), 4);
        } else if (lower == QLatin1Char('h')) {
            out += run >= 2 ? pad(t.hour(), 2) : QString::number(t.hour());
        } else if (lower == QLatin1Char('n')) {
            out += run >= 2 ? pad(t.minute(), 2) : QString::number(t.minute());
        } else if (lower == QLatin1Char('s')) {
            out += run >= 2 ? pad(t.second(), 2) : QString::number(t.second());
        } else if (lower == QLatin1Char('z')) {
            out += run >= 3 ? pad(t.msec(), 3) : QString::number(t.msec());
        } else {
            consumed = false;
        }
        if (consumed) {
            lastWasHour = lower == QLatin1Char('h');
            i += run;
            continue;
        }
        if (c == QLatin1Char('/'))
            out += QLatin1Char('/');
        else if (c == QLatin1Char(':'))
            out += QLatin1Char(':');
        else
            out += c;
        // Any other character that is not a space or ':' ends the hour context, so in "h.m" the m
        // is the month.
        if (!c.isSpace() && c != QLatin1Char(':'))
            lastWasHour = false;
        ++i;
    }
    Q_UNUSED(settings);
    return out;
}

QString displayText(const db::Variant& value, const QString& displayFormat, const FormatSettings& settings) {
    switch (value.type()) {
    case db::Variant::Type::Empty:
    case db::Variant::Type::Null:
        return {};
    case db::Variant::Type::Number:
        // Without a display format the value reaches formatFloat's empty-picture path, which gives
        // the shortest form.
        return formatFloat(value.toDouble(), displayFormat, settings);
    case db::Variant::Type::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (!displayFormat.isEmpty())
            return formatDateTime(dt, displayFormat, settings);
        QString text = formatDateTime(dt, settings.shortDateFormat, settings);
        // A value at exactly 00:00:00.000 shows only the date; any other time, milliseconds
        // included, adds a space and the long time format.
        if (dt.time() != QTime(0, 0))
            text += QLatin1Char(' ') + formatDateTime(dt, settings.longTimeFormat, settings);
        return text;
    }
    case db::Variant::Type::Text:
    case db::Variant::Type::Boolean:
        return value.toString();
    case db::Variant::Type::Bytes:
        // Binary data is never shown; the same fixed text stands for any Bytes value.
        return QStringLiteral("(BLOB)");
    }
    return {};
}

double parseNumber(const QString& text, bool* ok, const FormatSettings& settings) {
    QString s = text.trimmed();
    static const QRegularExpression shape(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    // The user's separator becomes the point of the C notation; a point typed as such is not a
    // decimal separator here, as in the original screens.
    if (settings.decimalSeparator != QLatin1Char('.')) {
        if (s.contains(QLatin1Char('.'))) {
            if (ok)
                *ok = false;
            return 0;
        }
        // "1,5" becomes "1.5"; text with two separators becomes "1.5.0", which the shape below
        // refuses.
        s.replace(settings.decimalSeparator, QLatin1Char('.'));
    }
    if (!shape.match(s).hasMatch()) {
        if (ok)
            *ok = false;
        return 0;
    }
    bool good = false;
    const double v = s.toDouble(&good);
    if (ok)
        *ok = good;
    return good ? v : 0;
}

db::Variant parseFieldText(const QString& text, db::FieldType type, const FormatSettings& settings) {
    // Only the empty string is Null; text of spaces alone fails as a number or a date and is kept
    // as it is for other types.
    if (text.isEmpty())
        return db::Variant::null();
    switch (type) {
    case db::FieldType::Number: {
        bool ok = false;
        const double v = parseNumber(text, &ok, settings);
        if (!ok)
            throw db::AppError(
                QCoreApplication::translate("velko::ui::DisplayFormat", "'%1' não é um valor numérico válido")
                    .arg(text));
        return db::Variant(v);
    }
    case db::FieldType::DateTime: {
        static const QRegularExpression shape(QStringLiteral(
            "^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
        const auto m = shape.match(text);
        if (m.hasMatch()) {
            int year = m.captured(3).toInt();
            // Two-digit years turn at 50: "49" becomes 2049 and "50" becomes 1950.
            if (m.captured(3).size() == 2)
                year += year < 50 ? 2000 : 1900;
            // The first group is the day and the second the month.
            const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
            // Groups that were not matched give empty text, which toInt reads as 0, so a date
            // alone is midnight and a missing seconds part is 0.
            const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
            // Days past the end of the month, months above 12, hour 24 or minute 60 fail here and
            // throw the same error as text of the wrong shape.
            if (date.isValid() && time.isValid())
                return db::Variant(db::Variant::dateTime(date.year(), date.month(), date.day(), time.hour(),
                                                         time.minute(), time.second()));
        }
        throw db::AppError(
            QCoreApplication::translate("velko::ui::DisplayFormat", "'%1' não é uma data válida").arg(text));
    }
    // Text and every other type keep the typed text unchanged.
    default:
        return db::Variant(text);
    }
}

} // namespace velko::ui
