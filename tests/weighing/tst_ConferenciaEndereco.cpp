#include "platform/db/core/DbError.h"
#include "support/AddressCases.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"
#include "weighing/ConferenciaEndereco.h"

#include <QtTest>

using velko::test::TestDatabase;

// The checks of a storage address on a connection, without the weighing screen, on the demo
// plant's addresses: 1 and 2 collective with room, 3 single and empty, 4 single and allocated,
// 6 blocked, 7 holds pallets, 8 in the sequestration room, 9 in a stock room, 10 inactive, 12 of
// the other company. A refusal is an AppError with the message the screens show.
class tst_ConferenciaEndereco : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup() { m_db.reset(); }

    void refusals_data();
    void refusals();
    void addressesThatPass_data();
    void addressesThatPass();
    void available_data();
    void available();

private:
    void setUp(QString setup);
    std::unique_ptr<TestDatabase> m_db;
    QDate m_day;
};

void tst_ConferenciaEndereco::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_day = QDate::currentDate();
    m_db = std::make_unique<TestDatabase>(kind, TestDatabase::Content::Demo, m_day);
}

void tst_ConferenciaEndereco::setUp(QString setup) {
    for (QString statement : setup.split(QStringLiteral("; "), Qt::SkipEmptyParts))
        m_db->exec(statement.replace(QStringLiteral("DATA_ENCERRAMENTO_FIXA"), QStringLiteral("sysdate")));
}

void tst_ConferenciaEndereco::refusals_data() {
    velko::test::addressRefusalRows();
}

void tst_ConferenciaEndereco::refusals() {
    QFETCH(double, address);
    QFETCH(double, species);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    setUp(setup);
    QString refused;
    try {
        velko::endereco::ValidaEndereco(m_db->connection(), address, species);
    } catch (const velko::db::AppError& e) {
        refused = e.message();
    }
    QCOMPARE(refused, message);
}

void tst_ConferenciaEndereco::addressesThatPass_data() {
    velko::test::addressPassRows();
}

void tst_ConferenciaEndereco::addressesThatPass() {
    QFETCH(double, address);
    QFETCH(double, species);
    QFETCH(QString, setup);
    setUp(setup);
    velko::endereco::ValidaEndereco(m_db->connection(), address, species);
    velko::endereco::VerificaCamaraEndereco(m_db->connection(), address);
}

// Addresses of the company's carcass rooms available for the slaughter day, by their description.
void tst_ConferenciaEndereco::available_data() {
    QTest::addColumn<double>("address");
    QTest::addColumn<int>("company");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("description"); // empty: not available
    QTest::newRow("carcass room") << 5.0 << 1 << QString() << "C02 TRILHO 01";
    QTest::newRow("stock room") << 9.0 << 1 << QString() << QString();
    QTest::newRow("the other company's") << 12.0 << 1 << QString() << QString();
    QTest::newRow("opening for another day not released")
        << 8.0 << 1 << "update VELKO_PEC.HISTORICO_ABERTURA_CAMARA set LIBERADA = 0 where ID_CAMARA = 3"
        << QString();
    QTest::newRow("room full for the day")
        << 5.0 << 1 << "update VELKO_MAT.CAMARA set CAPACIDADE = 0 where ID_CAMARA = 2" << QString();
    QTest::newRow("another room with room left")
        << 1.0 << 1 << "update VELKO_MAT.CAMARA set CAPACIDADE = 0 where ID_CAMARA = 2"
        << "C01 TRILHO 01";
}

void tst_ConferenciaEndereco::available() {
    QFETCH(double, address);
    QFETCH(int, company);
    QFETCH(QString, setup);
    QFETCH(QString, description);
    setUp(setup);
    QCOMPARE(
        velko::endereco::EnderecoDisponivel(m_db->connection(), velko::db::Variant(company), m_day, address),
        description);
}

QTEST_MAIN(tst_ConferenciaEndereco)
#include "tst_ConferenciaEndereco.moc"
