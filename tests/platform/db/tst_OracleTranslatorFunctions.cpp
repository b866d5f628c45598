/*
 * Checks that Oracle-style expressions, run on each engine as SELECT <expression> X FROM DUAL,
 * give Oracle's results as text. values_data lists each expression with its expected text. values
 * runs one row, turns a Null or empty value into "null" and a DbError into "error: " plus its
 * message, and compares. Before each row, init finds the engine kind from the global row, creates
 * that engine's schema database once and points m_db at its connection. cleanupTestCase drops
 * every database, so no row may change data other rows read.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/core/Params.h"
#include "platform/db/dataset/Connection.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

#include <map>

using namespace velko::db;
using velko::test::TestDatabase;

// Oracle's functions as translated statements see them on each engine: formats, Nulls for empty
// texts, date units, rounding.
class tst_OracleTranslatorFunctions : public QObject {
    Q_OBJECT
private slots:
    // Qt repeats every test function for each global row, so each values row runs once per row
    // these macros add.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanupTestCase();
    void values_data();
    void values();

private:
    // One database per engine serves every row: the statements change nothing.
    std::map<EngineKind, std::unique_ptr<TestDatabase>> m_databases;
    // Points into a database owned by m_databases. It is set by init before each row and is only
    // valid until the map is cleared.
    Connection* m_db = nullptr;
};

void tst_OracleTranslatorFunctions::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    auto& database = m_databases[kind];
    // The database is created only for the first row on an engine; later rows reuse it, which
    // avoids rebuilding the schema each time.
    if (!database)
        database = std::make_unique<TestDatabase>(kind, TestDatabase::Content::Schema);
    m_db = &database->connection();
}

void tst_OracleTranslatorFunctions::cleanupTestCase() {
    // Cleared before the map is destroyed, so no dangling pointer is left behind.
    m_db = nullptr;
    m_databases.clear();
}

void tst_OracleTranslatorFunctions::values_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected"); // "null", the value as text, or "error: part of the message"

    // number formats: Oracle keeps a place for the sign
    QTest::newRow("TO_CHAR 000") << "TO_CHAR(5, '000')"
                                 << " 005";
    // FM drops the sign place, so the result is three characters against the four of the row
    // above.
    QTest::newRow("TO_CHAR FM000") << "TO_CHAR(5, 'FM000')"
                                   << "005";
    QTest::newRow("TO_CHAR groups") << "TO_CHAR(1234.5, '9,999.99')"
                                    << " 1,234.50";
    // Seven characters: one sign place plus the six of the format. The '0' before the point forces
    // "0", and the minus takes the place just before it.
    QTest::newRow("TO_CHAR negative fraction") << "TO_CHAR(-0.5, '990.99')"
                                               << "  -0.50";
    QTest::newRow("TO_CHAR zero") << "TO_CHAR(0, '999')"
                                  << "   0";
    // Five digits do not fit three places, so the result is filled with hashes: 3 digits plus the
    // sign place gives 4 '#'.
    QTest::newRow("TO_CHAR overflow") << "TO_CHAR(12345, '999')"
                                      << "####";
    // Fill mode trims the leading blanks and the trailing fraction zeros, but the point stays.
    QTest::newRow("TO_CHAR fill mode drops zeros") << "TO_CHAR(5, 'FM9999.99')"
                                                   << "5.";
    QTest::newRow("TO_CHAR without format") << "TO_CHAR(0.25) || '|' || TO_CHAR(-3)"
                                            << ".25|-3";

    // dates
    QTest::newRow("TO_CHAR date without format")
        << "TO_CHAR(TO_DATE('15/12/2026 10:00', 'dd/mm/yyyy hh24:mi'))"
        << "15/12/2026";
    // 14:05 becomes 02:05 PM through HH and AM, and Dy gives the short weekday name.
    QTest::newRow("TO_CHAR names and 12 hours")
        << "TO_CHAR(TO_DATE('05/01/2024 14:05', 'dd/mm/yyyy hh24:mi'), 'Dy, DD Mon YYYY HH:MI AM')"
        << "Fri, 05 Jan 2024 02:05 PM";
    QTest::newRow("TO_DATE in the session format") << "TO_CHAR(TO_DATE('5/1/2024'), 'YYYY-MM-DD')"
                                                   << "2024-01-05";
    QTest::newRow("TO_DATE of a day that does not exist") << "TO_DATE('31/02/2024', 'dd/mm/yyyy')"
                                                          << "error: day of month";
    QTest::newRow("TO_DATE with text left over") << "TO_DATE('15/12/2026 10:00', 'dd/mm/yyyy')"
                                                 << "error: date format picture ends";
    // A time of 12:00 is half a day, so the date rounds up to the next day.
    QTest::newRow("ROUND of a date at noon") << "ROUND(TO_DATE('15/12/2026 12:00', 'dd/mm/yyyy hh24:mi'))"
                                             << "16/12/2026";
    QTest::newRow("TRUNC of a date to the month")
        << "TRUNC(TO_DATE('15/12/2026 12:00', 'dd/mm/yyyy hh24:mi'), 'MM')"
        << "01/12/2026";
    // 2024 is a leap year, so 31 January plus one month is clamped to 29 February.
    QTest::newRow("ADD_MONTHS to a shorter month") << "ADD_MONTHS(TO_DATE('31/01/2024', 'dd/mm/yyyy'), 1)"
                                                   << "29/02/2024";
    // 30 April is the last day of its month, so the result is the last day of May rather than the
    // 30th.
    QTest::newRow("ADD_MONTHS keeps the last day") << "ADD_MONTHS(TO_DATE('30/04/2024', 'dd/mm/yyyy'), 1)"
                                                   << "31/05/2024";
    QTest::newRow("LAST_DAY") << "LAST_DAY(TO_DATE('10/02/2023', 'dd/mm/yyyy'))"
                              << "28/02/2023";
    // Both dates are the last days of their months, so the difference is a whole 1 with no
    // fraction.
    QTest::newRow("MONTHS_BETWEEN last days")
        << "MONTHS_BETWEEN(TO_DATE('31/03/2024', 'dd/mm/yyyy'), TO_DATE('29/02/2024', 'dd/mm/yyyy'))"
        << "1";
    QTest::newRow("EXTRACT") << "EXTRACT(YEAR FROM TO_DATE('05/01/2024', 'dd/mm/yyyy'))"
                             << "2024";
    QTest::newRow("date in a concatenation") << "'Data: ' || TO_DATE('05/01/2024', 'dd/mm/yyyy')"
                                             << "Data: 05/01/2024";
    QTest::newRow("SYSDATE minus itself") << "SYSDATE - SYSDATE"
                                          << "0";

    // numbers
    QTest::newRow("TO_NUMBER with groups") << "TO_NUMBER('1,234.5', '9,999.9')"
                                           << "1234.5";
    QTest::newRow("TO_NUMBER with blanks") << "TO_NUMBER(' 12 ')"
                                           << "12";
    QTest::newRow("TO_NUMBER of no number") << "TO_NUMBER('abc')"
                                            << "error: invalid number";
    // The result takes the sign of the dividend: -7 = -2*3 - 1.
    QTest::newRow("MOD keeps the sign") << "MOD(-7, 3)"
                                        << "-1";
    // A zero divisor returns the dividend instead of raising an error.
    QTest::newRow("MOD by zero") << "MOD(7, 0)"
                                 << "7";
    // 1250 rounded to hundreds goes half up to 1300.
    QTest::newRow("ROUND to tens") << "ROUND(1250, -2)"
                                   << "1300";
    QTest::newRow("TRUNC to decimals") << "TRUNC(2.789, 1)"
                                       << "2.7";
    QTest::newRow("GREATEST") << "GREATEST(1, 3, 2)"
                              << "3";
    QTest::newRow("LEAST of texts") << "LEAST('b', 'a')"
                                    << "a";
    // Any Null argument makes the whole result Null.
    QTest::newRow("GREATEST with Null") << "GREATEST(1, NULL)"
                                        << "null";
    // CEIL(1.2)=2 and FLOOR(-1.2)=-2, joined as text into "2-2".
    QTest::newRow("CEIL and FLOOR") << "CEIL(1.2) || FLOOR(-1.2)"
                                    << "2-2";

    // texts: an empty result is Null
    QTest::newRow("RPAD repeats the padding") << "RPAD('ab', 5, 'xy')"
                                              << "abxyx";
    // The result is cut to the first two characters, counted from the left.
    QTest::newRow("LPAD cuts") << "LPAD('abc', 2)"
                               << "ab";
    QTest::newRow("LTRIM a set") << "LTRIM('xxab', 'x')"
                                 << "ab";
    QTest::newRow("TRIM to nothing is Null") << "TRIM('   ')"
                                             << "null";
    QTest::newRow("TRIM LEADING FROM") << "TRIM(LEADING '0' FROM '0012')"
                                       << "12";
    // With no third argument, each "an" is removed: b+an+an+a gives "ba".
    QTest::newRow("REPLACE without a replacement") << "REPLACE('banana', 'an')"
                                                   << "ba";
    QTest::newRow("INITCAP") << "INITCAP('JOÃO da silva')"
                             << "João Da Silva";
    QTest::newRow("LOWER with accents") << "LOWER('AÇÃO')"
                                        << "ação";
    // Numbers are turned into text without a leading zero, so -0.25 becomes "-.25".
    QTest::newRow("UPPER and LOWER of numbers") << "UPPER(1.5) || '|' || LOWER(-0.25)"
                                                << "1.5|-.25";
    QTest::newRow("UPPER of a date") << "UPPER(TO_DATE('05/01/2024', 'dd/mm/yyyy'))"
                                     << "05/01/2024";
    QTest::newRow("CHR and ASCII") << "CHR(65) || ASCII('B')"
                                   << "A66";
    QTest::newRow("SUBSTR past the end") << "SUBSTR('abc', 5)"
                                         << "null";
    // A zero length gives empty text, which counts as Null.
    QTest::newRow("SUBSTR of no length") << "SUBSTR('abc', 2, 0)"
                                         << "null";
    // CONCAT treats the Null argument as empty text.
    QTest::newRow("CONCAT with Null") << "CONCAT('a', NULL)"
                                      << "a";
    // In C++, '\\' is one backslash in the SQL. It makes % a literal character.
    QTest::newRow("LIKE with ESCAPE") << "CASE WHEN '50%' LIKE '50\\%' ESCAPE '\\' THEN 'sim' END"
                                      << "sim";
    // The number is turned into text before the pattern is applied.
    QTest::newRow("LIKE on a number") << "CASE WHEN 1234 LIKE '12%' THEN 'sim' END"
                                      << "sim";
}

void tst_OracleTranslatorFunctions::values() {
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    QString got;
    try {
        // DUAL gives exactly one row, and X names the single column that the test reads.
        auto rs = m_db->execute(QStringLiteral("SELECT ") + expression + QStringLiteral(" X FROM DUAL"));
        // On failure, QVERIFY returns from values at once.
        QVERIFY(rs->next());
        const Variant v = rs->value(0);
        // Null and empty text both show as "null", matching Oracle's rule that empty text is Null.
        got = v.isNullOrEmpty() ? QStringLiteral("null") : v.toString();
    } catch (const DbError& e) {
        got = QStringLiteral("error: ") + e.message();
    }
    // For error rows, mid(7) removes the 7-character "error: " prefix, and the got text need only
    // contain the rest. The got text is printed on failure.
    if (expected.startsWith(QLatin1String("error: ")))
        QVERIFY2(got.startsWith(QLatin1String("error: ")) && got.contains(expected.mid(7)), qPrintable(got));
    else
        QCOMPARE(got, expected);
}

// Runs the tests with a console application and no GUI.
QTEST_GUILESS_MAIN(tst_OracleTranslatorFunctions)
#include "tst_OracleTranslatorFunctions.moc"
