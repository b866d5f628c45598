/*
 * Tests the SQLite setup the server builds. It reruns initSchema on a loaded database, checks the
 * REGISTRO_ABATE row that follows each insert and delete of a CARCACA_PESAGEM row, and checks date
 * comparison and ordering and sequences that continue after the demo rows. It also checks the demo
 * data itself: its day, weight classes, scale parameters for each workstation name, and the sample
 * scale files under demo/. Every test function opens a TestDatabase with Demo content for kDay, so
 * counts such as 30 carcasses or 29 remaining records refer to that seeded data. demoIsOfItsDay
 * also opens a Schema-only one.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Query.h"
#include "server/Server.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QtTest>

using velko::db::DbError;
using velko::db::Query;
using velko::db::Variant;
using velko::test::TestDatabase;

namespace {

// The day the demo is seeded for. DATA_ABATE and the date queries below are checked against it and
// days relative to it.
const QDate kDay(2026, 3, 17);

// Builds the SQL by text substitution of table and where, so both must be literal SQL. The default
// 1 = 1 counts every row.
int count(TestDatabase& db, const QString& table, const QString& where = QStringLiteral("1 = 1")) {
    return db.value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
}

// The generation's insert of one carcass (the module writes ORIGEM into the statement).
void insertCarcass(TestDatabase& db, int id, int lot) {
    // Only id and lot vary; classification 111, zero weights and 1 for the other ids are fixed.
    // The REGISTRO_ABATE row the server creates therefore differs only by lot and position.
    db.exec(QStringLiteral(
                "INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_CLASSIFICACAO_PESAGEM, "
                "CARCACA1, CARCACA2, PESO1, PESO2, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_LOTE_ABATE, "
                "ID_ESPECIE_GADO, ID_TIPIFICACAO_CARCACA, ID_ENDERECO_ALMOXARIFADO, ORIGEM, MODIFICADO) "
                "VALUES (:id, 111, 1, 2, 0, 0, 1, 1, :lote, 1, 1, 1, 'M', 0)"),
            TestDatabase::params({{QStringLiteral("id"), id}, {QStringLiteral("lote"), lot}}));
}

} // namespace

// The schema script, the slaughter record the server makes per carcass, and the demo plant.
class tst_SqliteSetup : public QObject {
    Q_OBJECT
private slots:
    // Registers the server routines once before any test function runs.
    void initTestCase() { velko::server::registerRoutines(); }
    void schemaScriptIsIdempotent();
    void slaughterRecordComesWithEachCarcass_data();
    void slaughterRecordComesWithEachCarcass();
    void slaughterRecordGoesWithItsCarcass();
    void datesCompareAndSortAsDates();
    void sequencesFollowTheDemoRows();
    void demoIsOfItsDay();
    void demoCarcassesCarryTheirWeightClass();
    void demoStationsAreThisWorkstation();
    void sampleScaleFilesFitTheirLots_data();
    void sampleScaleFilesFitTheirLots();
    void seedingRequiresAnEmptyDatabase();
};

void tst_SqliteSetup::schemaScriptIsIdempotent() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    // Counts are taken before initSchema runs a second time on the seeded database. Equal counts
    // afterwards mean the script neither duplicated nor removed rows.
    const int carcasses = count(db, QStringLiteral("VELKO_PEC.CARCACA_PESAGEM"));
    const int messages = count(db, QStringLiteral("VELKO.MENSAGEM_ERRO"));
    velko::server::initSchema(db.connection());
    QCOMPARE(count(db, QStringLiteral("VELKO_PEC.CARCACA_PESAGEM")), carcasses);
    QCOMPARE(count(db, QStringLiteral("VELKO.MENSAGEM_ERRO")), messages);
    // PARTE_QUARTEIO must still hold exactly 2 rows after the rerun.
    QCOMPARE(count(db, QStringLiteral("VELKO_PCP.PARTE_QUARTEIO")), 2);
}

void tst_SqliteSetup::slaughterRecordComesWithEachCarcass_data() {
    // position is the SEQUENCIA_ABATE expected for the first inserted carcass, one past the lot's
    // line count for the day. For lot 1 that is 30 + 1 = 31, and for lot 5 it is 1.
    QTest::addColumn<int>("lot");
    QTest::addColumn<double>("position");
    // Line 1 slaughtered 30 carcasses on the demo day; line 4 none.
    QTest::newRow("line already at work") << 1 << 31.0;
    QTest::newRow("first carcass of the line") << 5 << 1.0;
}

void tst_SqliteSetup::slaughterRecordComesWithEachCarcass() {
    QFETCH(int, lot);
    QFETCH(double, position);
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    // The test writes nothing to REGISTRO_ABATE itself, so the single row checked below must come
    // from inserting the carcass.
    insertCarcass(db, 500, lot);
    Query q(&db.connection());
    q.setSql(QStringLiteral("SELECT * FROM VELKO_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = 500"));
    q.open();
    QCOMPARE(q.recordCount(), 1);
    // Lot, species and address come from the values insertCarcass wrote, which is why species and
    // address are 1. DATA_ABATE is kDay, and the _B address stays null.
    QCOMPARE(q.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asFloat(), double(lot));
    QCOMPARE(q.fieldByName(QStringLiteral("SEQUENCIA_ABATE")).asFloat(), position);
    QCOMPARE(q.fieldByName(QStringLiteral("DATA_ABATE")).value(), Variant(kDay));
    QCOMPARE(q.fieldByName(QStringLiteral("ID_ESPECIE")).asFloat(), 1.0);
    QCOMPARE(q.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat(), 1.0);
    QVERIFY(q.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO_B")).isNull());

    // The next carcass of the line takes the next position.
    insertCarcass(db, 501, lot);
    // A second insert on the same lot must take position + 1, which is 32 on lot 1 and 2 on lot 5.
    QCOMPARE(db.value(QStringLiteral("SELECT SEQUENCIA_ABATE FROM VELKO_PEC.REGISTRO_ABATE "
                                     "WHERE ID_CARCACA_PESAGEM = 501"))
                 .toDouble(),
             position + 1);
}

void tst_SqliteSetup::slaughterRecordGoesWithItsCarcass() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    // The demo holds one record per carcass, 30 in all. Deleting carcass 5 must remove its record,
    // leaving 29.
    db.exec(QStringLiteral("delete from VELKO_PEC.CARCACA_PESAGEM where ID_CARCACA_PESAGEM = :OLD_ID"),
            TestDatabase::params({{QStringLiteral("OLD_ID"), 5}}));
    QCOMPARE(count(db, QStringLiteral("VELKO_PEC.REGISTRO_ABATE"), QStringLiteral("ID_CARCACA_PESAGEM = 5")),
             0);
    QCOMPARE(count(db, QStringLiteral("VELKO_PEC.REGISTRO_ABATE")), 29);
}

void tst_SqliteSetup::datesCompareAndSortAsDates() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    // Blocks of address 6: ten days and one day before the demo day; the latest comes first.
    Query q(&db.connection());
    q.setSql(QStringLiteral(
        "SELECT DATA FROM VELKO_MAT.HISTORICO_BLOQUEIO_ENDERECO WHERE ID_ENDERECO_ALMOXARIFADO = 6 "
        "ORDER BY DATA DESC"));
    q.open();
    QCOMPARE(q.recordCount(), 2);
    // After DESC the first row is the later block, at 14:30 UTC on the day before kDay, so
    // ordering follows the dates.
    QCOMPARE(q.fieldByName(QStringLiteral("DATA")).asDateTime(),
             QDateTime(kDay.addDays(-1), QTime(14, 30), Qt::UTC));
    // A bound QDate must match the 7 LOTE_ABATE rows of kDay with = and the 6 RECEBIMENTO_GADO
    // rows before it with <. Dates therefore compare as dates in both operators.
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PEC.LOTE_ABATE WHERE DATA = :d"),
                      TestDatabase::params({{QStringLiteral("d"), Variant(kDay)}}))
                 .toInt(),
             7);
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PEC.RECEBIMENTO_GADO WHERE DATA < :d"),
                      TestDatabase::params({{QStringLiteral("d"), Variant(kDay)}}))
                 .toInt(),
             6);
}

void tst_SqliteSetup::sequencesFollowTheDemoRows() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    // NEXTVAL must continue after the demo data: 31 after the 30 carcasses, and 7 and 2 for the
    // import and lot-file sequences. Names are written in upper and lower case, and both must
    // resolve.
    QCOMPARE(db.value(QStringLiteral("SELECT VELKO_PEC.SQ_CARCACA_PESAGEM.NEXTVAL SEQUENCIAL FROM DUAL"))
                 .toDouble(),
             31.0);
    QCOMPARE(db.value(QStringLiteral(
                          "SELECT velko_pec.sq_carcaca_pesagem_importacao.NEXTVAL SEQUENCIAL FROM DUAL"))
                 .toDouble(),
             7.0);
    QCOMPARE(db.value(QStringLiteral("SELECT velko_pec.sq_lote_abate_arquivo.NEXTVAL SEQUENCIAL FROM DUAL"))
                 .toDouble(),
             2.0);
}

void tst_SqliteSetup::demoIsOfItsDay() {
    TestDatabase demo(TestDatabase::Content::Demo, kDay);
    // demoIsOf is true only for the day the demo was seeded with. A schema-only database gives
    // false even for that day.
    QVERIFY(velko::server::demoIsOf(demo.connection(), kDay));
    QVERIFY(!velko::server::demoIsOf(demo.connection(), kDay.addDays(1)));
    TestDatabase empty(TestDatabase::Content::Schema, kDay);
    QVERIFY(!velko::server::demoIsOf(empty.connection(), kDay));
}

void tst_SqliteSetup::demoCarcassesCarryTheirWeightClass() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    Query carcasses(&db.connection());
    // Each carcass is joined to its lot's purchase order to get the company, and PESO1 + PESO2 is
    // summed into PESO.
    carcasses.setSql(
        QStringLiteral("SELECT C.ID_CARCACA_PESAGEM, C.ID_ESPECIE_GADO, C.PESO1 + C.PESO2 PESO, "
                       "C.ID_CLASSIFICACAO_PESAGEM, O.CODIGO_EMPRESA FROM VELKO_PEC.CARCACA_PESAGEM C, "
                       "VELKO_PEC.LOTE_ABATE L, VELKO_PEC.ORDEM_COMPRA_GADO O "
                       "WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
                       "AND L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"));
    carcasses.open();
    QCOMPARE(carcasses.recordCount(), 30);
    Query cls(&db.connection());
    // A classification lookup by species, weight range and company, limited to ATIVO = 1. It is
    // reopened for every carcass with new parameter values.
    cls.setSql(QStringList{"SELECT C.ID_CLASSIFICACAO_PESAGEM,", "C.DESCRICAO",
                           "FROM VELKO_PEC.CLASSIFICACAO_PESAGEM C",
                           "WHERE ID_ESPECIE_GADO  = :ID_ESPECIE_GADO",
                           "AND :PESO            BETWEEN c.peso_inicial AND c.peso_final",
                           "AND C.ATIVO   = 1", "AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    // Every carcass must fall into exactly one active class, and it must be the class stored on
    // the carcass. QVERIFY2 names the failing carcass id.
    for (carcasses.first(); !carcasses.eof(); carcasses.next()) {
        // Closed first, so the open() below runs with this carcass's parameters.
        cls.close();
        cls.paramByName(QStringLiteral("ID_ESPECIE_GADO"))
            .setValue(carcasses.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).value());
        cls.paramByName(QStringLiteral("PESO"))
            .setValue(carcasses.fieldByName(QStringLiteral("PESO")).value());
        cls.paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setValue(carcasses.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        cls.open();
        QVERIFY2(cls.recordCount() == 1,
                 qPrintable(carcasses.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asString()));
        QCOMPARE(cls.fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).asFloat(),
                 carcasses.fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).asFloat());
    }
}

void tst_SqliteSetup::demoStationsAreThisWorkstation() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    // There must be at least one workstation name, and for each name both companies 1 and 2 must
    // have a parametro_balanca row.
    const QStringList names = velko::server::workstationNames();
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        for (int company : {1, 2})
            QCOMPARE(db.value(QStringList{"SELECT * ", "  FROM velko_pcp.parametro_balanca p ",
                                          " WHERE p.codigo_empresa = :codigo_empresa ",
                                          "   AND p.estacao        = :estacao  "}
                                  .join(QLatin1Char('\n')),
                              TestDatabase::params({{QStringLiteral("codigo_empresa"), company},
                                                    {QStringLiteral("estacao"), name}})),
                     Variant(company));
}

void tst_SqliteSetup::sampleScaleFilesFitTheirLots_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lot");
    // layout is the id_importacao_carcaca whose file format, imported fields and head-count check
    // the test reads.
    QTest::addColumn<int>("layout");
    QTest::newRow("separated fields, one line per half") << "balanca-lote-1.csv" << 1 << 1;
    QTest::newRow("fixed-width fields, one line per carcass") << "balanca-lote-5.txt" << 5 << 2;
}

// The sample files under demo/ against their company's layout: every line has the imported
// fields, names its lot, uses codes the supplier's translations know, and the file holds no more
// carcasses than the lot received (as many when the layout checks it), each weight in a class.
void tst_SqliteSetup::sampleScaleFilesFitTheirLots() {
    QFETCH(QString, file);
    QFETCH(int, lot);
    QFETCH(int, layout);
    // VELKO_SOURCE_DIR is a string literal joined to "/demo/" at compile time.
    QFile f(QStringLiteral(VELKO_SOURCE_DIR "/demo/") + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Lines are split on CRLF with empty parts skipped, so the sample files must use CRLF endings.
    // An LF-only file would arrive as a single line.
    const QStringList lines =
        QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    const auto layoutParams = TestDatabase::params({{QStringLiteral("i"), layout}});
    // A formato_arquivo of C selects the semicolon-separated reading, and any other value uses
    // fixed positions.
    const bool separated = db.value(QStringLiteral("select formato_arquivo from velko_pec.importacao_carcaca "
                                                   "where id_importacao_carcaca = :i"),
                                    layoutParams)
                               .toString() == QLatin1String("C");
    // Finds the integration supplier by matching fi.cnpj with the layout supplier's cgc. Its id
    // scopes the code lookups below.
    const int supplier =
        db.value(QStringLiteral("select fi.id_fornecedor_integracao from velko_pec.importacao_carcaca ic, "
                                "velko_mat.fornecedor f, velko_ven.fornecedor_integracao fi "
                                "where f.codigo_fornecedor = ic.codigo_fornecedor and fi.cnpj = f.cgc "
                                "and ic.id_importacao_carcaca = :i"),
                 layoutParams)
            .toInt();
    Query fields(&db.connection());
    // Only fields with importar = 1 are checked, ordered by CSV position and then by start
    // position.
    fields.setSql(QStringLiteral(
        "select nome_campo, posicao_csv, posicao_inicial, posicao_final "
        "from velko_pec.importacao_carcaca_campos where id_importacao_carcaca = :i and importar = 1 "
        "order by posicao_csv, posicao_inicial"));
    fields.paramByName(QStringLiteral("i")).setAsInteger(layout);
    fields.open();
    // Maps a field name to the table prefix used in %1_integra and id_%1_origem. Fields not listed
    // here get no code check.
    const QMap<QString, QString> translations{
        {QStringLiteral("Gênero"), QStringLiteral("especie_gado")},
        {QStringLiteral("Destino"), QStringLiteral("tipificacao_gado")},
        {QStringLiteral("Tipificação"), QStringLiteral("tipificacao_carcaca")},
        {QStringLiteral("Qualidade"), QStringLiteral("qualidade_carcaca")},
        {QStringLiteral("Idade"), QStringLiteral("idade")}};
    const QString lotNumber =
        db.value(QStringLiteral("select sequencia from velko_pec.lote_abate where id_lote_abate = :l"),
                 TestDatabase::params({{QStringLiteral("l"), lot}}))
            .toString();
    QMap<QString, double> weights; // per slaughter sequence
    for (const QString& line : lines) {
        QString sequence;
        // Fields are read in query order, so Sequência Abate must come before the Peso fields.
        // Otherwise weights would add up under the sequence left from the previous line, or an
        // empty key on the first line.
        for (fields.first(); !fields.eof(); fields.next()) {
            const QString name = fields.fieldByName(QStringLiteral("NOME_CAMPO")).asString();
            QString text;
            if (separated) {
                // posicao_csv is 1-based: a value of 3 reads parts[2]. The check before indexing
                // fails the test on a short line.
                const QStringList parts = line.split(QLatin1Char(';'));
                const int n = fields.fieldByName(QStringLiteral("POSICAO_CSV")).asInteger();
                QVERIFY2(n <= parts.size(), qPrintable(line));
                text = parts[n - 1];
            } else {
                // Positions are 1-based and inclusive: from 5 to 8 gives mid(4, 4), which is four
                // characters.
                const int from = fields.fieldByName(QStringLiteral("POSICAO_INICIAL")).asInteger();
                const int to = fields.fieldByName(QStringLiteral("POSICAO_FINAL")).asInteger();
                QVERIFY2(line.size() >= to, qPrintable(line));
                text = line.mid(from - 1, to - from + 1);
            }
            if (name == QStringLiteral("Sequência Abate")) {
                sequence = text;
            } else if (name == QLatin1String("Lote Abate")) {
                QCOMPARE(Variant(text.toDouble()).toString(), lotNumber);
            } else if (name.startsWith(QLatin1String("Peso"))) {
                bool ok = false;
                weights[sequence] +=
                    QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
                QVERIFY2(ok, qPrintable(line));
            } else if (translations.contains(name)) {
                const QString table = translations[name];
                QVERIFY2(
                    db.value(QStringLiteral("select count(*) from velko_pec.%1_integra t "
                                            "where t.id_fornecedor_integracao = :f and t.id_%1_origem = :c")
                                 .arg(table),
                             TestDatabase::params(
                                 {{QStringLiteral("f"), supplier}, {QStringLiteral("c"), text}}))
                            .toInt() == 1,
                    qPrintable(name + QStringLiteral(": ") + text));
            }
        }
    }
    // soma_especie_gado for the lot gives the number of heads received.
    const double received =
        db.value(
              QStringLiteral("select velko_pec.pkg_especie_gado.soma_especie_gado(null, null, :l) from dual"),
              TestDatabase::params({{QStringLiteral("l"), lot}}))
            .toDouble();
    const bool checked =
        db.value(QStringLiteral("select validar_quantidade_cabecas from velko_pec.importacao_carcaca "
                                "where id_importacao_carcaca = :i"),
                 layoutParams)
            .toInt() == 1;
    // weights holds one entry per distinct sequence, one per carcass. That count may not exceed
    // the heads received, and must equal them when validar_quantidade_cabecas is 1. Each carcass
    // total must lie strictly between 180 and 300.
    QVERIFY(weights.size() <= received);
    if (checked)
        QCOMPARE(double(weights.size()), received);
    for (double total : weights)
        QVERIFY(total > 180 && total < 300);
}

void tst_SqliteSetup::seedingRequiresAnEmptyDatabase() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    // seedDemo on an already seeded database must throw DbError. The 30 carcasses counted after it
    // are the demo's own.
    QVERIFY_THROWS_EXCEPTION(DbError, velko::server::seedDemo(db.connection(), kDay));
    // Nothing of the failed load stayed.
    QCOMPARE(count(db, QStringLiteral("VELKO_PEC.CARCACA_PESAGEM")), 30);
}

// Runs the tests under a QCoreApplication without a GUI. The .moc include supplies the Q_OBJECT
// code for the class defined in this .cpp.
QTEST_GUILESS_MAIN(tst_SqliteSetup)
#include "tst_SqliteSetup.moc"
