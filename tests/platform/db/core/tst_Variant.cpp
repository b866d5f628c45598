/*
 * Checks the database layer's Variant value: the text it gives for numbers, dates, booleans, Null
 * and empty, the numbers and dates it reads from text, how empty differs from Null, equality
 * across kinds, and dates as fractional day numbers. Each data-driven test builds its rows in a
 * _data slot and fetches them in the slot of the same name.
 */
#include "platform/db/core/Variant.h"

#include <QtTest>

using velko::db::Variant;

class tst_Variant : public QObject {
    Q_OBJECT
private slots:
    void toStringForms_data();
    void toStringForms();
    void numbersFromText_data();
    void numbersFromText();
    void datesFromText_data();
    void datesFromText();
    void emptyAndNull();
    void equalityKeepsKinds();
    void dayNumbersRoundTrip();
};

void tst_Variant::toStringForms_data() {
    QTest::addColumn<Variant>("value");
    QTest::addColumn<QString>("text");
    // Whole numbers print with no decimal part.
    QTest::newRow("integral number") << Variant(3.0) << "3";
    QTest::newRow("fraction") << Variant(12.5) << "12.5";
    // The text is the shortest one that reads back to the same double, so 0.1 + 0.2 shows all 17
    // digits instead of being rounded to 0.3.
    QTest::newRow("shortest round trip") << Variant(0.1 + 0.2) << "0.30000000000000004";
    QTest::newRow("negative") << Variant(-7.25) << "-7.25";
    // A 12-digit id prints in full, with no exponent.
    QTest::newRow("large id") << Variant(123456789012.0) << "123456789012";
    // At midnight only day/month/year is printed; any time of day adds hh:mm:ss.
    QTest::newRow("midnight date") << Variant(Variant::dateTime(2026, 12, 15)) << "15/12/2026";
    QTest::newRow("date with time") << Variant(Variant::dateTime(2026, 1, 2, 3, 4, 5))
                                    << "02/01/2026 03:04:05";
    QTest::newRow("true") << Variant(true) << "True";
    // Null and empty both print as an empty string.
    QTest::newRow("null") << Variant::null() << "";
    QTest::newRow("empty") << Variant() << "";
}

void tst_Variant::toStringForms() {
    QFETCH(Variant, value);
    QFETCH(QString, text);
    QCOMPARE(value.toString(), text);
}

void tst_Variant::numbersFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << "42" << 42.0 << true;
    // Blanks around the number are ignored.
    QTest::newRow("blanks around") << " 42 " << 42.0 << true;
    QTest::newRow("decimal point") << "1.5" << 1.5 << true;
    // A failed conversion gives 0 and ok false; empty text is a failure, not 0.
    QTest::newRow("not a number") << "abc" << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
}

void tst_Variant::numbersFromText() {
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(bool, ok);
    bool converted = false;
    QCOMPARE(Variant(text).toDouble(&converted), number);
    QCOMPARE(converted, ok);
}

void tst_Variant::datesFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("dd/mm/yyyy") << "15/12/2026" << Variant::dateTime(2026, 12, 15);
    QTest::newRow("with minutes") << "15/12/2026 13:45" << Variant::dateTime(2026, 12, 15, 13, 45);
    // Both day/month/year with an optional time and the year-first form with dashes are read.
    QTest::newRow("iso stored form") << "2026-12-15 23:59:59" << Variant::dateTime(2026, 12, 15, 23, 59, 59);
    // 31 February gives an invalid date and ok false, not a date rolled into March.
    QTest::newRow("impossible day") << "31/02/2026" << QDateTime();
    QTest::newRow("not a date") << "ontem" << QDateTime();
}

void tst_Variant::datesFromText() {
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    bool ok = false;
    const QDateTime got = Variant(text).toDateTime(&ok);
    // ok must agree with whether a date was expected.
    QCOMPARE(ok, expected.isValid());
    QCOMPARE(got, expected);
}

void tst_Variant::emptyAndNull() {
    // A default Variant is empty but not Null, Variant::null() is Null, and isNullOrEmpty holds
    // for both.
    QVERIFY(Variant().isEmpty());
    QVERIFY(!Variant().isNull());
    QVERIFY(Variant::null().isNull());
    QVERIFY(Variant().isNullOrEmpty() && Variant::null().isNullOrEmpty());
    // Flags read from Null count as 0.
    QCOMPARE(Variant::null().toInt(), 0);
    QVERIFY(!Variant::null().toBool());
}

void tst_Variant::equalityKeepsKinds() {
    // Numbers compare by value whether made from a double or an int, but never equal their text;
    // Null equals Null yet not empty, and text comparison minds case.
    QVERIFY(Variant(1.0) == Variant(1));
    QVERIFY(Variant(1.0) != Variant("1"));
    QVERIFY(Variant::null() == Variant::null());
    QVERIFY(Variant::null() != Variant());
    QVERIFY(Variant("a") != Variant("A"));
}

void tst_Variant::dayNumbersRoundTrip() {
    const QDateTime noon = Variant::dateTime(2026, 12, 15, 12, 0, 0);
    const double days = Variant::toDayNumber(noon);
    // The fractional part of a day number is the time of day, so noon leaves 0.5.
    QCOMPARE(days - static_cast<long long>(days), 0.5);
    // Converting back gives the same moment, not one shifted by rounding.
    QCOMPARE(Variant::fromDayNumber(days), noon);
    // Three hours are 0.125 day: the clock check of the weighing screen depends on it.
    QCOMPARE(Variant::toDayNumber(noon.addSecs(3 * 3600)) - days, 0.125);
}

QTEST_GUILESS_MAIN(tst_Variant)
#include "tst_Variant.moc"
