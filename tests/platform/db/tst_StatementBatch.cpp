// Statements run together on one connection: in order, each seeing what the ones before it wrote,
// and all or nothing: a failure at any statement (the first, one in the middle, the last, past the
// first window a server is sent at once) leaves nothing of the batch, inside the caller's
// transaction (which goes on with its own work kept) and outside one; the connection stays usable.
// A statement translated once and given its values by position sends what named parameters send.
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

Q_DECLARE_METATYPE(velko::db::Variant)

namespace {

// Shared by the tests; its named parameters are filled by row, and reusing an id with it breaks
// the primary key.
const QString kInsert = QStringLiteral("INSERT INTO LINHA_LOTE (ID, NOME) VALUES (:id, :nome)");

double count(Connection& c) {
    auto rs = c.execute(QStringLiteral("SELECT COUNT(*) FROM LINHA_LOTE"));
    rs->next();
    return rs->value(0).toDouble();
}

// Builds the named parameters for kInsert; the batch's read reuses it and references only :id.
Params row(double id, const QString& nome) {
    return velko::test::TestDatabase::params(
        {{QStringLiteral("id"), Variant(id)}, {QStringLiteral("nome"), Variant(nome)}});
}

// Created with executeScript on the engine, outside any batch or transaction, before the test's
// own work.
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
    void aRepeatedStatementSendsWhatParamsSend_data();
    void aRepeatedStatementSendsWhatParamsSend();
};

void tst_StatementBatch::runsInOrderAndReturnsEachResult_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("rows");
    // 450 rows give 901 statements, far more than the small cases.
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
        // Ids start at 1, so the read after inserting row i, with id i + 1, must count exactly i +
        // 1 rows.
        batch.add(kInsert, row(i + 1, QStringLiteral("linha %1").arg(i + 1)));
        // each read sees the rows written before it in the same batch
        batch.add(QStringLiteral("SELECT COUNT(*), MAX(NOME) FROM LINHA_LOTE WHERE ID <= :id"),
                  row(i + 1, QString()));
    }
    // Touches every row but the first, so it must report rows - 1 affected: 2 for three rows, 0
    // for one.
    batch.add(QStringLiteral("UPDATE LINHA_LOTE SET NOME = 'x' WHERE ID > 1"));
    QList<int> done;
    // The callback gets a running count of finished statements; for three rows it is called 7
    // times, the last time with 7.
    batch.run([&done](int n) { done << n; });
    QCOMPARE(done.size(), 2 * rows + 1);
    QCOMPARE(done.last(), 2 * rows + 1);
    for (int i = 0; i < rows; ++i) {
        // Results are indexed by position in the batch: the insert of row i at 2i, its read at 2i
        // + 1, the update last at 2 * rows.
        QCOMPARE(batch.result(2 * i).rowsAffected(), 1LL);
        velko::db::ResultSet& read = batch.result(2 * i + 1);
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toDouble(), double(i + 1));
        QVERIFY(!read.next());
    }
    QCOMPARE(batch.result(2 * rows).rowsAffected(), static_cast<long long>(rows - 1));
    QVERIFY(!c.inTransaction()); // committed by its own transaction
    // A separate connection sees the rows only if the batch's own transaction committed them.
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
    // Each case runs without and with a caller's transaction; the second gets a suffix on its row
    // name.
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
    // Row 1000 exists before the batch, so the statement at index failing, which reuses id 1000,
    // breaks the primary key.
    c.execute(kInsert, row(1000, QStringLiteral("antes")));
    std::optional<velko::db::Transaction> transaction;
    if (inTransaction) {
        // Work of the caller's transaction done before the batch; it must survive the batch's
        // failure.
        transaction.emplace(c);
        c.execute(kInsert, row(1001, QStringLiteral("na transação")));
    }
    StatementBatch batch(c);
    for (int i = 0; i < statements; ++i)
        batch.add(kInsert, row(i == failing ? 1000 : i + 1, QStringLiteral("linha")));
    int done = 0;
    try {
        // done keeps the last count reported, which is the number of statements finished before
        // the failing one.
        batch.run([&done](int n) { done = n; });
        QFAIL("a duplicate key went through");
    } catch (const DbError& e) {
        QCOMPARE(e.category(), DbError::Category::Constraint);
        QVERIFY2(e.statement().contains(QLatin1String("LINHA_LOTE"), Qt::CaseInsensitive),
                 qPrintable(e.statement()));
    }
    // With failing 2, statements 0 and 1 finished and the last count reported is 2; with failing 0
    // the callback never runs and done stays 0.
    QCOMPARE(done, failing);
    // The batch leaves a caller's transaction open, and leaves none behind when there was none.
    QCOMPARE(c.inTransaction(), inTransaction);
    // Only rows from before the batch remain: 1000, plus 1001 inside the transaction.
    QCOMPARE(count(c), inTransaction ? 2.0 : 1.0);
    // the connection goes on: the caller's transaction commits its own work, a new batch runs
    if (transaction)
        transaction->commit();
    // The same batch is emptied and reused on the same connection.
    batch.clear();
    batch.add(kInsert, row(5000, QStringLiteral("depois")));
    batch.add(kInsert, row(5001, QStringLiteral("depois")));
    batch.run();
    Connection other;
    other.open(scratch.url());
    // Rows 5000 and 5001 join 1000, plus 1001 when the transaction committed it.
    QCOMPARE(count(other), inTransaction ? 4.0 : 3.0);
}

void tst_StatementBatch::aRepeatedStatementSendsWhatParamsSend_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<Variant>("nome");
    QTest::addColumn<Variant>("id");
    // A fixed date and time, so the date row compares the same value on both paths.
    const QDateTime dia(QDate(2027, 2, 1), QTime(6, 30));
    const struct {
        const char* name;
        Variant nome;
        Variant id;
    } cases[] = {
        {"a text and a number", Variant(QStringLiteral("linha")), Variant(7.0)},
        {"an empty text is null", Variant(QString()), Variant(8.0)},
        {"a null", Variant::null(), Variant(9.0)},
        {"a boolean", Variant(true), Variant(10.0)},
        {"a date", Variant(dia), Variant(11.0)},
        // compared with a column: converted where it meets it, as Oracle converts it
        {"a text where a number is met", Variant(QStringLiteral("doze")), Variant(QStringLiteral("12"))},
    };
    for (const auto& c : cases)
        VELKO_ENGINE_ROWS(QLatin1String(c.name)) << c.nome << c.id;
}

void tst_StatementBatch::aRepeatedStatementSendsWhatParamsSend() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(Variant, nome);
    QFETCH(Variant, id);
    ScratchDatabase scratch(kind);
    Connection c;
    c.open(scratch.url());
    makeTable(c);
    const QString update = QStringLiteral("UPDATE LINHA_LOTE SET NOME = :nome WHERE ID = :id");
    const Params params =
        velko::test::TestDatabase::params({{QStringLiteral("nome"), nome}, {QStringLiteral("id"), id}});
    // The statement is translated once here; its values are later given by position, in the order
    // of names().
    const velko::db::RepeatedStatement repeated(c, update);
    // One slot per parameter name; indexOf finds a slot ignoring case, as the lookups with ID and
    // Nome show.
    std::vector<Variant> values(repeated.names().size());
    values[repeated.indexOf(QStringLiteral("ID"))] = id;
    values[repeated.indexOf(QStringLiteral("Nome"))] = nome;
    // The named-parameter path gives the reference the positional one must match in text, count,
    // type and the text of each value.
    const velko::db::EngineStatement expected = c.engineStatement(update, params);
    const velko::db::EngineStatement sent = repeated.with(values);
    QCOMPARE(sent.sql, expected.sql);
    QCOMPARE(sent.params.size(), expected.params.size());
    for (size_t i = 0; i < sent.params.size(); ++i) {
        QCOMPARE(sent.params[i].type(), expected.params[i].type());
        QCOMPARE(sent.params[i].toString(), expected.params[i].toString());
    }
    // Both run the same, many times in one batch.
    c.execute(kInsert, row(id.toDouble(), QStringLiteral("antes")));
    StatementBatch batch(c);
    for (int i = 0; i < 3; ++i) {
        // Both forms alternate, six statements in all, each updating the one matching row.
        batch.add(repeated, values);
        batch.add(update, params);
    }
    batch.run();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(batch.result(i).rowsAffected(), 1LL);
    try {
        // A name the statement lacks fails as NotFound rather than giving an index.
        repeated.indexOf(QStringLiteral("outro"));
        QFAIL("a parameter the statement does not have was found");
    } catch (const DbError& e) {
        QCOMPARE(e.category(), DbError::Category::NotFound);
    }
    try {
        // One value for two parameters is rejected with a DbError of any category.
        repeated.with({Variant(1.0)});
        QFAIL("a value short went through");
    } catch (const DbError&) {
    }
}

QTEST_GUILESS_MAIN(tst_StatementBatch)
#include "tst_StatementBatch.moc"
