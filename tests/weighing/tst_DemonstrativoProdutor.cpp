// The producer's statement of a lot: the figures of demo lot 7 made into a closed lot with dead
// animals, two weight classes and two destinations; an open lot marked provisional on every page;
// the PDF read back with pdftotext; the weighing screen's button.
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/ui/Report.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/DemonstrativoProdutor.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/U_DemonstrativoProdutor.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using velko::test::TestDatabase;
using velko::ui::ReportBandKind;

// Each test gets a fresh library database for the current global engine row, made in `init` and
// dropped in `cleanup`. `db()` reaches its test database.
class tst_DemonstrativoProdutor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void arrobas_data();
    void arrobas();
    void figuresOfAClosedLot();
    void pdfOfAClosedLot();
    void openLotIsProvisionalOnEveryPage();
    void lotThatDoesNotExist();
    void screenButton();

private:
    TestDatabase& db() { return m_library->database(); }
    std::unique_ptr<velko::test::LibraryDatabase> m_library;
};

// Lot 7: four carcasses of 200, 220, 240 and 260 kg; BOI MEDIO 420 kg and BOI PESADO 500 kg;
// EXPORTACAO 200 kg and NORMAL 720 kg; one dead in transport, two in the pens; tare 1,50 kg but
// 2,00 on the last carcass, discount 2,5 %.
void tst_DemonstrativoProdutor::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    // Each half weighs 100 + (id − 27) × 10 kg, so carcasses 27 to 30 weigh 200, 220, 240 and 260
    // kg. All of them start in class 112.
    db().exec(
        QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set PESO1 = 100 + (ID_CARCACA_PESAGEM - 27) * 10, "
                       "PESO2 = 100 + (ID_CARCACA_PESAGEM - 27) * 10, ID_CLASSIFICACAO_PESAGEM = 112, "
                       "ID_TIPIFICACAO_GADO = 1, "
                       "TARA = 1.5, PERCENTUAL_DESCONTO_PESO = 2.5 where ID_LOTE_ABATE = 7"));
    // Carcasses 29 and 30 (240 + 260 = 500 kg) go to class 113, which leaves 27 and 28 (200 + 220
    // = 420 kg) in 112.
    db().exec(QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set ID_CLASSIFICACAO_PESAGEM = 113 "
                             "where ID_CARCACA_PESAGEM in (29, 30)"));
    // Only the last carcass has a different tare, which gives the range 1,50 to 2,00.
    db().exec(QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set TARA = 2 where ID_CARCACA_PESAGEM = 30"));
    // Carcass 27 alone (200 kg) takes typification 2. The single 200 kg EXPORTACAO line matches
    // it.
    db().exec(QStringLiteral(
        "update VELKO_PEC.CARCACA_PESAGEM set ID_TIPIFICACAO_GADO = 2 where ID_CARCACA_PESAGEM = 27"));
    // These two counts appear in the third header line.
    db().exec(
        QStringLiteral("update VELKO_PEC.LOTE_ABATE set QTDE_MORTOS_VIAGEM = 1, QTDE_MORTOS_SEQUESTRO = 2 "
                       "where ID_LOTE_ABATE = 7"));
}

void tst_DemonstrativoProdutor::cleanup() {
    m_library.reset();
}

void tst_DemonstrativoProdutor::arrobas_data() {
    QTest::addColumn<double>("kg");
    QTest::addColumn<double>("arrobas");
    // An arroba is 15 kg in every row: 450 / 15 = 30.
    QTest::newRow("whole") << 450.0 << 30.0;
    QTest::newRow("rounded down") << 920.0 << 61.33;
    QTest::newRow("rounded up") << 230.0 << 15.33;
    // 0.075 / 15 = 0.005, and rounding to two places goes up to 0.01.
    QTest::newRow("half a hundredth up") << 0.075 << 0.01;
    QTest::newRow("nothing") << 0.0 << 0.0;
}

void tst_DemonstrativoProdutor::arrobas() {
    QFETCH(double, kg);
    QFETCH(double, arrobas);
    // `QCOMPARE` on doubles allows only a tiny relative error, so 920 kg must give 61.33, not
    // 61.333….
    QCOMPARE(velko::pesagem::emArrobas(kg), arrobas);
}

void tst_DemonstrativoProdutor::figuresOfAClosedLot() {
    const auto d = velko::pesagem::leDemonstrativoProdutor(db().connection(), 7);
    QVERIFY(!d.provisorio());
    QCOMPARE(d.carcacas, 4);
    const QStringList header = d.cabecalho();
    QCOMPARE(header.value(0), QStringLiteral("Produtor: FAZENDA TRES CORREGOS"));
    // Only the start of the line is checked. The rest is not fixed by the setup.
    QVERIFY2(header.value(1).startsWith(QStringLiteral("Lote 7 (sequência 6), abate de ")),
             qPrintable(header[1]));
    QCOMPARE(header.value(2),
             QStringLiteral("Cabeças recebidas: 4   Mortos na viagem: 1   Mortos nos currais: 2"));
    // Only the ends are checked, because the closing moment is not fixed here.
    QVERIFY2(header.value(3).startsWith(QStringLiteral("Lote encerrado em ")) &&
                 header.value(3).endsWith(QStringLiteral(" por VELKO")),
             qPrintable(header[3]));
    // The total is 200 + 220 + 240 + 260 = 920 kg, and 920 / 15 = 61.33 @. The average is 920 / 4
    // = 230. By class, 420 / 15 = 28.00 and 500 / 15 = 33.33. For NORMAL, 720 / 15 = 48.00.
    QCOMPARE(d.totais(),
             (QStringList{QStringLiteral("Carcaças: 4"), QStringLiteral("Peso total: 920,00 kg (61,33 @)"),
                          QStringLiteral("Média por cabeça: 230,00 kg (15,33 @)"),
                          QStringLiteral("Por classe de peso:"),
                          QStringLiteral("  BOI MEDIO: 2 carcaças, 420,00 kg (28,00 @)"),
                          QStringLiteral("  BOI PESADO: 2 carcaças, 500,00 kg (33,33 @)"),
                          QStringLiteral("Por destino:"),
                          QStringLiteral("  EXPORTACAO: 1 carcaça, 200,00 kg (13,33 @)"),
                          QStringLiteral("  NORMAL: 3 carcaças, 720,00 kg (48,00 @)"),
                          QStringLiteral("Tara aplicada: de 1,50 a 2,00 kg por carcaça"),
                          QStringLiteral("Desconto de peso: 2,50 %")}));

    // The report: one line per carcass with both halves, class, destination and typification, then
    // the totals; one page, counted.
    velko::TF_DemonstrativoProdutor report(db().connection(), 7);
    const auto pages = report.layOut();
    QCOMPARE(pages.size(), size_t(1));
    const QStringList detail = pages[0].texts(ReportBandKind::Detail);
    // The first carcass shows two halves of 100,00 and its 200,00 total.
    QCOMPARE(detail.mid(0, 5), (QStringList{"001", "100,00", "002", "100,00", "200,00"}));
    // Eight cells per carcass line, four carcasses. `openLotIsProvisionalOnEveryPage` counts lines
    // with the same eight.
    QCOMPARE(detail.size(), 4 * 8);
    QVERIFY(detail.contains(QStringLiteral("EXPORTACAO")));
    QVERIFY(
        pages[0].texts(ReportBandKind::Summary).contains(QStringLiteral("Peso total: 920,00 kg (61,33 @)")));
    QVERIFY(pages[0].texts(ReportBandKind::PageFooter).contains(QStringLiteral("1 de 1")));
    QVERIFY(!pages[0]
                 .texts(ReportBandKind::PageHeader)
                 .join(QLatin1Char(' '))
                 .contains(QStringLiteral("PROVISÓRIO")));
}

void tst_DemonstrativoProdutor::pdfOfAClosedLot() {
    // Fails rather than skips, so a machine without the tool does not pass quietly.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: run scripts/setup");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("demonstrativo.pdf"));
    velko::TF_DemonstrativoProdutor(db().connection(), 7).exportPdf(pdf);
    QProcess p;
    // `-layout` keeps each printed line together so the phrases below can be found whole. `-`
    // sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected :
         {"Demonstrativo do Produtor - Lote 7", "Produtor: FAZENDA TRES CORREGOS", "Mortos na viagem: 1",
          "Mortos nos currais: 2", "Peso total: 920,00 kg (61,33 @)", "Média por cabeça: 230,00 kg (15,33 @)",
          "BOI PESADO: 2 carcaças, 500,00 kg (33,33 @)", "EXPORTACAO: 1 carcaça, 200,00 kg (13,33 @)",
          "Tara aplicada: de 1,50 a 2,00 kg por carcaça", "1 de 1"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
}

// Sixty carcasses in the open lot 2 run over several pages: each says the statement is provisional
// and counts the pages.
void tst_DemonstrativoProdutor::openLotIsProvisionalOnEveryPage() {
    // Each insert copies only lot 2's original carcasses (ids below 1000), shifting ids and
    // carcass numbers by K. The copies therefore never feed later inserts: 12 originals + 4 × 12
    // copies = 60.
    for (int k : {1000, 2000, 3000, 4000})
        db().exec(
            QStringLiteral(
                "insert into VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, "
                "CARCACA1, CARCACA2, PESO1, PESO2, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, "
                "ID_TIPIFICACAO_GADO, ORIGEM) select ID_CARCACA_PESAGEM + :K, ID_LOTE_ABATE, "
                "ID_ESPECIE_GADO, "
                "CARCACA1 + :K, CARCACA2 + :K, PESO1, PESO2, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, "
                "ID_TIPIFICACAO_GADO, ORIGEM from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 2 and "
                "ID_CARCACA_PESAGEM < 1000"),
            TestDatabase::params({{"K", k}}));
    velko::TF_DemonstrativoProdutor report(db().connection(), 2);
    // Lot 2 is open, so the statement is provisional.
    QVERIFY(report.demonstrativo().provisorio());
    QCOMPARE(report.demonstrativo().carcacas, 60);
    const auto pages = report.layOut();
    QVERIFY(pages.size() >= 2);
    int lines = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        QVERIFY(pages[i]
                    .texts(ReportBandKind::PageHeader)
                    .contains(QStringLiteral("PROVISÓRIO: lote aberto, os valores ainda podem mudar")));
        // `i` counts from 0, so page i is shown as i + 1 of the total.
        QVERIFY(pages[i]
                    .texts(ReportBandKind::PageFooter)
                    .contains(QStringLiteral("%1 de %2").arg(i + 1).arg(pages.size())));
        // Eight detail cells per carcass line, as in `figuresOfAClosedLot`.
        lines += pages[i].texts(ReportBandKind::Detail).size() / 8;
    }
    QCOMPARE(lines, 60);
    QVERIFY(pages.back().texts(ReportBandKind::Summary).contains(QStringLiteral("Carcaças: 60")));
}

void tst_DemonstrativoProdutor::lotThatDoesNotExist() {
    try {
        velko::pesagem::leDemonstrativoProdutor(db().connection(), 99);
        // Reached only if no error was thrown.
        QFAIL("no error");
    } catch (const velko::db::AppError& e) {
        QCOMPARE(e.message(), QStringLiteral("O lote 99 não existe."));
    }
}

// "Demonstrativo" beside "Resumo": offered once a lot is loaded, previewing that lot's statement.
void tst_DemonstrativoProdutor::screenButton() {
    velko::TF_PesquisaGlobal5 search;
    // The screen uses this global. It is set back to null at the end, since `search` is destroyed
    // then.
    velko::F_PesquisaGlobal5 = &search;
    m_library->dataModule().SetEmpresa(1);
    velko::TF_CarcacaPesagem screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    QVERIFY(screen.bDemonstrativoProdutor->isVisible());
    // Shown from the start but disabled until a lot is loaded.
    QVERIFY(!screen.bDemonstrativoProdutor->isEnabled());
    screen.NumEdit1->setFocus();
    QTest::keyClicks(screen.NumEdit1, QStringLiteral("7"));
    // The button is checked as enabled only after the focus leaves the lot field with 7 typed in.
    screen.E_HorarioInicio->setFocus();
    QVERIFY(screen.bDemonstrativoProdutor->isEnabled());
    QString title;
    // Registered before the click, since the preview opens modally from within it. The handler
    // records the title and closes the preview.
    velko::test::whenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    screen.bDemonstrativoProdutor->click();
    QCOMPARE(title, QStringLiteral("Visualização"));
    velko::F_PesquisaGlobal5 = nullptr;
}

QTEST_MAIN(tst_DemonstrativoProdutor)
#include "tst_DemonstrativoProdutor.moc"
