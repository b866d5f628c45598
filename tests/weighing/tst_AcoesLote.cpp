#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "support/OwnPgServer.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"
#include "weighing/AcoesLote.h"
#include "weighing/import/ImportacaoArquivo.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <memory>

using velko::SituacaoLote;
using velko::db::EngineKind;
using velko::test::TestDatabase;

namespace {

const QString kHelper = QStringLiteral(VELKO_BINARY_DIR "/bin/velko-lot-action");
const QString kScaleFile = QStringLiteral(VELKO_SOURCE_DIR "/demo/balanca-lote-1.csv");

struct Run {
    bool killed = false;
    int exitCode = 0;
    QString err;
};

// The helper program runs one lot action on the database; killAfter > 0 kills it right after that
// many statements.
Run runAction(const QString& url, const QStringList& action, int killAfter = 0) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (killAfter > 0)
        env.insert(QStringLiteral("VELKO_TEST_KILL_AFTER_STATEMENTS"), QString::number(killAfter));
    else
        env.remove(QStringLiteral("VELKO_TEST_KILL_AFTER_STATEMENTS"));
    p.setProcessEnvironment(env);
    p.start(kHelper, QStringList{url} + action);
    if (!p.waitForFinished(60000))
        p.kill();
    Run r;
    r.killed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = p.exitCode();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

// The actions on a whole lot (closing, reopening, import and its undo, a series) on the demo plant:
// lot 1 empty with 10 animals received (its scale file holds 10 carcasses), lot 2 with 12 generated
// carcasses, lot 3 imported with its file copy, lot 7 closed and quartered, not settled.
class tst_AcoesLote : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void killedAtEveryStatement_data();
    void killedAtEveryStatement();
    void refusedWhenAnotherStationChangedTheLot_data();
    void refusedWhenAnotherStationChangedTheLot();
    void undoTakesOnlyWhatTheImportBrought_data();
    void undoTakesOnlyWhatTheImportBrought();
    void undoRefusedWithQuartersInStock_data();
    void undoRefusedWithQuartersInStock();
    void closingWhoseQuarteringFailsLeavesTheLotOpen_data();
    void closingWhoseQuarteringFailsLeavesTheLotOpen();
    void reopeningAnEmptyLotHeldBySettlement_data();
    void reopeningAnEmptyLotHeldBySettlement();
    void reopeningTakesEveryQuarterOfAHalfClosedLot_data();
    void reopeningTakesEveryQuarterOfAHalfClosedLot();
    void serverStoppedDuringTheAction_data();
    void serverStoppedDuringTheAction();

private:
    std::unique_ptr<velko::test::OwnPgServer> m_server;
    // What a lot action may change, and the rules that must hold whatever stopped it.
    static QString snapshot(TestDatabase& db, double lot);
    // The snapshot with the lot's weights, which a correction changes.
    static QString withWeights(TestDatabase& db, double lot);
};

void tst_AcoesLote::initTestCase() {
    // Before any test database: the PostgreSQL ones are made on this server, which one test stops.
    m_server = std::make_unique<velko::test::OwnPgServer>();
}

QString tst_AcoesLote::snapshot(TestDatabase& db, double lot) {
    const auto n = [&db, lot](const char* sql) {
        return db.value(QLatin1String(sql), TestDatabase::params({{QStringLiteral("L"), lot}})).toString();
    };
    QStringList parts{
        n("select case when data_encerramento is null then 'aberto' else 'encerrado' end from "
          "velko_pec.lote_abate where id_lote_abate = :L"),
        n("select nvl(pesagens_importadas,0) from velko_pec.lote_abate where id_lote_abate = :L"),
        n("select count(*) from velko_pec.lote_abate where id_lote_abate = :L and data_fim is not null"),
        n("select count(*) from velko_pec.carcaca_pesagem where id_lote_abate = :L"),
        n("select count(*) from velko_pec.registro_abate where id_lote_abate = :L"),
        n("select count(*) from velko_pec.carcaca_pesagem_importacao ci where ci.id_carcaca_pesagem in "
          "(select c.id_carcaca_pesagem from velko_pec.carcaca_pesagem c where c.id_lote_abate = :L)"),
        n("select count(*) from velko_pcp.quarteio_carcaca where id_lote_abate = :L"),
        n("select nvl(sum(peso),0) from velko_pcp.quarteio_carcaca where id_lote_abate = :L"),
        n("select count(*) from velko_pec.lote_abate_arquivo where id_lote_abate = :L"),
        n("select count(*) from velko_pec.lote_abate_preco where id_lote_abate = :L"),
    };
    // Never, at any moment: a carcass without its slaughter record, an import record without its
    // carcass, a quarter of a carcass that does not exist.
    const QString broken =
        n("select count(*) from velko_pec.carcaca_pesagem c where c.id_lote_abate = :L and not exists "
          "(select 1 from velko_pec.registro_abate r where r.id_carcaca_pesagem = c.id_carcaca_pesagem)") +
        QLatin1Char('/') +
        n("select count(*) from velko_pec.carcaca_pesagem_importacao ci where not exists (select 1 from "
          "velko_pec.carcaca_pesagem c where c.id_carcaca_pesagem = ci.id_carcaca_pesagem)") +
        QLatin1Char('/') +
        n("select count(*) from velko_pcp.quarteio_carcaca q where q.id_lote_abate = :L and not exists "
          "(select 1 from velko_pec.carcaca_pesagem c where c.id_carcaca_pesagem = q.id_carcaca_pesagem)");
    parts << broken;
    return parts.join(QLatin1Char(' '));
}

QString tst_AcoesLote::withWeights(TestDatabase& db, double lot) {
    return db.value(QStringLiteral("select nvl(sum(peso1),0) || '/' || nvl(sum(peso2),0) from "
                                   "velko_pec.carcaca_pesagem where id_lote_abate = :L"),
                    TestDatabase::params({{QStringLiteral("L"), lot}}))
               .toString() +
           QLatin1Char(' ') + snapshot(db, lot);
}

void tst_AcoesLote::killedAtEveryStatement_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<double>("lot");
    QTest::addColumn<QStringList>("action");
    const struct {
        const char* label;
        double lot;
        QStringList action;
    } rows[] = {
        {"import of a scale file", 1, {QStringLiteral("import"), QStringLiteral("1"), kScaleFile}},
        {"series of three carcasses",
         1,
         {QStringLiteral("series"), QStringLiteral("1"), QStringLiteral("3")}},
        {"closing with the quartering", 2, {QStringLiteral("close"), QStringLiteral("2")}},
        {"reopening with the reversal", 7, {QStringLiteral("reopen"), QStringLiteral("7")}},
        {"undo of the import", 3, {QStringLiteral("undo"), QStringLiteral("3")}},
        {"detail save of a carcass", 2, {QStringLiteral("detail"), QStringLiteral("2")}},
    };
    for (const auto& row : rows)
        VELKO_ENGINE_ROWS(QLatin1String(row.label)) << row.lot << row.action;
}

// The action's process is killed after its first statement, after its second, and so on until it
// runs to its end: after every kill the lot is exactly as before the action or exactly as after it.
void tst_AcoesLote::killedAtEveryStatement() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(double, lot);
    QFETCH(QStringList, action);
    QVERIFY2(QFileInfo::exists(kHelper), qPrintable(kHelper));

    auto database = std::make_unique<TestDatabase>(kind);
    const QString before = withWeights(*database, lot);
    QString after;
    {
        TestDatabase whole(kind);
        const Run r = runAction(whole.url(), action);
        QVERIFY2(!r.killed && r.exitCode == 0, qPrintable(r.err));
        after = withWeights(whole, lot);
    }
    QVERIFY(after != before);
    QVERIFY2(after.endsWith(QLatin1String("0/0/0")), qPrintable(after));

    int kills = 0;
    int asAfter = 0;
    for (int point = 1;; ++point) {
        QVERIFY2(point < 2000, "the action never ran to its end");
        const Run r = runAction(database->url(), action, point);
        const QString now = withWeights(*database, lot);
        if (!r.killed) {
            QVERIFY2(r.exitCode == 0, qPrintable(r.err));
            QCOMPARE(now, after);
            break;
        }
        ++kills;
        QVERIFY2(now == before || now == after,
                 qPrintable(QStringLiteral("killed after statement %1: %2 (before: %3, after: %4)")
                                .arg(point)
                                .arg(now, before, after)));
        if (now == after) {
            // Done before it was killed: the next point starts again from the lot as it was.
            ++asAfter;
            database = std::make_unique<TestDatabase>(kind);
        }
    }
    QVERIFY(kills > 5);
    qInfo("%d kill points, %d of them after the action was stored", kills, asAfter);
}

void tst_AcoesLote::refusedWhenAnotherStationChangedTheLot_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<double>("lot");
    QTest::addColumn<QString>("mine");       // the action of the station whose reading went stale
    QTest::addColumn<QStringList>("theirs"); // what the other station did meanwhile, in order
    QTest::addColumn<QString>("told");
    const struct {
        const char* label;
        double lot;
        const char* mine;
        QStringList theirs;
        const char* told;
    } rows[] = {
        {"close after the other closed", 2, "close", {"close"}, "O lote 2 foi encerrado em "},
        {"close after the other imported",
         1,
         "close",
         {"import"},
         "O lote 1 recebeu pesagens importadas em outra estação."},
        {"reopen after the other reopened",
         7,
         "reopen",
         {"reopen"},
         "O lote 7 foi reaberto em outra estação."},
        {"reopen after the other reopened and closed",
         7,
         "reopen",
         {"reopen", "close"},
         "O lote 7 foi encerrado em "},
        {"undo after the other undid",
         3,
         "undo",
         {"undo"},
         "A importação das pesagens do lote 3 foi desfeita em outra estação."},
        {"undo after the other closed", 3, "undo", {"close"}, "O lote 3 foi encerrado em "},
    };
    for (const auto& row : rows)
        VELKO_ENGINE_ROWS(QLatin1String(row.label))
            << row.lot << QString::fromLatin1(row.mine) << row.theirs << QString::fromUtf8(row.told);
}

// A station acts on what it read; another changed the lot since: refused, naming what changed, and
// the lot stays as the other station left it.
void tst_AcoesLote::refusedWhenAnotherStationChangedTheLot() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(double, lot);
    QFETCH(QString, mine);
    QFETCH(QStringList, theirs);
    QFETCH(QString, told);
    TestDatabase db(kind);
    velko::db::Connection& here = db.connection();
    const SituacaoLote read = velko::TravaSituacaoLote(here, lot);

    velko::db::Connection other;
    other.open(db.url());
    for (const QString& action : theirs) {
        const SituacaoLote now = velko::TravaSituacaoLote(other, lot);
        if (action == QLatin1String("close"))
            velko::EncerraLote(other, lot, now, 1.0);
        else if (action == QLatin1String("reopen"))
            velko::LiberaLote(other, lot, now, 1.0);
        else if (action == QLatin1String("undo"))
            velko::DesfazImportacao(other, lot, now);
        else
            QVERIFY2(
                runAction(db.url(), {QStringLiteral("import"), QString::number(lot), kScaleFile}).exitCode ==
                    0,
                "import");
    }
    const QString left = snapshot(db, lot);

    QString message;
    try {
        if (mine == QLatin1String("close"))
            velko::EncerraLote(here, lot, read, 1.0);
        else if (mine == QLatin1String("reopen"))
            velko::LiberaLote(here, lot, read, 1.0);
        else
            velko::DesfazImportacao(here, lot, read);
    } catch (const velko::LoteAlterado& e) {
        message = e.message();
    }
    QVERIFY2(message.startsWith(told), qPrintable(message));
    if (told.endsWith(QLatin1String(" em ")))
        QVERIFY2(
            QRegularExpression(
                QStringLiteral(" em \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d (por \\S+ )?em outra estação\\.$"))
                .match(message)
                .hasMatch(),
            qPrintable(message));
    QCOMPARE(snapshot(db, lot), left);
    QVERIFY(!here.inTransaction());
}

void tst_AcoesLote::undoTakesOnlyWhatTheImportBrought_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS("generated, then imported, then undone");
}

// Carcasses generated in lot 1, then its scale file imported into it: the undo takes the ten the
// file brought and leaves the generated ones with their slaughter records.
void tst_AcoesLote::undoTakesOnlyWhatTheImportBrought() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    // Room in the pens for both, and the file need not bring every animal of the lot.
    db.exec(QStringLiteral("update velko_pec.lote_abate_curral set quantidade = 10 where id_lote_abate = 1"));
    db.exec(QStringLiteral("update velko_pec.importacao_carcaca set validar_quantidade_cabecas = 0"));
    const Run series =
        runAction(db.url(), {QStringLiteral("series"), QStringLiteral("1"), QStringLiteral("3")});
    QVERIFY2(series.exitCode == 0, qPrintable(series.err));
    const QString generated = db.value(QStringLiteral("select sum(id_carcaca_pesagem) from "
                                                      "velko_pec.carcaca_pesagem where id_lote_abate = 1"))
                                  .toString();
    const Run r = runAction(db.url(), {QStringLiteral("import"), QStringLiteral("1"), kScaleFile});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const SituacaoLote read = velko::TravaSituacaoLote(db.connection(), 1);
    QVERIFY(read.importado);

    QCOMPARE(velko::DesfazImportacao(db.connection(), 1, read), 10);
    QCOMPARE(snapshot(db, 1), QStringLiteral("aberto 0 1 3 3 0 0 0 0 0 0/0/0"));
    QCOMPARE(db.value(QStringLiteral("select sum(id_carcaca_pesagem) from velko_pec.carcaca_pesagem where "
                                     "id_lote_abate = 1"))
                 .toString(),
             generated);
}

void tst_AcoesLote::undoRefusedWithQuartersInStock_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS("two carcasses quartered");
}

// Quarters in stock for carcasses that the undo would delete (a closing stopped half-way by an
// earlier version, then the lot reopened by hand): refused, nothing deleted.
void tst_AcoesLote::undoRefusedWithQuartersInStock() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    for (int carcass : {13, 14})
        db.exec(QStringLiteral("begin velko_pcp.pkg_quarteio.gera_quarteio_pesagem_carcaca(:C, 0); end;"),
                TestDatabase::params({{QStringLiteral("C"), carcass}}));
    const QString before = snapshot(db, 3);
    QString message;
    try {
        velko::DesfazImportacao(db.connection(), 3, velko::TravaSituacaoLote(db.connection(), 3));
    } catch (const velko::db::AppError& e) {
        message = e.message();
    }
    QVERIFY2(
        message.startsWith(QStringLiteral("Atenção! O lote 3 ainda tem 8 quartos de carcaça em estoque")),
        qPrintable(message));
    QCOMPARE(snapshot(db, 3), before);
}

void tst_AcoesLote::closingWhoseQuarteringFailsLeavesTheLotOpen_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS("quarter shares refused");
}

// The server closes the lot, then the quartering fails: nothing of the closing stays, and a second
// closing once the fault is mended does the whole of it.
void tst_AcoesLote::closingWhoseQuarteringFailsLeavesTheLotOpen() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    const QString before = snapshot(db, 2);
    // Shares that add up to less than nothing: the quartering refuses every carcass.
    db.exec(QStringLiteral("update velko_pcp.parte_quarteio set percentual = -percentual"));
    QVERIFY_THROWS_EXCEPTION(
        velko::db::DbError,
        velko::EncerraLote(db.connection(), 2, velko::TravaSituacaoLote(db.connection(), 2), 1.0));
    QCOMPARE(snapshot(db, 2), before);
    QVERIFY(!db.connection().inTransaction());

    db.exec(QStringLiteral("update velko_pcp.parte_quarteio set percentual = -percentual"));
    QCOMPARE(velko::EncerraLote(db.connection(), 2, velko::TravaSituacaoLote(db.connection(), 2), 1.0), 12);
    QVERIFY2(snapshot(db, 2).startsWith(QStringLiteral("encerrado 0 1 12 12 0 48 ")),
             qPrintable(snapshot(db, 2)));
}

void tst_AcoesLote::reopeningAnEmptyLotHeldBySettlement_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("cancelled");
    QTest::addColumn<bool>("held");
    VELKO_ENGINE_ROWS("closed settlement") << 0 << true;
    VELKO_ENGINE_ROWS("closed settlement, cancelled") << 1 << false;
}

// Lot 1 closed without carcasses, in a settlement: the settlement's state is the lot's, not its
// carcasses'.
void tst_AcoesLote::reopeningAnEmptyLotHeldBySettlement() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(int, cancelled);
    QFETCH(bool, held);
    TestDatabase db(kind);
    velko::EncerraLote(db.connection(), 1, velko::TravaSituacaoLote(db.connection(), 1), 1.0);
    db.exec(QStringLiteral("insert into velko_pec.acerto (id_acerto, data, encerrado, cancelado) values "
                           "(9, sysdate, 1, :C)"),
            TestDatabase::params({{QStringLiteral("C"), cancelled}}));
    db.exec(QStringLiteral("insert into velko_pec.acerto_lote (id_acerto, id_lote_abate) values (9, 1)"));
    QCOMPARE(velko::LeAcertoLote(db.connection(), 1).prende(), held);
    const SituacaoLote read = velko::TravaSituacaoLote(db.connection(), 1);
    QString message;
    try {
        velko::LiberaLote(db.connection(), 1, read, 1.0);
    } catch (const velko::db::AppError& e) {
        message = e.message();
    }
    QCOMPARE(message, held ? QStringLiteral("Atenção! O lote 1 pertence a um acerto encerrado e não pode ser "
                                            "liberado.")
                           : QString());
    QCOMPARE(velko::TravaSituacaoLote(db.connection(), 1).encerrado(), held);
}

void tst_AcoesLote::reopeningTakesEveryQuarterOfAHalfClosedLot_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS("lot 7 with two carcasses left unquartered");
}

// A lot that a stopped closing of an earlier version left closed with part of its quarters: reopened,
// no quarter stays in stock; closed again, every carcass is quartered.
void tst_AcoesLote::reopeningTakesEveryQuarterOfAHalfClosedLot() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    db.exec(QStringLiteral("delete from velko_pcp.quarteio_carcaca where id_carcaca_pesagem in (29, 30)"));
    QCOMPARE(velko::LiberaLote(db.connection(), 7, velko::TravaSituacaoLote(db.connection(), 7), 1.0), 2);
    QVERIFY2(snapshot(db, 7).startsWith(QStringLiteral("aberto 0 1 4 4 0 0 0 0 0")),
             qPrintable(snapshot(db, 7)));
    QCOMPARE(velko::EncerraLote(db.connection(), 7, velko::TravaSituacaoLote(db.connection(), 7), 1.0), 4);
    QVERIFY2(snapshot(db, 7).startsWith(QStringLiteral("encerrado 0 1 4 4 0 16 ")),
             qPrintable(snapshot(db, 7)));
}

namespace {

// Whether the process is stopped (SIGSTOP), as the system tells of it.
bool stopped(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype after = line.lastIndexOf(')');
    return after > 0 && line.mid(after + 2, 1) == "T";
}

} // namespace

void tst_AcoesLote::serverStoppedDuringTheAction_data() {
    QTest::addColumn<double>("lot");
    QTest::addColumn<QStringList>("action");
    QTest::newRow("closing with the quartering")
        << 2.0 << QStringList{QStringLiteral("close"), QStringLiteral("2")};
    QTest::newRow("import of a scale file")
        << 1.0 << QStringList{QStringLiteral("import"), QStringLiteral("1"), kScaleFile};
    QTest::newRow("reopening with the reversal")
        << 7.0 << QStringList{QStringLiteral("reopen"), QStringLiteral("7")};
}

// The action's process is held after its N-th statement while the server is stopped at once
// (pg_ctl stop -m immediate), then let go: it fails in the operator's words, and once the server
// is back the lot is exactly as before the action or exactly as after it; run again, the action
// does all of it.
void tst_AcoesLote::serverStoppedDuringTheAction() {
    VELKO_REQUIRE_OWN_PG(*m_server);
    QFETCH(double, lot);
    QFETCH(QStringList, action);
    QString before;
    QString after;
    {
        TestDatabase whole(EngineKind::Postgres);
        before = snapshot(whole, lot);
        const Run r = runAction(whole.url(), action);
        QVERIFY2(!r.killed && r.exitCode == 0, qPrintable(r.err));
        after = snapshot(whole, lot);
    }
    int stops = 0;
    for (int point = 1;; point += 1 + point / 3) {
        QVERIFY2(point < 5000, "the action never ran to its end");
        TestDatabase db(EngineKind::Postgres);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELKO_TEST_STOP_AFTER_STATEMENTS"), QString::number(point));
        env.remove(QStringLiteral("VELKO_TEST_KILL_AFTER_STATEMENTS"));
        p.setProcessEnvironment(env);
        p.start(kHelper, QStringList{db.url()} + action);
        QVERIFY(p.waitForStarted());
        const qint64 pid = p.processId();
        QVERIFY(
            QTest::qWaitFor([&p, pid] { return p.state() == QProcess::NotRunning || stopped(pid); }, 60000));
        if (p.state() == QProcess::NotRunning) {
            // Done before the point: the action has fewer statements.
            QCOMPARE(p.exitCode(), 0);
            QCOMPARE(snapshot(db, lot), after);
            break;
        }
        ++stops;
        QVERIFY(m_server->crash());
        ::kill(static_cast<pid_t>(pid), SIGCONT);
        QVERIFY(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
        QVERIFY(m_server->resume());
        const QString now = snapshot(db, lot);
        QVERIFY2(now == before || now == after,
                 qPrintable(QStringLiteral("server stopped after statement %1: %2 (before: %3, after: %4)")
                                .arg(point)
                                .arg(now, before, after)));
        if (p.exitCode() == 0) {
            QCOMPARE(now, after); // its last statement had run
            continue;
        }
        QVERIFY2(err.startsWith(QStringLiteral("A conexão com o servidor foi perdida")) ||
                     err.startsWith(QStringLiteral("O servidor de banco de dados não responde")),
                 qPrintable(QStringLiteral("server stopped after statement %1: %2").arg(point).arg(err)));
        if (now == after) {
            // Lost with the commit's answer: said as not known, never as not done.
            QVERIFY2(err.contains(QStringLiteral("confira se ela foi feita")), qPrintable(err));
            continue;
        }
        const Run again = runAction(db.url(), action);
        QVERIFY2(again.exitCode == 0, qPrintable(again.err));
        QCOMPARE(snapshot(db, lot), after);
    }
    QVERIFY(stops > 3);
    qInfo("server stopped at %d points", stops);
}

QTEST_MAIN(tst_AcoesLote)
#include "tst_AcoesLote.moc"
