/*
 * Checks the lot summary that leResumoLote reads from a connection and that TF_ResumoLote lays out
 * as a report, and the summary button of the weighing screen. Each test gets a fresh library
 * database from init, which first reshapes demo lot 7 so its weights, classes, destinations and
 * dead counts are known. cleanup drops that database, so one test's updates never reach the next.
 * Most tests read lot 7 as init left it; some first run their own update, and the data-driven
 * tests repeat for each of their rows within each engine row.
 */
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/Report.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/ResumoLote.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_ResumoLote.h"

#include <QtTest>

using velko::pesagem::ResumoLote;
using velko::test::TestDatabase;

// The summary of demo lot 7 (closed, four carcasses, four heads received) made into two weight
// classes and two destinations with known weights, and dead animals recorded.
class tst_ResumoLote : public QObject {
    Q_OBJECT
private slots:
    // Each test runs once per database engine row, fetched again in init as kind.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void figuresOfAClosedLot();
    void figuresOfAnOpenLotWithoutCarcasses();
    void deadAsTheLotHoldsThem_data();
    void deadAsTheLotHoldsThem();
    void lotThatDoesNotExist();
    void carcassesWithoutClassOrDestination_data();
    void carcassesWithoutClassOrDestination();
    void reportLines();
    void screenButton();

private:
    TestDatabase& db() { return m_library->database(); }
    // Owned here so cleanup can destroy the database between tests; db() dereferences it, so it is
    // usable only between init and cleanup.
    std::unique_ptr<velko::test::LibraryDatabase> m_library;
};

void tst_ResumoLote::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    // Both weights of a carcass are 100 + (id − 27) × 10, so carcasses 27 to 30 weigh 100, 110,
    // 120 and 130 per side, that is 200, 220, 240 and 260 each and 920 together; all start in
    // class 112 and destination type 1.
    db().exec(
        QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set PESO1 = 100 + (ID_CARCACA_PESAGEM - 27) * 10, "
                       "PESO2 = 100 + (ID_CARCACA_PESAGEM - 27) * 10, ID_CLASSIFICACAO_PESAGEM = 112, "
                       "ID_TIPIFICACAO_GADO = 1 where ID_LOTE_ABATE = 7"));
    // Splits the class: 27 and 28 stay in 112 (200 + 220 = 420), while 29 and 30 move to 113 (240
    // + 260 = 500).
    db().exec(QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set ID_CLASSIFICACAO_PESAGEM = 113 "
                             "where ID_CARCACA_PESAGEM in (29, 30)"));
    // Carcass 27 alone goes to destination type 2, giving 1 carcass of 200 against 3 carcasses of
    // 220 + 240 + 260 = 720 for the rest.
    db().exec(QStringLiteral(
        "update VELKO_PEC.CARCACA_PESAGEM set ID_TIPIFICACAO_GADO = 2 where ID_CARCACA_PESAGEM = 27"));
    // Records the closing's dead counts, which a closed lot reports in place of what its pens
    // hold.
    db().exec(
        QStringLiteral("update VELKO_PEC.LOTE_ABATE set QTDE_MORTOS_VIAGEM = 1, QTDE_MORTOS_SEQUESTRO = 2 "
                       "where ID_LOTE_ABATE = 7"));
}

void tst_ResumoLote::cleanup() {
    m_library.reset();
}

void tst_ResumoLote::figuresOfAClosedLot() {
    const ResumoLote r = velko::pesagem::leResumoLote(db().connection(), 7);
    QCOMPARE(r.sequencia, 6.0);
    QCOMPARE(r.dataAbate, QDate::currentDate());
    QCOMPARE(r.produtor, QStringLiteral("FAZENDA TRES CORREGOS"));
    QVERIFY(r.encerrado);
    QCOMPARE(r.usuarioEncerramento, QStringLiteral("VELKO"));
    QCOMPARE(r.recebidas, 4.0);
    QCOMPARE(r.pesadas, 4.0);
    // restantes is recebidas minus pesadas: 4 − 4 = 0.
    QCOMPARE(r.restantes(), 0.0);
    QCOMPARE(r.mortosViagem, 1.0);
    QCOMPARE(r.mortosSequestro, 2.0);
    QCOMPARE(r.pesoTotal, 920.0);
    // pesoMedio divides the total by the carcasses weighed: 920 / 4 = 230.
    QCOMPARE(r.pesoMedio(), 230.0);
    QCOMPARE(r.porClasse.size(), size_t(2));
    // The two classes made in init, in this order, with the sums worked out there.
    QCOMPARE(r.porClasse[0].descricao, QStringLiteral("BOI MEDIO"));
    QCOMPARE(r.porClasse[0].quantidade, 2);
    QCOMPARE(r.porClasse[0].peso, 420.0);
    QCOMPARE(r.porClasse[1].descricao, QStringLiteral("BOI PESADO"));
    QCOMPARE(r.porClasse[1].peso, 500.0);
    QCOMPARE(r.porDestino.size(), size_t(2));
    QCOMPARE(r.porDestino[0].descricao, QStringLiteral("EXPORTACAO"));
    QCOMPARE(r.porDestino[0].quantidade, 1);
    QCOMPARE(r.porDestino[0].peso, 200.0);
    QCOMPARE(r.porDestino[1].descricao, QStringLiteral("NORMAL"));
    QCOMPARE(r.porDestino[1].quantidade, 3);
    QCOMPARE(r.porDestino[1].peso, 720.0);
    const QStringList lines = r.linhas();
    QVERIFY2(lines[1].startsWith(QStringLiteral("Encerrado em ")) &&
                 lines[1].endsWith(QStringLiteral(" por VELKO")),
             qPrintable(lines[1]));
    QVERIFY(lines.contains(QStringLiteral("Peso total: 920,00 kg")));
    QVERIFY(lines.contains(QStringLiteral("  EXPORTACAO: 1 carcaça, 200,00 kg")));
}

void tst_ResumoLote::figuresOfAnOpenLotWithoutCarcasses() {
    const ResumoLote r = velko::pesagem::leResumoLote(db().connection(), 1);
    QVERIFY(!r.encerrado);
    QCOMPARE(r.pesadas, 0.0);
    QVERIFY(r.recebidas > 0);
    // With nothing weighed, every received head remains.
    QCOMPARE(r.restantes(), r.recebidas);
    // With no carcass the average comes out as 0 rather than a division of 0 by 0.
    QCOMPARE(r.pesoMedio(), 0.0);
    // An open lot's dead come from its pens and carcasses, so they are flagged provisional.
    QVERIFY(r.mortosProvisorios);
    QVERIFY(r.porClasse.empty());
    QCOMPARE(r.linhas().value(1), QStringLiteral("Aberto"));
    // Reopened, the closed lot says so too.
    db().exec(
        QStringLiteral("update VELKO_PEC.LOTE_ABATE set DATA_ENCERRAMENTO = null where ID_LOTE_ABATE = 7"));
    QVERIFY(!velko::pesagem::leResumoLote(db().connection(), 7).encerrado);
}

// Before the closing the dead are those the pens and the carcasses hold, marked provisional; the
// closing's record replaces them; a closing that recorded none leaves the pens' count.
void tst_ResumoLote::deadAsTheLotHoldsThem_data() {
    QTest::addColumn<int>("lot");
    QTest::addColumn<QString>("change"); // a statement run first, or none
    QTest::addColumn<double>("transit");
    QTest::addColumn<double>("sequestration");
    QTest::addColumn<bool>("provisional");
    // Lot 2 as the demo holds it: 1 dead in transit from a pen and 1 in sequestration from a
    // carcass.
    QTest::newRow("open lot: its pen's dead and its sequestered carcass")
        << 2 << QString() << 1.0 << 1.0 << true;
    // The pen row holding 1 dead now holds 2, so transit goes from 1 to 2 while sequestration
    // stays 1.
    QTest::newRow("open lot, a second dead in a pen")
        << 2
        << "update VELKO_PEC.LOTE_ABATE_CURRAL set QUANTIDADE_MORTO = 2 where ID_LOTE_ABATE = 2 and "
           "QUANTIDADE_MORTO = 1"
        << 2.0 << 1.0 << true;
    // init's recorded 1 and 2 are reported instead of the pens' figures, without the provisional
    // mark.
    QTest::newRow("closed lot: as recorded") << 7 << QString() << 1.0 << 2.0 << false;
    // With both recorded counts null the pens' count is used, 0 for lot 7, and the lot still is
    // not provisional because it is closed.
    QTest::newRow("closed lot that recorded none: its pens")
        << 7
        << "update VELKO_PEC.LOTE_ABATE set QTDE_MORTOS_VIAGEM = null, QTDE_MORTOS_SEQUESTRO = null where "
           "ID_LOTE_ABATE = 7"
        << 0.0 << 0.0 << false;
}

void tst_ResumoLote::deadAsTheLotHoldsThem() {
    QFETCH(int, lot);
    QFETCH(QString, change);
    QFETCH(double, transit);
    QFETCH(double, sequestration);
    QFETCH(bool, provisional);
    // An empty change means the lot is read as init left it.
    if (!change.isEmpty())
        db().exec(change);
    const ResumoLote r = velko::pesagem::leResumoLote(db().connection(), lot);
    QCOMPARE(r.mortosViagem, transit);
    QCOMPARE(r.mortosSequestro, sequestration);
    QCOMPARE(r.mortosProvisorios, provisional);
    const QString mark = QStringLiteral(" (provisório, até o encerramento do lote)");
    // arg prints the double 1.0 as "1", so the line reads "Mortos na viagem: 1", and the
    // provisional mark is appended only when the row expects it.
    const QString line =
        QStringLiteral("Mortos na viagem: %1").arg(transit) + (provisional ? mark : QString());
    // The whole summary goes into the failure message, so a mismatch shows what was printed.
    QVERIFY2(r.linhas().contains(line), qPrintable(r.linhas().join(QLatin1Char('\n'))));
}

void tst_ResumoLote::lotThatDoesNotExist() {
    try {
        // Lot 99 is not in the demo data; the call must throw an AppError whose message names the
        // lot.
        velko::pesagem::leResumoLote(db().connection(), 99);
        // Reached only if nothing was thrown.
        QFAIL("no error");
    } catch (const velko::db::AppError& e) {
        QCOMPARE(e.message(), QStringLiteral("O lote 99 não existe."));
    }
}

// The report: the figures under the title, one line per class and destination.
void tst_ResumoLote::reportLines() {
    velko::TF_ResumoLote report(db().connection(), 7);
    // The summary fits one page, with the figures in the page header band and the groups in the
    // detail band.
    const auto pages = report.layOut();
    QCOMPARE(pages.size(), size_t(1));
    const QStringList header = pages[0].texts(velko::ui::ReportBandKind::PageHeader);
    QVERIFY(header.contains(QStringLiteral("Resumo do Lote 7")));
    QVERIFY(header.contains(QStringLiteral("Cabeças restantes: 0")));
    QVERIFY(header.contains(QStringLiteral("Peso médio: 230,00 kg")));
    const QStringList detail = pages[0].texts(velko::ui::ReportBandKind::Detail);
    // Detail gives four texts per group (heading, description, count, weight with two decimals),
    // classes first and then destinations.
    QCOMPARE(detail, (QStringList{"Classe de peso", "BOI MEDIO", "2", "420,00", "Classe de peso",
                                  "BOI PESADO", "2", "500,00", "Destino", "EXPORTACAO", "1", "200,00",
                                  "Destino", "NORMAL", "3", "720,00"}));
}

// "Resumo" on the weighing screen: offered once a lot is loaded, previewing that lot's summary.
void tst_ResumoLote::screenButton() {
    velko::TF_PesquisaGlobal5 search;
    // The weighing screen reaches the search form through this global, so it must point at a live
    // object before the screen is built.
    velko::F_PesquisaGlobal5 = &search;
    // Company 1 owns the demo lots the screen lists.
    m_library->dataModule().SetEmpresa(1);
    velko::TF_CarcacaPesagem screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    QVERIFY(screen.bResumoLote->isVisible());
    // No lot is loaded yet, so the button shows but cannot be pressed.
    QVERIFY(!screen.bResumoLote->isEnabled());
    screen.NumEdit1->setFocus();
    QTest::keyClicks(screen.NumEdit1, QStringLiteral("7"));
    // Moving focus out of the number edit makes the screen load lot 7, after which the button is
    // enabled.
    screen.E_HorarioInicio->setFocus();
    QVERIFY(screen.bResumoLote->isEnabled());
    QString title;
    // The handler must be in place before the click, because the preview is modal and click
    // returns only after it closes; closing it from the handler lets the test go on.
    velko::test::whenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    screen.bResumoLote->click();
    // The summary opens in the preview window, titled "Visualização" in Portuguese.
    QCOMPARE(title, QStringLiteral("Visualização"));
    // Cleared so that nothing reaches the search form after it goes out of scope.
    velko::F_PesquisaGlobal5 = nullptr;
}

void tst_ResumoLote::carcassesWithoutClassOrDestination_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("noClass");
    QTest::addColumn<QString>("noDestination");
    QTest::addColumn<QString>("classes");
    QTest::addColumn<QString>("destinations");
    // Language 1, 2 and 3 each give the placeholder names and group headings in that language.
    QTest::newRow("Portuguese") << 1 << QStringLiteral("(sem classe)") << QStringLiteral("(sem destino)")
                                << QStringLiteral("Classe de peso") << QStringLiteral("Destino");
    QTest::newRow("Spanish") << 2 << QStringLiteral("(sin clase)") << QStringLiteral("(sin destino)")
                             << QStringLiteral("Clase de peso") << QStringLiteral("Destino");
    QTest::newRow("English") << 3 << QStringLiteral("(no class)") << QStringLiteral("(no destination)")
                             << QStringLiteral("Weight class") << QStringLiteral("Destination");
}

// Carcasses that lost their class or destination make one line of their own, first in its group,
// named in the station's language.
void tst_ResumoLote::carcassesWithoutClassOrDestination() {
    QFETCH(int, language);
    QFETCH(QString, noClass);
    QFETCH(QString, noDestination);
    QFETCH(QString, classes);
    QFETCH(QString, destinations);
    // The dispatcher sets the language in which the summary and report name their headings and
    // placeholders.
    velko::ui::LanguageDispatcher languages;
    languages.setActiveLanguage(language);
    // 27 and 28 lose their class, so their 200 + 220 = 420 becomes the unclassified line and 29
    // and 30 stay as BOI PESADO with 500.
    db().exec(QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set ID_CLASSIFICACAO_PESAGEM = NULL "
                             "where ID_CARCACA_PESAGEM in (27, 28)"));
    // Carcass 30 loses its destination: 1 carcass of 260, leaving EXPORTACAO with 27 and NORMAL
    // with 28 and 29, three groups in all.
    db().exec(QStringLiteral(
        "update VELKO_PEC.CARCACA_PESAGEM set ID_TIPIFICACAO_GADO = NULL where ID_CARCACA_PESAGEM = 30"));
    const ResumoLote r = velko::pesagem::leResumoLote(db().connection(), 7);
    velko::TF_ResumoLote report(db().connection(), 7);
    // Summary and report are both built while the row's language is active, since their
    // placeholder texts are chosen then.
    const QStringList detail = report.layOut().at(0).texts(velko::ui::ReportBandKind::Detail);
    // Switched back before any comparison, so a failing check cannot leave the language set for
    // the next row.
    languages.setActiveLanguage(velko::ui::LanguageDispatcher::Portuguese);
    QCOMPARE(detail.mid(0, 12), (QStringList{classes, noClass, "2", "420,00", classes, "BOI PESADO", "2",
                                             "500,00", destinations, noDestination, "1", "260,00"}));
    QCOMPARE(r.porClasse.size(), size_t(2));
    QCOMPARE(r.porClasse[0].descricao, noClass);
    QCOMPARE(r.porClasse[0].quantidade, 2);
    QCOMPARE(r.porClasse[0].peso, 420.0);
    QCOMPARE(r.porClasse[1].descricao, QStringLiteral("BOI PESADO"));
    // Losing a class or destination changes no weight, so the total stays 920.
    QCOMPARE(r.pesoTotal, 920.0);
    QCOMPARE(r.porDestino.size(), size_t(3));
    QCOMPARE(r.porDestino[0].descricao, noDestination);
    QCOMPARE(r.porDestino[0].quantidade, 1);
}

QTEST_MAIN(tst_ResumoLote)
#include "tst_ResumoLote.moc"
