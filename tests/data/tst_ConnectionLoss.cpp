// The library's connection when the server goes away and comes back (a PostgreSQL server of the
// test's own, stopped at once and started again) and when the database file is removed, replaced
// or locked: the statement in progress fails in the operator's words, its transaction is gone, and
// the next action opens the connection again with the session as it was, then runs.
#include "data/U_Datamodule_Library.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/engines/OpenEngine.h"
#include "server/Server.h"
#include "support/OwnPgServer.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using velko::TDataModule_Library;
using velko::db::Connection;
using velko::db::DbError;
using velko::db::EngineKind;
using velko::test::TestDatabase;

namespace {

const QString kLost = QStringLiteral("A conexão com o servidor foi perdida; nada foi gravado.");
const QString kServerDown = QStringLiteral(
    "O servidor de banco de dados não responde; nada foi gravado. Tente de novo quando ele voltar.");
const QString kCannotOpen =
    QStringLiteral("O arquivo do banco de dados não pôde ser aberto; nada foi gravado.");
const QString kPassword = QStringLiteral("SEGREDO0123456789");

double scalar(Connection& c, const QString& sql) {
    velko::db::Query q(&c);
    q.setSql(sql);
    q.open();
    return q.field(0).asFloat();
}

QString sessionValue(Connection& c, const QString& name) {
    if (c.kind() == EngineKind::Sqlite)
        return c.engine().sessionState().value(name.toUpper()).toString();
    velko::db::Query q(&c);
    q.setSql(QStringLiteral("select VELKO.SESSION_VALUE(:NAME) V from dual"));
    q.paramByName(QStringLiteral("NAME")).setAsString(name.toLower());
    q.open();
    return q.field(0).asString();
}

void insertCompany(Connection& c, int code) {
    c.execute(
        QStringLiteral("insert into VELKO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) values (%1, 'Frigo')")
            .arg(code));
}

double companies(Connection& c, int from) {
    return scalar(
        c, QStringLiteral("select count(*) from VELKO_FIS.EMPRESA where CODIGO_EMPRESA >= %1").arg(from));
}

// The message of the DbError that `work` throws; empty when it throws none.
template <typename F> QString failure(F&& work) {
    try {
        work();
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}

} // namespace

class tst_ConnectionLoss : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lostInTheMiddleOfATransaction();
    void hostConnectionComesBackWithItsCompany();
    void idleWhileTheServerRestarted();
    void databaseFileRemovedOrReplaced_data();
    void databaseFileRemovedOrReplaced();
    void databaseFileLocked();
    void immutableFilesAreRefusedAndClosedWithoutASignal();

private:
    std::unique_ptr<velko::test::OwnPgServer> m_server;
};

void tst_ConnectionLoss::initTestCase() {
    velko::server::registerRoutines();
    // Before any test database: they are made on this server.
    m_server = std::make_unique<velko::test::OwnPgServer>();
}

// The library's own connection, with its role, date format and a company set after it connected.
void tst_ConnectionLoss::lostInTheMiddleOfATransaction() {
    VELKO_REQUIRE_OWN_PG(*m_server);
    TestDatabase db(EngineKind::Postgres, TestDatabase::Content::Schema);
    velko::server::setRolePassword(db.connection(), QStringLiteral("VELKO_USER"), kPassword);
    TDataModule_Library dm;
    Connection& c = *dm.Database1;
    c.setParams({QStringLiteral("URL=") + db.url(), QStringLiteral("ROLE PASSWORD=") + kPassword,
                 QStringLiteral("DEFAULT COMPANY=1")});
    c.open();
    dm.SetEmpresa(2);
    QSignalSpy reachable(&c, &Connection::reachableChanged);

    c.startTransaction();
    insertCompany(c, 901);
    QVERIFY(m_server->crash());
    QCOMPARE(failure([&c]() { insertCompany(c, 902); }), kLost);
    QVERIFY(!c.inTransaction());
    QVERIFY(c.lost());
    QCOMPARE(reachable.count(), 1);
    QCOMPARE(reachable.at(0).at(0).toBool(), false);

    // Still down: the next action says so and runs nothing.
    QCOMPARE(failure([&c]() { companies(c, 900); }), kServerDown);
    QVERIFY(c.lost());

    QVERIFY(m_server->resume());
    c.startTransaction();
    insertCompany(c, 903);
    c.commit();
    QCOMPARE(reachable.count(), 2);
    QCOMPARE(reachable.at(1).at(0).toBool(), true);
    QVERIFY(!c.lost());
    QCOMPARE(companies(c, 900), 1.0); // 903; what the lost transaction wrote went with it
    QCOMPARE(scalar(c, QStringLiteral("select VELKO.PKG_VELKO.Get_Empresa from dual")), 2.0);
    QCOMPARE(sessionValue(c, QStringLiteral("ROLE")), QStringLiteral("VELKO_USER"));
    QCOMPARE(sessionValue(c, QStringLiteral("NLS_DATE_FORMAT")), QStringLiteral("DD/MM/YYYY"));
}

// The host's connection, handed over: opened again in the same engine object, which the host keeps,
// with the company the host had made current; a read after the restart just runs.
void tst_ConnectionLoss::hostConnectionComesBackWithItsCompany() {
    VELKO_REQUIRE_OWN_PG(*m_server);
    TestDatabase db(EngineKind::Postgres, TestDatabase::Content::Schema);
    std::unique_ptr<velko::db::Engine> host = velko::db::openEngine(db.url());
    {
        Connection hand;
        hand.adopt(host.get());
        hand.execute(QStringLiteral("BEGIN VELKO.PKG_VELKO.SET_EMPRESA(3); END;"));
        hand.detach();
    }
    TDataModule_Library dm;
    Connection& c = *dm.Database1;
    c.setParams({QStringLiteral("DEFAULT COMPANY=1")});
    c.adopt(host.get());
    dm.LembraEmpresaSessao();

    QVERIFY(m_server->crash());
    QVERIFY(m_server->resume());
    QCOMPARE(scalar(c, QStringLiteral("select VELKO.PKG_VELKO.Get_Empresa from dual")), 3.0);
    QVERIFY(&c.engine() == host.get());
    QVERIFY(host->alive());
    QCOMPARE(sessionValue(c, QStringLiteral("ROLE")), QString()); // none was set on the host's
    c.detach();
}

// Nothing was running when the server went and came back: the next write finds the connection
// closed before it sends anything, opens it again and is stored.
void tst_ConnectionLoss::idleWhileTheServerRestarted() {
    VELKO_REQUIRE_OWN_PG(*m_server);
    TestDatabase db(EngineKind::Postgres, TestDatabase::Content::Schema);
    Connection c;
    int connects = 0;
    c.afterConnect = [&connects](Connection&) { ++connects; };
    c.open(db.url());
    QVERIFY(m_server->crash());
    QVERIFY(m_server->resume());
    insertCompany(c, 904);
    QCOMPARE(companies(c, 900), 1.0);
    QCOMPARE(connects, 2);
}

void tst_ConnectionLoss::databaseFileRemovedOrReplaced_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("inTransaction");
    QTest::addColumn<QString>("message"); // empty: the action runs on the file now at the path
    QTest::addColumn<double>("rows");     // companies >= 900 seen afterwards on the path's file
    const QString moved =
        QStringLiteral("O arquivo do banco de dados foi movido, substituído ou removido; nada foi gravado.");
    QTest::newRow("removed between two actions") << "remove" << false << kCannotOpen << -1.0;
    QTest::newRow("replaced between two actions") << "replace" << false << QString() << 1.0;
    QTest::newRow("replaced during a transaction") << "replace" << true << moved << 0.0;
    QTest::newRow("removed during a transaction") << "remove" << true << moved << -1.0;
}

// The embedded database's file, moved away under the open connection: what would be written into
// a file nobody opens again is refused, a file gone is never made anew (empty), a new file at the
// path is taken up by the next action.
void tst_ConnectionLoss::databaseFileRemovedOrReplaced() {
    QFETCH(QString, how);
    QFETCH(bool, inTransaction);
    QFETCH(QString, message);
    QFETCH(double, rows);
    TestDatabase db(EngineKind::Sqlite, TestDatabase::Content::Schema);
    TestDatabase other(EngineKind::Sqlite, TestDatabase::Content::Schema);
    other.connection().close();
    Connection& c = db.connection();
    insertCompany(c, 900);

    if (inTransaction) {
        c.startTransaction();
        insertCompany(c, 901);
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(db.path() + QLatin1String(suffix));
    if (how == QLatin1String("replace"))
        QVERIFY(QFile::rename(other.path(), db.path()));

    const QString told = failure([&c, inTransaction]() {
        if (inTransaction) {
            c.commit();
        } else {
            c.startTransaction();
            insertCompany(c, 902);
            c.commit();
        }
    });
    QCOMPARE(told, message);
    QVERIFY(!c.inTransaction());
    if (rows < 0) {
        QVERIFY(!QFile::exists(db.path()));
        QCOMPARE(failure([&c]() { companies(c, 900); }), kCannotOpen);
    } else {
        QCOMPARE(companies(c, 900), rows);
    }
}

// Another program holds the file's write lock longer than the connection waits for it.
void tst_ConnectionLoss::databaseFileLocked() {
    TestDatabase db(EngineKind::Sqlite, TestDatabase::Content::Schema);
    Connection other;
    other.open(db.url());
    other.startTransaction();
    insertCompany(other, 905);
    QCOMPARE(
        failure([&db]() { db.connection().startTransaction(); }),
        QStringLiteral("O banco de dados está bloqueado por outra estação ou programa; nada foi gravado. "
                       "Tente de novo."));
    QVERIFY(!db.connection().inTransaction());
    other.rollback();
    db.connection().startTransaction();
    insertCompany(db.connection(), 906);
    db.connection().commit();
    QCOMPARE(companies(db.connection(), 900), 1.0);
}

// Database files made immutable under open connections (chattr +i): SQLite would write into the
// wal-index mapped from the "-shm" file, which ends the process with SIGBUS; a write and a read are
// refused in words, and the connections close (no checkpoint) with the process alive.
void tst_ConnectionLoss::immutableFilesAreRefusedAndClosedWithoutASignal() {
    auto db = std::make_unique<TestDatabase>(EngineKind::Sqlite, TestDatabase::Content::Schema);
    const QString path = db->path();
    insertCompany(db->connection(), 907);
    const auto chattr = [&path](const char* flag) {
        bool ok = true;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QProcess p;
            p.start(QStringLiteral("chattr"), {QLatin1String(flag), path + QLatin1String(suffix)});
            ok = p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && ok;
        }
        return ok;
    };
    if (!chattr("+i"))
        QSKIP("chattr +i is not available here (it needs root and a file system that keeps the flag)");
    const QString readOnly =
        QStringLiteral("O banco de dados não aceita gravações (somente leitura); nada foi gravado.");
    QCOMPARE(failure([&db]() { insertCompany(db->connection(), 908); }), readOnly);
    QCOMPARE(failure([&db]() { companies(db->connection(), 900); }), readOnly);
    db->connection().close();
    QVERIFY(chattr("-i"));
    Connection again;
    again.open(QStringLiteral("sqlite:") + path);
    QCOMPARE(companies(again, 900), 1.0);
    again.close();
    db.reset();
}

QTEST_GUILESS_MAIN(tst_ConnectionLoss)
#include "tst_ConnectionLoss.moc"
