#pragma once

#include "platform/db/core/Engine.h"
#include "platform/db/core/Variant.h"

#include <QChar>
#include <QDateTime>
#include <QString>

namespace velko::ui {

// The number and date settings the screens format with: the Brazilian ones the suite runs with.
struct FormatSettings {
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandSeparator = QLatin1Char('.');
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
};

// Process-wide settings, used wherever no other settings are given.
FormatSettings& formatSettings();

// A number in the picture notation of the original screens: "0" a digit always shown, "#" a digit
// shown when significant, "." the place of the decimal separator, "," anywhere in the integer part
// asks for thousands separators; up to three sections "positive;negative;zero"; text in quotes and
// other characters around the digits are copied. An empty picture gives the shortest form.
// Rounds half away from zero. "##,###,##0.00": 1234.5 -> "1.234,50"; "000": 7 -> "007".
QString formatFloat(double value, const QString& picture, const FormatSettings& settings = formatSettings());

// The value as a picture with that many decimals shows it (rounded half away from zero, from the
// decimal form the value was typed in): roundedValue(1.005, 2) is 1.01.
double roundedValue(double value, int decimals);

// A date in the notation d, dd, m, mm, mmm, mmmm, yy, yyyy, h, hh, n, nn (or mm after an hour), s, ss,
// z, zzz, "/" and ":"; quoted text copied. "dd/mm/yyyy hh:nn" -> "05/03/2024 14:07".
QString formatDateTime(const QDateTime& value, const QString& picture,
                       const FormatSettings& settings = formatSettings());

// What a screen shows for a value: nothing for no value; numbers and dates through the display format
// or, without one, numbers in their shortest form with the decimal separator and dates in the short
// date format followed by the time when it is not midnight; texts as they are.
QString displayText(const db::Variant& value, const QString& displayFormat = {},
                    const FormatSettings& settings = formatSettings());

// A number as typed by the user: optional sign, digits, the decimal separator and decimals, an
// optional exponent; blanks around it are ignored. No thousands separators.
double parseNumber(const QString& text, bool* ok = nullptr,
                   const FormatSettings& settings = formatSettings());

// A value typed into a field of the given type: empty text is Null, numbers through parseNumber,
// dates as "dd/mm/yyyy[ hh:mm[:ss]]". Throws AppError when the text is not a value of the type.
db::Variant parseFieldText(const QString& text, db::FieldType type,
                           const FormatSettings& settings = formatSettings());

} // namespace velko::ui
