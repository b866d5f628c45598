// Two workstations on one database: what one has not committed, the other does not see; sequence
// values never repeat across connections.
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"

#include <QtTest>

#include <set>

using namespace velko;
using db::Connection;
using db::Query;

class tst_TwoConnections : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { server::registerRoutines(); }
    void uncommittedWorkIsNotSeen_data();
    void uncommittedWorkIsNotSeen();
    void sequenceValuesAreUnique_data();
    void sequenceValuesAreUnique();
};

namespace {

// Opens a query on the given connection and returns its first field as a float, so each check sees
// that connection's view of the data.
double scalar(Connection& c, const QString& sql) {
    Query q(&c);
    q.setSql(sql);
    q.open();
    return q.field(0).asFloat();
}

} // namespace

void tst_TwoConnections::uncommittedWorkIsNotSeen_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("commit"));
}

void tst_TwoConnections::uncommittedWorkIsNotSeen() {
    VELKO_FETCH_ENGINE(kind);
    test::ScratchDatabase scratch(kind);
    Connection a;
    a.open(scratch.url());
    // The schema is made through a before b opens.
    server::initSchema(a);
    Connection b;
    b.open(scratch.url());
    const QString count =
        QStringLiteral("select count(*) N from VELKO_FIS.EMPRESA where CODIGO_EMPRESA = 901");
    // b counts 0 before any work, so each later count shows only what a did.
    QCOMPARE(scalar(b, count), 0.0);

    a.startTransaction();
    a.execute(
        QStringLiteral("insert into VELKO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) values (901, 'Frigo')"));
    // a sees its own uncommitted insert while b still counts 0.
    QCOMPARE(scalar(a, count), 1.0);
    QCOMPARE(scalar(b, count), 0.0);
    a.rollback();
    // After the rollback nothing of the insert reaches b.
    QCOMPARE(scalar(b, count), 0.0);

    a.startTransaction();
    a.execute(
        QStringLiteral("insert into VELKO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) values (901, 'Frigo')"));
    a.commit();
    // Only after the commit does b count the row.
    QCOMPARE(scalar(b, count), 1.0);
}

void tst_TwoConnections::sequenceValuesAreUnique_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("interleaved draws"));
}

void tst_TwoConnections::sequenceValuesAreUnique() {
    VELKO_FETCH_ENGINE(kind);
    test::ScratchDatabase scratch(kind);
    Connection a;
    a.open(scratch.url());
    server::initSchema(a);
    Connection b;
    b.open(scratch.url());
    const QString next = QStringLiteral("SELECT VELKO_PEC.SQ_CARCACA_PESAGEM.NEXTVAL SEQUENCIAL FROM DUAL");
    // A set keeps each value once, so its size equals the number of draws only if no value
    // repeated.
    std::set<double> seen;
    int draws = 0;
    // Twenty rounds alternate the two connections, 40 draws.
    for (int i = 0; i < 20; ++i) {
        seen.insert(scalar(a, next));
        seen.insert(scalar(b, next));
        draws += 2;
    }
    // A value drawn inside a transaction is not handed out again, whether it commits or not.
    a.startTransaction();
    seen.insert(scalar(a, next));
    a.commit();
    seen.insert(scalar(b, next));
    draws += 2;
    // 42 draws in all must give 42 distinct values.
    QCOMPARE(static_cast<int>(seen.size()), draws);
}

QTEST_GUILESS_MAIN(tst_TwoConnections)
#include "tst_TwoConnections.moc"
