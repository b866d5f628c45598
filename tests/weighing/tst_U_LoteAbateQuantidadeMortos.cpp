/*
 * Qt tests that open the weighing screen on lot 2, press its closing button and answer Yes, then
 * act on the dead-animal count screen that appears. The other tests go through closeLot, which
 * queues the answers before the click and passes the count screen to a callback. After the
 * callback, each test checks the result in the database: DATA_ENCERRAMENTO set means the lot
 * closed, and the saved count columns stay null when a save is refused. Each engine row gets a
 * fresh library database from init, and cleanup drops it.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/NumEdit.h"
#include "platform/db/core/Engine.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbText.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/LotClosing.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_LoteAbateQuantidadeMortos.h"

#include <QLineEdit>
#include <QtTest>

using velko::TF_CarcacaPesagem;
using velko::TF_LoteAbateQuantidadeMortos;
using velko::test::TestDatabase;

// The dead-animal count as the closing of lot 2 of the demo plant opens it: 40 animals received
// and one dead in the pens, twelve carcasses, one of them dead in transit (destination 3) and one
// in sequestration (destination 4).
class tst_U_LoteAbateQuantidadeMortos : public QObject {
    Q_OBJECT
private slots:
    // Adds the global data rows that init reads back through VELKO_FETCH_GLOBAL_ENGINE as the
    // engine kind, so every test runs once per row.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void refusals_data();
    void refusals();
    void leavingACountUpdatesTheTotal();
    void savedThroughTheCloseQuestion();
    void saveThatFailsStopsTheClosing();
    void picture();

private:
    // Shows the weighing screen on lot 2 and clicks its closing button, answering Yes; the count
    // screen is handed to onScreen.
    void closeLot(std::function<void(TF_LoteAbateQuantidadeMortos*)> onScreen);
    bool lotClosed();
    TestDatabase& db() { return m_library->database(); }

    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    std::unique_ptr<TF_CarcacaPesagem> m_screen;
};

void tst_U_LoteAbateQuantidadeMortos::init() {
    // Rebuilds the library database for each test, so one test's setup updates and triggers do not
    // reach the next.
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
}

void tst_U_LoteAbateQuantidadeMortos::cleanup() {
    // The screen is destroyed before the library database it was built on.
    m_screen.reset();
    m_library.reset();
}

void tst_U_LoteAbateQuantidadeMortos::closeLot(std::function<void(TF_LoteAbateQuantidadeMortos*)> onScreen) {
    // Company 1 is the one whose PARAMETROS rows the refusal setups change.
    m_library->dataModule().SetEmpresa(1);
    m_screen = std::make_unique<TF_CarcacaPesagem>();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    // Types the lot number and then moves the focus away, so the lot is loaded only after the
    // field is left; the comparison confirms lot 2 was loaded.
    m_screen->NumEdit1->setFocus();
    QTest::keyClicks(m_screen->NumEdit1, QStringLiteral("2"));
    m_screen->E_HorarioInicio->setFocus();
    QCOMPARE(m_screen->loteCarregado(), 2.0);
    // The answers must be queued before the click, because the closing question and the count
    // screen appear during the click itself.
    velko::test::answerClosing(nullptr, std::move(onScreen));
    QTest::mouseClick(m_screen->SpeedButton3, Qt::LeftButton);
}

// A closing date on lot 2 is the sign that the closing went through.
bool tst_U_LoteAbateQuantidadeMortos::lotClosed() {
    return !db().value(QStringLiteral(
                           "select DATA_ENCERRAMENTO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                .isNull();
}

void tst_U_LoteAbateQuantidadeMortos::refusals_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // A null destination and a destination of 0 are both expected to give this same warning.
    const QString noTransit =
        QStringLiteral("Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem "
                       "nos Parametros de Compra Gado! Verifique!");
    // A count is typed here, and stayedOpen later checks that the refusal kept the typed text.
    QTest::newRow("no destination for dead in transit")
        << "update VELKO_PEC.PARAMETROS set TIPIFICACAO_MORTOS = null where CODIGO_EMPRESA = 1"
        << "7" << noTransit;
    QTest::newRow("destination 0 for dead in transit")
        << "update VELKO_PEC.PARAMETROS set TIPIFICACAO_MORTOS = 0 where CODIGO_EMPRESA = 1" << QString()
        << noTransit;
    QTest::newRow("no destination for dead in sequestration")
        << "update VELKO_PEC.PARAMETROS set TIPIFICACAO_SEQUESTRO = null where CODIGO_EMPRESA = 1"
        << QString()
        << QStringLiteral(
               "Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros "
               "de Compra Gado! Verifique!");
    // Two in sequestration is one more than the single sequestration carcass of the lot.
    QTest::newRow("one more in sequestration than weighed")
        << QString() << "2"
        << QStringLiteral(
               "\"Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens "
               "cadastradas para este Lote! Verifique!");
    // Three dead in the pens and carcass 11 moved to destination 3 make the counts for dead in
    // transit disagree.
    QTest::newRow("three dead in the pens, two carcasses dead in transit")
        << "update VELKO_PEC.LOTE_ABATE_CURRAL set QUANTIDADE_MORTO = 3 where ID_LOTE_ABATE_CURRAL = 3;"
           "update VELKO_PEC.CARCACA_PESAGEM set ID_TIPIFICACAO_GADO = 3 where ID_CARCACA_PESAGEM = 11"
        << QString()
        << QStringLiteral("\"Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens "
                          "cadastradas para este Lote! Verifique!");
    // Together with the carcasses that refusals adds for this row, this row puts more animals
    // weighed than received.
    QTest::newRow("120 weighed, 118 received")
        << "update VELKO_PEC.LOTE_ABATE_CURRAL set QUANTIDADE = 102 where ID_LOTE_ABATE_CURRAL = 3"
        << QString()
        << QStringLiteral(
               "\"Operação não permitida! Quantidade de animais Pesadas(120) ultrapassou a quantidade "
               "Recebida(118)!");
}

void tst_U_LoteAbateQuantidadeMortos::refusals() {
    QFETCH(QString, setup);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // Splitting on ';' lets one row run several statements, and an empty setup runs none.
    for (const QString& statement : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        db().exec(statement);
    // Only the over-weighed row needs the extra carcasses on lot 2, and that row is recognised by
    // its message.
    if (message.contains(QLatin1String("Pesadas(120)")))
        velko::test::addCarcasses(db(), 2, 101, 108);
    // The starting values make the final checks fail if the callback never ran: stayedOpen starts
    // false and confirmed starts true.
    velko::test::SeenBox refusal;
    velko::test::SeenBox leave;
    bool stayedOpen = false;
    bool confirmed = true;
    closeLot([&](TF_LoteAbateQuantidadeMortos* count) {
        if (!typed.isEmpty()) {
            count->DBEdit9->selectAll();
            QTest::keyClicks(count->DBEdit9, typed);
        }
        // Ok is queued for the warning that the save click is expected to raise.
        velko::test::answerMessageBox(QMessageBox::Ok, &refusal);
        velko::ui::runGuarded([count]() { velko::ui::click(count->B_Grava); });
        // Refusal means the screen is still shown, still in Edit state and, when text was typed,
        // still holds it.
        stayedOpen = count->isVisible() && count->MainTable->state() == velko::db::DatasetState::Edit &&
                     (typed.isEmpty() || count->DBEdit9->text() == typed);
        confirmed = count->vConfirmado;
        // No to the leave question, so leaving the screen saves nothing.
        velko::test::answerMessageBox(QMessageBox::No, &leave);
        velko::ui::runGuarded([count]() { velko::ui::click(count->B_Sair); });
    });
    QCOMPARE(refusal.text, message);
    QCOMPARE(refusal.title, QStringLiteral("Advertência"));
    QVERIFY(stayedOpen);
    QVERIFY(!confirmed);
    QVERIFY(leave.shown);
    QVERIFY(!lotClosed());
    // Neither the refused count nor any other count was written to the lot.
    QVERIFY(db().value(QStringLiteral(
                           "select QTDE_MORTOS_SEQUESTRO from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                .isNull());
}

void tst_U_LoteAbateQuantidadeMortos::leavingACountUpdatesTheTotal() {
    QString total;
    closeLot([&total](TF_LoteAbateQuantidadeMortos* count) {
        // The screen is expected to open with the focus on this count field.
        QVERIFY(count->DBEdit9->hasFocus());
        count->DBEdit9->selectAll();
        QTest::keyClicks(count->DBEdit9, QStringLiteral("5"));
        // Leaving the field with Tab is what refreshes the total read from DBText18, which should
        // then show 6.
        QTest::keyClick(count->DBEdit9, Qt::Key_Tab);
        total = count->DBText18->text();
        // Back as it was, and left.
        count->MainTable->cancel();
        count->close();
    });
    QCOMPARE(total, QStringLiteral("6"));
    QVERIFY(!lotClosed());
}

void tst_U_LoteAbateQuantidadeMortos::savedThroughTheCloseQuestion() {
    velko::test::SeenBox leave;
    closeLot([&leave](TF_LoteAbateQuantidadeMortos* count) {
        // Escape triggers the save question; Yes saves the counts and lets the closing finish.
        velko::test::answerMessageBox(QMessageBox::Yes, &leave);
        QTest::keyClick(count->DBEdit9, Qt::Key_Escape);
    });
    QCOMPARE(leave.text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    QVERIFY(lotClosed());
    // The stored count for dead in transit is 1, which matches the single carcass with destination
    // 3.
    QCOMPARE(db().value(QStringLiteral(
                            "select QTDE_MORTOS_VIAGEM from VELKO_PEC.LOTE_ABATE where ID_LOTE_ABATE = 2"))
                 .toInt(),
             1);
    // After a closing, the weighing screen's button changes to the release caption.
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("Li&berar"));
}

void tst_U_LoteAbateQuantidadeMortos::saveThatFailsStopsTheClosing() {
    // The server refuses the counts after every check passed.
    if (db().kind() == velko::db::EngineKind::Sqlite)
        m_library->engine().executeScript(QStringLiteral(
            "CREATE TRIGGER RECUSA_MORTOS BEFORE UPDATE OF QTDE_MORTOS_SEQUESTRO ON "
            "VELKO_PEC__LOTE_ABATE BEGIN SELECT RAISE(ABORT, 'Contagem recusada pelo servidor'); END;"));
    else
        m_library->engine().executeScript(QStringLiteral(
            "CREATE FUNCTION velko_pec.recusa_mortos() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "RAISE EXCEPTION 'Contagem recusada pelo servidor'; END $$; "
            "CREATE TRIGGER recusa_mortos BEFORE UPDATE OF qtde_mortos_sequestro ON "
            "velko_pec.lote_abate FOR EACH ROW EXECUTE FUNCTION velko_pec.recusa_mortos();"));
    bool confirmed = true;
    bool stayedOpen = false;
    velko::test::SeenBox failure;
    closeLot([&](TF_LoteAbateQuantidadeMortos* count) {
        velko::test::answerMessageBox(QMessageBox::Ok, &failure);
        velko::ui::runGuarded([count]() { velko::ui::click(count->B_Grava); });
        confirmed = count->vConfirmado;
        stayedOpen = count->isVisible() && count->MainTable->state() == velko::db::DatasetState::Edit;
        // No to the leave question; this answer is not recorded.
        velko::test::answerMessageBox(QMessageBox::No);
        velko::ui::runGuarded([count]() { velko::ui::click(count->B_Sair); });
    });
    QVERIFY2(failure.text.contains(QLatin1String("Contagem recusada pelo servidor")),
             qPrintable(failure.text));
    QVERIFY(!confirmed);
    QVERIFY(stayedOpen);
    QVERIFY(!lotClosed());
    // A failed save leaves the closing button on its closing caption.
    QCOMPARE(m_screen->SpeedButton3->text(), QStringLiteral("&Encerrar"));
}

void tst_U_LoteAbateQuantidadeMortos::picture() {
    QImage image;
    closeLot([&image](TF_LoteAbateQuantidadeMortos* count) {
        // Grabs the count screen as it first opens, then cancels the edit and closes without
        // saving.
        image = count->grab().toImage();
        count->MainTable->cancel();
        count->close();
    });
    QVERIFY(!image.isNull());
    // The picture goes to the temp directory; the test only requires that the grab produced an
    // image.
    image.save(QDir::temp().filePath(QStringLiteral("velko-quantidade-mortos.png")));
}

QTEST_MAIN(tst_U_LoteAbateQuantidadeMortos)
#include "tst_U_LoteAbateQuantidadeMortos.moc"
