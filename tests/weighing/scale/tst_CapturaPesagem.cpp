// Live weighing through the real weighing screen against the scale simulator, over TCP and over a
// pseudo-terminal: a lot of ten carcasses weighed live gets its twenty weights in order with their
// classes; a lost connection loses nothing and takes no stale reading; two stations on one lot fill
// distinct halves; pause, weigh again and undo; a typed correction of a captured weight is audited.
#include "data/U_Datamodule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/LanguageDispatcher.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/ScratchDatabase.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/scale/CapturaPesagem.h"
#include "weighing/scale/ServidorSimulador.h"
#include "weighing/scale/U_PainelBalanca.h"

#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using velko::pesagem::ServidorSimulador;
using velko::pesagem::SimuladorBalanca;
using velko::test::TestDatabase;

class tst_CapturaPesagem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void lotWeighedLive_data();
    void lotWeighedLive();
    void lostConnection();
    void twoStationsOnOneLot();
    void pauseWeighAgainAndUndo();
    void warningShowsWhole_data();
    void warningShowsWhole();
    void warningFollowsTheLanguage_data();
    void warningFollowsTheLanguage();
    void nothingCapturedWhileTyping();
    void nothingCapturedAboveTheMaximum();
    void typedCorrectionIsAudited();

private:
    TestDatabase& db() { return m_library->database(); }
    // Settings of a station whose scale is fast enough for a test: three readings over 60 ms.
    void stationScale(const QString& connection, const QString& format);
    SimuladorBalanca::Opcoes passes(const QList<double>& weights,
                                    const QString& format = QStringLiteral("continuous")) const;
    std::unique_ptr<velko::TF_CarcacaPesagem> openLot2();
    // The weights of lot 2's halves, half A then half B of each carcass.
    QList<double> halves();
    int captureRows();

    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    std::unique_ptr<velko::TF_PesquisaGlobal5> m_search;
    QTemporaryDir m_dir;
};

namespace {

QList<double> weights(double first, int count) {
    QList<double> w;
    for (int i = 0; i < count; ++i)
        w << std::round((first + i + (i % 10) / 10.0 + 0.05) * 100) / 100;
    return w;
}

} // namespace

void tst_CapturaPesagem::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    m_library->dataModule().SetEmpresa(1);
    m_search = std::make_unique<velko::TF_PesquisaGlobal5>();
    velko::F_PesquisaGlobal5 = m_search.get();
    // Lot 2 as the generation leaves it: ten carcasses, every half at 0.
    db().exec(QStringLiteral(
        "delete from VELKO_PEC.REGISTRO_ABATE where ID_CARCACA_PESAGEM in (select "
        "ID_CARCACA_PESAGEM from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 2 and CARCACA1 > 20)"));
    db().exec(
        QStringLiteral("delete from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 2 and CARCACA1 > 20"));
    db().exec(
        QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set PESO1 = 0, PESO2 = 0 where ID_LOTE_ABATE = 2"));
}

void tst_CapturaPesagem::cleanup() {
    velko::F_PesquisaGlobal5 = nullptr;
    m_search.reset();
    m_library.reset();
    for (const char* v : {"VELKO_SCALE", "VELKO_SCALE_FORMAT", "VELKO_STATION_SETTINGS"})
        qunsetenv(v);
}

void tst_CapturaPesagem::stationScale(const QString& connection, const QString& format) {
    const QString file = m_dir.filePath(QStringLiteral("estacao.ini"));
    QSettings s(file, QSettings::IniFormat);
    s.setValue(QStringLiteral("balanca/conexao"), connection);
    s.setValue(QStringLiteral("balanca/formato"), format);
    s.setValue(QStringLiteral("balanca/leituras"), 3);
    s.setValue(QStringLiteral("balanca/tempo_ms"), 60);
    s.sync();
    qputenv("VELKO_STATION_SETTINGS", file.toUtf8());
}

SimuladorBalanca::Opcoes tst_CapturaPesagem::passes(const QList<double>& w, const QString& format) const {
    SimuladorBalanca::Opcoes o;
    o.formato = format;
    o.pesos = w;
    o.passes = int(w.size());
    o.zero = 4;
    o.subida = 3;
    o.oscilacao = 2;
    o.estaveis = 12;
    o.descida = 2;
    o.zeroInicial = 60; // the screen loads its lot first
    return o;
}

std::unique_ptr<velko::TF_CarcacaPesagem> tst_CapturaPesagem::openLot2() {
    auto screen = std::make_unique<velko::TF_CarcacaPesagem>();
    screen->show();
    if (!QTest::qWaitForWindowActive(screen.get()))
        return nullptr;
    screen->NumEdit1->setFocus();
    QTest::keyClicks(screen->NumEdit1, QStringLiteral("2"));
    screen->E_HorarioInicio->setFocus();
    return screen;
}

QList<double> tst_CapturaPesagem::halves() {
    velko::db::Query q(&db().connection());
    q.setSql(QStringList{
        QStringLiteral("select PESO1, PESO2 from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 2 "
                       "order by ID_CARCACA_PESAGEM")});
    q.open();
    QList<double> w;
    for (; !q.eof(); q.next())
        w << q.fieldByName(QStringLiteral("PESO1")).asFloat()
          << q.fieldByName(QStringLiteral("PESO2")).asFloat();
    return w;
}

int tst_CapturaPesagem::captureRows() {
    return db().value(QStringLiteral("select count(*) from VELKO_PEC.CARCACA_PESAGEM_CAPTURA")).toDouble();
}

void tst_CapturaPesagem::lotWeighedLive_data() {
    QTest::addColumn<bool>("pty");
    QTest::newRow("tcp, continuous output") << false;
    QTest::newRow("pseudo-terminal, lines") << true;
}

void tst_CapturaPesagem::lotWeighedLive() {
    QFETCH(bool, pty);
    const QList<double> w = weights(101, 20);
    ServidorSimulador sim(passes(w, pty ? QStringLiteral("regex") : QStringLiteral("continuous")), 100);
    if (pty) {
        const QString device = sim.abrePty();
        stationScale(QStringLiteral("serial:%1,9600,8N1").arg(device),
                     QStringLiteral("regex:") + velko::pesagem::padraoSimulador());
    } else {
        stationScale(QStringLiteral("tcp:127.0.0.1:%1").arg(sim.escutaTcp()), QStringLiteral("continuous"));
    }
    auto screen = openLot2();
    QVERIFY(screen && screen->Captura);
    QCOMPARE(screen->PainelBalanca1->lbProxima->text(), QStringLiteral("Próxima: Carcaça 001 — Banda A"));
    QTRY_COMPARE_WITH_TIMEOUT(screen->Captura->capturasDoLote(), 20, 30000);
    QCOMPARE(halves(), w);
    QCOMPARE(captureRows(), 20);
    // Each carcass has the class of its whole weight, as a typed weight gets.
    velko::db::Query q(&db().connection());
    q.setSql(
        QStringList{QStringLiteral("select C.PESO1 + C.PESO2 TOTAL, CL.PESO_INICIAL, CL.PESO_FINAL "
                                   "from VELKO_PEC.CARCACA_PESAGEM C, VELKO_PEC.CLASSIFICACAO_PESAGEM CL "
                                   "where CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM "
                                   "and C.ID_LOTE_ABATE = 2")});
    q.open();
    QCOMPARE(q.recordCount(), 10);
    // The company classifies by the weight less its default discount.
    const double discount =
        db().value(QStringLiteral(
                       "select case when UTILIZA_DESCONTO_DEFAULT_PRECO = 1 then PERC_DESCONTO_ACERTO_PRECO "
                       "else 0 end from VELKO_PEC.PARAMETROS where CODIGO_EMPRESA = 1"))
            .toDouble();
    for (; !q.eof(); q.next()) {
        const double weight = q.fieldByName(QStringLiteral("TOTAL")).asFloat() * (1 - discount / 100);
        QVERIFY(weight >= q.fieldByName(QStringLiteral("PESO_INICIAL")).asFloat());
        QVERIFY(weight <= q.fieldByName(QStringLiteral("PESO_FINAL")).asFloat());
    }
    QCOMPARE(screen->PainelBalanca1->lbProxima->text(), QStringLiteral("Todas as meias-carcaças pesadas"));
    QVERIFY(db().value(QStringLiteral("select max(LEITURA) from VELKO_PEC.CARCACA_PESAGEM_CAPTURA"))
                .toString()
                .size() > 0);
}

// The converter drops the link every four passes: the screen says so, connects again by itself,
// and what it captures are passes of the scale, each once, in order; nothing captured is lost.
void tst_CapturaPesagem::lostConnection() {
    const QList<double> w = weights(101, 30);
    ServidorSimulador sim(passes(w), 100);
    sim.derrubaCada(4);
    stationScale(QStringLiteral("tcp:127.0.0.1:%1").arg(sim.escutaTcp()), QStringLiteral("continuous"));
    auto screen = openLot2();
    QVERIFY(screen && screen->Captura);
    int announced = 0;
    connect(screen->Captura, &velko::pesagem::CapturaPesagem::capturada, this,
            [&announced]() { ++announced; });
    bool sawLoss = false;
    connect(&screen->Captura->conexao(), &velko::pesagem::ConexaoBalanca::conexaoPerdida, this, [&]() {
        sawLoss = true;
        QVERIFY(screen->PainelBalanca1->lbConexao->text().startsWith(
            QStringLiteral("Sem conexão com a balança")));
    });
    QTRY_VERIFY_WITH_TIMEOUT(sim.simulador().terminou(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(screen->Captura->conexao().estado(),
                              velko::pesagem::ConexaoBalanca::Estado::Conectada, 10000);
    QTest::qWait(300);
    QVERIFY(sawLoss);
    QList<double> stored;
    for (double h : halves())
        if (h != 0)
            stored << h;
    QCOMPARE(int(stored.size()), announced);
    QCOMPARE(captureRows(), announced);
    QVERIFY2(announced >= 15, qPrintable(QString::number(announced)));
    // A subsequence of the passes: none twice, none out of order, no weight that was not a pass.
    int at = 0;
    for (double s : stored) {
        while (at < w.size() && w[at] != s)
            ++at;
        QVERIFY2(at < w.size(), qPrintable(QStringLiteral("%1 is no pass, or out of order").arg(s)));
        ++at;
    }
}

// A second station (another host process, its own connection and its own scale) on the same lot:
// every weight either scale captured is in a half of its own, none written twice, none lost.
void tst_CapturaPesagem::twoStationsOnOneLot() {
    const QList<double> mine = weights(101, 10);
    const QList<double> theirs = weights(151, 10);
    ServidorSimulador simA(passes(mine), 100);
    SimuladorBalanca::Opcoes late = passes(theirs);
    late.zeroInicial = 300; // the other host starts, connects and loads the lot meanwhile
    ServidorSimulador simB(late, 100);
    const quint16 portB = simB.escutaTcp();
    stationScale(QStringLiteral("tcp:127.0.0.1:%1").arg(simA.escutaTcp()), QStringLiteral("continuous"));
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VELKO_STATION_SETTINGS"), m_dir.filePath(QStringLiteral("estacao.ini")));
    other.setProcessEnvironment(env);
    other.start(QStringLiteral(VELKO_BINARY_DIR "/bin/velko-host"),
                {"--db", db().url(), "--lot", "2", "--nonmodal", "--scale",
                 QStringLiteral("tcp:127.0.0.1:%1").arg(portB)});
    QVERIFY(other.waitForStarted());
    auto screen = openLot2();
    QVERIFY(screen && screen->Captura);
    QTRY_VERIFY_WITH_TIMEOUT(simA.simulador().terminou() && simB.simulador().terminou(), 30000);
    QTest::qWait(500);
    other.kill();
    other.waitForFinished();
    QList<double> stored;
    for (double h : halves())
        if (h != 0)
            stored << h;
    QCOMPARE(captureRows(), int(stored.size()));
    int fromA = 0, fromB = 0;
    for (double s : stored) {
        QVERIFY2(stored.count(s) == 1, qPrintable(QStringLiteral("%1 written twice").arg(s)));
        fromA += mine.contains(s);
        fromB += theirs.contains(s);
    }
    QCOMPARE(fromA + fromB, int(stored.size()));
    QCOMPARE(fromA, 10); // this station was ready for every pass of its scale
    QVERIFY2(fromB >= 5, qPrintable(QStringLiteral("the other station captured %1").arg(fromB)));
}

// F9 pauses (a pass is not captured and the panel says why), F10 weighs the current cell's half
// again after a confirmation, F11 undoes the last capture.
void tst_CapturaPesagem::pauseWeighAgainAndUndo() {
    stationScale(QStringLiteral("tcp:127.0.0.1:1"), QStringLiteral("continuous"));
    auto screen = openLot2();
    QVERIFY(screen && screen->Captura);
    velko::pesagem::CapturaPesagem& c = *screen->Captura;
    QVERIFY(c.captura({131.2, QStringLiteral("r1"), 0}));
    QVERIFY(c.captura({129.8, QStringLiteral("r2"), 0}));
    QCOMPARE(halves().mid(0, 3), (QList<double>{131.2, 129.8, 0}));
    QTest::keyClick(screen.get(), Qt::Key_F9);
    QVERIFY(c.pausada());
    QVERIFY(!c.captura({140.0, QStringLiteral("r3"), 0}));
    QVERIFY(c.ultimoAviso().contains(QStringLiteral("pausada")));
    QCOMPARE(halves()[2], 0.0);
    QTest::keyClick(screen.get(), Qt::Key_F9);
    // Weigh half A of the first carcass again.
    screen->MainTable->setRecNo(0);
    screen->DBGrid1->setCurrentIndex(screen->DBGrid1->model()->index(0, 2));
    velko::test::answerMessageBox(QMessageBox::Yes);
    QTest::keyClick(screen.get(), Qt::Key_F10);
    QCOMPARE(screen->PainelBalanca1->lbProxima->text(),
             QStringLiteral("Próxima: Carcaça 001 — Banda A (de novo)"));
    QVERIFY(c.captura({132.0, QStringLiteral("r4"), 0}));
    QCOMPARE(halves().mid(0, 3), (QList<double>{132.0, 129.8, 0}));
    // Undo puts back the weight and the capture it replaced.
    velko::test::answerMessageBox(QMessageBox::Yes);
    QVERIFY(screen->PainelBalanca1->bDesfazer->isEnabled());
    screen->activateWindow(); // back from the confirmation of F10
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    QTest::keyClick(screen.get(), Qt::Key_F11);
    QCOMPARE(halves().mid(0, 3), (QList<double>{131.2, 129.8, 0}));
    QCOMPARE(
        db().value(QStringLiteral(
                       "select LEITURA from VELKO_PEC.CARCACA_PESAGEM_CAPTURA where BANDA = 'A' and "
                       "ID_CARCACA_PESAGEM = (select min(ID_CARCACA_PESAGEM) from VELKO_PEC.CARCACA_PESAGEM "
                       "where ID_LOTE_ABATE = 2)"))
            .toString(),
        QStringLiteral("r1"));
    QCOMPARE(captureRows(), 2);
    // The next capture goes on where it was.
    QVERIFY(c.captura({140.0, QStringLiteral("r5"), 0}));
    QCOMPARE(halves().mid(0, 3), (QList<double>{131.2, 129.8, 140.0}));
}

void tst_CapturaPesagem::warningShowsWhole_data() {
    QTest::addColumn<int>("width"); // of the weighing screen
    QTest::newRow("as designed") << 877;
    QTest::newRow("narrowed") << 700;
}

// The panel's warning says why a weight was not captured: it shows whole, reason included, on a
// screen of the design's size or narrower.
void tst_CapturaPesagem::warningShowsWhole() {
    QFETCH(int, width);
    stationScale(QStringLiteral("tcp:127.0.0.1:1"), QStringLiteral("continuous"));
    auto screen = openLot2();
    QVERIFY(screen && screen->Captura);
    screen->resize(width, screen->height());
    QTest::keyClick(screen.get(), Qt::Key_F9);
    QVERIFY(!screen->Captura->captura({141.99, QStringLiteral("r1"), 0}));
    QLabel* aviso = screen->PainelBalanca1->lbAviso;
    QCOMPARE(aviso->text(), screen->Captura->ultimoAviso());
    QVERIFY(aviso->text().contains(QStringLiteral("pausada")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QVERIFY(aviso->isVisible());
    const QRect room = aviso->contentsRect();
    const QSize needs = aviso->wordWrap() ? QSize(room.width(), aviso->heightForWidth(room.width()))
                                          : QSize(aviso->fontMetrics().horizontalAdvance(aviso->text()),
                                                  aviso->fontMetrics().height());
    QVERIFY2(needs.width() <= room.width() && needs.height() <= room.height(),
             qPrintable(QStringLiteral("\"%1\" needs %2x%3 pixels, has %4x%5")
                            .arg(aviso->text())
                            .arg(needs.width())
                            .arg(needs.height())
                            .arg(room.width())
                            .arg(room.height())));
}

void tst_CapturaPesagem::warningFollowsTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("paused");  // the warning of a reading not captured while paused
    QTest::addColumn<QString>("maximum"); // and of one above the maximum
    QTest::newRow("Spanish") << int(velko::ui::LanguageDispatcher::Spanish)
                             << QStringLiteral("Peso de 141,99 kg no capturado: captura en pausa.")
                             << QStringLiteral("Peso de 600,01 kg no capturado: por encima del máximo de "
                                               "600,00 kg por media canal.");
    QTest::newRow("English") << int(velko::ui::LanguageDispatcher::English)
                             << QStringLiteral("Weight of 141,99 kg not captured: capture paused.")
                             << QStringLiteral("Weight of 600,01 kg not captured: above the maximum of "
                                               "600,00 kg per half carcass.");
}

// The panel's last warning is said again in the language chosen after it, and back.
void tst_CapturaPesagem::warningFollowsTheLanguage() {
    QFETCH(int, language);
    QFETCH(QString, paused);
    QFETCH(QString, maximum);
    stationScale(QStringLiteral("tcp:127.0.0.1:1"), QStringLiteral("continuous"));
    auto screen = openLot2();
    QVERIFY(screen && screen->Captura);
    velko::ui::LanguageDispatcher languages;
    QLabel* aviso = screen->PainelBalanca1->lbAviso;
    QVERIFY(!screen->Captura->captura({600.01, QString(), 0}));
    const QString above = aviso->text();
    QTest::keyClick(screen.get(), Qt::Key_F9);
    QVERIFY(!screen->Captura->captura({141.99, QString(), 0}));
    QCOMPARE(aviso->text(), QStringLiteral("Peso de 141,99 kg não capturado: captura pausada."));
    languages.setActiveLanguage(language); // the screens hear of it from the event loop
    QTRY_COMPARE(aviso->text(), paused);
    QCOMPARE(screen->Captura->ultimoAviso(), paused);
    QTest::keyClick(screen.get(), Qt::Key_F9);
    QVERIFY(!screen->Captura->captura({600.01, QString(), 0}));
    QCOMPARE(aviso->text(), maximum);
    languages.setActiveLanguage(velko::ui::LanguageDispatcher::Portuguese);
    QTRY_COMPARE(aviso->text(), above);
}

// A weight being typed in the list is never overwritten by a capture, nor is anything captured on
// a closed lot.
void tst_CapturaPesagem::nothingCapturedWhileTyping() {
    stationScale(QStringLiteral("tcp:127.0.0.1:1"), QStringLiteral("continuous"));
    auto screen = openLot2();
    QVERIFY(screen && screen->Captura);
    screen->MainTable->setRecNo(0);
    screen->MainTable->edit();
    QVERIFY(!screen->Captura->captura({131.2, QString(), 0}));
    QVERIFY(screen->Captura->ultimoAviso().contains(QStringLiteral("digitado")));
    screen->MainTable->cancel();
    db().exec(QStringLiteral(
        "update VELKO_PEC.LOTE_ABATE set DATA_ENCERRAMENTO = SYSDATE where ID_LOTE_ABATE = 2"));
    // Closed by another station since the screen read it: the write finds it under its lock.
    QVERIFY(!screen->Captura->captura({131.2, QString(), 0}));
    QCOMPARE(halves()[0], 0.0);
    QCOMPARE(captureRows(), 0);
}

// A reading above the company's maximum half weight is no half-carcass: it is not captured, and
// the half waits for the next pass.
void tst_CapturaPesagem::nothingCapturedAboveTheMaximum() {
    stationScale(QStringLiteral("tcp:127.0.0.1:1"), QStringLiteral("continuous"));
    auto screen = openLot2();
    QVERIFY(screen && screen->Captura);
    QVERIFY(!screen->Captura->captura({600.01, QString(), 0}));
    QVERIFY(screen->Captura->ultimoAviso().contains(QStringLiteral("acima do máximo")));
    QCOMPARE(halves()[0], 0.0);
    QCOMPARE(captureRows(), 0);
    QVERIFY(screen->Captura->captura({600.0, QString(), 0}));
    QCOMPARE(halves()[0], 600.0);
}

// A captured weight corrected by hand goes on the audit log with the capture and both values.
void tst_CapturaPesagem::typedCorrectionIsAudited() {
    stationScale(QStringLiteral("tcp:127.0.0.1:1"), QStringLiteral("continuous"));
    auto screen = openLot2();
    QVERIFY(screen && screen->Captura);
    QVERIFY(screen->Captura->captura({131.2, QStringLiteral("S S 131.20 kg"), 0}));
    const double before = db().value(QStringLiteral("select count(*) from VELKO.LOG_VELKO")).toDouble();
    screen->MainTable->setRecNo(0);
    screen->MainTable->edit();
    screen->MainTable->fieldByName(QStringLiteral("PESO1")).setAsFloat(130.0);
    screen->MainTable->post();
    QCOMPARE(halves()[0], 130.0);
    QCOMPARE(db().value(QStringLiteral("select count(*) from VELKO.LOG_VELKO")).toDouble(), before + 1);
    const QString text =
        db().value(QStringLiteral(
                       "select OBSERVACAO from VELKO.LOG_VELKO where ACTION = 'Correção de peso capturado'"))
            .toString();
    QVERIFY2(text.contains(QStringLiteral("Carcaça 001 — Banda A")) &&
                 text.contains(QStringLiteral("131,20 kg")) &&
                 text.contains(QStringLiteral("para 130,00 kg")) &&
                 text.contains(QStringLiteral("S S 131.20 kg")),
             qPrintable(text));
    // A half that was never captured is not logged as such.
    screen->MainTable->edit();
    screen->MainTable->fieldByName(QStringLiteral("PESO2")).setAsFloat(120.0);
    screen->MainTable->post();
    QCOMPARE(db().value(QStringLiteral("select count(*) from VELKO.LOG_VELKO")).toDouble(), before + 1);
}

QTEST_MAIN(tst_CapturaPesagem)
#include "tst_CapturaPesagem.moc"
