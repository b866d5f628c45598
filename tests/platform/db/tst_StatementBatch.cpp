// Statements run together on one connection: in order, each seeing what the ones before it wrote,
// and all or nothing: a failure at any statement (the first, one in the middle, the last, past the
// first window a server is sent at once) leaves nothing of the batch, inside the caller's
// transaction (which goes on with its own work kept) and outside one; the connection stays usable.
#include "platform/db/core/DbError.h"
#include "platform/db/core/Params.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/StatementBatch.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

#include <optional>

using velko::db::Connection;
using velko::db::DbError;
using velko::db::Params;
using velko::db::StatementBatch;
using velko::db::Variant;
using velko::test::ScratchDatabase;

namespace {

const QString kInsert = QStringLiteral("INSERT INTO LINHA_LOTE (ID, NOME) VALUES (:id, :nome)");

double count(Connection& c) {
    auto rs = c.execute(QStringLiteral("SELECT COUNT(*) FROM LINHA_LOTE"));
    rs->next();
    return rs->value(0).toDouble();
}

Params row(double id, const QString& nome) {
    return velko::test::TestDatabase::params(
        {{QStringLiteral("id"), Variant(id)}, {QStringLiteral("nome"), Variant(nome)}});
}

void makeTable(Connection& c) {
    c.engine().executeScript(
        QStringLiteral("CREATE TABLE LINHA_LOTE (ID NUMERIC PRIMARY KEY, NOME VARCHAR(20))"));
}

} // namespace

class tst_StatementBatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { velko::server::registerRoutines(); }
    void runsInOrderAndReturnsEachResult_data();
    void runsInOrderAndReturnsEachResult();
    void aFailureLeavesNothing_data();
    void aFailureLeavesNothing();
};

void tst_StatementBatch::runsInOrderAndReturnsEachResult_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("rows");
    for (int rows : {1, 3, 450})
        VELKO_ENGINE_ROWS(QStringLiteral("%1 rows").arg(rows)) << rows;
}

void tst_StatementBatch::runsInOrderAndReturnsEachResult() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(int, rows);
    ScratchDatabase scratch(kind);
    Connection c;
    c.open(scratch.url());
    makeTable(c);
    StatementBatch batch(c);
    for (int i = 0; i < rows; ++i) {
        batch.add(kInsert, row(i + 1, QStringLiteral("linha %1").arg(i + 1)));
        // each read sees the rows written before it in the same batch
        batch.add(QStringLiteral("SELECT COUNT(*), MAX(NOME) FROM LINHA_LOTE WHERE ID <= :id"),
                  row(i + 1, QString()));
    }
    batch.add(QStringLiteral("UPDATE LINHA_LOTE SET NOME = 'x' WHERE ID > 1"));
    QList<int> done;
    batch.run([&done](int n) { done << n; });
    QCOMPARE(done.size(), 2 * rows + 1);
    QCOMPARE(done.last(), 2 * rows + 1);
    for (int i = 0; i < rows; ++i) {
        QCOMPARE(batch.result(2 * i).rowsAffected(), 1LL);
        velko::db::ResultSet& read = batch.result(2 * i + 1);
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toDouble(), double(i + 1));
        QVERIFY(!read.next());
    }
    QCOMPARE(batch.result(2 * rows).rowsAffected(), static_cast<long long>(rows - 1));
    QVERIFY(!c.inTransaction()); // committed by its own transaction
    Connection other;
    other.open(scratch.url());
    QCOMPARE(count(other), double(rows));
}

void tst_StatementBatch::aFailureLeavesNothing_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("statements");
    QTest::addColumn<int>("failing"); // index of the statement that breaks the key
    QTest::addColumn<bool>("inTransaction");
    const struct {
        const char* name;
        int statements;
        int failing;
    } cases[] = {
        {"the first", 5, 0},
        {"one in the middle", 5, 2},
        {"the last", 5, 4},
        {"past the first window", 450, 449},
        {"in the first window of many", 450, 10},
    };
    for (const auto& c : cases)
        for (bool inTransaction : {false, true})
            VELKO_ENGINE_ROWS(QStringLiteral("%1%2").arg(
                QLatin1String(c.name), inTransaction ? QStringLiteral(", in a transaction") : QString()))
                << c.statements << c.failing << inTransaction;
}

void tst_StatementBatch::aFailureLeavesNothing() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(int, statements);
    QFETCH(int, failing);
    QFETCH(bool, inTransaction);
    ScratchDatabase scratch(kind);
    Connection c;
    c.open(scratch.url());
    makeTable(c);
    c.execute(kInsert, row(1000, QStringLiteral("antes")));
    std::optional<velko::db::Transaction> transaction;
    if (inTransaction) {
        transaction.emplace(c);
        c.execute(kInsert, row(1001, QStringLiteral("na transação")));
    }
    StatementBatch batch(c);
    for (int i = 0; i < statements; ++i)
        batch.add(kInsert, row(i == failing ? 1000 : i + 1, QStringLiteral("linha")));
    int done = 0;
    try {
        batch.run([&done](int n) { done = n; });
        QFAIL("a duplicate key went through");
    } catch (const DbError& e) {
        QCOMPARE(e.category(), DbError::Category::Constraint);
        QVERIFY2(e.statement().contains(QLatin1String("LINHA_LOTE"), Qt::CaseInsensitive),
                 qPrintable(e.statement()));
    }
    QCOMPARE(done, failing);
    QCOMPARE(c.inTransaction(), inTransaction);
    QCOMPARE(count(c), inTransaction ? 2.0 : 1.0);
    // the connection goes on: the caller's transaction commits its own work, a new batch runs
    if (transaction)
        transaction->commit();
    batch.clear();
    batch.add(kInsert, row(5000, QStringLiteral("depois")));
    batch.add(kInsert, row(5001, QStringLiteral("depois")));
    batch.run();
    Connection other;
    other.open(scratch.url());
    QCOMPARE(count(other), inTransaction ? 4.0 : 3.0);
}

QTEST_GUILESS_MAIN(tst_StatementBatch)
#include "tst_StatementBatch.moc"
