/*
 * Checks a lot's head count (heads received, carcasses weighed and heads remaining) and the
 * verdict given when carcasses are asked for. Each test gets a fresh database in init and loses it
 * in cleanup. verdict first adds 26 carcasses to lot 2, so exactly 2 of its 40 heads remain in
 * every row.
 */
#include "support/LotClosing.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"
#include "weighing/SaldoLote.h"

#include <QtTest>

using velko::pesagem::VerificacaoLote;
using Veredicto = VerificacaoLote::Veredicto;

// Registered so the verdict column can hold the enum in QTest rows and be read back with QFETCH.
Q_DECLARE_METATYPE(Veredicto)

// The lot's head count on a connection, without the weighing screen: demo lot 2 received 40
// animals and has 12 carcasses; lot 1 received 10 and has none.
class tst_SaldoLote : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup() { m_db.reset(); }

    void headCount_data();
    void headCount();
    void verdict_data();
    void verdict();

private:
    std::unique_ptr<velko::test::TestDatabase> m_db;
};

void tst_SaldoLote::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_db = std::make_unique<velko::test::TestDatabase>(kind);
}

void tst_SaldoLote::headCount_data() {
    QTest::addColumn<int>("lot");
    QTest::addColumn<int>("added");
    QTest::addColumn<double>("received");
    QTest::addColumn<double>("weighed");
    QTest::newRow("lot without carcasses") << 1 << 0 << 10.0 << 0.0;
    QTest::newRow("lot with carcasses") << 2 << 0 << 40.0 << 12.0;
    // The 12 demo carcasses plus 26 added make 38 weighed of 40.
    QTest::newRow("carcasses added") << 2 << 26 << 40.0 << 38.0;
}

void tst_SaldoLote::headCount() {
    QFETCH(int, lot);
    QFETCH(int, added);
    QFETCH(double, received);
    QFETCH(double, weighed);
    if (added > 0)
        velko::test::addCarcasses(*m_db, lot, 101, added);
    const auto saldo = velko::pesagem::LeSaldoLote(m_db->connection(), lot);
    QCOMPARE(saldo.recebidas, received);
    QCOMPARE(saldo.pesadas, weighed);
    // restantes is received minus weighed, for example 40 − 38 = 2.
    QCOMPARE(saldo.restantes(), received - weighed);
}

void tst_SaldoLote::verdict_data() {
    QTest::addColumn<bool>("deadCount");
    QTest::addColumn<double>("asked");
    QTest::addColumn<Veredicto>("verdict");
    QTest::addColumn<QString>("message");
    const QString past = QStringLiteral(
        "Atenção! Quantidade de animais informada (30) ultrapassa a quantidade restante do Lote (2), "
        "(Recebidas = 40) - (Pesadas = 38).\nO lote só será encerrado com a contagem dos animais mortos "
        "conferida.\nDeseja gerar as carcaças assim mesmo?");
    // Asking exactly the 2 remaining fits, with no message.
    QTest::newRow("two fit") << false << 2.0 << Veredicto::Cabe << QString();
    // One past the remainder is refused outright when the dead count is off, and the message
    // spells out 40 − 38.
    QTest::newRow("three do not")
        << false << 3.0 << Veredicto::Recusado
        << QStringLiteral(
               "Operação não permitida! Quantidade de animais informada(3) ultrapassou a quantidade "
               "restante do Lote (2), (Recebidas = 40) - (Pesadas = 38)!");
    QTest::newRow("dead count on: two fit") << true << 2.0 << Veredicto::Cabe << QString();
    // With the dead count on, even 30 against 2 remaining is not refused but turned into a
    // question, as the lot closes only once the dead are checked.
    QTest::newRow("dead count on: past the heads, asked") << true << 30.0 << Veredicto::Perguntar << past;
    // Asking for zero carcasses fits.
    QTest::newRow("none asked") << false << 0.0 << Veredicto::Cabe << QString();
}

void tst_SaldoLote::verdict() {
    QFETCH(bool, deadCount);
    QFETCH(double, asked);
    QFETCH(Veredicto, verdict);
    QFETCH(QString, message);
    velko::test::addCarcasses(*m_db, 2, 101, 26); // 38 of the 40 heads weighed
    const VerificacaoLote v = velko::pesagem::VerificaLoteEsgotado(m_db->connection(), 2, asked, deadCount);
    QCOMPARE(v.veredicto, verdict);
    QCOMPARE(v.mensagem, message);
    // The verdict carries the balance it judged, untouched by the amount asked.
    QCOMPARE(v.saldo.restantes(), 2.0);
}

QTEST_MAIN(tst_SaldoLote)
#include "tst_SaldoLote.moc"
