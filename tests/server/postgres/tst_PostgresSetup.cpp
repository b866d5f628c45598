// The PostgreSQL server holds what the embedded one holds: the same demo plant, table by table,
// and a schema script that can run again on an initialised database.
#include "platform/db/dataset/Connection.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

using velko::db::EngineKind;
using velko::test::TestDatabase;

namespace {

// Day the demo content is built for; every database of these tests uses it, and demoIsOf is
// checked against it and against the day after.
const QDate kDay(2026, 3, 17);

// Rows of a table and a checksum of its numbers (rounded: SQLite adds in binary floating point),
// the same on both engines for the same data.
QString tableSummary(TestDatabase& db, const QString& table, const QString& column) {
    // Example: table VELKO_PEC.CARCACA_PESAGEM with column PESO1 gives SELECT COUNT(*),
    // ROUND(SUM(PESO1), 4) FROM VELKO_PEC.CARCACA_PESAGEM; the column may also be an expression,
    // as PESO1 + PESO2 in the data rows.
    const QString sql = QStringLiteral("SELECT COUNT(*), ROUND(SUM(%1), 4) FROM %2").arg(column, table);
    auto rows = db.connection().execute(sql);
    // An aggregate without GROUP BY returns exactly one row, so a single next() reaches it.
    rows->next();
    // Both values go through toString, so the engines are compared on the text of their count and
    // rounded sum.
    return QStringLiteral("%1 rows, sum %2").arg(rows->value(0).toString(), rows->value(1).toString());
}

} // namespace

class tst_PostgresSetup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { velko::server::registerRoutines(); }
    void demoPlantIsTheSameOnBothEngines_data();
    void demoPlantIsTheSameOnBothEngines();
    void schemaRunsAgainWithoutChange_data();
    void schemaRunsAgainWithoutChange();
};

void tst_PostgresSetup::demoPlantIsTheSameOnBothEngines_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    // Pairs of table and column to summarise; each becomes one data row named after its table.
    const QList<QPair<const char*, const char*>> tables = {
        {"VELKO_FIS.EMPRESA", "CODIGO_EMPRESA"},
        {"VELKO_PCP.LINHA_PRODUCAO", "ID_LINHA_PRODUCAO"},
        {"VELKO_PEC.CLASSIFICACAO_PESAGEM", "PESO_FINAL"},
        {"VELKO_MAT.ENDERECO_ALMOXARIFADO", "NUMERO_POSICOES"},
        {"VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS", "POSICAO_FINAL"},
        {"VELKO_PEC.LOTE_ABATE_CURRAL", "QUANTIDADE"},
        {"VELKO_PEC.CARCACA_PESAGEM", "PESO1 + PESO2"},
        {"VELKO_PEC.REGISTRO_ABATE", "SEQUENCIA_ABATE"},
        {"VELKO_PCP.QUARTEIO_CARCACA", "PESO"},
        {"VELKO_PEC.LOTE_ABATE_PRECO", "PRECO_KG"},
        {"VELKO_FIS.ERRO_CONTABILIZACAO", "RESOLVIDO"},
        {"VELKO.MENSAGEM_ERRO", "ORDEM"},
    };
    // Every row fixes the engine to Postgres; the embedded side is built as SQLite inside the test
    // itself.
    for (const auto& [table, column] : tables)
        QTest::newRow(table) << static_cast<int>(EngineKind::Postgres) << QString::fromLatin1(table)
                             << QString::fromLatin1(column);
}

void tst_PostgresSetup::demoPlantIsTheSameOnBothEngines() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, table);
    QFETCH(QString, column);
    // Both databases get the demo content of the same day, so their summaries must match table by
    // table.
    TestDatabase embedded(EngineKind::Sqlite, TestDatabase::Content::Demo, kDay);
    TestDatabase server(kind, TestDatabase::Content::Demo, kDay);
    QCOMPARE(tableSummary(server, table, column), tableSummary(embedded, table, column));
}

void tst_PostgresSetup::schemaRunsAgainWithoutChange_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
}

void tst_PostgresSetup::schemaRunsAgainWithoutChange() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind, TestDatabase::Content::Demo, kDay);
    const QString carcasses =
        tableSummary(db, QStringLiteral("VELKO_PEC.CARCACA_PESAGEM"), QStringLiteral("PESO1"));
    const QString messages = tableSummary(db, QStringLiteral("VELKO.MENSAGEM_ERRO"), QStringLiteral("ORDEM"));
    // Runs the schema script again on a database already initialised with the demo; the summaries
    // taken before must come back unchanged.
    velko::server::initSchema(db.connection());
    QCOMPARE(tableSummary(db, QStringLiteral("VELKO_PEC.CARCACA_PESAGEM"), QStringLiteral("PESO1")),
             carcasses);
    QCOMPARE(tableSummary(db, QStringLiteral("VELKO.MENSAGEM_ERRO"), QStringLiteral("ORDEM")), messages);
    // After the rerun, demoIsOf must still hold for kDay and must not hold for the next day.
    QVERIFY(velko::server::demoIsOf(db.connection(), kDay));
    QVERIFY(!velko::server::demoIsOf(db.connection(), kDay.addDays(1)));
    // Sequences go on after the demo's rows.
    QCOMPARE(db.value(QStringLiteral("SELECT VELKO_PEC.SQ_CARCACA_PESAGEM.NEXTVAL FROM DUAL")).toDouble(),
             31.0);
}

QTEST_GUILESS_MAIN(tst_PostgresSetup)
#include "tst_PostgresSetup.moc"
