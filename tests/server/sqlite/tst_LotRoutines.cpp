/*
 * Tests the lot routines of the demo database: soma_especie_gado for animals received, and the
 * kClose and kReopen blocks that call encerrar_pesagem and liberar_pesagem with a lot and a
 * company, then commit. run binds both parameters, lotColumn reads one column of
 * VELKO_PEC.LOTE_ABATE, and prices counts a lot's VELKO_PEC.LOTE_ABATE_PRECO rows. The refusal
 * tests check that a rejected block raises a DbError with its message and leaves the close date
 * and lot 4's prices as they were.
 */
#include "platform/db/core/DbError.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

using velko::db::DbError;
using velko::db::Variant;
using velko::test::TestDatabase;

namespace {

// The block keeps spaces and newlines around it and a COMMIT after the call; kReopen has the same
// layout.
const QString kClose =
    QStringLiteral(" BEGIN \n   velko_pec.pkg_lote_abate.encerrar_pesagem(:p_id_lote_abate, "
                   ":p_codigo_empresa); \n   COMMIT; \n END;      ");
const QString kReopen =
    QStringLiteral(" BEGIN \n   velko_pec.pkg_lote_abate.liberar_pesagem(:p_id_lote_abate, "
                   ":p_codigo_empresa); \n   COMMIT; \n END;      ");

void run(TestDatabase& db, const QString& block, int lot, int company) {
    db.exec(block, TestDatabase::params({{QStringLiteral("p_id_lote_abate"), lot},
                                         {QStringLiteral("p_codigo_empresa"), company}}));
}

// Reads one column of the lot's row; the tests check isNull on the result for an unset close.
Variant lotColumn(TestDatabase& db, const QString& column, int lot) {
    return db.value(
        QStringLiteral("SELECT %1 FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :l").arg(column),
        TestDatabase::params({{QStringLiteral("l"), lot}}));
}

int prices(TestDatabase& db, int lot) {
    return db
        .value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = :l"),
               TestDatabase::params({{QStringLiteral("l"), lot}}))
        .toInt();
}

} // namespace

// Animals received for a lot, closing a lot's weighing and reopening it.
class tst_LotRoutines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { velko::server::registerRoutines(); }
    void animalsReceived_data();
    void animalsReceived();
    void closingStampsDateAndUser_data() { engineRows(); }
    void closingStampsDateAndUser();
    void reopeningClearsTheCloseAndThePricesOfThatLot_data() { engineRows(); }
    void reopeningClearsTheCloseAndThePricesOfThatLot();
    void refusals_data();
    void refusals();

private:
    static void engineRows() {
        QTest::addColumn<int>("engine");
        VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
    }
};

void tst_LotRoutines::animalsReceived_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<Variant>("order");
    QTest::addColumn<Variant>("species");
    QTest::addColumn<Variant>("lot");
    QTest::addColumn<double>("received");
    // Order 2 and lot 2 with no species give 40 for a lot of two pens; the same lot with species 2
    // gives 15.
    VELKO_ENGINE_ROWS(QStringLiteral("lot of two pens"))
        << Variant(2) << Variant::null() << Variant(2) << 40.0;
    VELKO_ENGINE_ROWS(QStringLiteral("lot without carcasses"))
        << Variant(1) << Variant::null() << Variant(1) << 10.0;
    VELKO_ENGINE_ROWS(QStringLiteral("lot without pens"))
        << Variant(1) << Variant::null() << Variant(6) << 0.0;
    VELKO_ENGINE_ROWS(QStringLiteral("one gender class")) << Variant(2) << Variant(2) << Variant(2) << 15.0;
    // A lot that is not of the given order counts 0 instead of failing.
    VELKO_ENGINE_ROWS(QStringLiteral("lot of another order"))
        << Variant(1) << Variant::null() << Variant(2) << 0.0;
    // All three arguments null also give 0.
    VELKO_ENGINE_ROWS(QStringLiteral("no lot nor order"))
        << Variant::null() << Variant::null() << Variant::null() << 0.0;
}

void tst_LotRoutines::animalsReceived() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(Variant, order);
    QFETCH(Variant, species);
    QFETCH(Variant, lot);
    QFETCH(double, received);
    TestDatabase db(kind);
    QCOMPARE(
        db.value(
              QStringLiteral("select velko_pec.pkg_especie_gado.soma_especie_gado(:o, :e, :l) from dual"),
              TestDatabase::params(
                  {{QStringLiteral("o"), order}, {QStringLiteral("e"), species}, {QStringLiteral("l"), lot}}))
            .toDouble(),
        received);
}

void tst_LotRoutines::closingStampsDateAndUser() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    // The database's own clock is read first, so the close date is compared with SYSDATE and not
    // the test's clock; the window allows one second before and a minute after.
    const QDateTime before = db.value(QStringLiteral("SELECT SYSDATE FROM DUAL")).toDateTime();
    run(db, kClose, 2, 1);
    const QDateTime closed = lotColumn(db, QStringLiteral("DATA_ENCERRAMENTO"), 2).toDateTime();
    QVERIFY(closed.isValid());
    QVERIFY(closed >= before.addSecs(-1) && closed <= before.addSecs(60));
    // The closing user must be the session's user as the database reports it.
    QCOMPARE(lotColumn(db, QStringLiteral("USUARIO_ENCERRAMENTO"), 2).toString(),
             db.value(QStringLiteral("select user from dual")).toString());
    // Other lots stay as they were.
    QVERIFY(lotColumn(db, QStringLiteral("DATA_ENCERRAMENTO"), 1).isNull());
}

void tst_LotRoutines::reopeningClearsTheCloseAndThePricesOfThatLot() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    // Adds a price to lot 2, so the checks after reopening lot 4 show that only lot 4's prices go.
    db.exec(
        QStringLiteral("INSERT INTO VELKO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE, ID_ESPECIE_GADO, PRECO_KG) "
                       "VALUES (2, 1, 20.75)"));
    QVERIFY(!lotColumn(db, QStringLiteral("DATA_ENCERRAMENTO"), 4).isNull());
    // In the demo content, lot 4 starts closed with one price.
    QCOMPARE(prices(db, 4), 1);
    run(db, kReopen, 4, 1);
    QVERIFY(lotColumn(db, QStringLiteral("DATA_ENCERRAMENTO"), 4).isNull());
    QVERIFY(lotColumn(db, QStringLiteral("USUARIO_ENCERRAMENTO"), 4).isNull());
    QCOMPARE(prices(db, 4), 0);
    QCOMPARE(prices(db, 2), 1);
    // Closed again after the reopening.
    run(db, kClose, 4, 1);
    QVERIFY(!lotColumn(db, QStringLiteral("DATA_ENCERRAMENTO"), 4).isNull());
}

void tst_LotRoutines::refusals_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("lot");
    QTest::addColumn<int>("company");
    QTest::addColumn<QString>("message");
    VELKO_ENGINE_ROWS(QStringLiteral("closing a lot that does not exist"))
        << kClose << 999 << 1 << "Lote de abate 999 não encontrado.";
    VELKO_ENGINE_ROWS(QStringLiteral("reopening a lot that does not exist"))
        << kReopen << 999 << 1 << "Lote de abate 999 não encontrado.";
    // Lot 4 is closed in the demo, so closing it again is refused.
    VELKO_ENGINE_ROWS(QStringLiteral("closing a closed lot"))
        << kClose << 4 << 1 << "A pesagem do lote de abate 4 já está encerrada.";
    // Lot 5 is not of company 1; lot 4 checked against company 2 gives the same kind of refusal
    // for reopening.
    VELKO_ENGINE_ROWS(QStringLiteral("closing another company's lot"))
        << kClose << 5 << 1 << "Lote de abate 5 não pertence à empresa 1.";
    VELKO_ENGINE_ROWS(QStringLiteral("reopening another company's lot"))
        << kReopen << 4 << 2 << "Lote de abate 4 não pertence à empresa 2.";
}

void tst_LotRoutines::refusals() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, block);
    QFETCH(int, lot);
    QFETCH(int, company);
    QFETCH(QString, message);
    TestDatabase db(kind);
    // Taken before the call, so the check after the refusal shows the close date did not change.
    const Variant closedBefore = lotColumn(db, QStringLiteral("DATA_ENCERRAMENTO"), lot);
    try {
        run(db, block, lot, company);
        QFAIL("the routine did not refuse");
    } catch (const DbError& e) {
        // The DbError message must equal the plain text exactly, with no engine prefix.
        QCOMPARE(e.message(), message);
    }
    QCOMPARE(lotColumn(db, QStringLiteral("DATA_ENCERRAMENTO"), lot), closedBefore);
    // Lot 4's single demo price survives every refusal, including the refused reopening of lot 4
    // by company 2.
    QCOMPARE(prices(db, 4), 1);
}

QTEST_GUILESS_MAIN(tst_LotRoutines)
#include "tst_LotRoutines.moc"
