// The position a new carcass takes in its slaughter line and day is the highest position of that
// line and day plus one, whatever happened to the day's records before: carcasses removed from the
// top or the middle, records moved or written by hand, lots and orders that change line, another
// day. Every carcass inserted here is compared with that rule counted over the records themselves.
#include "platform/db/core/Params.h"
#include "platform/db/dataset/Connection.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

using velko::db::Params;
using velko::db::Variant;
using velko::test::TestDatabase;

namespace {

// The rule, over the records as they are. Lines and dates compared null-safe, as the server does.
const char* const kRule =
    "SELECT NVL(MAX(R.SEQUENCIA_ABATE), 0) + 1 "
    "  FROM VELKO_PEC.REGISTRO_ABATE R, VELKO_PEC.LOTE_ABATE L2, VELKO_PEC.ORDEM_COMPRA_GADO O2 "
    " WHERE L2.ID_LOTE_ABATE = R.ID_LOTE_ABATE "
    "   AND O2.ID_ORDEM_COMPRA_GADO = L2.ID_ORDEM_COMPRA_GADO "
    "   AND R.DATA_ABATE = (SELECT L.DATA FROM VELKO_PEC.LOTE_ABATE L WHERE L.ID_LOTE_ABATE = :lote) "
    "   AND NVL(O2.ID_LINHA_PRODUCAO, -1) = "
    "       NVL((SELECT O.ID_LINHA_PRODUCAO FROM VELKO_PEC.LOTE_ABATE L, VELKO_PEC.ORDEM_COMPRA_GADO O "
    "             WHERE O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND L.ID_LOTE_ABATE = :lote), -1)";

} // namespace

class tst_SlaughterPositions : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole run, before any row opens its database.
    void initTestCase() { velko::server::registerRoutines(); }
    void positionFollowsTheDaysRecords_data();
    void positionFollowsTheDaysRecords();
};

// Steps: "carcass N" inserts a carcass into lot N and checks its position; anything else is a
// statement, with :primeira and :ultima the first and the last carcass inserted by the steps and
// :amanha the day after the demo's.
void tst_SlaughterPositions::positionFollowsTheDaysRecords_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QStringList>("steps");
    // Ends with "= " so a step can append :primeira or :ultima, which are bound at run time to the
    // first or the last carcass the steps inserted.
    const QString del = QStringLiteral("DELETE FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = ");
    // Each step completes this with a new position and the record it targets, forcing a gap, a
    // lower value or NULL into the day's maximum.
    const QString setSeq = QStringLiteral("UPDATE VELKO_PEC.REGISTRO_ABATE SET SEQUENCIA_ABATE = ");
    const struct {
        const char* name;
        QStringList steps;
    } cases[] = {
        {"one after another, lots of one line",
         {"carcass 1", "carcass 1", "carcass 2", "carcass 6", "carcass 1", "carcass 5"}},
        {"the top carcass removed", {"carcass 1", "carcass 1", "carcass 1", del + ":ultima", "carcass 1"}},
        {"a carcass in the middle removed", {"carcass 1", "carcass 1", del + ":primeira", "carcass 2"}},
        {"the lot's carcasses removed at once",
         {"carcass 1", "carcass 1", "carcass 1",
          "DELETE FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 1", "carcass 6", "carcass 1"}},
        {"a lot moved to an order of another line",
         {"carcass 1", "carcass 1",
          "UPDATE VELKO_PEC.LOTE_ABATE SET ID_ORDEM_COMPRA_GADO = 5 WHERE ID_LOTE_ABATE = 1", "carcass 2",
          "carcass 1", "carcass 5"}},
        {"an order moved to another line",
         {"carcass 2", "carcass 2",
          "UPDATE VELKO_PEC.ORDEM_COMPRA_GADO SET ID_LINHA_PRODUCAO = 9 WHERE ID_ORDEM_COMPRA_GADO = 2",
          "carcass 1", "carcass 2",
          "UPDATE VELKO_PEC.ORDEM_COMPRA_GADO SET ID_LINHA_PRODUCAO = 1 WHERE ID_ORDEM_COMPRA_GADO = 2",
          "carcass 6"}},
        {"an order without a line",
         {"UPDATE VELKO_PEC.ORDEM_COMPRA_GADO SET ID_LINHA_PRODUCAO = NULL WHERE ID_ORDEM_COMPRA_GADO = 1",
          "carcass 1", "carcass 6", "carcass 2", "carcass 1"}},
        {"a record moved up and down by hand",
         {"carcass 1", setSeq + "500 WHERE ID_CARCACA_PESAGEM = :ultima", "carcass 2",
          setSeq + "3 WHERE ID_CARCACA_PESAGEM = :primeira", "carcass 1",
          setSeq + "NULL WHERE ID_CARCACA_PESAGEM = :ultima", "carcass 6"}},
        {"a record written by hand",
         {"carcass 1",
          "INSERT INTO VELKO_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, SEQUENCIA_ABATE, "
          "DATA_ABATE) "
          "SELECT 90000, 2, 700, DATA FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2",
          "carcass 1", "DELETE FROM VELKO_PEC.REGISTRO_ABATE WHERE ID_REGISTRO_ABATE = 90000", "carcass 6"}},
        {"a lot removed with its records left",
         {"carcass 2", "carcass 2", "DELETE FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2", "carcass 1"}},
        {"an order removed and written again",
         {"carcass 1", "DELETE FROM VELKO_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 2", "carcass 1",
          "INSERT INTO VELKO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ID_LINHA_PRODUCAO) "
          "VALUES (2, 1, 1)",
          "carcass 6"}},
        {"a lot moved to the next day",
         {"carcass 6", "UPDATE VELKO_PEC.LOTE_ABATE SET DATA = :amanha WHERE ID_LOTE_ABATE = 6", "carcass 6",
          "carcass 6", "carcass 1", "UPDATE VELKO_PEC.LOTE_ABATE SET DATA = :amanha WHERE ID_LOTE_ABATE = 1",
          "carcass 1"}},
    };
    // Each case gives one row per engine. The steps are streamed after whatever VELKO_ENGINE_ROWS
    // adds to the row.
    for (const auto& c : cases)
        VELKO_ENGINE_ROWS(QLatin1String(c.name)) << c.steps;
}

void tst_SlaughterPositions::positionFollowsTheDaysRecords() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QStringList, steps);
    // The demo content is built for this day, and :amanha is derived from it, so "the next day"
    // always lies outside the demo's lots.
    const QDate day(2026, 3, 10);
    TestDatabase db(kind, TestDatabase::Content::Demo, day);
    // Each carcass step takes the next id upward from 20000, and the same value also fills
    // CARCACA1 and CARCACA2.
    double next = 20000;
    // Both stay null until the first carcass step. A statement using :primeira or :ultima before
    // then binds null, so its "= :id" matches no row.
    Variant first;
    Variant last;
    for (const QString& step : steps) {
        Params params;
        params.ensure(QStringLiteral("primeira")).setValue(first);
        params.ensure(QStringLiteral("ultima")).setValue(last);
        // :amanha is midnight at the start of the day after the demo's day.
        params.ensure(QStringLiteral("amanha")).setAsDateTime(QDateTime(day.addDays(1), QTime(0, 0)));
        if (!step.startsWith(QLatin1String("carcass "))) {
            db.exec(step, params);
            continue;
        }
        // mid(8) drops the eight characters of "carcass ", so "carcass 6" gives lot 6.
        const double lot = step.mid(8).toDouble();
        const Params ofLot = TestDatabase::params({{QStringLiteral("lote"), Variant(lot)}});
        // The expected position is counted before the insert, over the records as they stand. For
        // example, with positions 1 and 3 on the lot's line and day, the rule gives 4, not 3. With
        // no records at all, NVL gives 0 + 1 = 1.
        const Variant expected = db.value(QString::fromLatin1(kRule), ofLot);
        const double id = next++;
        // Only the carcass row is written here. The slaughter record read back below is not
        // written by the test, so its position is the one the database gave it.
        db.exec(QStringLiteral("INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, "
                               "CARCACA1, CARCACA2) VALUES (:id, :lote, :id, :id)"),
                TestDatabase::params(
                    {{QStringLiteral("id"), Variant(id)}, {QStringLiteral("lote"), Variant(lot)}}));
        const Variant position = db.value(
            QStringLiteral(
                "SELECT SEQUENCIA_ABATE FROM VELKO_PEC.REGISTRO_ABATE WHERE ID_CARCACA_PESAGEM = :id"),
            TestDatabase::params({{QStringLiteral("id"), Variant(id)}}));
        // Compared as doubles, since the value may come back as an integer or a float. A missing
        // record reads as 0 and fails, because the rule never gives less than 1.
        QVERIFY2(position.toDouble() == expected.toDouble(),
                 qPrintable(QStringLiteral("%1 (carcass %2): position %3, the day's records say %4")
                                .arg(step)
                                .arg(id)
                                .arg(position.toString(), expected.toString())));
        // first is fixed by the first carcass step, and last moves with each one, so :ultima in
        // the next statement always names the most recent insert.
        if (first.isNullOrEmpty())
            first = Variant(id);
        last = Variant(id);
    }
}

QTEST_GUILESS_MAIN(tst_SlaughterPositions)
#include "tst_SlaughterPositions.moc"
