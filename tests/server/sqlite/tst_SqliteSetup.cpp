#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "server/Server.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QtTest>

using velko::db::DbError;
using velko::db::Query;
using velko::db::Variant;
using velko::test::TestDatabase;

namespace {

const QDate kDay(2026, 3, 17);

int count(TestDatabase& db, const QString& table, const QString& where = QStringLiteral("1 = 1")) {
    return db.value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
}

// The generation's insert of one carcass (the module writes ORIGEM into the statement).
void insertCarcass(TestDatabase& db, int id, int lot) {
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
    void sampleScaleFileFitsLotOne();
    void seedingRequiresAnEmptyDatabase();
};

void tst_SqliteSetup::schemaScriptIsIdempotent() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    const int carcasses = count(db, QStringLiteral("VELKO_PEC.CARCACA_PESAGEM"));
    const int messages = count(db, QStringLiteral("VELKO.MENSAGEM_ERRO"));
    velko::server::initSchema(db.connection());
    QCOMPARE(count(db, QStringLiteral("VELKO_PEC.CARCACA_PESAGEM")), carcasses);
    QCOMPARE(count(db, QStringLiteral("VELKO.MENSAGEM_ERRO")), messages);
    QCOMPARE(count(db, QStringLiteral("VELKO_PCP.PARTE_QUARTEIO")), 2);
}

void tst_SqliteSetup::slaughterRecordComesWithEachCarcass_data() {
    QTest::addColumn<int>("lot");
    QTest::addColumn<double>("position");
    // Line 1 slaughtered 26 carcasses on the demo day; line 4 none.
    QTest::newRow("line already at work") << 1 << 27.0;
    QTest::newRow("first carcass of the line") << 5 << 1.0;
}

void tst_SqliteSetup::slaughterRecordComesWithEachCarcass() {
    QFETCH(int, lot);
    QFETCH(double, position);
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    insertCarcass(db, 500, lot);
    Query q(&db.connection());
    q.setSql(QStringLiteral("SELECT * FROM VELKO_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = 500"));
    q.open();
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(q.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asFloat(), double(lot));
    QCOMPARE(q.fieldByName(QStringLiteral("SEQUENCIA_ABATE")).asFloat(), position);
    QCOMPARE(q.fieldByName(QStringLiteral("DATA_ABATE")).value(), Variant(kDay));
    QCOMPARE(q.fieldByName(QStringLiteral("ID_ESPECIE")).asFloat(), 1.0);
    QCOMPARE(q.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat(), 1.0);
    QVERIFY(q.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO_B")).isNull());

    // The next carcass of the line takes the next position.
    insertCarcass(db, 501, lot);
    QCOMPARE(db.value(QStringLiteral("SELECT SEQUENCIA_ABATE FROM VELKO_PEC.REGISTRO_ABATE "
                                     "WHERE ID_CARCACA_PESAGEM = 501"))
                 .toDouble(),
             position + 1);
}

void tst_SqliteSetup::slaughterRecordGoesWithItsCarcass() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    db.exec(QStringLiteral("delete from VELKO_PEC.CARCACA_PESAGEM where ID_CARCACA_PESAGEM = :OLD_ID"),
            TestDatabase::params({{QStringLiteral("OLD_ID"), 5}}));
    QCOMPARE(count(db, QStringLiteral("VELKO_PEC.REGISTRO_ABATE"), QStringLiteral("ID_CARCACA_PESAGEM = 5")),
             0);
    QCOMPARE(count(db, QStringLiteral("VELKO_PEC.REGISTRO_ABATE")), 25);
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
    QCOMPARE(q.fieldByName(QStringLiteral("DATA")).asDateTime(),
             QDateTime(kDay.addDays(-1), QTime(14, 30), Qt::UTC));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PEC.LOTE_ABATE WHERE DATA = :d"),
                      TestDatabase::params({{QStringLiteral("d"), Variant(kDay)}}))
                 .toInt(),
             6);
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PEC.RECEBIMENTO_GADO WHERE DATA < :d"),
                      TestDatabase::params({{QStringLiteral("d"), Variant(kDay)}}))
                 .toInt(),
             5);
}

void tst_SqliteSetup::sequencesFollowTheDemoRows() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    QCOMPARE(db.value(QStringLiteral("SELECT VELKO_PEC.SQ_CARCACA_PESAGEM.NEXTVAL SEQUENCIAL FROM DUAL"))
                 .toDouble(),
             27.0);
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
    QVERIFY(velko::server::demoIsOf(demo.connection(), kDay));
    QVERIFY(!velko::server::demoIsOf(demo.connection(), kDay.addDays(1)));
    TestDatabase empty(TestDatabase::Content::Schema, kDay);
    QVERIFY(!velko::server::demoIsOf(empty.connection(), kDay));
}

void tst_SqliteSetup::demoCarcassesCarryTheirWeightClass() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    Query carcasses(&db.connection());
    carcasses.setSql(
        QStringLiteral("SELECT C.ID_CARCACA_PESAGEM, C.ID_ESPECIE_GADO, C.PESO1 + C.PESO2 PESO, "
                       "C.ID_CLASSIFICACAO_PESAGEM, O.CODIGO_EMPRESA FROM VELKO_PEC.CARCACA_PESAGEM C, "
                       "VELKO_PEC.LOTE_ABATE L, VELKO_PEC.ORDEM_COMPRA_GADO O "
                       "WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
                       "AND L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"));
    carcasses.open();
    QCOMPARE(carcasses.recordCount(), 26);
    Query cls(&db.connection());
    cls.setSql(QStringList{"SELECT C.ID_CLASSIFICACAO_PESAGEM,", "C.DESCRICAO",
                           "FROM VELKO_PEC.CLASSIFICACAO_PESAGEM C",
                           "WHERE ID_ESPECIE_GADO  = :ID_ESPECIE_GADO",
                           "AND :PESO            BETWEEN c.peso_inicial AND c.peso_final",
                           "AND C.ATIVO   = 1", "AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    for (carcasses.first(); !carcasses.eof(); carcasses.next()) {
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

// The sample file under demo/ against the layout of company 1: every line has the imported
// fields, names lot 1, uses codes the supplier's translations know, and holds as many carcasses
// as the lot received, each weight falling in a class.
void tst_SqliteSetup::sampleScaleFileFitsLotOne() {
    QFile file(QStringLiteral(VELKO_SOURCE_DIR "/demo/balanca-lote-1.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    const int fields =
        db.value(
              QStringLiteral("select max(case when i.importar = 1 then i.posicao_csv else 0 end) "
                             "from velko_pec.importacao_carcaca_campos i where i.id_importacao_carcaca = 1"))
            .toInt();
    QCOMPARE(fields, 9);
    const QString lot =
        db.value(QStringLiteral("select sequencia from velko_pec.lote_abate where id_lote_abate = 1"))
            .toString();
    auto translated = [&db](const QString& table, const QString& origin, const QString& code) {
        return db.value(QStringLiteral(
                            "select count(*) from %1 t where t.id_fornecedor_integracao = 1 and t.%2 = :c")
                            .arg(table, origin),
                        TestDatabase::params({{QStringLiteral("c"), code}}))
                   .toInt() == 1;
    };
    QMap<QString, double> weights;
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char(';'));
        QCOMPARE(f.size(), fields);
        QCOMPARE(f[1], lot);
        QVERIFY(translated(QStringLiteral("velko_pec.especie_gado_integra"),
                           QStringLiteral("id_especie_gado_origem"), f[2]));
        QVERIFY(translated(QStringLiteral("velko_pec.tipificacao_gado_integra"),
                           QStringLiteral("id_tipificacao_gado_origem"), f[3]));
        QVERIFY(translated(QStringLiteral("velko_pec.tipificacao_carcaca_integra"),
                           QStringLiteral("id_tipificacao_carcaca_origem"), f[4]));
        QVERIFY(translated(QStringLiteral("velko_pec.qualidade_carcaca_integra"),
                           QStringLiteral("id_qualidade_carcaca_origem"), f[5]));
        QVERIFY(
            translated(QStringLiteral("velko_pec.idade_integra"), QStringLiteral("id_idade_origem"), f[6]));
        bool ok = false;
        weights[f[0]] += QString(f[7]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        QVERIFY(ok);
    }
    QCOMPARE(lines.size(), 20);
    QCOMPARE(
        double(weights.size()),
        db.value(QStringLiteral("select velko_pec.pkg_especie_gado.soma_especie_gado(1, null, 1) from dual"))
            .toDouble());
    for (double total : weights)
        QVERIFY(total > 180 && total < 300);
}

void tst_SqliteSetup::seedingRequiresAnEmptyDatabase() {
    TestDatabase db(TestDatabase::Content::Demo, kDay);
    QVERIFY_THROWS_EXCEPTION(DbError, velko::server::seedDemo(db.connection(), kDay));
    // Nothing of the failed load stayed.
    QCOMPARE(count(db, QStringLiteral("VELKO_PEC.CARCACA_PESAGEM")), 26);
}

QTEST_GUILESS_MAIN(tst_SqliteSetup)
#include "tst_SqliteSetup.moc"
