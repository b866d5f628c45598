/*
 * Tests the quartering routines gera_quarteio_pesagem_carcaca and estorna_quart_pesagem_carcaca of
 * velko_pcp.pkg_quarteio. enter and reverse each run one block per routine, with the carcass bound
 * and 0 as the second argument. quarters counts VELKO_PCP.QUARTEIO_CARCACA rows, filtered by an
 * optional WHERE condition. Each test starts from a fresh demo database that already holds 48
 * quarter rows, and checks the count after entering, reversing or a refusal.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Query.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

using velko::db::DbError;
using velko::db::Query;
using velko::db::Variant;
using velko::test::TestDatabase;

namespace {

// Builds the block for one routine: the name is put in by arg, and the carcass stays a bind for
// the caller to fill.
QString block(const char* routine) {
    return QStringLiteral(
               " BEGIN \n   velko_pcp.pkg_quarteio.%1(:p_id_carcaca_pesagem, 0); \n   COMMIT; \n END;      ")
        .arg(QLatin1String(routine));
}

void enter(TestDatabase& db, int carcass) {
    db.exec(block("gera_quarteio_pesagem_carcaca"),
            TestDatabase::params({{QStringLiteral("p_id_carcaca_pesagem"), carcass}}));
}

void reverse(TestDatabase& db, int carcass) {
    db.exec(block("estorna_quart_pesagem_carcaca"),
            TestDatabase::params({{QStringLiteral("p_id_carcaca_pesagem"), carcass}}));
}

// The default 1 = 1 counts every row; the condition is appended to the SQL as given.
int quarters(TestDatabase& db, const QString& where = QStringLiteral("1 = 1")) {
    return db.value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PCP.QUARTEIO_CARCACA WHERE ") + where).toInt();
}

} // namespace

// A carcass's four quarters into stock and the reversal of that entry.
class tst_QuarteringRoutines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { velko::server::registerRoutines(); }
    void quartersTakeTheHalvesWeightsAndAddresses_data();
    void quartersTakeTheHalvesWeightsAndAddresses();
    void enteringTwiceDoesNotDuplicate_data() { engineRows(); }
    void enteringTwiceDoesNotDuplicate();
    void reversalRemovesOnlyThatCarcass_data() { engineRows(); }
    void reversalRemovesOnlyThatCarcass();
    void reversingWhatIsNotInStockDoesNothing_data() { engineRows(); }
    void reversingWhatIsNotInStockDoesNothing();
    void unknownCarcassIsRefused_data() { engineRows(); }
    void unknownCarcassIsRefused();

private:
    static void engineRows() {
        QTest::addColumn<int>("engine");
        VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
    }
};

void tst_QuarteringRoutines::quartersTakeTheHalvesWeightsAndAddresses_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("carcass");
    QTest::addColumn<double>("weightA");
    QTest::addColumn<double>("weightB");
    QTest::addColumn<double>("addressA");
    QTest::addColumn<double>("addressB");
    // Carcass 1 gives band A 131.2 and band B 129.8, both at address 1.
    VELKO_ENGINE_ROWS(QStringLiteral("split to the hundredth")) << 1 << 131.2 << 129.8 << 1.0 << 1.0;
    VELKO_ENGINE_ROWS(QStringLiteral("another address")) << 9 << 92.5 << 91.0 << 5.0 << 5.0;
    // Carcass 3 loses its band B address before entering, yet its band B quarters still end at
    // address 1.
    VELKO_ENGINE_ROWS(QStringLiteral("band B without address")) << 3 << 98.4 << 97.9 << 1.0 << 1.0;
}

void tst_QuarteringRoutines::quartersTakeTheHalvesWeightsAndAddresses() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(int, carcass);
    QFETCH(double, weightA);
    QFETCH(double, weightB);
    QFETCH(double, addressA);
    QFETCH(double, addressB);
    TestDatabase db(kind);
    // Only carcass 3 gets this change, matching its data row for a band without an address.
    if (carcass == 3)
        db.exec(QStringLiteral("UPDATE VELKO_PEC.CARCACA_PESAGEM SET ID_ENDERECO_ALMOXARIFADO_B = NULL "
                               "WHERE ID_CARCACA_PESAGEM = 3"));
    enter(db, carcass);
    Query q(&db.connection());
    q.setSql(QStringLiteral(
        "SELECT BANDA, PARTE, PESO, ID_ENDERECO_ALMOXARIFADO, ID_LOTE_ABATE "
        "FROM VELKO_PCP.QUARTEIO_CARCACA WHERE ID_CARCACA_PESAGEM = :c ORDER BY BANDA, PARTE"));
    q.paramByName(QStringLiteral("c")).setAsFloat(carcass);
    q.open();
    // Four quarters per carcass: bands A and B, each in parts D and T.
    QCOMPARE(q.recordCount(), 4);
    QMap<QString, double> perBand;
    QStringList keys;
    for (q.first(); !q.eof(); q.next()) {
        const QString band = q.fieldByName(QStringLiteral("BANDA")).asString();
        keys << band + q.fieldByName(QStringLiteral("PARTE")).asString();
        perBand[band] += q.fieldByName(QStringLiteral("PESO")).asFloat();
        // Every quarter of a band carries that band's address.
        QCOMPARE(q.fieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat(),
                 band == QLatin1String("A") ? addressA : addressB);
        QCOMPARE(q.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asFloat(), 2.0);
        // Forequarter and hindquarter both carry weight, to the hundredth.
        const double w = q.fieldByName(QStringLiteral("PESO")).asFloat();
        QVERIFY(w > 0);
        // Rounding the weight to two places leaves it unchanged, so each weight is kept to the
        // hundredth.
        QCOMPARE(std::round(w * 100) / 100, w);
    }
    QCOMPARE(keys, (QStringList{"AD", "AT", "BD", "BT"}));
    // The two quarters of a band add up to the band's weight, checked within 1e-9 to allow for
    // binary floating point.
    QVERIFY(qAbs(perBand[QStringLiteral("A")] - weightA) < 1e-9);
    QVERIFY(qAbs(perBand[QStringLiteral("B")] - weightB) < 1e-9);
}

void tst_QuarteringRoutines::enteringTwiceDoesNotDuplicate() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    enter(db, 1);
    // A second entry of the same carcass must leave just its four rows.
    enter(db, 1);
    QCOMPARE(quarters(db, QStringLiteral("ID_CARCACA_PESAGEM = 1")), 4);
}

void tst_QuarteringRoutines::reversalRemovesOnlyThatCarcass() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    // The closed demo lots 4 and 7 are in stock.
    QCOMPARE(quarters(db), 48);
    // The demo starts with 48 rows, four per carcass; reversing carcass 19 takes its four away,
    // leaving 44.
    reverse(db, 19);
    QCOMPARE(quarters(db, QStringLiteral("ID_CARCACA_PESAGEM = 19")), 0);
    QCOMPARE(quarters(db), 44);
    // Reversing twice is no error and changes nothing.
    reverse(db, 19);
    QCOMPARE(quarters(db), 44);
    // Entered again after the reversal.
    enter(db, 19);
    QCOMPARE(quarters(db), 48);
}

void tst_QuarteringRoutines::reversingWhatIsNotInStockDoesNothing() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    reverse(db, 1);    // a carcass never quartered
    // Neither call raises; a carcass that does not exist is refused only on entry, as
    // unknownCarcassIsRefused checks.
    reverse(db, 9999); // a carcass that does not exist
    QCOMPARE(quarters(db), 48);
}

void tst_QuarteringRoutines::unknownCarcassIsRefused() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    try {
        enter(db, 9999);
        QFAIL("quarters entered for a carcass that does not exist");
    } catch (const DbError& e) {
        QCOMPARE(e.message(), QStringLiteral("Carcaça 9999 não encontrada."));
    }
    // The refused entry leaves the demo's 48 rows untouched.
    QCOMPARE(quarters(db), 48);
}

QTEST_GUILESS_MAIN(tst_QuarteringRoutines)
#include "tst_QuarteringRoutines.moc"
