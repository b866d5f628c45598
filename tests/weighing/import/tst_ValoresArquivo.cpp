/*
 * Runs scale files through the file check (VerificaArquivoPesagem) and the import
 * (ImportaArquivoPesagem) against a database built for each test, with lines made by line() and
 * written to a temporary CSV by file(). init() must run first because it reads lot 1's date. After
 * that, layout() reads company 1's layout from the same database and turns on the second weight
 * and the date columns. Refusal cases send one file through both paths and compare the problem,
 * the thrown AppError message and the written() values before and after. The other tests cover
 * numbers at the edge of exact integers, half-carcass numbering past 32 bits, and the cap on
 * listed problems in the result, its CSV and its screen.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"
#include "weighing/InteiroExato.h"
#include "weighing/import/ImportacaoArquivo.h"
#include "weighing/import/U_VerificacaoArquivo.h"
#include "weighing/import/VerificacaoArquivo.h"

#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using velko::LayoutImportacao;
using velko::LoteImportacao;
using velko::VerificacaoArquivo;
using velko::test::TestDatabase;

namespace {

// Heading that every field message starts with: %1 takes the field's name, and the trailing
// carriage return separates it from the cause that the tests append after it.
const QString kField = QStringLiteral("Atenção! Campo %1 inválido\r");

} // namespace

// Values of a scale file that no scale weighs, refused by the file check and by the import alike,
// naming the line and the field, with nothing stored; and numbers at the edges of what a number
// column holds exactly. Demo lot 1: company 1, ";"-separated lines, 10 animals received, no carcass;
// here with "Peso 2" in field 10 and "Data Abate" in field 11, one line per carcass.
class tst_ValoresArquivo : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs every test once for each global row added here, and init() fetches that row's
    // kind.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    // Drops the database that init() built, so each test and each global row starts on a new
    // TestDatabase.
    void cleanup() { m_db.reset(); }

    void refusedInTheCheckAndTheImport_data();
    void refusedInTheCheckAndTheImport();
    void acceptedAtTheEdges();
    void halfCarcassNumbersPast2To31_data();
    void halfCarcassNumbersPast2To31();
    void problemListCapped();

private:
    // Lot 1 of company 1, dated with m_date, so it only holds after init() has read that date.
    LoteImportacao lote();
    LayoutImportacao layout(double maximum = 0);
    // Uses the same dd/MM/yyyy form as the file's date column, and file() puts this text wherever
    // a line says {data}.
    QString date() const { return m_date.toString(QStringLiteral("dd/MM/yyyy")); }
    // A line of lot 1 carrying both halves; without a date, the lot's (see file).
    QString line(const QString& sequence, const QString& peso1,
                 const QString& peso2 = QStringLiteral("127,9"), const QString& lot = QStringLiteral("1"),
                 const QString& when = QString()) const;
    // Joins the lines with CRLF, adds a final CRLF and writes them as Latin-1 to a new numbered
    // file in m_dir.
    QString file(const QStringList& lines);
    // Carcasses, import records and file copies: what an import stores.
    QStringList written();

    // Built in init() and reset in cleanup(), so no test sees rows another test stored.
    std::unique_ptr<TestDatabase> m_db;
    // One directory for the whole run, which is why file() numbers its files instead of reusing
    // one name.
    QTemporaryDir m_dir;
    // Lot 1's stored date, read again from each new database.
    QDateTime m_date;
};

// The date is read from the database rather than fixed, so lote() and the {data} lines always
// match what lot 1 holds.
void tst_ValoresArquivo::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<TestDatabase>(kind);
    m_date = m_db->value(QStringLiteral("select data from velko_pec.lote_abate where id_lote_abate = 1"))
                 .toDateTime();
}

LoteImportacao tst_ValoresArquivo::lote() {
    LoteImportacao l;
    l.id = 1;
    l.data = m_date;
    l.numero = 1;
    l.empresa = 1;
    return l;
}

LayoutImportacao tst_ValoresArquivo::layout(double maximum) {
    // Read as the screens read it: the company's maximum comes with the configuration.
    if (maximum > 0)
        m_db->exec(QStringLiteral("update velko_pec.importacao_carcaca set peso_maximo_banda = %1 "
                                  "where codigo_empresa = 1")
                       .arg(maximum));
    // The run stops when le yields nothing, because every test depends on this layout.
    auto l = LayoutImportacao::le(m_db->connection(), 1);
    if (!l)
        qFatal("the demo company has no layout");
    // Positions 10 and 11 match line(), where the second weight is the tenth ;-separated field and
    // the date the eleventh.
    for (velko::CampoLayout& c : l->campos) {
        if (c.nome == QStringLiteral("Peso 2"))
            c.importar = true, c.posicaoCsv = 10;
        if (c.nome == QStringLiteral("Data Abate"))
            c.importar = true, c.posicaoCsv = 11;
    }
    // Eleven is exactly the number of fields line() writes.
    l->quantidadeMaximaCamposCsv = 11;
    // Keeps the lot's head count out of these cases, so the short files are judged only on their
    // values.
    l->validarQuantidadeCabecas = false;
    return *l;
}

QString tst_ValoresArquivo::line(const QString& sequence, const QString& peso1, const QString& peso2,
                                 const QString& lot, const QString& when) const {
    // The first weight goes in field 8 and field 9 is left empty; for example line("1", "128,4")
    // gives 1;1;B;N;1;A;4;128,4;;127,9;{data}.
    return QStringLiteral("%1;%2;B;N;1;A;4;%3;;%4;%5")
        .arg(sequence, lot, peso1, peso2, when.isEmpty() ? QStringLiteral("{data}") : when);
}

QString tst_ValoresArquivo::file(const QStringList& lines) {
    // Static so paths stay distinct across every test and global row that share m_dir.
    static int n = 0;
    const QString path = m_dir.filePath(QStringLiteral("balanca-%1.csv").arg(++n));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write the test file");
    // The lot's date, read when the test runs, where a line was written without one.
    f.write(lines.join(QStringLiteral("\r\n")).replace(QStringLiteral("{data}"), date()).toLatin1() + "\r\n");
    return path;
}

QStringList tst_ValoresArquivo::written() {
    QStringList out;
    // The last value goes through nvl, so a lot that never imported reads as 0 instead of null,
    // and before and after still compare equal.
    for (const char* sql :
         {"select count(*) from velko_pec.carcaca_pesagem",
          "select count(*) from velko_pec.carcaca_pesagem_importacao",
          "select count(*) from velko_pec.lote_abate_arquivo",
          "select nvl(pesagens_importadas, 0) from velko_pec.lote_abate where id_lote_abate = 1"})
        out << m_db->value(QString::fromUtf8(sql)).toString();
    return out;
}

// Each row makes a two-line file: a good line with sequence 1 and then the bad line, which is why
// every expected location starts with 2.
void tst_ValoresArquivo::refusedInTheCheckAndTheImport_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("maximum"); // the company's; 0 leaves the default of 600 kg
    QTest::addColumn<QString>("where");  // line|field|value of the first problem
    QTest::addColumn<QString>("cause");  // the refusal after the field's heading
    // 300 digits is still a finite double (about 1e299), so it fails against the maximum, while
    // 400 digits overflows the double range and fails as not a number a scale writes.
    const QString nines(300, QLatin1Char('9'));
    const QString fourHundred(400, QLatin1Char('9'));
    // Messages cut long values to 40 characters plus "..."; the negative case keeps the sign and
    // 39 nines, still 40 characters.
    const QString shown300 = QString(40, QLatin1Char('9')) + QStringLiteral("...");
    struct Row {
        const char* name;
        QString sequence, peso1, peso2, lot, when;
        double maximum;
        QString where, cause;
    };
    const QString bad = QStringLiteral("2|%1|%2");
    // Accepted dates run from 01/01/1990 to 31 December of next year, computed from today's date,
    // so the expected texts follow the calendar the test runs in.
    const QList<Row> rows = {
        {"negative half", "2", "-50,0", "127,9", "1", "", 0, bad.arg("Peso 1", "-50,0"),
         "O peso -50,0 é negativo: nenhuma balança pesa uma banda abaixo de zero."},
        {"negative second half", "2", "178,3", "-50.0", "1", "", 0, bad.arg("Peso 2", "-50.0"),
         "O peso -50.0 é negativo: nenhuma balança pesa uma banda abaixo de zero."},
        {"zero half", "2", "0", "127,9", "1", "", 0, bad.arg("Peso 1", "0"),
         "O peso da banda é zero: a linha não traz a sua pesagem."},
        {"zero second half the layout imports", "2", "128,4", "0,00", "1", "", 0, bad.arg("Peso 2", "0,00"),
         "O peso da banda é zero: a linha não traz a sua pesagem."},
        {"300 digits", "2", nines, "127,9", "1", "", 0, bad.arg("Peso 1", nines),
         "O peso " + shown300 +
             " está acima do máximo de 600,00 kg por banda das configurações de importação."},
        {"300 digits below zero", "2", "128,4", "-" + nines + ",5", "1", "", 0,
         bad.arg("Peso 2", "-" + nines + ",5"),
         "O peso -" + QString(39, QLatin1Char('9')) +
             "... é negativo: nenhuma balança pesa uma banda abaixo de zero."},
        {"not finite", "2", fourHundred, "127,9", "1", "", 0, bad.arg("Peso 1", fourHundred),
         "O peso " + shown300 + " não é um número que uma balança escreva."},
        {"above the default maximum", "2", "600,01", "127,9", "1", "", 0, bad.arg("Peso 1", "600,01"),
         "O peso 600,01 está acima do máximo de 600,00 kg por banda das configurações de importação."},
        {"above the company's maximum", "2", "128,4", "450", "1", "", 400, bad.arg("Peso 2", "450"),
         "O peso 450 está acima do máximo de 400,00 kg por banda das configurações de importação."},
        {"sequence not whole", "2,5", "128,4", "127,9", "1", "", 0, bad.arg("Sequência Abate", "2,5"),
         "'2,5' não é um número inteiro de 0 a 9007199254740992."},
        {"sequence past 2^53", "9007199254740993", "128,4", "127,9", "1", "", 0,
         bad.arg("Sequência Abate", "9007199254740993"),
         "'9007199254740993' não é um número inteiro de 0 a 9007199254740992."},
        {"sequence of 300 digits", nines, "128,4", "127,9", "1", "", 0, bad.arg("Sequência Abate", nines),
         "'" + shown300 + "' não é um número inteiro de 0 a 9007199254740992."},
        {"sequence below zero", "-2", "128,4", "127,9", "1", "", 0, bad.arg("Sequência Abate", "-2"),
         "'-2' não é um número inteiro de 0 a 9007199254740992."},
        {"lot number not whole", "2", "128,4", "127,9", "1,5", "", 0, bad.arg("Lote Abate", "1,5"),
         "'1,5' não é um número inteiro de 0 a 9007199254740992."},
        {"lot number past 2^53", "2", "128,4", "127,9", "9007199254740993", "", 0,
         bad.arg("Lote Abate", "9007199254740993"),
         "'9007199254740993' não é um número inteiro de 0 a 9007199254740992."},
        {"date before 1990", "2", "128,4", "127,9", "1", "31/12/1989", 0, bad.arg("Data Abate", "31/12/1989"),
         "A data 31/12/1989 está fora das datas aceitas (01/01/1990 a " +
             QDate(QDate::currentDate().year() + 1, 12, 31).toString("dd/MM/yyyy") + ")."},
        {"date after next year", "2", "128,4", "127,9", "1",
         QDate(QDate::currentDate().year() + 2, 1, 1).toString("dd/MM/yyyy"), 0,
         bad.arg("Data Abate", QDate(QDate::currentDate().year() + 2, 1, 1).toString("dd/MM/yyyy")),
         "A data " + QDate(QDate::currentDate().year() + 2, 1, 1).toString("dd/MM/yyyy") +
             " está fora das datas aceitas (01/01/1990 a " +
             QDate(QDate::currentDate().year() + 1, 12, 31).toString("dd/MM/yyyy") + ")."},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << QStringList{line(QStringLiteral("1"), QStringLiteral("128,4")),
                                             line(r.sequence, r.peso1, r.peso2, r.lot, r.when)}
                              << r.maximum << r.where << r.cause;
}

// The file check lists the line with its field, value as read and message; the import stops at it
// with the same message, and neither stores anything.
void tst_ValoresArquivo::refusedInTheCheckAndTheImport() {
    QFETCH(QStringList, lines);
    QFETCH(double, maximum);
    QFETCH(QString, where);
    QFETCH(QString, cause);
    const LayoutImportacao l = layout(maximum);
    const QString path = file(lines);
    const QStringList before = written();

    // The check reads the file and lists problems without storing anything.
    const VerificacaoArquivo v = velko::VerificaArquivoPesagem(m_db->connection(), l, lote(), path);
    // Exactly one problem, because the good line passes.
    QCOMPARE(v.problemas.size(), size_t(1));
    const auto& p = v.problemas.front();
    // The line number, the field's name and the value exactly as the file spells it, so the comma
    // and the dot are kept as written.
    QCOMPARE(QStringLiteral("%1|%2|%3").arg(p.linha).arg(p.campo, p.valor), where);
    // The middle part of where is the field's name, which fills the heading.
    const QString field = where.section(QLatin1Char('|'), 1, 1);
    QCOMPARE(p.mensagem, kField.arg(field) + cause);
    QCOMPARE(v.carcacas, 1); // the good line's carcass

    QString refusal;
    // If the import returns without throwing, refusal stays empty and the next compare fails.
    try {
        velko::ImportaArquivoPesagem(m_db->connection(), l, lote(), QStringLiteral("ESTACAO"), path);
    } catch (const velko::db::AppError& e) {
        refusal = e.message();
    }
    QCOMPARE(refusal, kField.arg(field) + cause);
    // Nothing was stored and the lot's imported count is unchanged.
    QCOMPARE(written(), before);
    // The refusal must not leave an open transaction on the shared connection.
    QVERIFY(!m_db->connection().inTransaction());
}

// The edges themselves pass: 600 kg, the smallest weight, and sequences 2^53 - 1 and 2^53, which
// stay two carcasses (as doubles 2^53 and 2^53 + 1 would be one).
void tst_ValoresArquivo::acceptedAtTheEdges() {
    const LayoutImportacao l = layout();
    // 0,01 is the smallest two-decimal weight, 599.99 shows a dot decimal being read, and 0003 is
    // read as sequence 3.
    const QString path =
        file({line(QStringLiteral("9007199254740991"), QStringLiteral("600"), QStringLiteral("0,01")),
              line(QStringLiteral("9007199254740992"), QStringLiteral("600,00"), QStringLiteral("599.99")),
              line(QStringLiteral("0003"), QStringLiteral("128,4"))});
    const VerificacaoArquivo v = velko::VerificaArquivoPesagem(m_db->connection(), l, lote(), path);
    QVERIFY2(v.problemas.empty(), qPrintable(v.problemas.empty() ? QString() : v.problemas[0].mensagem));
    QCOMPARE(v.carcacas, 3);
    velko::ImportaArquivoPesagem(m_db->connection(), l, lote(), QStringLiteral("ESTACAO"), path);
    const QString ofLot1 =
        QStringLiteral(" from velko_pec.carcaca_pesagem_importacao i, velko_pec.carcaca_pesagem c "
                       "where c.id_carcaca_pesagem = i.id_carcaca_pesagem and c.id_lote_abate = 1");
    // A count of three proves that 2^53 - 1 and 2^53 were stored as two separate sequences.
    QCOMPARE(m_db->value(QStringLiteral("select count(distinct i.sequencia_abate)") + ofLot1).toInt(), 3);
    // 2^53 is exactly representable as a double, so an equality compare is exact.
    QCOMPARE(m_db->value(QStringLiteral("select max(i.sequencia_abate)") + ofLot1).toDouble(),
             9007199254740992.0);
    QCOMPARE(m_db->value(QStringLiteral("select max(c.peso1)") + ofLot1).toDouble(), 600.0);
}

// highest is the seeded carcass's second half, and first is expected to be highest + 1.
void tst_ValoresArquivo::halfCarcassNumbersPast2To31_data() {
    QTest::addColumn<qint64>("highest"); // the lot's highest half-carcass number before
    QTest::addColumn<qint64>("first");   // half A of the first carcass after; 0: refused
    QTest::addColumn<QString>("refusal");
    const qint64 top = velko::kMaiorInteiroExato;
    // 2147483647 + 1 is the first number that does not fit in 32 bits.
    QTest::newRow("2^31 - 1") << qint64(2147483647) << qint64(2147483648) << QString();
    QTest::newRow("3,000,000,000") << qint64(3000000000) << qint64(3000000001) << QString();
    // Starting from 2^53 - 4, two carcasses take 2^53 - 3 up to 2^53 exactly, the last number
    // allowed.
    QTest::newRow("two carcasses to 2^53") << top - 4 << top - 3 << QString();
    QTest::newRow("past 2^53")
        << top - 3 << qint64(0)
        << QStringLiteral("Atenção! O lote já tem a meia-carcaça de número 9007199254740991: as próximas "
                          "passariam de 9007199254740992, o maior número que o sistema guarda exatamente. "
                          "Nada foi gravado.");
    QTest::newRow("a stored number past 2^53")
        << top + 2 << qint64(0)
        << QStringLiteral(
               "Atenção! O maior número de meia-carcaça do lote (9007199254740994) não é um número "
               "inteiro de 0 a 9007199254740992: a numeração não pode continuar. Nada foi gravado.");
}

// Half-carcass numbers go on in 64 bits past 2^31 in the import (the series: tst_GeradorCarcacas), and are
// refused, never wrapped nor rounded into numbers already used, past 2^53.
void tst_ValoresArquivo::halfCarcassNumbersPast2To31() {
    QFETCH(qint64, highest);
    QFETCH(qint64, first);
    QFETCH(QString, refusal);
    // Another lot's carcass would not count: this one is lot 1's, written as a server would hold it.
    m_db->exec(QStringLiteral("insert into velko_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
                              "carcaca1, carcaca2, peso1, peso2, id_especie_gado, origem, modificado) "
                              "values (900001, 1, %1, %2, 0, 0, 1, 'M', 0)")
                   .arg(highest - 1)
                   .arg(highest));
    const LayoutImportacao l = layout();
    const QString path = file({line(QStringLiteral("1"), QStringLiteral("128,4")),
                               line(QStringLiteral("2"), QStringLiteral("130,0"))});
    const QStringList before = written();
    QString message;
    try {
        velko::ImportaArquivoPesagem(m_db->connection(), l, lote(), QStringLiteral("ESTACAO"), path);
    } catch (const velko::db::AppError& e) {
        message = e.message();
    }
    QCOMPARE(message, refusal);
    // A zero first means a refusal is expected, so the test only checks that nothing was stored.
    if (first == 0) {
        QCOMPARE(written(), before);
        return;
    }
    // Ordered by the first half, so carcasses come back in numbering order.
    auto rows = m_db->connection().execute(
        QStringLiteral("select carcaca1, carcaca2 from velko_pec.carcaca_pesagem where id_lote_abate = 1 and "
                       "id_carcaca_pesagem <> 900001 order by carcaca1"));
    QList<qint64> numbers;
    // Reading through double is exact here because every number checked is at most 2^53.
    while (rows->next())
        numbers << static_cast<qint64>(rows->value(0).toDouble())
                << static_cast<qint64>(rows->value(1).toDouble());
    // Two carcasses make four consecutive half numbers, A and B for each.
    QCOMPARE(numbers, (QList<qint64>{first, first + 1, first + 2, first + 3}));
}

// A file wrong on every one of its 3,000 lines lists its first 1,000 problems, then counts the
// other 2,000, on the result screen and in the saved list.
void tst_ValoresArquivo::problemListCapped() {
    QStringList lines;
    // A first weight of -1 is negative on every line, giving 3000 problems.
    for (int i = 1; i <= 3000; ++i)
        lines << line(QString::number(i), QStringLiteral("-1"));
    const VerificacaoArquivo v =
        velko::VerificaArquivoPesagem(m_db->connection(), layout(), lote(), file(lines));
    QCOMPARE(v.problemas.size(), VerificacaoArquivo::kMaximoProblemas);
    QCOMPARE(v.problemasNaoListados, qint64(2000));
    QCOMPARE(v.problemas.back().linha, 1000);
    QCOMPARE(v.totalProblemas(), qint64(3000));
    QCOMPARE(v.naoListados(),
             QStringLiteral("Mais 2000 problemas não listados: a lista mostra os primeiros 1000."));
    const QByteArray csv = v.csv();
    // The 1000 listed problems plus two more lines, the last being the summary checked next.
    QCOMPARE(csv.count("\r\n"), 1 + 1000 + 1);
    // The summary line has 0 in its first field and empty fields before the text.
    QVERIFY(csv.endsWith("0;;;Mais 2000 problemas não listados: a lista mostra os primeiros 1000.\r\n"));

    velko::TF_VerificacaoArquivo screen(v, QStringLiteral("balanca.csv"));
    QCOMPARE(screen.Label_Situacao->text(),
             QStringLiteral("3000 problemas encontrados: o arquivo não pode ser importado."));
    // 1000 problem rows plus one summary row, whose fourth column holds the naoListados() text.
    QCOMPARE(screen.Grid_Problemas->rowCount(), 1001);
    QCOMPARE(screen.Grid_Problemas->item(1000, 3)->text(), v.naoListados());
    QCOMPARE(screen.Grid_Problemas->item(999, 0)->text(), QStringLiteral("1000"));
}

// Builds the QtTest entry point that runs every slot above.
QTEST_MAIN(tst_ValoresArquivo)
#include "tst_ValoresArquivo.moc"
