/*
 * Exercises the weighing screen's lot-exhaustion check, its storage-address validation and its
 * address search on a new library database for every test and engine row. Each test first prepares
 * the rows it needs with SQL. It then shows the screen for company 1 and calls one screen method.
 * Message boxes are answered and recorded by a BoxWatch, and the shared support helpers supply the
 * address rows that are refused and those that pass.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Query.h"
#include "support/AddressCases.h"
#include "support/LibraryDatabase.h"
#include "support/LotClosing.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/U_CarcacaPesagem.h"

#include <QLineEdit>
#include <QtTest>

using velko::TF_CarcacaPesagem;
using velko::test::TestDatabase;

// The lot and storage-address checks of the weighing screen, as the generation screen calls them,
// on the demo plant: lot 2 has 40 animals received and 12 carcasses; rooms 1 and 2 are carcass
// rooms, 3 a sequestration room and 4 a stock room; address 2 takes one product only, 3 and 4 are
// single, 6 is blocked, 7 holds pallets.
class tst_U_CarcacaPesagemEnderecos : public QObject {
    Q_OBJECT
private slots:
    // Every test function runs once for each global engine row, and init reads that row's engine
    // kind.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void lotCheck_data();
    void lotCheck();
    void addressRefusals_data();
    void addressRefusals();
    void addressesThatPass_data();
    void addressesThatPass();
    void addressSearchNeedsLotAndDate_data();
    void addressSearchNeedsLotAndDate();
    void addressSearch();

private:
    void show();
    TestDatabase& db() { return m_library->database(); }

    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    std::unique_ptr<TF_CarcacaPesagem> m_screen;
};

// A new library database per test and per data row, so the SQL updates one row makes never reach
// the next.
void tst_U_CarcacaPesagemEnderecos::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
}

void tst_U_CarcacaPesagemEnderecos::cleanup() {
    // The screen is destroyed before the database it was built on.
    m_screen.reset();
    m_library.reset();
}

// The company is set before the screen is constructed. The wait makes sure the checks run on an
// active, shown form.
void tst_U_CarcacaPesagemEnderecos::show() {
    m_library->dataModule().SetEmpresa(1);
    m_screen = std::make_unique<TF_CarcacaPesagem>();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
}

// Worked numbers: 40 received minus 38 weighed leaves 2. Asking for 2 passes silently, and asking
// for 3 is refused with a warning. With the dead-count parameter on, asking for 30 becomes a
// Yes/No question, and the operator's answer alone decides whether the lot counts as exhausted.
void tst_U_CarcacaPesagemEnderecos::lotCheck_data() {
    QTest::addColumn<bool>("deadCount");
    QTest::addColumn<double>("asked");
    QTest::addColumn<int>("answer"); // to the question, where one is asked
    QTest::addColumn<bool>("exhausted");
    QTest::addColumn<QString>("message");
    const QString past = QStringLiteral(
        "Atenção! Quantidade de animais informada (30) ultrapassa a quantidade restante do Lote (2), "
        "(Recebidas = 40) - (Pesadas = 38).\nO lote só será encerrado com a contagem dos animais mortos "
        "conferida.\nDeseja gerar as carcaças assim mesmo?");
    QTest::newRow("two fit") << false << 2.0 << int(QMessageBox::Ok) << false << QString();
    QTest::newRow("three do not")
        << false << 3.0 << int(QMessageBox::Ok) << true
        << QStringLiteral(
               "Operação não permitida! Quantidade de animais informada(3) ultrapassou a quantidade "
               "restante do Lote (2), (Recebidas = 40) - (Pesadas = 38)!");
    QTest::newRow("dead count on: two fit without a word")
        << true << 2.0 << int(QMessageBox::Yes) << false << QString();
    QTest::newRow("dead count on: past the heads, the operator goes on")
        << true << 30.0 << int(QMessageBox::Yes) << false << past;
    QTest::newRow("dead count on: past the heads, the operator stops")
        << true << 30.0 << int(QMessageBox::No) << true << past;
}

void tst_U_CarcacaPesagemEnderecos::lotCheck() {
    QFETCH(bool, deadCount);
    QFETCH(double, asked);
    QFETCH(int, answer);
    QFETCH(bool, exhausted);
    QFETCH(QString, message);
    // Set per row; the database is new for each test, so no reset is needed.
    db().exec(QStringLiteral(
                  "update VELKO_PEC.PARAMETROS set INFORMAR_ANIMAIS_MORTOS = :F where CODIGO_EMPRESA = 1"),
              TestDatabase::params({{QStringLiteral("F"), deadCount ? 1 : 0}}));
    // Lot 2 received 40 animals; 26 more carcasses make 38 weighed.
    velko::test::addCarcasses(db(), 2, 101, 26);
    show();
    // Answers every box with the row's button and keeps the texts and titles it saw.
    velko::test::BoxWatch boxes(static_cast<QMessageBox::StandardButton>(answer));
    QCOMPARE(m_screen->VerificarLoteEsgotado(2, asked), exhausted);
    // Exactly one box is expected when the row has a message, and none otherwise.
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
    // The title tells the plain refusal (Advertência) from the dead-count question (Confirmação).
    if (!message.isEmpty())
        QCOMPARE(boxes.titles,
                 QStringList{deadCount ? QStringLiteral("Confirmação") : QStringLiteral("Advertência")});
}

void tst_U_CarcacaPesagemEnderecos::addressRefusals_data() {
    velko::test::addressRefusalRows();
}

// The setup is a "; "-separated list of statements. The placeholder DATA_ENCERRAMENTO_FIXA is
// replaced by sysdate before each one runs. A refusal arrives as an AppError, and if nothing is
// thrown, refused stays empty and is compared as such.
void tst_U_CarcacaPesagemEnderecos::addressRefusals() {
    QFETCH(double, address);
    QFETCH(double, species);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    for (QString statement : setup.split(QStringLiteral("; "), Qt::SkipEmptyParts))
        db().exec(statement.replace(QStringLiteral("DATA_ENCERRAMENTO_FIXA"), QStringLiteral("sysdate")));
    show();
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    QString refused;
    try {
        m_screen->F_ValidarEndereco(address, species);
    } catch (const velko::db::AppError& e) {
        refused = e.message();
    }
    QCOMPARE(refused, message);
    // The refusal is the caller's to show: the check itself shows nothing.
    QVERIFY(boxes.texts.isEmpty());
}

void tst_U_CarcacaPesagemEnderecos::addressesThatPass_data() {
    velko::test::addressPassRows();
}

void tst_U_CarcacaPesagemEnderecos::addressesThatPass() {
    QFETCH(double, address);
    QFETCH(double, species);
    QFETCH(QString, setup);
    // Passing rows carry at most one statement, run only when present.
    if (!setup.isEmpty())
        db().exec(setup);
    show();
    QVERIFY(m_screen->F_ValidarEndereco(address, species));
}

void tst_U_CarcacaPesagemEnderecos::addressSearchNeedsLotAndDate_data() {
    QTest::addColumn<bool>("lot");
    QTest::addColumn<bool>("date");
    QTest::addColumn<QString>("message");
    QTest::newRow("no lot") << false << true << QStringLiteral("É necessário informar o Lote!");
    QTest::newRow("no slaughter date")
        << true << false << QStringLiteral("É necessário informar a Data de Abate!");
}

// The screen opens with a slaughter date filled and no lot. The row either sets the lot or clears
// the date, so each row leaves exactly one of the two missing.
void tst_U_CarcacaPesagemEnderecos::addressSearchNeedsLotAndDate() {
    QFETCH(bool, lot);
    QFETCH(bool, date);
    QFETCH(QString, message);
    show();
    if (lot)
        m_screen->NumEdit1->setValue(2);
    if (!date)
        m_screen->E_DataAbate->clear();
    // Both values of the first argument give the same error and an empty result, so the lot and
    // date check comes before anything the flag chooses.
    for (bool valida : {false, true}) {
        // A new watcher per call, so each call's single box is counted on its own.
        velko::test::BoxWatch boxes(QMessageBox::Ok);
        QCOMPARE(m_screen->validaEndereco(valida, 1), QString());
        QCOMPARE(boxes.texts, QStringList{message});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Erro")});
    }
}

void tst_U_CarcacaPesagemEnderecos::addressSearch() {
    show();
    m_screen->NumEdit1->setValue(2);
    // With false, validaEndereco returns the SQL of the address lookup. It is run here on the
    // shared connection, and each row's Código is mapped to its room.
    const QString sql = m_screen->validaEndereco(false, 0);
    QVERIFY(!sql.isEmpty());
    velko::db::Query search(&velko::sharedConnection());
    search.setSql(sql);
    search.open();
    QList<int> rooms;
    QStringList found;
    for (search.first(); !search.eof(); search.next()) {
        found << search.fieldByName(QStringLiteral("Descrição")).asString();
        rooms << m_library->database()
                     .value(QStringLiteral("select ID_CAMARA from VELKO_MAT.ENDERECO_ALMOXARIFADO where "
                                           "ID_ENDERECO_ALMOXARIFADO = :E"),
                            TestDatabase::params({{QStringLiteral("E"),
                                                   search.fieldByName(QStringLiteral("Código")).value()}}))
                     .toInt();
    }
    // Active addresses of the company's active carcass and sequestration rooms, in storage order.
    QStringList expected = {QStringLiteral("C01 TRILHO 01"), QStringLiteral("C01 TRILHO 02"),
                            QStringLiteral("C01 GANCHO 01"), QStringLiteral("C01 GANCHO 02"),
                            QStringLiteral("C02 TRILHO 01"), QStringLiteral("C02 TRILHO 02"),
                            QStringLiteral("C02 PALETE 01"), QStringLiteral("C03 SEQUESTRO 01")};
    // Names are compared sorted; the order is checked through the rooms list instead.
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
    // In result order: room 2's three addresses, then room 1's four, then sequestration room 3.
    // Stock room 4 does not appear.
    QList<int> storageOrder = {2, 2, 2, 1, 1, 1, 1, 3};
    QCOMPARE(rooms, storageOrder);

    // With true, the second argument is an address code, and the result is its description, or
    // empty when the address is not offered.
    QCOMPARE(m_screen->validaEndereco(true, 5), QStringLiteral("C02 TRILHO 01"));
    QCOMPARE(m_screen->validaEndereco(true, 9), QString());  // stock room
    QCOMPARE(m_screen->validaEndereco(true, 12), QString()); // the other company's
    // A room whose latest opening for another day was not released offers nothing.
    db().exec(
        QStringLiteral("update VELKO_PEC.HISTORICO_ABERTURA_CAMARA set LIBERADA = 0 where ID_CAMARA = 3"));
    QCOMPARE(m_screen->validaEndereco(true, 8), QString());
    // A room full for the day offers nothing.
    db().exec(QStringLiteral("update VELKO_MAT.CAMARA set CAPACIDADE = 0 where ID_CAMARA = 2"));
    // Room 2 now has capacity 0, so its address 5 disappears while room 1's address 1 is still
    // offered. The capacity check therefore applies per room.
    QCOMPARE(m_screen->validaEndereco(true, 5), QString());
    QCOMPARE(m_screen->validaEndereco(true, 1), QStringLiteral("C01 TRILHO 01"));
}

QTEST_MAIN(tst_U_CarcacaPesagemEnderecos)
#include "tst_U_CarcacaPesagemEnderecos.moc"
