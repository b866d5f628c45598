// The live weighing when the database fails under a capture: a PostgreSQL server of the test's own
// stopped at once, or the SQLite file taken away, at every statement of a capture. Nothing is
// half-written, the list holds what the database holds, the reading is kept on the panel without a
// modal box, and once the database is back it is written once, on its half, with its record; the
// readings that came meanwhile follow in order. A kept reading whose half got a weight meanwhile,
// or whose lot was closed, is not written, and the panel says so.
#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "platform/db/core/DbError.h"
#include "platform/db/core/Engine.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/ToolBarStrip.h"
#include "support/LibraryDatabase.h"
#include "support/ModalAnswer.h"
#include "support/OwnPgServer.h"
#include "support/ScratchDatabase.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/scale/CapturaPesagem.h"
#include "weighing/scale/U_PainelBalanca.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using velko::db::EngineKind;
using velko::pesagem::CapturaPesagem;

namespace {

// A half's weight and its capture record as the database holds them.
struct Half {
    double weight = 0;
    QString reading; // empty without a record
    bool operator==(const Half&) const = default;
};

QString show(const QList<Half>& halves) {
    QStringList s;
    for (const Half& h : halves)
        s << QStringLiteral("%1/%2").arg(h.weight).arg(h.reading);
    return s.join(QStringLiteral(" "));
}

} // namespace

class tst_CapturaPesagemFalhas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void faultAtEveryStatementOfACapture_data();
    void faultAtEveryStatementOfACapture();
    void keptReadingFindsItsHalfChanged_data();
    void keptReadingFindsItsHalfChanged();
    void readingsWhileDownFollowInOrder_data();
    void readingsWhileDownFollowInOrder();
    void refusedWriteIsSaidOnThePanel_data();
    void refusedWriteIsSaidOnThePanel();
    void commitMadeButItsAnswerLost();
    void sairWithReadingsKept_data();
    void sairWithReadingsKept();
    void readingsWaitForTheirLot_data();
    void readingsWaitForTheirLot();
    void readingDuringAnotherTransaction_data();
    void readingDuringAnotherTransaction();

private:
    velko::test::TestDatabase& db() { return m_library->database(); }
    void open(EngineKind kind);
    // The server stopped at once, or the database file taken away; and back.
    bool down();
    bool up();
    // Lot 2's halves (A then B of each carcass) with their records, read on a connection of its own.
    QList<Half> stored();
    // The same halves as the screen's list holds them (a record where the database has one).
    QList<double> listed();
    QList<double> weights(const QList<Half>& halves);
    void resetLot();
    // Runs the capture with the database failing after the capture's n-th statement (0: before
    // it); whether the capture got that far.
    bool captureFailingAt(int n, double kg, const QString& reading, bool* written);

    std::unique_ptr<velko::test::OwnPgServer> m_server;
    std::unique_ptr<velko::test::LibraryDatabase> m_library;
    std::unique_ptr<velko::TF_PesquisaGlobal5> m_search;
    std::unique_ptr<velko::TF_CarcacaPesagem> m_screen;
    EngineKind m_kind = EngineKind::Sqlite;
    bool m_down = false;
    bool m_waitingStandby = false;
    QTemporaryDir m_dir;
};

void tst_CapturaPesagemFalhas::initTestCase() {
    // An immediate stop keeps every commit the server answered.
    qputenv("VELKO_PG_SYNCHRONOUS_COMMIT", "on");
    m_server = std::make_unique<velko::test::OwnPgServer>();
    const QString file = m_dir.filePath(QStringLiteral("estacao.ini"));
    QSettings s(file, QSettings::IniFormat);
    s.setValue(QStringLiteral("balanca/conexao"), QStringLiteral("tcp:127.0.0.1:1"));
    s.setValue(QStringLiteral("balanca/formato"), QStringLiteral("continuous"));
    s.sync();
    qputenv("VELKO_STATION_SETTINGS", file.toUtf8());
}

namespace {

bool psql(const QString& conninfo, const QStringList& commands) {
    QStringList args{conninfo, QStringLiteral("-qtA")};
    for (const QString& c : commands)
        args << QStringLiteral("-c") << c;
    return QProcess::execute(QStringLiteral("psql"), args) == 0;
}

} // namespace

void tst_CapturaPesagemFalhas::cleanup() {
    velko::db::setStatementObserver({});
    if (m_waitingStandby)
        psql(m_server->conninfo(), {QStringLiteral("ALTER SYSTEM RESET synchronous_standby_names"),
                                    QStringLiteral("SELECT pg_reload_conf()")});
    m_waitingStandby = false;
    qunsetenv("ClientName");
    if (m_down)
        up();
    if (m_screen && m_screen->Captura)
        m_screen->Captura->descartaPendentes();
    m_screen.reset();
    velko::F_PesquisaGlobal5 = nullptr;
    m_search.reset();
    m_library.reset();
}

void tst_CapturaPesagemFalhas::open(EngineKind kind) {
    m_kind = kind;
    m_library = std::make_unique<velko::test::LibraryDatabase>(kind);
    m_library->dataModule().SetEmpresa(1);
    m_search = std::make_unique<velko::TF_PesquisaGlobal5>();
    velko::F_PesquisaGlobal5 = m_search.get();
    db().exec(QStringLiteral(
        "delete from VELKO_PEC.REGISTRO_ABATE where ID_CARCACA_PESAGEM in (select "
        "ID_CARCACA_PESAGEM from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 2 and CARCACA1 > 20)"));
    db().exec(
        QStringLiteral("delete from VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 2 and CARCACA1 > 20"));
    db().exec(
        QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set PESO1 = 0, PESO2 = 0 where ID_LOTE_ABATE = 2"));
    m_screen = std::make_unique<velko::TF_CarcacaPesagem>();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    m_screen->NumEdit1->setFocus();
    QTest::keyClicks(m_screen->NumEdit1, QStringLiteral("2"));
    m_screen->E_HorarioInicio->setFocus();
    QCOMPARE(m_screen->loteCarregado(), 2.0);
    QVERIFY(m_screen->Captura);
}

bool tst_CapturaPesagemFalhas::down() {
    m_down = true;
    if (m_kind == EngineKind::Postgres)
        return m_server->crash();
    return QFile::rename(db().path(), db().path() + QStringLiteral(".away"));
}

bool tst_CapturaPesagemFalhas::up() {
    m_down = false;
    if (m_kind == EngineKind::Postgres)
        return m_server->resume();
    return QFile::rename(db().path() + QStringLiteral(".away"), db().path());
}

QList<Half> tst_CapturaPesagemFalhas::stored() {
    velko::db::Connection c;
    c.open(m_kind == EngineKind::Sqlite ? QStringLiteral("sqlite:") + db().path() : db().url());
    velko::db::Query q(&c);
    q.setSql(
        QStringList{QStringLiteral("select C.PESO1, C.PESO2, A.LEITURA LA, B.LEITURA LB"),
                    QStringLiteral("  from VELKO_PEC.CARCACA_PESAGEM C"),
                    QStringLiteral("  left join VELKO_PEC.CARCACA_PESAGEM_CAPTURA A"),
                    QStringLiteral("    on A.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM and A.BANDA = 'A'"),
                    QStringLiteral("  left join VELKO_PEC.CARCACA_PESAGEM_CAPTURA B"),
                    QStringLiteral("    on B.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM and B.BANDA = 'B'"),
                    QStringLiteral(" where C.ID_LOTE_ABATE = 2 order by C.ID_CARCACA_PESAGEM")});
    q.open();
    QList<Half> halves;
    for (; !q.eof(); q.next())
        halves << Half{q.fieldByName(QStringLiteral("PESO1")).asFloat(),
                       q.fieldByName(QStringLiteral("LA")).asString()}
               << Half{q.fieldByName(QStringLiteral("PESO2")).asFloat(),
                       q.fieldByName(QStringLiteral("LB")).asString()};
    velko::db::Query all(&c);
    all.setSql(QStringLiteral("select count(*) N from VELKO_PEC.CARCACA_PESAGEM_CAPTURA"));
    all.open();
    int records = 0;
    for (const Half& h : halves)
        records += !h.reading.isEmpty();
    if (all.field(0).asInteger() != records)
        halves << Half{-1, QStringLiteral("a record of no half of lot 2")};
    return halves;
}

QList<double> tst_CapturaPesagemFalhas::listed() {
    velko::db::Query& list = *m_screen->MainTable;
    QList<double> w;
    for (int row = 0; row < list.recordCount(); ++row)
        w << list.valueAt(row, list.fieldByName(QStringLiteral("PESO1")).index()).toDouble()
          << list.valueAt(row, list.fieldByName(QStringLiteral("PESO2")).index()).toDouble();
    return w;
}

QList<double> tst_CapturaPesagemFalhas::weights(const QList<Half>& halves) {
    QList<double> w;
    for (const Half& h : halves)
        w << h.weight;
    return w;
}

void tst_CapturaPesagemFalhas::resetLot() {
    db().exec(
        QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set PESO1 = 0, PESO2 = 0 where ID_LOTE_ABATE = 2"));
    db().exec(QStringLiteral("delete from VELKO_PEC.CARCACA_PESAGEM_CAPTURA"));
    m_screen->B_Localiza->click();
}

bool tst_CapturaPesagemFalhas::captureFailingAt(int n, double kg, const QString& reading, bool* written) {
    int ran = 0;
    bool failed = n == 0 && down();
    velko::db::setStatementObserver([&]() {
        if (++ran == n && !failed)
            failed = down();
    });
    *written = m_screen->Captura->captura({kg, reading, 0});
    velko::db::setStatementObserver({});
    return failed;
}

void tst_CapturaPesagemFalhas::faultAtEveryStatementOfACapture_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("lot 2"));
}

// At each statement of a capture the server stops (the file goes away): the capture is whole or
// not there, the list agrees with the database, the reading waits on the panel; once the database
// is back the next reading writes it first, once, on its half, and then itself.
void tst_CapturaPesagemFalhas::faultAtEveryStatementOfACapture() {
    VELKO_FETCH_ENGINE(kind);
    if (kind == EngineKind::Postgres)
        VELKO_REQUIRE_OWN_PG(*m_server);
    open(kind);
    CapturaPesagem& c = *m_screen->Captura;
    int points = 0;
    for (int n = 0;; ++n) {
        resetLot();
        bool written = false;
        velko::test::BoxWatch boxes(QMessageBox::Ok);
        if (!captureFailingAt(n, 131.2, QStringLiteral("r1"), &written)) {
            // Past the capture's last statement: it ran whole, as without a fault.
            QVERIFY(written);
            break;
        }
        ++points;
        const QString at = QStringLiteral("fault after statement %1").arg(n);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(at + QStringLiteral(": ") + boxes.texts.join('\n')));
        QVERIFY2(up(), qPrintable(at));
        const QList<Half> now = stored();
        QList<Half> none(20);
        QList<Half> whole = none;
        whole[0] = {131.2, QStringLiteral("r1")};
        QVERIFY2(now == none || now == whole, qPrintable(at + QStringLiteral(": ") + show(now)));
        QVERIFY2(listed() == weights(now), qPrintable(at));
        QCOMPARE(written, now == whole);
        QCOMPARE(c.pendentes(), now == whole ? 0 : 1);
        if (!written) {
            const QString said = m_screen->PainelBalanca1->lbAviso->text();
            QVERIFY2(said.startsWith(QStringLiteral("Peso de 131,20 kg da Carcaça 001 — Banda A")) &&
                         (said.contains(QStringLiteral("não gravado")) ||
                          said.contains(QStringLiteral("a conexão caiu enquanto a gravação era confirmada"))),
                     qPrintable(at + QStringLiteral(": ") + said));
            QVERIFY(m_screen->PainelBalanca1->lbCapturas->text().contains(
                QStringLiteral("aguardando gravação: 1")));
            QCOMPARE(m_screen->PainelBalanca1->lbProxima->text(),
                     QStringLiteral("Próxima: Carcaça 002 — Banda B"));
        }
        // The database is back: the next reading writes the kept one first.
        QVERIFY2(c.captura({129.8, QStringLiteral("r2"), 0}), qPrintable(at + c.ultimoAviso()));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(at + QStringLiteral(": ") + boxes.texts.join('\n')));
        QList<Half> both = whole;
        both[1] = {129.8, QStringLiteral("r2")};
        const QList<Half> after = stored();
        QVERIFY2(after == both, qPrintable(at + QStringLiteral(": ") + show(after)));
        QVERIFY2(listed() == weights(both), qPrintable(at));
        QCOMPARE(c.pendentes(), 0);
        QCOMPARE(c.capturasDoLote(), 2);
    }
    // Each engine's capture has a handful of statements: the lock, the class, the lot's re-check,
    // the update, the record and the commit.
    QVERIFY2(points >= 6, qPrintable(QString::number(points)));
    qInfo("%d points of failure", points);
}

void tst_CapturaPesagemFalhas::keptReadingFindsItsHalfChanged_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QList<double>>("halves"); // the first two once the database is back
    QTest::addColumn<QString>("said");
    for (const auto kind : {EngineKind::Sqlite, EngineKind::Postgres}) {
        const QString engine = velko::test::engineName(kind) + QStringLiteral(": ");
        QTest::newRow(qPrintable(engine + QStringLiteral("another station weighs the half")))
            << int(kind) << QStringLiteral("weighed") << QList<double>{140.0, 129.8}
            << QStringLiteral(
                   "Peso de 131,20 kg da Carcaça 001 — Banda A não gravado: a meia-carcaça já recebeu "
                   "outro peso (de outra estação ou digitado).");
        QTest::newRow(qPrintable(engine + QStringLiteral("the lot is closed")))
            << int(kind) << QStringLiteral("closed") << QList<double>{0.0, 0.0}
            << QStringLiteral(
                   "Peso de 131,20 kg da Carcaça 001 — Banda A não gravado: o lote foi encerrado em outra "
                   "estação.");
    }
    // The server took the commit but its answer was lost: the half and its record are as the
    // commit left them when the server comes back.
    QTest::newRow("postgres: the commit was made, its answer lost")
        << int(EngineKind::Postgres) << QStringLiteral("committed") << QList<double>{131.2, 129.8}
        << QStringLiteral("Gravados os pesos que aguardavam o banco de dados: 1.");
}

// A kept reading is written only into the half it was meant for, while that half still has no
// weight and its lot is open; otherwise it is said, and the next reading goes on.
void tst_CapturaPesagemFalhas::keptReadingFindsItsHalfChanged() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, meanwhile);
    QFETCH(QList<double>, halves);
    QFETCH(QString, said);
    if (kind == EngineKind::Postgres)
        VELKO_REQUIRE_OWN_PG(*m_server);
    open(kind);
    CapturaPesagem& c = *m_screen->Captura;
    // The statements of a whole capture: the last two are its commit and the count of captures.
    int statements = 0;
    velko::db::setStatementObserver([&statements]() { ++statements; });
    QVERIFY(c.captura({120, QStringLiteral("probe"), 0}));
    velko::db::setStatementObserver({});
    resetLot();
    // The server stops (the file goes) just before the commit.
    bool written = false;
    QVERIFY(captureFailingAt(statements - 2, 131.2, QStringLiteral("r1"), &written));
    QVERIFY(!written);
    QCOMPARE(c.pendentes(), 1);
    QVERIFY(up());
    QCOMPARE(stored(), QList<Half>(20));
    if (meanwhile == QLatin1String("weighed"))
        db().exec(
            QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set PESO1 = 140 where ID_LOTE_ABATE = 2 and "
                           "CARCACA1 = 1"));
    else if (meanwhile == QLatin1String("closed"))
        db().exec(QStringLiteral(
            "update VELKO_PEC.LOTE_ABATE set DATA_ENCERRAMENTO = SYSDATE where ID_LOTE_ABATE = 2"));
    else {
        QVERIFY(m_screen->PainelBalanca1->lbAviso->text().contains(
            QStringLiteral("a conexão caiu enquanto a gravação era confirmada")));
        db().exec(
            QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM set PESO1 = 131.2 where ID_LOTE_ABATE = 2 and "
                           "CARCACA1 = 1"));
        velko::db::Query record(&db().connection());
        record.setSql(QStringList{
            QStringLiteral("insert into VELKO_PEC.CARCACA_PESAGEM_CAPTURA (ID_CARCACA_PESAGEM, BANDA, PESO, "
                           "LEITURA, DATA_CAPTURA, NOME_TERMINAL)"),
            QStringLiteral("select ID_CARCACA_PESAGEM, 'A', 131.2, 'r1', SYSDATE, :T from "
                           "VELKO_PEC.CARCACA_PESAGEM where ID_LOTE_ABATE = 2 and CARCACA1 = 1")});
        record.paramByName(QStringLiteral("T")).setAsString(velko::ObtemNomeTerminal());
        record.execSql();
    }
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    const bool next = c.captura({129.8, QStringLiteral("r2"), 0});
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
    QCOMPARE(c.pendentes(), 0);
    const QList<Half> now = stored();
    QCOMPARE(weights(now).mid(0, 2), halves);
    QCOMPARE(listed().mid(0, 2), halves);
    if (meanwhile == QLatin1String("closed")) {
        QVERIFY(!next);
        QCOMPARE(c.ultimoAviso(),
                 said + QStringLiteral(" Peso de 129,80 kg não capturado: o lote está encerrado."));
        QCOMPARE(now, QList<Half>(20));
        return;
    }
    QVERIFY(next);
    // Said, and left on the panel by the capture that followed it.
    QCOMPARE(c.ultimoAviso(), said);
    // Once, with one record each: the kept reading only where it was written.
    QCOMPARE(now[0].reading, meanwhile == QLatin1String("weighed") ? QString() : QStringLiteral("r1"));
    QCOMPARE(now[1].reading, QStringLiteral("r2"));
    QCOMPARE(now.size(), 20);
}

void tst_CapturaPesagemFalhas::readingsWhileDownFollowInOrder_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("lot 2"));
}

// Three carcass halves pass while the database is down: each waits, none goes to another half,
// the panel says so in the language chosen; when the database is back they are written by
// themselves, in order. Sair with readings kept asks first.
void tst_CapturaPesagemFalhas::readingsWhileDownFollowInOrder() {
    VELKO_FETCH_ENGINE(kind);
    if (kind == EngineKind::Postgres)
        VELKO_REQUIRE_OWN_PG(*m_server);
    open(kind);
    CapturaPesagem& c = *m_screen->Captura;
    QVERIFY(c.captura({100.5, QStringLiteral("r0"), 0}));
    QVERIFY(down());
    {
        velko::test::BoxWatch boxes(QMessageBox::Ok);
        QVERIFY(!c.captura({131.2, QStringLiteral("r1"), 0}));
        QVERIFY(!c.captura({129.8, QStringLiteral("r2"), 0}));
        QVERIFY(!c.captura({140.1, QStringLiteral("r3"), 0}));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
    }
    QCOMPARE(c.pendentes(), 3);
    QCOMPARE(listed().mid(0, 5), (QList<double>{100.5, 0, 0, 0, 0}));
    QCOMPARE(m_screen->PainelBalanca1->lbProxima->text(), QStringLiteral("Próxima: Carcaça 005 — Banda A"));
    const QString reason =
        kind == EngineKind::Postgres
            ? QStringLiteral("O servidor de banco de dados não responde; nada foi gravado. "
                             "Tente de novo quando ele voltar.")
            : QStringLiteral("O arquivo do banco de dados não pôde ser aberto; nada foi gravado.");
    QCOMPARE(m_screen->PainelBalanca1->lbAviso->text(),
             QStringLiteral("Peso de 140,10 kg da Carcaça 004 — Banda B não gravado: ") + reason +
                 QStringLiteral(" Será gravado quando o banco de dados voltar a aceitar gravações."));
    QCOMPARE(m_screen->PainelBalanca1->lbCapturas->text(),
             QStringLiteral("Capturas do lote: 1 — aguardando gravação: 3"));
    {
        // Said again, reason included, in the language chosen meanwhile.
        velko::ui::LanguageDispatcher languages;
        languages.setActiveLanguage(velko::ui::LanguageDispatcher::English);
        const QString english =
            kind == EngineKind::Postgres
                ? QStringLiteral(
                      "The database server does not answer; nothing was stored. Try again when it is back.")
                : QStringLiteral("The database file could not be opened; nothing was stored.");
        QTRY_COMPARE(m_screen->PainelBalanca1->lbAviso->text(),
                     QStringLiteral("Weight of 140,10 kg of Carcass 004 — Half B not stored: ") + english +
                         QStringLiteral(" It will be stored when the database takes writes again."));
        QCOMPARE(m_screen->PainelBalanca1->lbCapturas->text(),
                 QStringLiteral("Captures in the lot: 1 — waiting to be stored: 3"));
        languages.setActiveLanguage(velko::ui::LanguageDispatcher::Portuguese);
        QTRY_VERIFY(
            m_screen->PainelBalanca1->lbAviso->text().startsWith(QStringLiteral("Peso de 140,10 kg")));
    }

    // Sair asks while they wait; Cancelar stays.
    velko::test::SeenBox asked;
    velko::test::answerMessageBox(QMessageBox::Cancel, &asked);
    m_screen->B_Sair->click();
    QVERIFY(QTest::qWaitFor([&asked] { return asked.shown; }, 5000));
    QVERIFY2(
        asked.text.startsWith(QStringLiteral("Pesos capturados ainda não gravados: 131,20 kg da Carcaça 002 "
                                             "— Banda B; 129,80 kg da Carcaça 003 — Banda A; 140,10 kg da "
                                             "Carcaça 004 — Banda B.")),
        qPrintable(asked.text));
    QVERIFY(m_screen->isVisible());
    QCOMPARE(c.pendentes(), 3);

    QVERIFY(up());
    // Written by themselves once the database takes writes again.
    QVERIFY(QTest::qWaitFor([&c] { return c.pendentes() == 0; }, 30000));
    QList<Half> expected(20);
    expected[0] = {100.5, QStringLiteral("r0")};
    expected[1] = {131.2, QStringLiteral("r1")};
    expected[2] = {129.8, QStringLiteral("r2")};
    expected[3] = {140.1, QStringLiteral("r3")};
    QCOMPARE(stored(), expected);
    QCOMPARE(listed(), weights(expected));
    QCOMPARE(c.capturasDoLote(), 4);
    QCOMPARE(c.ultimoAviso(), QStringLiteral("Gravados os pesos que aguardavam o banco de dados: 3."));
    QVERIFY(m_screen->PainelBalanca1->bDesfazer->isEnabled());
}

void tst_CapturaPesagemFalhas::refusedWriteIsSaidOnThePanel_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("a record the database refuses"));
}

// A write the database refuses for what it holds (here a rule of its own on the record) is no
// fault to wait out: nothing is written, nothing kept, and the panel says why without a box; a
// station whose name is longer than its record's column still captures.
void tst_CapturaPesagemFalhas::refusedWriteIsSaidOnThePanel() {
    VELKO_FETCH_ENGINE(kind);
    if (kind == EngineKind::Postgres)
        VELKO_REQUIRE_OWN_PG(*m_server);
    open(kind);
    db().connection().engine().executeScript(
        kind == EngineKind::Postgres
            ? QStringLiteral("ALTER TABLE velko_pec.carcaca_pesagem_captura ADD CONSTRAINT peso_plausivel "
                             "CHECK (peso < 300)")
            : QStringLiteral(
                  "CREATE TRIGGER peso_plausivel BEFORE INSERT ON VELKO_PEC__CARCACA_PESAGEM_CAPTURA "
                  "WHEN NEW.PESO >= 300 BEGIN SELECT RAISE(ABORT, 'peso_plausivel'); END"));
    CapturaPesagem& c = *m_screen->Captura;
    qputenv("ClientName", QByteArray(150, 'T'));
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    QVERIFY(!c.captura({350, QStringLiteral("r1"), 0}));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
    QCOMPARE(c.pendentes(), 0);
    QVERIFY2(c.ultimoAviso().startsWith(
                 QStringLiteral("Peso de 350,00 kg não gravado na Carcaça 001 — Banda A: ")),
             qPrintable(c.ultimoAviso()));
    QCOMPARE(m_screen->PainelBalanca1->lbAviso->text(), c.ultimoAviso());
    QCOMPARE(stored(), QList<Half>(20));
    QCOMPARE(listed(), QList<double>(20));
    QVERIFY2(c.captura({131.2, QStringLiteral("r2"), 0}), qPrintable(c.ultimoAviso()));
    QList<Half> expected(20);
    expected[0] = {131.2, QStringLiteral("r2")};
    QCOMPARE(stored(), expected);
    QCOMPARE(c.ultimoAviso(), QString());
}

// The server makes the commit and the answer never comes: the commit waits for a standby that
// does not exist (made so for this test), and its session is ended meanwhile, as a server that
// stops after the commit. The reading is kept as "maybe written"; the next reading finds the half
// and its record as the commit left them and does not write it again.
void tst_CapturaPesagemFalhas::commitMadeButItsAnswerLost() {
    VELKO_REQUIRE_OWN_PG(*m_server);
    open(EngineKind::Postgres);
    const QString conninfo = m_server->conninfo();
    QVERIFY(psql(conninfo, {QStringLiteral("ALTER SYSTEM SET synchronous_standby_names = 'nobody'"),
                            QStringLiteral("SELECT pg_reload_conf()")}));
    m_waitingStandby = true;
    // The screen's session has read the setting again.
    QTRY_COMPARE(db().value(QStringLiteral("select current_setting('synchronous_standby_names') from dual"))
                     .toString(),
                 QStringLiteral("nobody"));
    // Ends the session whose commit waits, then lets commits go on again (and gives up after a while,
    // so that a capture that never waits does not hang the test).
    const QString done = m_dir.filePath(QStringLiteral("released"));
    QFile::remove(done);
    const QString script = QStringLiteral(
        "for i in $(seq 1 600); do "
        "pid=$(psql \"$0\" -qtAc \"select pid from pg_stat_activity where wait_event = 'SyncRep' limit 1\"); "
        "if [ -n \"$pid\" ]; then psql \"$0\" -qtAc \"select pg_terminate_backend($pid)\"; break; fi; "
        "sleep 0.05; done; "
        "psql \"$0\" -qtA -c \"ALTER SYSTEM RESET synchronous_standby_names\" -c \"SELECT "
        "pg_reload_conf()\"; "
        "touch \"$1\"");
    QVERIFY(QProcess::startDetached(QStringLiteral("sh"), {QStringLiteral("-c"), script, conninfo, done}));
    CapturaPesagem& c = *m_screen->Captura;
    velko::test::BoxWatch boxes(QMessageBox::Ok);
    QVERIFY(!c.captura({131.2, QStringLiteral("r1"), 0}));
    QVERIFY(QTest::qWaitFor([&done] { return QFile::exists(done); }, 60000));
    m_waitingStandby = false;
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
    QCOMPARE(c.pendentes(), 1);
    QCOMPARE(c.ultimoAviso(),
             QStringLiteral("Peso de 131,20 kg da Carcaça 001 — Banda A: a conexão caiu enquanto a "
                            "gravação era confirmada. Será conferido e, se preciso, gravado "
                            "quando o banco de dados voltar a aceitar gravações."));
    // The server had made it.
    QList<Half> committed(20);
    committed[0] = {131.2, QStringLiteral("r1")};
    QCOMPARE(stored(), committed);
    QVERIFY(c.captura({129.8, QStringLiteral("r2"), 0}));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
    QList<Half> both = committed;
    both[1] = {129.8, QStringLiteral("r2")};
    QCOMPARE(stored(), both);
    QCOMPARE(listed(), weights(both));
    QCOMPARE(c.pendentes(), 0);
    QCOMPARE(c.capturasDoLote(), 2);
    QCOMPARE(c.ultimoAviso(), QStringLiteral("Gravados os pesos que aguardavam o banco de dados: 1."));
}

void tst_CapturaPesagemFalhas::sairWithReadingsKept_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<bool>("store"); // the answer: Sim tries again, Não drops them
    for (const auto kind : {EngineKind::Sqlite, EngineKind::Postgres}) {
        const QString engine = velko::test::engineName(kind) + QStringLiteral(": ");
        QTest::newRow(qPrintable(engine + QStringLiteral("Não drops them"))) << int(kind) << false;
        QTest::newRow(qPrintable(engine + QStringLiteral("Sim while still down stays"))) << int(kind) << true;
    }
}

// Sair never drops a kept reading without asking; once the database is back it stores it and
// closes without a question.
void tst_CapturaPesagemFalhas::sairWithReadingsKept() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(bool, store);
    if (kind == EngineKind::Postgres)
        VELKO_REQUIRE_OWN_PG(*m_server);
    open(kind);
    QVERIFY(down());
    QVERIFY(!m_screen->Captura->captura({131.2, QStringLiteral("r1"), 0}));
    velko::test::SeenBox asked;
    velko::test::answerMessageBox(store ? QMessageBox::Yes : QMessageBox::No, &asked);
    m_screen->B_Sair->click();
    QVERIFY(QTest::qWaitFor([&asked] { return asked.shown; }, 5000));
    QCOMPARE(asked.text,
             QStringLiteral("Pesos capturados ainda não gravados: 131,20 kg da Carcaça 001 — Banda A.\n"
                            "Sim tenta gravar de novo, Não descarta esses pesos, Cancelar continua "
                            "na tela."));
    if (!store) {
        QVERIFY(QTest::qWaitFor([this] { return !m_screen->isVisible(); }, 5000));
        QCOMPARE(m_screen->Captura->pendentes(), 0);
        QVERIFY(up());
        QCOMPARE(stored(), QList<Half>(20));
        return;
    }
    QCoreApplication::processEvents();
    QVERIFY(m_screen->isVisible());
    QCOMPARE(m_screen->Captura->pendentes(), 1);
    QVERIFY(up());
    {
        velko::test::BoxWatch none(QMessageBox::Ok);
        m_screen->B_Sair->click();
        QVERIFY(QTest::qWaitFor([this] { return !m_screen->isVisible(); }, 5000));
        QVERIFY2(none.texts.isEmpty(), qPrintable(none.texts.join('\n')));
    }
    QList<Half> expected(20);
    expected[0] = {131.2, QStringLiteral("r1")};
    QCOMPARE(stored(), expected);
}

void tst_CapturaPesagemFalhas::readingsWaitForTheirLot_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("a session that reads but does not write"));
}

// The database reads but takes no writes (a read-only session): a kept reading of lot 2 waits while
// another lot is loaded (the panel says which lot it waits for), and is written once lot 2 is back.
void tst_CapturaPesagemFalhas::readingsWaitForTheirLot() {
    VELKO_FETCH_ENGINE(kind);
    if (kind == EngineKind::Postgres)
        VELKO_REQUIRE_OWN_PG(*m_server);
    open(kind);
    const auto writes = [this, kind](bool on) {
        db().connection().engine().executeScript(
            kind == EngineKind::Postgres
                ? (on ? QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE")
                      : QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"))
                : (on ? QStringLiteral("PRAGMA query_only = 0") : QStringLiteral("PRAGMA query_only = 1")));
    };
    const auto load = [this](const QString& lot) {
        m_screen->NumEdit1->setFocus();
        m_screen->NumEdit1->selectAll();
        QTest::keyClicks(m_screen->NumEdit1, lot);
        m_screen->E_HorarioInicio->setFocus();
    };
    CapturaPesagem& c = *m_screen->Captura;
    writes(false);
    QVERIFY(!c.captura({131.2, QStringLiteral("r1"), 0}));
    QCOMPARE(c.pendentes(), 1);
    QVERIFY2(c.ultimoAviso().contains(QStringLiteral("somente leitura")), qPrintable(c.ultimoAviso()));
    load(QStringLiteral("1"));
    QCOMPARE(m_screen->loteCarregado(), 1.0);
    QCOMPARE(c.pendentes(), 1);
    QCOMPARE(c.ultimoAviso(),
             QStringLiteral("Pesos capturados do lote 2 aguardando gravação: 1. Carregue o lote 2 "
                            "para gravá-los."));
    QCOMPARE(m_screen->PainelBalanca1->lbCapturas->text(), QStringLiteral("Capturas do lote: 0"));
    writes(true);
    load(QStringLiteral("2"));
    QCOMPARE(m_screen->loteCarregado(), 2.0);
    QVERIFY(QTest::qWaitFor([&c] { return c.pendentes() == 0; }, 10000));
    QList<Half> expected(20);
    expected[0] = {131.2, QStringLiteral("r1")};
    QCOMPARE(stored(), expected);
    QCOMPARE(listed(), weights(expected));
    QCOMPARE(c.ultimoAviso(), QStringLiteral("Gravados os pesos que aguardavam o banco de dados: 1."));
}

void tst_CapturaPesagemFalhas::readingDuringAnotherTransaction_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("a transaction of another action open"));
}

// A reading that arrives while another action's transaction is open on the connection (the event
// loop run from inside it) is not written into that transaction: kept, and written after it.
void tst_CapturaPesagemFalhas::readingDuringAnotherTransaction() {
    VELKO_FETCH_ENGINE(kind);
    if (kind == EngineKind::Postgres)
        VELKO_REQUIRE_OWN_PG(*m_server);
    open(kind);
    CapturaPesagem& c = *m_screen->Captura;
    velko::db::Connection& shared = *m_library->dataModule().Database1;
    {
        velko::db::Transaction other(shared);
        QVERIFY(!c.captura({131.2, QStringLiteral("r1"), 0}));
        QCOMPARE(c.pendentes(), 1);
        QCOMPARE(c.ultimoAviso(),
                 QStringLiteral("Peso de 131,20 kg da Carcaça 001 — Banda A não gravado: Outra "
                                "gravação estava em andamento. Será gravado quando o banco de "
                                "dados voltar a aceitar gravações."));
        QVERIFY(!c.gravaPendentes()); // a retry waits for the transaction
        QCOMPARE(c.pendentes(), 1);
        other.commit();
    }
    QVERIFY(QTest::qWaitFor([&c] { return c.pendentes() == 0; }, 10000));
    QList<Half> expected(20);
    expected[0] = {131.2, QStringLiteral("r1")};
    QCOMPARE(stored(), expected);
}

QTEST_MAIN(tst_CapturaPesagemFalhas)
#include "tst_CapturaPesagemFalhas.moc"
