// Two workstations calling the quartering routines at the same moment, each on a connection and a
// thread of its own: neither sees a lock or key error, and a carcass is entered once.
#include "platform/db/core/DbError.h"
#include "platform/db/core/Params.h"
#include "platform/db/dataset/Connection.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

#include <barrier>
#include <functional>
#include <mutex>
#include <thread>

using velko::db::Connection;
using velko::db::DbError;
using velko::db::Params;
using velko::test::TestDatabase;

namespace {

QString block(const char* routine) {
    return QStringLiteral("BEGIN\n  velko_pcp.pkg_quarteio.%1(:carcaca, 0);\nEND;")
        .arg(QLatin1String(routine));
}

void call(Connection& connection, const char* routine, int carcass) {
    Params params;
    params.ensure(QStringLiteral("carcaca")).setValue(carcass);
    connection.execute(block(routine), params);
}

// Runs `work` on two threads, each with a connection of its own to the database; returns the
// messages of the errors they met.
QStringList runOnTwoStations(const QString& url, const std::function<void(Connection&, int station)>& work) {
    QStringList errors;
    std::mutex lock;
    auto station = [&](int which) {
        try {
            Connection connection;
            connection.open(url);
            work(connection, which);
        } catch (const DbError& e) {
            const std::lock_guard<std::mutex> guard(lock);
            errors << e.message();
        }
    };
    std::thread a(station, 0);
    std::thread b(station, 1);
    a.join();
    b.join();
    return errors;
}

} // namespace

class tst_ConcurrentRoutines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { velko::server::registerRoutines(); }
    void differentCarcassesDoNotLockEachOtherOut_data() { engineRows(); }
    void differentCarcassesDoNotLockEachOtherOut();
    void sameCarcassIsEnteredOnce_data() { engineRows(); }
    void sameCarcassIsEnteredOnce();

private:
    static void engineRows() {
        QTest::addColumn<int>("engine");
        VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
    }
};

// Each block reads the carcass, then writes its quarters: begun as a read, the second writer of
// one SQLite file used to fail at once instead of waiting for the first.
void tst_ConcurrentRoutines::differentCarcassesDoNotLockEachOtherOut() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    const int rounds = 60;
    std::barrier together(2);
    const QStringList errors = runOnTwoStations(db.url(), [&together](Connection& connection, int station) {
        try {
            for (int round = 0; round < rounds; ++round) {
                const int carcass = 1 + station * 6 + round % 6; // station 0: 1 to 6, station 1: 7 to 12
                call(connection, "estorna_quart_pesagem_carcaca", carcass);
                together.arrive_and_wait(); // both blocks begin at the same moment
                call(connection, "gera_quarteio_pesagem_carcaca", carcass);
            }
        } catch (...) {
            together.arrive_and_drop(); // the other station goes on alone
            throw;
        }
    });
    QCOMPARE(errors, QStringList());
    QCOMPARE(
        db.value(QStringLiteral("SELECT COUNT(DISTINCT ID_CARCACA_PESAGEM) FROM VELKO_PCP.QUARTEIO_CARCACA "
                                "WHERE ID_CARCACA_PESAGEM BETWEEN 1 AND 12"))
            .toInt(),
        12);
}

// Both stations quarter the same carcass at the same moment, round after round: the "already
// entered" check and the entry are one step, so the second finds the quarters and leaves them.
void tst_ConcurrentRoutines::sameCarcassIsEnteredOnce() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    const int rounds = 30;
    const int parts =
        db.value(QStringLiteral("SELECT COUNT(*) FROM VELKO_PCP.PARTE_QUARTEIO")).toInt() * 2; // two halves
    std::barrier together(2);
    QList<int> counts;
    std::mutex lock;
    const QStringList errors = runOnTwoStations(db.url(), [&](Connection& connection, int station) {
        try {
            for (int round = 0; round < rounds; ++round) {
                const int carcass = 1 + round % 12;
                if (station == 0)
                    call(connection, "estorna_quart_pesagem_carcaca", carcass);
                together.arrive_and_wait(); // the reversal is done
                call(connection, "gera_quarteio_pesagem_carcaca", carcass);
                together.arrive_and_wait(); // both entries are done
                if (station == 0) {
                    Params params;
                    params.ensure(QStringLiteral("carcaca")).setValue(carcass);
                    auto rows =
                        connection.execute(QStringLiteral("SELECT COUNT(*) FROM VELKO_PCP.QUARTEIO_CARCACA "
                                                          "WHERE ID_CARCACA_PESAGEM = :carcaca"),
                                           params);
                    rows->next();
                    const std::lock_guard<std::mutex> guard(lock);
                    counts << rows->value(0).toInt();
                }
                together.arrive_and_wait(); // counted before the next reversal
            }
        } catch (...) {
            together.arrive_and_drop(); // the other station goes on alone
            throw;
        }
    });
    QCOMPARE(errors, QStringList());
    QCOMPARE(counts, QList<int>(rounds, parts));
}

QTEST_GUILESS_MAIN(tst_ConcurrentRoutines)
#include "tst_ConcurrentRoutines.moc"
