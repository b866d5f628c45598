/*
 * Checks the display and entry rules for values shown in the UI. formatFloat renders a number
 * through a picture, writing a comma as the decimal mark and a point between thousands.
 * formatDateTime and displayText turn database values into text, and parseNumber and
 * parseFieldText read typed text back. Most tests are table driven: each _data function adds named
 * rows, and Qt's test runner feeds them one at a time into the test of the same name through
 * QFETCH. roundedValues ties the two directions together by checking that a value rounded for
 * storage formats exactly as the raw value did.
 */
#include "platform/db/core/DbError.h"
#include "platform/ui/DisplayFormat.h"

#include <QTest>

using velko::db::Variant;

// Registering Variant as a metatype lets it serve as a column type in addColumn and be read back
// with QFETCH in displayText.
Q_DECLARE_METATYPE(velko::db::Variant)

class tst_DisplayFormat : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void roundedValues_data();
    void roundedValues();
    void dates_data();
    void dates();
    void displayText_data();
    void displayText();
    void typedNumbers_data();
    void typedNumbers();
    void typedFieldValues();
};

void tst_DisplayFormat::numbers_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // In this picture 0 forces a digit, # shows one only when needed, a comma groups thousands and
    // a point marks the decimals. The output is expected with a point as group separator and a
    // comma as decimal mark.
    const QString weight = QStringLiteral("##,###,##0.00");
    QTest::newRow("weight") << weight << 1234.5 << "1.234,50";
    QTest::newRow("weight, millions") << weight << 12345678.9 << "12.345.678,90";
    // A value wider than the picture is not cut: grouping carries on to the left, so 1234567890
    // gets three group points although the picture has only two commas.
    QTest::newRow("weight, beyond the picture") << weight << 1234567890.0 << "1.234.567.890,00";
    QTest::newRow("weight, below one") << weight << 0.5 << "0,50";
    QTest::newRow("weight, zero") << weight << 0.0 << "0,00";
    QTest::newRow("weight, negative") << weight << -1234.5 << "-1.234,50";
    // 2.675 is held in binary as slightly less than 2.675, so a plain binary round would give
    // 2,67; the row expects the value rounded as typed.
    QTest::newRow("weight, rounds half up") << weight << 2.675 << "2,68";
    QTest::newRow("weight, rounds 1.005 up") << weight << 1.005 << "1,01";
    QTest::newRow("weight, carry into thousands") << weight << 999.999 << "1.000,00";
    // Rounding to 0,00 drops the minus sign, so no negative zero is shown.
    QTest::newRow("weight, tiny negative") << weight << -0.001 << "0,00";
    QTest::newRow("code") << "000" << 7.0 << "007";
    // 000 is a minimum width: 7 is padded to 007, while 1234 keeps all four digits.
    QTest::newRow("code, longer") << "000" << 1234.0 << "1234";
    QTest::newRow("code, rounded") << "000" << 7.6 << "008";
    QTest::newRow("two decimals") << "0.00" << 3.14159 << "3,14";
    QTest::newRow("optional decimals") << "0.##" << 3.1 << "3,1";
    QTest::newRow("optional decimals, none") << "0.##" << 3.0 << "3";
    // With only # in the picture a zero has no digit to show, so the result is empty.
    QTest::newRow("no digit for zero") << "#" << 0.0 << "";
    QTest::newRow("thousands, no decimals") << ",0" << 1234567.0 << "1.234.567";
    // Text that is no picture symbol is copied as it stands. In 0.0' kg' the quotes mark literal
    // text, and 12.25 rounds half up to 12,3.
    QTest::newRow("text before") << "Total:,0" << 1500.0 << "Total:1.500";
    QTest::newRow("quoted text after") << "0.0' kg'" << 12.25 << "12,3 kg";
    // Sections are split by semicolons. The second is used for negatives, without the minus sign,
    // and a third, here plain text, replaces zero.
    QTest::newRow("negative section") << "0.00;(0.00)" << -5.0 << "(5,00)";
    QTest::newRow("zero section") << "0.00;-0.00;zero" << 0.0 << "zero";
    // An empty picture shows only the decimals the value needs: 12.5 gives 12,5 and 3.0 gives 3.
    QTest::newRow("no picture") << "" << 12.5 << "12,5";
    QTest::newRow("no picture, whole") << "" << 3.0 << "3";
}

void tst_DisplayFormat::numbers() {
    QFETCH(QString, picture);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(velko::ui::formatFloat(value, picture), expected);
}

void tst_DisplayFormat::roundedValues_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("three decimals") << 140.456 << 2 << 140.46;
    QTest::newRow("half up, as typed") << 1.005 << 2 << 1.01;
    QTest::newRow("half up, binary neighbour below") << 2.675 << 2 << 2.68;
    QTest::newRow("down") << 140.454 << 2 << 140.45;
    QTest::newRow("carry") << 999.999 << 2 << 1000.0;
    QTest::newRow("already shown") << 131.2 << 2 << 131.2;
    QTest::newRow("negative, away from zero") << -2.675 << 2 << -2.68;
    QTest::newRow("tiny") << 0.004 << 2 << 0.0;
    QTest::newRow("whole") << 7.6 << 0 << 8.0;
}

// The value a picture with that many decimals shows: stored, it reads back as shown.
void tst_DisplayFormat::roundedValues() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    const double rounded = velko::ui::roundedValue(value, decimals);
    QCOMPARE(rounded, expected);
    // Only 2 and 0 decimals occur in the rows, so these two pictures cover them.
    const QString picture = decimals == 2 ? QStringLiteral("0.00") : QStringLiteral("0");
    // Formatting the rounded and the raw value must agree: for 140.456 both show 140,46, and for
    // 999.999 both show 1000,00.
    QCOMPARE(velko::ui::formatFloat(rounded, picture), velko::ui::formatFloat(value, picture));
}

void tst_DisplayFormat::dates_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short date") << "dd/mm/yyyy"
                                << "05/03/2024";
    QTest::newRow("date and time") << "dd/mm/yyyy hh:nn:ss"
                                   << "05/03/2024 14:07:09";
    // mm means month except right after an hour field, where it means minutes; nn gives minutes,
    // as the row above shows.
    QTest::newRow("minutes after hours") << "hh:mm"
                                         << "14:07";
    QTest::newRow("short forms") << "d/m/yy"
                                 << "5/3/24";
    // mmmm gives the full month name in Portuguese, and quoted text such as 'de' is copied
    // literally.
    QTest::newRow("month names") << "d 'de' mmmm 'de' yyyy"
                                 << "5 de março de 2024";
}

void tst_DisplayFormat::dates() {
    QFETCH(QString, picture);
    QFETCH(QString, expected);
    // Every row formats the same moment, 5 March 2024 at 14:07:09, so only the picture varies.
    QCOMPARE(velko::ui::formatDateTime(Variant::dateTime(2024, 3, 5, 14, 7, 9), picture), expected);
}

void tst_DisplayFormat::displayText_data() {
    QTest::addColumn<Variant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // A null value shows as empty text whatever the format.
    QTest::newRow("null") << Variant::null() << "##,###,##0.00"
                          << "";
    QTest::newRow("empty") << Variant() << ""
                           << "";
    QTest::newRow("number with format") << Variant(1234.5) << "##,###,##0.00"
                                        << "1.234,50";
    QTest::newRow("number without format") << Variant(0.25) << ""
                                           << "0,25";
    // Without a format a date at midnight shows as a date only, while any other time adds
    // hh:nn:ss; a format overrides both.
    QTest::newRow("date at midnight") << Variant(Variant::dateTime(2024, 1, 31)) << ""
                                      << "31/01/2024";
    QTest::newRow("date with time") << Variant(Variant::dateTime(2024, 1, 31, 8, 5)) << ""
                                    << "31/01/2024 08:05:00";
    QTest::newRow("date with format") << Variant(Variant::dateTime(2024, 1, 31, 8, 5)) << "dd/mm/yyyy"
                                      << "31/01/2024";
    // A numeric picture has no effect on text: the string comes back unchanged.
    QTest::newRow("text") << Variant(QStringLiteral("BOI")) << "000"
                          << "BOI";
}

void tst_DisplayFormat::displayText() {
    QFETCH(Variant, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(velko::ui::displayText(value, format), expected);
}

void tst_DisplayFormat::typedNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // Typed numbers use a comma as decimal mark, and blanks around them are trimmed and an
    // exponent is allowed. A point, thousands grouping, letters or a second comma are refused with
    // value 0.
    QTest::newRow("decimal comma") << "12,5" << true << 12.5;
    QTest::newRow("blanks around") << "  -3 " << true << -3.0;
    QTest::newRow("exponent") << "1,5e3" << true << 1500.0;
    QTest::newRow("point is no decimal separator") << "12.5" << false << 0.0;
    QTest::newRow("thousands separators refused") << "1.234,5" << false << 0.0;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
}

void tst_DisplayFormat::typedNumbers() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // The flag starts as the opposite of the expected result, so the check below only passes if
    // parseNumber writes it.
    bool parsed = !ok;
    QCOMPARE(velko::ui::parseNumber(text, &parsed), value);
    QCOMPARE(parsed, ok);
}

void tst_DisplayFormat::typedFieldValues() {
    using velko::db::FieldType;
    // Empty text in a number field becomes a null value rather than zero.
    QVERIFY(velko::ui::parseFieldText(QString(), FieldType::Number).isNull());
    QCOMPARE(velko::ui::parseFieldText(QStringLiteral("7,25"), FieldType::Number), Variant(7.25));
    QCOMPARE(velko::ui::parseFieldText(QStringLiteral("31/01/2024"), FieldType::DateTime),
             Variant(Variant::dateTime(2024, 1, 31)));
    // Dates are read day first, so 1/2/2024 is 1 February; a time after the date is kept.
    QCOMPARE(velko::ui::parseFieldText(QStringLiteral("1/2/2024 10:30"), FieldType::DateTime),
             Variant(Variant::dateTime(2024, 2, 1, 10, 30)));
    // Text fields keep the blanks that number fields trim.
    QCOMPARE(velko::ui::parseFieldText(QStringLiteral(" x "), FieldType::Text),
             Variant(QStringLiteral(" x ")));
    QVERIFY_THROWS_EXCEPTION(velko::db::AppError,
                             velko::ui::parseFieldText(QStringLiteral("abc"), FieldType::Number));
    // A well-formed but impossible date such as 31 February throws AppError, just as text that is
    // no number does.
    QVERIFY_THROWS_EXCEPTION(velko::db::AppError,
                             velko::ui::parseFieldText(QStringLiteral("31/02/2024"), FieldType::DateTime));
}

QTEST_MAIN(tst_DisplayFormat)
#include "tst_DisplayFormat.moc"
