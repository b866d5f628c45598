/*
 * Data-driven Qt tests for the functions that cut a weighing-file line into fields and read its
 * values. Each _data slot fills a table, and its paired slot fetches the columns by name and
 * checks one function against each row. Rejections are observed as thrown AppError, either by
 * comparing the message or by only requiring the throw. The decimalCurto test also checks that the
 * fast reader gives, bit for bit, the double that the C-locale parser gives, and that
 * numeroDoTexto gives it too.
 */
#include "platform/db/core/DbError.h"
#include "weighing/import/CamposLinha.h"

#include <QLocale>
#include <QtTest>

#include <bit>

using namespace velko::importacao;

// Cutting the lines of a weighing file into fields, the line checks and reading the values.
class tst_CamposLinha : public QObject {
    Q_OBJECT
private slots:
    void campoPosicao_data();
    void campoPosicao();
    void campoCsv_data();
    void campoCsv();
    void linhaChecks_data();
    void linhaChecks();
    void numeros_data();
    void numeros();
    void decimalCurtoReadsAsTheGeneralParser_data();
    void decimalCurtoReadsAsTheGeneralParser();
    void datas_data();
    void datas();
};

void tst_CamposLinha::campoPosicao_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("field");
    // Positions are 1-based and the final one is included: columns 10 to 15 of "000123 000245.5"
    // are the six characters "0245.5".
    QTest::newRow("inside, final position included") << "000123 000245.5" << 10 << 15 << "0245.5";
    QTest::newRow("first character") << "ABC" << 1 << 1 << "A";
    QTest::newRow("blanks are kept") << "  7  " << 1 << 5 << "  7  ";
    // A range that runs past the end is clipped, not refused: 4 to 9 of "12345" gives the two
    // characters left, "45".
    QTest::newRow("past the end is shorter") << "12345" << 4 << 9 << "45";
    QTest::newRow("wholly beyond the end") << "12345" << 7 << 9 << "";
    QTest::newRow("final before initial") << "12345" << 3 << 2 << "";
    // A start of 0 reads as if it were 1, so 0 to 2 gives the first two characters.
    QTest::newRow("position 0 reads from the first") << "12345" << 0 << 2 << "12";
    QTest::newRow("empty line") << "" << 1 << 3 << "";
}

void tst_CamposLinha::campoPosicao() {
    QFETCH(QString, line);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, field);
    QCOMPARE(CampoPosicao(line, from, to), field);
}

void tst_CamposLinha::campoCsv_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");
    QTest::newRow("first") << "12;345,5;X" << 1 << "12";
    QTest::newRow("middle") << "12;345,5;X" << 2 << "345,5";
    QTest::newRow("last") << "12;345,5;X" << 3 << "X";
    // Asking past the last field gives the last one: field 5 of a three-field line is "X".
    QTest::newRow("beyond the last gives the last") << "12;345,5;X" << 5 << "X";
    // Field numbers are 1-based; field 0 gives an empty string rather than the first field.
    QTest::newRow("field 0 is empty") << "12;345,5;X" << 0 << "";
    QTest::newRow("empty field") << "1;;3" << 2 << "";
    // A trailing ";" closes an empty last field, so field 3 and every field past it are empty.
    QTest::newRow("trailing separator: empty last field") << "1;2;" << 3 << "";
    QTest::newRow("beyond a trailing separator") << "1;2;" << 7 << "";
    QTest::newRow("blanks kept") << " a ; b " << 2 << " b ";
    QTest::newRow("no separator") << "abc" << 2 << "abc";
    // Splitting looks only at ";" and ignores quotes: "\"a;b\";c" splits as "\"a", "b\"", "c", so
    // field 2 is "b\"".
    QTest::newRow("quotes do not protect a separator") << "\"a;b\";c" << 2 << "b\"";
}

void tst_CamposLinha::campoCsv() {
    QFETCH(QString, line);
    QFETCH(int, n);
    QFETCH(QString, field);
    QCOMPARE(CampoCsv(line, n), field);
}

void tst_CamposLinha::linhaChecks_data() {
    QTest::addColumn<bool>("delimited");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("needed");
    QTest::addColumn<QString>("message"); // empty: the line passes
    // The blank-line refusal, expected from both the fixed-width and the delimited check.
    const QString empty = QStringLiteral("Atenção! Arquivo com linha sem informação");
    QTest::newRow("fixed: long enough") << false << QString(25, u'x') << 25 << "";
    // The message names the needed and the found width, here 25 and 20.
    QTest::newRow("fixed: short")
        << false << QString(20, u'x') << 25
        << "Atenção! Arquivo inválido! Esperado 25, localizado 20 colunas na linha.";
    // Width is measured on the raw line, so trailing blanks count and "x    " has its five
    // columns.
    QTest::newRow("fixed: trailing blanks count") << false << QStringLiteral("x    ") << 5 << "";
    // A line of only blanks and tabs is refused even when no column is needed, while "x" with 0
    // needed passes.
    QTest::newRow("fixed: blanks only") << false << QStringLiteral(" \t ") << 0 << empty;
    QTest::newRow("fixed: nothing imported") << false << QStringLiteral("x") << 0 << "";
    // The trailing ";" closes a fourth, empty field, so this line meets 4; the same text without
    // it has 3 fields and is refused.
    QTest::newRow("delimited: enough") << true << QStringLiteral("12;345,5;X;") << 4 << "";
    QTest::newRow("delimited: too few") << true << QStringLiteral("12;345,5;X") << 4
                                        << "Atenção! Arquivo CSV inválido! Esperado 4, localizado 3 campos.";
    QTest::newRow("delimited: blanks only") << true << QStringLiteral("   ") << 1 << empty;
}

void tst_CamposLinha::linhaChecks() {
    QFETCH(bool, delimited);
    QFETCH(QString, line);
    QFETCH(int, needed);
    QFETCH(QString, message);
    // Stays empty when nothing is thrown, which matches the empty message of a passing row.
    QString raised;
    try {
        // The row's delimited flag selects the CSV field-count check or the fixed-width check.
        delimited ? ValidaLinhaCsv(line, needed) : ValidaLinhaBloco(line, needed);
    } catch (const velko::db::AppError& e) {
        raised = e.message();
    }
    QCOMPARE(raised, message);
}

void tst_CamposLinha::numeros_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    // The comma is the decimal separator: "0245,5" reads as 245.5, and leading zeros and
    // surrounding blanks are ignored.
    QTest::newRow("decimal comma") << "0245,5" << true << 245.5;
    QTest::newRow("blanks around") << "  12 " << true << 12.0;
    QTest::newRow("leading zeros") << "0042" << true << 42.0;
    QTest::newRow("negative") << "-3,25" << true << -3.25;
    QTest::newRow("comma first") << ",5" << true << 0.5;
    // A point is refused both as a thousands separator and as a decimal point, as are exponents
    // and blanks inside the number.
    QTest::newRow("thousands separator") << "1.234,5" << false << 0.0;
    QTest::newRow("decimal point") << "245.5" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("blank inside") << "1 2" << false << 0.0;
}

void tst_CamposLinha::numeros() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    if (!valid) {
        // An invalid row only has to throw; its value column is not used.
        QVERIFY_THROWS_EXCEPTION(velko::db::AppError, numeroDoTexto(text));
        return;
    }
    QCOMPARE(numeroDoTexto(text), value);
}

void tst_CamposLinha::decimalCurtoReadsAsTheGeneralParser_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read"); // false: left to the general parser
    // Accepted: an optional sign, digits and at most one comma with digits on both sides, up to 15
    // digits in all; "99999999,9999999" has exactly 15.
    for (const char* t : {"0245,5", "0042", "-3,25", "+7,5", "0,1", "128,4", "123456789012345",
                          "99999999,9999999", "1,00000000000001", "0,30000000000001", "-0"})
        QTest::newRow(t) << QString::fromLatin1(t) << true;
    // Left to the general parser: 16 digits, a comma without digits on one side ("5,", ",5"),
    // points, blanks, bare or doubled signs, exponents and two commas. An empty text gets the row
    // name "empty".
    for (const char* t : {"1234567890123456", "1,234567890123456", "5,", ",5", "245.5", " 1", "1 ", "", "+",
                          "-", "1e5", "1,2,3", "--1"})
        QTest::newRow(*t ? t : "empty") << QString::fromLatin1(t) << false;
}

void tst_CamposLinha::decimalCurtoReadsAsTheGeneralParser() {
    QFETCH(QString, text);
    QFETCH(bool, read);
    // nullopt means the short reader declines the text and the general parser must read it.
    const std::optional<double> curto = velko::importacao::decimalCurto(text);
    QCOMPARE(curto.has_value(), read);
    if (!read)
        return;
    bool ok = false;
    // Reference value: the comma turned into a point and the text read by the C locale.
    const double geral = QLocale::c().toDouble(QString(text).replace(u',', u'.'), &ok);
    QVERIFY(ok);
    // the same double, bit for bit (the sign of a zero included)
    QCOMPARE(std::bit_cast<quint64>(*curto), std::bit_cast<quint64>(geral));
    // The general entry point must agree with the reference as well.
    QCOMPARE(numeroDoTexto(text), geral);
}

void tst_CamposLinha::datas_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("when"); // invalid: refused
    // A date without a time reads as midnight.
    QTest::newRow("day") << "15/12/2026" << QDateTime(QDate(2026, 12, 15), QTime(0, 0));
    QTest::newRow("day and time") << "15/12/2026 06:30:00" << QDateTime(QDate(2026, 12, 15), QTime(6, 30));
    QTest::newRow("blanks around") << " 15/12/2026 " << QDateTime(QDate(2026, 12, 15), QTime(0, 0));
    // An impossible day such as 31/02 is refused, and so is year-first text.
    QTest::newRow("no such day") << "31/02/2026" << QDateTime();
    QTest::newRow("year first") << "2026-12-15" << QDateTime();
}

void tst_CamposLinha::datas() {
    QFETCH(QString, text);
    QFETCH(QDateTime, when);
    // An invalid expected QDateTime marks a row that must throw.
    if (!when.isValid()) {
        QVERIFY_THROWS_EXCEPTION(velko::db::AppError, dataDoTexto(text));
        return;
    }
    QCOMPARE(dataDoTexto(text), when);
}

// QTEST_APPLESS_MAIN runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(tst_CamposLinha)
#include "tst_CamposLinha.moc"
