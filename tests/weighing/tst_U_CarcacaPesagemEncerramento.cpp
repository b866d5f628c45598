/*
 * Drives the carcass-weighing screen with Qt Test to check how closing ("Encerrar") and reopening
 * ("Liberar") a slaughter lot behave against a fresh library database built for each test. A test
 * first changes parameters or rows with SQL, then calls show() to open the screen, types a lot
 * into NumEdit1 with typeLot and presses SpeedButton3. Each dialog that follows is answered ahead
 * of time through BoxWatch, answerClosing, answerMessageBox or answerInTurn. The test then reads
 * the lot's closing date, prices and quartering rows back from the database and checks the button
 * captions, the grid and the audit text. init creates the database and cleanup destroys the screen
 * before it, so every test function starts from the same demo data.
 */
#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "framework/NumEdit.h"
#include "platform/db/core/Engine.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbText.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/LotClosing.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/AcoesLote.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_LoteAbateQuantidadeMortos.h"

#include <QLineEdit>
#include <QtTest>

using velko::TF_CarcacaPesagem;
using velko::TF_LoteAbateQuantidadeMortos;
using velko::test::TestDatabase;

// Closing and reopening a lot's weighing on the demo plant: lot 1 has no carcasses, lot 2 twelve
// (one dead in transit, one in sequestration, one dead animal in its pens), lot 7 is closed,
// quartered and not settled. The first company records dead animals when a lot is closed.
class tst_U_CarcacaPesagemEncerramento : public QObject {
    Q_OBJECT
private slots:
    // Adds the global engine rows, so each test function runs once per row; init fetches the
    // current row's engine kind.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    // Each *_data function fills the rows its namesake runs over, one run per QTest::newRow.
    void closingNotConfirmed_data();
    void closingNotConfirmed();
    void countLeftUnconfirmed();
    void closingWithTheCount();
    void closingWithoutTheCount_data();
    void closingWithoutTheCount();
    void closingALotWithoutCarcasses_data();
    void closingALotWithoutCarcasses();
    void reopening_data();
    void reopening();
    void reopeningALotReleasedForInvoicing_data();
    void reopeningALotReleasedForInvoicing();
    void clearedLotField();
    void closingWithCarcassesAtZero_data();
    void closingWithCarcassesAtZero();
    void actionRefusedAfterAnotherStation_data();
    void actionRefusedAfterAnotherStation();
    void closingWhoseQuarteringFails();
    void emptyClosedLotHeldBySettlement_data();
    void emptyClosedLotHeldBySettlement();

private:
    // Creates and shows the screen, so it must come after any setup SQL that the screen should
    // read when it loads.
    void show();
    // Loading happens only when focus leaves the lot field, so typing alone does not load the lot.
    void typeLot(const QString& lot);
    // Types the lot into the field without leaving it.
    void typeLotAndStay(const QString& lot);
    // Fails early on a disabled button, because a disabled button ignores the click and the test
    // would otherwise fail later on an unrelated check.
    void click();
    // Converts a scalar query to int, so checks that must tell NULL from zero read db().value
    // directly and test isNull, as the DATA_ENCERRAMENTO checks do.
    int count(const QString& sql);
    // The audit text of the last click, and that it reached the log where the engine lets the
    // test name a user other than the schema's owner.
    void verifyAudit(const QString& caption, const QString& lot);
    // Valid only between init and cleanup, while m_library exists.
    TestDatabase& db() { return m_library->database(); }

    // Owns the test database and its data module; created in init and reset in cleanup after the
    // screen.
    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    // Created by show(), not init, so a test can change parameters and rows before the screen
    // reads them.
    std::unique_ptr<TF_CarcacaPesagem> m_screen;
    // Row count of VELKO.LOG_VELKO taken just after the screen opened; verifyAudit expects exactly
    // one more.
    int m_auditBefore = 0;
};

void tst_U_CarcacaPesagemEncerramento::init() {
    // Fetches the engine kind from the current global row added by initTestCase_data.
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    // On SQLite the session is given the user OPERADOR, a name other than the owner VELKO, so
    // verifyAudit's checks on the log table also run there.
    if (kind == velko::db::EngineKind::Sqlite)
        m_library->engine().sessionState().insert(QStringLiteral("USER"), QStringLiteral("OPERADOR"));
}

void tst_U_CarcacaPesagemEncerramento::cleanup() {
    // The screen goes first, so it never outlives the database it was shown against.
    m_screen.reset();
    m_library.reset();
}

void tst_U_CarcacaPesagemEncerramento::show() {
    // The company is set before the screen is constructed, so the screen is created under company
    // 1, the one that records dead animals.
    m_library->dataModule().SetEmpresa(1);
    m_screen = std::make_unique<TF_CarcacaPesagem>();
    m_screen->show();
    // Waits until the window is active, because focus given to a widget in an inactive window is
    // not reported by hasFocus, and typeLotAndStay checks it.
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    // The baseline is taken after the screen has opened, so anything logged while opening is not
    // counted.
    m_auditBefore = count(QStringLiteral("select count(*) from VELKO.LOG_VELKO"));
}

void tst_U_CarcacaPesagemEncerramento::typeLot(const QString& lot) {
    typeLotAndStay(lot);
    m_screen->E_HorarioInicio->setFocus(); // leaving the field runs its exit
}

void tst_U_CarcacaPesagemEncerramento::typeLotAndStay(const QString& lot) {
    m_screen->NumEdit1->setFocus();
    // The field must really hold focus for the later move to E_HorarioInicio to trigger its exit.
    QVERIFY(m_screen->NumEdit1->hasFocus());
    // Selecting first makes the keys replace the previous lot: typing "0" over "2" leaves "0", not
    // "20", which clearedLotField relies on.
    m_screen->NumEdit1->selectAll();
    QTest::keyClicks(m_screen->NumEdit1, lot);
}

void tst_U_CarcacaPesagemEncerramento::click() {
    // Asserts the button is enabled before clicking, for the reason given on click().
    QVERIFY(m_screen->SpeedButton3->isEnabled());
    QTest::mouseClick(m_screen->SpeedButton3, Qt::LeftButton);
}

int tst_U_CarcacaPesagemEncerramento::count(const QString& sql) {
    return db().value(sql).toInt();
}

void tst_U_CarcacaPesagemEncerramento::verifyAudit(const QString& caption, const QString& lot) {
    // With the SQLite user OPERADOR, caption Encerrar and lot 2, the prefix reads "(Encerrar) -
    // Lote: 2 - Usuário: OPERADOR - Data: ".
    const QString prefix =
        QStringLiteral("(%1) - Lote: %2 - Usuário: %3 - Data: ").arg(caption, lot, velko::UsuarioBanco());
    QVERIFY2(m_screen->Log_Velko.startsWith(prefix), qPrintable(m_screen->Log_Velko));
    // fromString needs the whole remainder to match the format, so the text must end with the
    // timestamp and nothing after it.
    const QDateTime at =
        QDateTime::fromString(m_screen->Log_Velko.mid(prefix.size()), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    QVERIFY(at.isValid());
    // Under the owner no audit row is expected, so only the text itself is checked.
    if (velko::UsuarioBanco() == QLatin1String("VELKO"))
        return; // the owner's own work is never audited
    // Exactly one new row since show(): a click that logs twice, or not at all, fails here.
    QCOMPARE(count(QStringLiteral("select count(*) from VELKO.LOG_VELKO")), m_auditBefore + 1);
    // Compares the stored OBSERVACAO of the form's update row with the text the screen built, so
    // both must be identical.
    QCOMPARE(
        db().value(QStringLiteral("select OBSERVACAO from VELKO.LOG_VELKO where FORM = 'F_CarcacaPesagem' "
                                  "and ACTION = 'update'"))
            .toString(),
        m_screen->Log_Velko);
}

void tst_U_CarcacaPesagemEncerramento::closingNotConfirmed_data() {
    // Both settings of INFORMAR_ANIMAIS_MORTOS: since the question is declined, the count screen
    // must not open in either case.
    QTest::addColumn<int>("deadCount");
    QTest::newRow("company that records dead animals") << 1;
    QTest::newRow("company that does not") << 0;
}

void tst_U_CarcacaPesagemEncerramento::closingNotConfirmed() {
    QFETCH(int, deadCount);
    // Written before show() so the screen reads the setting when it opens.
    db().exec(QStringLiteral("update VELKO_PEC.PARAMETROS set INFORMAR_ANIMAIS_MORTOS = :F"),
              TestDatabase::params({{QStringLiteral("F"), deadCount}}));
    show();
    typeLot(QStringLiteral("2"));
    // A carcass weighed at another station meanwhile: the totals show it after the click.
    db().exec(QStringLiteral(
        "update VELKO_PEC.CARCACA_PESAGEM set ID_LOTE_ABATE = 2 where ID_CARCACA_PESAGEM = 13"));
    // Constructed with the answer every watched box gets; the texts and titles it records are
    // compared afterwards.
    velko::test::BoxWatch boxes(QMessageBox::No);
    click();
    // A single text proves that nothing else was asked after the refusal, not even the count
    // screen.
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Deseja Encerrar o Lote?")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Confirmação")});
    QVERIFY(db().value(QStringLiteral(
                           "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                .isNull());
    // 13 is lot 2's twelve carcasses plus carcass 13, moved in after loading; this proves the
    // totals were read again after the refusal.
    QCOMPARE(m_screen->DBText_TotalCabecas->text(), QStringLiteral("13"));
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("&Encerrar"));
    // The audit row is written even though closing was declined.
    verifyAudit(QStringLiteral("Encerrar"), QStringLiteral("2"));
}

void tst_U_CarcacaPesagemEncerramento::countLeftUnconfirmed() {
    show();
    typeLot(QStringLiteral("2"));
    db().exec(QStringLiteral(
        "update VELKO_PEC.CARCACA_PESAGEM set ID_LOTE_ABATE = 2 where ID_CARCACA_PESAGEM = 13"));
    velko::test::SeenBox question;
    velko::test::SeenBox leave;
    // Everything is read inside the callback, because the modal count screen is gone by the time
    // click() returns; the -1 defaults tell "never read" apart from "read as 0".
    struct {
        bool shown = false;
        QString title;
        bool novoHidden = false;
        bool focusOnSequestration = false;
        double viagem = -1, sequestro = -1, total = -1, pesadas = -1, empresa = -1;
        QString pesoViagem, pesoSequestro, pesoTotal;
    } seen;
    // The count screen comes after the question; it is left without saving.
    velko::test::answerClosing(&question, [&seen, &leave](TF_LoteAbateQuantidadeMortos* count) {
        seen.shown = true;
        seen.title = count->windowTitle();
        seen.novoHidden = count->B_Novo->isHidden();
        // Focus starts on the sequestration count, DBEdit9.
        seen.focusOnSequestration = count->DBEdit9->hasFocus();
        const auto value = [count](const char* name) {
            return count->MainTable->fieldByName(QLatin1String(name)).asFloat();
        };
        seen.viagem = value("QTDE_MORTOS_VIAGEM");
        seen.sequestro = value("QTDE_MORTOS_SEQUESTRO");
        seen.total = value("TOTAL_MORTOS");
        seen.pesadas = value("QTDE_PESADAS");
        seen.empresa = value("CODIGO_EMPRESA");
        seen.pesoViagem = count->DBText1->text();
        seen.pesoSequestro = count->DBText2->text();
        seen.pesoTotal = count->DBText3->text();
        // The answer to the save question raised by B_Sair is armed before B_Sair is clicked,
        // since that question is modal.
        velko::test::answerMessageBox(QMessageBox::No, &leave);
        velko::ui::runGuarded([count]() { velko::ui::click(count->B_Sair); });
    });
    click();
    QCOMPARE(question.text, QStringLiteral("Deseja Encerrar o Lote?"));
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("Quantidade Animais Mortos Lote"));
    QVERIFY(seen.novoHidden);
    QVERIFY(seen.focusOnSequestration);
    // Filled from the list: the pens' dead animal, the carcasses of the sequestration
    // destination, their weights, the company and the carcasses weighed.
    QCOMPARE(seen.viagem, 1.0);
    QCOMPARE(seen.sequestro, 1.0);
    QCOMPARE(seen.total, 2.0);
    // 13 carcasses weighed: the twelve of lot 2 plus carcass 13 moved in after loading.
    QCOMPARE(seen.pesadas, 13.0);
    QCOMPARE(seen.empresa, 1.0);
    // The weights use a decimal comma, and 183,50 + 265,20 = 448,70.
    QCOMPARE(seen.pesoViagem, QStringLiteral("183,50"));
    QCOMPARE(seen.pesoSequestro, QStringLiteral("265,20"));
    QCOMPARE(seen.pesoTotal, QStringLiteral("448,70"));
    // Leaving with unsaved data asks to save, and the No answered above discards it.
    QCOMPARE(leave.text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    // Not confirmed: the lot stays open, nothing written, the totals read again.
    QVERIFY(db().value(QStringLiteral(
                           "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                .isNull());
    QVERIFY(db().value(QStringLiteral(
                           "select QTDE_MORTOS_SEQUESTRO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                .isNull());
    QCOMPARE(m_screen->DBText_TotalCabecas->text(), QStringLiteral("13"));
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("&Encerrar"));
    // The global count-screen pointer is null again once its window has closed.
    QVERIFY(velko::F_LoteAbateQuantidadeMortos.isNull()); // released
    verifyAudit(QStringLiteral("Encerrar"), QStringLiteral("2"));
}

void tst_U_CarcacaPesagemEncerramento::closingWithTheCount() {
    show();
    typeLot(QStringLiteral("2"));
    velko::test::SeenBox question;
    bool saved = false;
    // The question the screen asked is recorded into question; the callback receives the count
    // screen that opens after it.
    velko::test::answerClosing(&question, [&saved](TF_LoteAbateQuantidadeMortos* count) {
        // The counts as filled match the carcasses: saved as they are.
        velko::ui::runGuarded([count]() { velko::ui::click(count->B_Grava); });
        // Counted as saved only if B_Grava closed the window; a refused save leaves it visible.
        saved = !count->isVisible();
    });
    click();
    QCOMPARE(question.text, QStringLiteral("Deseja Encerrar o Lote?"));
    QVERIFY(saved);
    QVERIFY(!db().value(QStringLiteral(
                            "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                 .isNull());
    // The counts stored on the lot are the ones shown in the count screen: one dead in transit,
    // one in sequestration.
    QCOMPARE(
        count(QStringLiteral("select QTDE_MORTOS_VIAGEM from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2")),
        1);
    QCOMPARE(count(QStringLiteral(
                 "select QTDE_MORTOS_SEQUESTRO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2")),
             1);
    // Every carcass weighed here is quartered into stock.
    QCOMPARE(count(QStringLiteral("select count(*) from VELKO_PCP.QUARTEIO_CARCACA where ID_LOTE_ABATE = 2")),
             12 * 4);
    // Once closed, the button turns to reopening and the list can no longer be edited.
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("Li&berar"));
    QVERIFY(m_screen->DBGrid1->isReadOnly());
    // 12 this time, because no carcass was moved into the lot.
    QCOMPARE(m_screen->DBText_TotalCabecas->text(), QStringLiteral("12"));
    verifyAudit(QStringLiteral("Encerrar"), QStringLiteral("2"));
}

void tst_U_CarcacaPesagemEncerramento::closingWithoutTheCount_data() {
    // GERAR_ESTOQUE_ABATE selects the stock source: "P" quarters every carcass, "E" only the
    // carcass with such a destination, 1 × 4 = 4 rows.
    QTest::addColumn<QString>("stock");
    QTest::addColumn<int>("quarters");
    QTest::newRow("stock from the weighing") << "P" << 12 * 4;
    QTest::newRow("stock from virtual quarters") << "E" << 4; // one carcass with such a destination
}

void tst_U_CarcacaPesagemEncerramento::closingWithoutTheCount() {
    QFETCH(QString, stock);
    QFETCH(int, quarters);
    // With the count off, the question is the only dialog, so a single BoxWatch answering Yes is
    // enough.
    db().exec(QStringLiteral("update VELKO_PEC.PARAMETROS set INFORMAR_ANIMAIS_MORTOS = 0"));
    db().exec(QStringLiteral("update VELKO.CONFIG_VELKO set GERAR_ESTOQUE_ABATE = :S"),
              TestDatabase::params({{QStringLiteral("S"), stock}}));
    show();
    typeLot(QStringLiteral("2"));
    velko::test::BoxWatch boxes(QMessageBox::Yes);
    click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Deseja Encerrar o Lote?")});
    QVERIFY(!db().value(QStringLiteral(
                            "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                 .isNull());
    QCOMPARE(count(QStringLiteral("select count(*) from VELKO_PCP.QUARTEIO_CARCACA where ID_LOTE_ABATE = 2")),
             quarters);
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("Li&berar"));
}

void tst_U_CarcacaPesagemEncerramento::closingALotWithoutCarcasses_data() {
    QTest::addColumn<int>("deadCount");
    QTest::newRow("with the count") << 1;
    QTest::newRow("without the count") << 0;
}

void tst_U_CarcacaPesagemEncerramento::closingALotWithoutCarcasses() {
    QFETCH(int, deadCount);
    db().exec(QStringLiteral("update VELKO_PEC.PARAMETROS set INFORMAR_ANIMAIS_MORTOS = :F"),
              TestDatabase::params({{QStringLiteral("F"), deadCount}}));
    show();
    typeLot(QStringLiteral("1"));
    // Lot 1 loads with no carcass rows, yet the button still offers closing.
    QVERIFY(m_screen->MainTable->isEmpty());
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("&Encerrar"));
    double viagem = -1;
    velko::test::SeenBox question;
    // With the count on, the count screen opens even for an empty lot. viagem stays at -1 unless
    // the callback ran, so reading 0.0 proves both that it ran and that the value was zero.
    if (deadCount) {
        velko::test::answerClosing(&question, [&viagem](TF_LoteAbateQuantidadeMortos* count) {
            viagem = count->MainTable->fieldByName(QStringLiteral("QTDE_MORTOS_VIAGEM")).asFloat();
            velko::ui::runGuarded([count]() { velko::ui::click(count->B_Grava); });
        });
    } else {
        // Without the count only the question appears, so a plain Yes answer is enough.
        velko::test::answerMessageBox(QMessageBox::Yes, &question);
    }
    click();
    QCOMPARE(question.text, QStringLiteral("Deseja Encerrar o Lote?"));
    if (deadCount)
        QCOMPARE(viagem, 0.0);
    QVERIFY(!db().value(QStringLiteral(
                            "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 1"))
                 .isNull());
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("Li&berar"));
    // The empty lot, once closed, can still be reopened.
    QVERIFY(m_screen->SpeedButton3->isEnabled());
    verifyAudit(QStringLiteral("Encerrar"), QStringLiteral("1"));

    // And reopened again.
    velko::test::BoxWatch boxes(QMessageBox::Yes);
    click();
    // Reopening warns about removing the prices even though this lot has none.
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("Este processo irá remover os Preços do Lote! Deseja continuar?")});
    QVERIFY(db().value(QStringLiteral(
                           "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 1"))
                .isNull());
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("&Encerrar"));
}

void tst_U_CarcacaPesagemEncerramento::reopening_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("not confirmed") << false;
}

void tst_U_CarcacaPesagemEncerramento::reopening() {
    QFETCH(bool, confirm);
    // Gives lot 7 one price row, so removal can be counted: 1 before, 0 after a confirmed
    // reopening.
    db().exec(
        QStringLiteral("insert into VELKO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE, ID_ESPECIE_GADO, PRECO_KG) "
                       "values (7, 1, 22.5)"));
    show();
    typeLot(QStringLiteral("7"));
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("Li&berar"));
    const int quarters =
        count(QStringLiteral("select count(*) from VELKO_PCP.QUARTEIO_CARCACA where ID_LOTE_ABATE = 7"));
    // Lot 7 is closed with four carcasses, 4 × 4 = 16 quarter rows.
    QCOMPARE(quarters, 4 * 4);
    velko::test::BoxWatch boxes(confirm ? QMessageBox::Yes : QMessageBox::No);
    click();
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("Este processo irá remover os Preços do Lote! Deseja continuar?")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Confirmação")});
    const bool closed =
        !db().value(
                 QStringLiteral("select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 7"))
             .isNull();
    // A declined reopening leaves the closing date, the price and every quarter row in place.
    QCOMPARE(closed, !confirm);
    QCOMPARE(count(QStringLiteral("select count(*) from VELKO_PEC.LOTE_ABATE_PRECO where ID_LOTE_ABATE = 7")),
             confirm ? 0 : 1);
    QCOMPARE(count(QStringLiteral("select count(*) from VELKO_PCP.QUARTEIO_CARCACA where ID_LOTE_ABATE = 7")),
             confirm ? 0 : quarters);
    QCOMPARE(m_screen->SpeedButton3->text(),
             confirm ? QStringLiteral("&Encerrar") : QStringLiteral("Li&berar"));
    // The list becomes editable again only when the lot is open again.
    QCOMPARE(m_screen->DBGrid1->isReadOnly(), !confirm);
    // The audit text is checked in both rows, confirmed or not.
    verifyAudit(QStringLiteral("Liberar"), QStringLiteral("7"));
}

void tst_U_CarcacaPesagemEncerramento::reopeningALotReleasedForInvoicing_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("the lot on the screen") << QString();
    QTest::newRow("another lot typed") << "2";
}

void tst_U_CarcacaPesagemEncerramento::reopeningALotReleasedForInvoicing() {
    QFETCH(QString, typed);
    // A non-null DATA_LIBERACAO_FAT marks lot 7 as released for invoicing.
    db().exec(QStringLiteral(
        "update VELKO_PEC.LOTE_ABATE set DATA_LIBERACAO_FAT = sysdate where ID_LOTE_ABATE = 7"));
    show();
    typeLot(QStringLiteral("7"));
    // Totals that change meanwhile stay as shown: the refusal reads nothing again.
    db().exec(QStringLiteral(
        "update VELKO_PEC.CARCACA_PESAGEM set ID_LOTE_ABATE = 7 where ID_CARCACA_PESAGEM = 13"));
    // The other lot is typed without leaving the field, so lot 7 is still the loaded lot when the
    // button is pressed.
    if (!typed.isEmpty())
        typeLotAndStay(typed);
    const int quarters =
        count(QStringLiteral("select count(*) from VELKO_PCP.QUARTEIO_CARCACA where ID_LOTE_ABATE = 7"));
    // Yes is armed for any box, so the lot survives only because the screen refuses, not because
    // of the answer.
    velko::test::BoxWatch boxes(QMessageBox::Yes);
    click();
    if (typed.isEmpty()) {
        QCOMPARE(boxes.texts, QStringList{QStringLiteral(
                                  "Atenção!\nEste Lote já foi liberado para o Faturamento, portanto não pode "
                                  "ser alterado.\nPara alterá-lo, é preciso Desfazer a Liberação da Ordem "
                                  "de Compra para o Faturamento.")});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Atenção")});
        // Still 4, not 5: carcass 13 moved in, but the screen did not read the totals again.
        QCOMPARE(m_screen->DBText_TotalCabecas->text(), QStringLiteral("4"));
    } else {
        // The typed lot came onto the screen; nothing was asked nor done to either lot.
        QVERIFY(boxes.texts.isEmpty());
        // Pressing the button loaded the typed lot 2 instead of acting on lot 7, and 2 is open, so
        // the caption offers closing.
        QCOMPARE(m_screen->loteCarregado(), 2.0);
        QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("&Encerrar"));
        QVERIFY(db().value(QStringLiteral(
                               "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                    .isNull());
    }
    QVERIFY(!db().value(QStringLiteral(
                            "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 7"))
                 .isNull());
    // Lot 7's quarter rows are untouched in both rows.
    QCOMPARE(count(QStringLiteral("select count(*) from VELKO_PCP.QUARTEIO_CARCACA where ID_LOTE_ABATE = 7")),
             quarters);
    // In both rows the audit names Liberar and lot 7, the lot loaded when the button was pressed.
    verifyAudit(QStringLiteral("Liberar"), QStringLiteral("7"));
}

void tst_U_CarcacaPesagemEncerramento::clearedLotField() {
    show();
    typeLot(QStringLiteral("2"));
    // Lot 2 stays loaded while the field reads 0, because focus never leaves the field.
    typeLotAndStay(QStringLiteral("0"));
    velko::test::BoxWatch boxes(QMessageBox::Yes);
    click();
    // A 0 in the field counts as no lot given, and nothing is closed.
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("É Necessário Informar o Lote!")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Advertência")});
    QVERIFY(db().value(QStringLiteral(
                           "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                .isNull());
    // The audit still names Encerrar and lot 2, the loaded lot.
    verifyAudit(QStringLiteral("Encerrar"), QStringLiteral("2"));
}

namespace {

// Answers the next message boxes in turn, recording what each said.
void answerInTurn(QList<QMessageBox::StandardButton> answers, QStringList* texts) {
    // An empty list ends the chain without arming any handler, so extra boxes go unanswered here.
    if (answers.isEmpty())
        return;
    // The lambda is mutable so that takeFirst consumes its own copy of the answers.
    velko::test::whenModal([answers, texts](QWidget* modal) mutable {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A modal that is not a message box is closed without using up an answer.
        if (!box) {
            modal->close();
            return;
        }
        texts->append(box->text());
        const QMessageBox::StandardButton answer = answers.takeFirst();
        // The next answer is armed before clicking, since the click can lead straight to the next
        // box.
        answerInTurn(answers, texts);
        // If the box lacks the wanted button it is closed instead, and the recorded texts still
        // show it appeared.
        if (QAbstractButton* b = box->button(answer))
            b->click();
        else
            box->close();
    });
}

} // namespace

void tst_U_CarcacaPesagemEncerramento::closingWithCarcassesAtZero_data() {
    // atZero is spliced into an SQL IN list, so it holds comma-separated carcass ids.
    QTest::addColumn<QString>("atZero"); // carcasses of lot 2 with a half at 0
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("goOn");
    QTest::newRow("one, closed anyway") << "1"
                                        << "1 carcaça do lote 2 ainda está com peso 0." << true;
    QTest::newRow("two, closed anyway") << "1, 2"
                                        << "2 carcaças do lote 2 ainda estão com peso 0." << true;
    QTest::newRow("two, not closed") << "1, 2"
                                     << "2 carcaças do lote 2 ainda estão com peso 0." << false;
}

void tst_U_CarcacaPesagemEncerramento::closingWithCarcassesAtZero() {
    QFETCH(QString, atZero);
    QFETCH(QString, told);
    QFETCH(bool, goOn);
    db().exec(QStringLiteral("update VELKO_PEC.PARAMETROS set INFORMAR_ANIMAIS_MORTOS = 0"));
    // For "1, 2" the statement ends "in (1, 2)" and sets PESO2 to 0 on both carcasses.
    db().exec(QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set PESO2 = 0 where ID_CARCACA_PESAGEM in (") +
              atZero + QStringLiteral(")"));
    show();
    typeLot(QStringLiteral("2"));
    QStringList texts;
    // The first Yes confirms closing; the second decides the zero-weight warning.
    answerInTurn({QMessageBox::Yes, goOn ? QMessageBox::Yes : QMessageBox::No}, &texts);
    click();
    // Each row's warning is its told text followed by the question whether to close anyway.
    QCOMPARE(texts, (QStringList{QStringLiteral("Deseja Encerrar o Lote?"),
                                 told + QStringLiteral("\nDeseja encerrar o lote assim mesmo?")}));
    QCOMPARE(db().value(QStringLiteral(
                            "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                 .isNull(),
             !goOn);
    // 48 quarter rows when closed anyway, none when declined.
    QCOMPARE(count(QStringLiteral("select count(*) from VELKO_PCP.QUARTEIO_CARCACA where ID_LOTE_ABATE = 2")),
             goOn ? 12 * 4 : 0);
    QCOMPARE(m_screen->SpeedButton3->text(), goOn ? QStringLiteral("Li&berar") : QStringLiteral("&Encerrar"));
    // The operator goes on in the list, not on the production line's field.
    QTRY_COMPARE(m_screen->focusWidget(), static_cast<QWidget*>(m_screen->DBGrid1));
}

void tst_U_CarcacaPesagemEncerramento::actionRefusedAfterAnotherStation_data() {
    QTest::addColumn<int>("lot");
    // One of close, reopen or undo, each done through a second connection.
    QTest::addColumn<QString>("theirs"); // what the other station did after this one loaded the lot
    QTest::addColumn<QString>("button"); // what this station then pressed
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("told");
    // The captions the buttons must show afterwards, without the test reloading the lot.
    QTest::addColumn<QString>("closingCaption"); // the screen refreshed by itself
    QTest::addColumn<QString>("importCaption");
    // Lot 2 closed elsewhere: closing here is refused and the screen now shows it closed.
    QTest::newRow("closed there, closing here") << 2 << "close"
                                                << "SpeedButton3"
                                                << "Deseja Encerrar o Lote?"
                                                << "O lote 2 foi encerrado em "
                                                << "Li&berar"
                                                << "&Importar Carcaças";
    // Lot 7 reopened elsewhere: reopening here is refused and the screen now offers closing.
    QTest::newRow("reopened there, reopening here")
        << 7 << "reopen"
        << "SpeedButton3"
        << "Este processo irá remover os Preços do Lote! Deseja continuar?"
        << "O lote 7 foi reaberto em outra estação.\nO lote 7 não foi liberado: nada foi alterado."
        << "&Encerrar"
        << "&Importar Carcaças";
    // Lot 3's import undone elsewhere: undoing here is refused and the button offers importing.
    QTest::newRow("undone there, undoing here") << 3 << "undo"
                                                << "bImportarCarcaca"
                                                << "Confirma a exclusão das Carcaças Importadas? "
                                                << "A importação das pesagens do lote 3 foi desfeita em "
                                                   "outra estação.\nA importação do lote 3 não foi desfeita: "
                                                   "nenhuma carcaça foi excluída."
                                                << "&Encerrar"
                                                << "&Importar Carcaças";
    // Lot 3 closed elsewhere while this station tries to undo its import: the screen ends showing
    // it closed with the import kept.
    QTest::newRow("closed there, undoing here") << 3 << "close"
                                                << "bImportarCarcaca"
                                                << "Confirma a exclusão das Carcaças Importadas? "
                                                << "O lote 3 foi encerrado em "
                                                << "Li&berar"
                                                << "&Desfazer Importação";
}

// This station loaded the lot; another then changed it; what this one presses next is refused with
// what changed, and the screen shows the lot as it stands without being asked.
void tst_U_CarcacaPesagemEncerramento::actionRefusedAfterAnotherStation() {
    QFETCH(int, lot);
    QFETCH(QString, theirs);
    QFETCH(QString, button);
    QFETCH(QString, question);
    QFETCH(QString, told);
    QFETCH(QString, closingCaption);
    QFETCH(QString, importCaption);
    db().exec(QStringLiteral("update VELKO_PEC.PARAMETROS set INFORMAR_ANIMAIS_MORTOS = 0"));
    show();
    typeLot(QString::number(lot));

    // A separate connection to the same database stands in for the other station.
    velko::db::Connection other;
    other.open(db().url());
    // The state returned is passed to the action the other station performs.
    const velko::SituacaoLote there = velko::TravaSituacaoLote(other, lot);
    if (theirs == QLatin1String("close"))
        velko::EncerraLote(other, lot, there, 1.0);
    else if (theirs == QLatin1String("reopen"))
        velko::LiberaLote(other, lot, there, 1.0);
    else
        velko::DesfazImportacao(other, lot, there);
    // Carcass count after the other station acted; an equal count later shows the refused action
    // deleted nothing.
    const QString stored =
        QString::number(count(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM")));

    velko::test::BoxWatch boxes(QMessageBox::Yes);
    // The button is looked up by the object name in the row.
    auto* pressed = m_screen->findChild<QAbstractButton*>(button);
    QVERIFY(pressed && pressed->isEnabled());
    QTest::mouseClick(pressed, Qt::LeftButton);
    // Two boxes: the usual question, answered Yes, then the refusal.
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(boxes.texts.first(), question);
    QVERIFY2(boxes.texts.at(1).startsWith(told), qPrintable(boxes.texts.at(1)));
    // Its last line says what was not done.
    const QString notDone =
        button == QLatin1String("bImportarCarcaca")
            ? QStringLiteral("A importação do lote 3 não foi desfeita: nenhuma carcaça foi excluída.")
        : closingCaption == QLatin1String("Li&berar")
            ? QStringLiteral("O lote %1 não foi encerrado: nada do encerramento foi gravado.").arg(lot)
            : QStringLiteral("O lote %1 não foi liberado: nada foi alterado.").arg(lot);
    QVERIFY2(boxes.texts.at(1).endsWith(QLatin1Char('\n') + notDone), qPrintable(boxes.texts.at(1)));
    QCOMPARE(boxes.titles.at(1), QStringLiteral("Advertência"));
    QCOMPARE(QString::number(count(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM"))),
             stored);
    QCOMPARE(m_screen->SpeedButton3->text(), closingCaption);
    QCOMPARE(m_screen->bImportarCarcaca->text(), importCaption);
    // The situation label starts with "Lote encerrado em " exactly when the lot ends up closed.
    QCOMPARE(m_screen->Label_SituacaoLote->text().startsWith(QStringLiteral("Lote encerrado em ")),
             closingCaption == QLatin1String("Li&berar"));
}

// The server closes the lot, then the quartering is refused: the screen shows the lot still open,
// says that nothing of the closing was stored and why, and the next closing does all of it.
void tst_U_CarcacaPesagemEncerramento::closingWhoseQuarteringFails() {
    db().exec(QStringLiteral("update VELKO_PEC.PARAMETROS set INFORMAR_ANIMAIS_MORTOS = 0"));
    // Negating every percentage makes the quartering refuse with "Partes do quarteio não
    // cadastradas.", after the server has already closed the lot.
    db().exec(QStringLiteral("update VELKO_PCP.PARTE_QUARTEIO set PERCENTUAL = -PERCENTUAL"));
    show();
    typeLot(QStringLiteral("2"));
    // Yes is armed for the question, since the click handler is called directly below.
    velko::test::answerMessageBox(QMessageBox::Yes);
    QString message;
    try {
        // Called directly rather than through click(), so the AppError it throws can be caught
        // here.
        m_screen->SpeedButton3Click(m_screen->SpeedButton3);
    } catch (const velko::db::AppError& e) {
        message = e.message();
    }
    QVERIFY2(
        message.startsWith(QStringLiteral("O lote 2 não foi encerrado: nada do encerramento foi gravado.\n")),
        qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Partes do quarteio não cadastradas.")), qPrintable(message));
    // No closing date and no quarter rows: the server's closing was not kept either.
    QVERIFY(db().value(QStringLiteral(
                           "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                .isNull());
    QCOMPARE(count(QStringLiteral("select count(*) from VELKO_PCP.QUARTEIO_CARCACA where ID_LOTE_ABATE = 2")),
             0);
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("&Encerrar"));
    QCOMPARE(m_screen->Label_SituacaoLote->text(), QStringLiteral("Lote aberto"));

    // Negating again restores the percentages, and the retry on the same screen closes fully.
    db().exec(QStringLiteral("update VELKO_PCP.PARTE_QUARTEIO set PERCENTUAL = -PERCENTUAL"));
    velko::test::BoxWatch boxes(QMessageBox::Yes);
    click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Deseja Encerrar o Lote?")});
    // 12 × 4 = 48 quarter rows once the parts are valid again.
    QCOMPARE(count(QStringLiteral("select count(*) from VELKO_PCP.QUARTEIO_CARCACA where ID_LOTE_ABATE = 2")),
             12 * 4);
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("Li&berar"));
}

void tst_U_CarcacaPesagemEncerramento::emptyClosedLotHeldBySettlement_data() {
    QTest::addColumn<int>("cancelled");
    QTest::addColumn<bool>("canReopen");
    // A closed settlement that is not cancelled holds the lot, so reopening stays disabled; a
    // cancelled one does not.
    QTest::newRow("closed settlement") << 0 << false;
    QTest::newRow("closed settlement, cancelled") << 1 << true;
}

// Lot 1 closed without carcasses, then settled: the lot, not its (missing) carcasses, says so.
void tst_U_CarcacaPesagemEncerramento::emptyClosedLotHeldBySettlement() {
    QFETCH(int, cancelled);
    QFETCH(bool, canReopen);
    // Lot 1 is closed directly through EncerraLote on the test connection, without the screen.
    velko::EncerraLote(db().connection(), 1, velko::TravaSituacaoLote(db().connection(), 1), 1.0);
    // Settlement 9 is closed, and CANCELADO comes from the row.
    db().exec(QStringLiteral("insert into VELKO_PEC.ACERTO (ID_ACERTO, DATA, ENCERRADO, CANCELADO) values "
                             "(9, SYSDATE, 1, :C)"),
              TestDatabase::params({{QStringLiteral("C"), cancelled}}));
    db().exec(QStringLiteral("insert into VELKO_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) values (9, 1)"));
    // A price row on lot 1; it is still there at the end because nothing was reopened.
    db().exec(
        QStringLiteral("insert into VELKO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE, ID_ESPECIE_GADO, PRECO_KG) "
                       "values (1, 1, 22.5)"));
    show();
    typeLot(QStringLiteral("1"));
    QVERIFY(m_screen->MainTable->isEmpty());
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("Li&berar"));
    // The button offers reopening, but is enabled only when the settlement is cancelled.
    QCOMPARE(m_screen->SpeedButton3->isEnabled(), canReopen);
    QCOMPARE(count(QStringLiteral("select count(*) from VELKO_PEC.LOTE_ABATE_PRECO where ID_LOTE_ABATE = 1")),
             1);
}

// The Q_OBJECT class is declared in this source file, so its moc output is included after this
// point.
QTEST_MAIN(tst_U_CarcacaPesagemEncerramento)
#include "tst_U_CarcacaPesagemEncerramento.moc"
