// Values of a sequence drawn by one statement are the ones that many NEXTVALs in a row would have
// given: in order, one increment apart (the embedded engine; the server's are at least ascending),
// the session's CURRVAL the last of them, the next NEXTVAL after them, also through an engine that
// hands its statements on to another; a missing sequence fails.
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

using velko::db::DbError;
using velko::db::EngineKind;
using velko::test::TestDatabase;

namespace {

// An engine that hands every statement on to another, as a wrapper that counts or watches them.
class HandsOn final : public velko::db::Engine {
public:
    // Keeps a reference, not a copy, to the inner engine, so the wrapper must not outlive it; here
    // it lives in the same scope as the database it wraps.
    explicit HandsOn(velko::db::Engine& inner) : m_inner(inner) {}
    EngineKind kind() const override { return m_inner.kind(); }
    std::unique_ptr<velko::db::ResultSet> execute(const QString& sql,
                                                  const std::vector<velko::db::Variant>& params) override {
        // Only calls to execute are counted; executeScript and the transaction calls go straight
        // through uncounted.
        ++statements;
        return m_inner.execute(sql, params);
    }
    void executeScript(const QString& sql) override { m_inner.executeScript(sql); }
    void begin() override { m_inner.begin(); }
    void commit() override { m_inner.commit(); }
    void rollback() override { m_inner.rollback(); }
    bool inTransaction() const override { return m_inner.inTransaction(); }
    QString location() const override { return m_inner.location(); }
    // Public so the test can read it after drawing through the wrapper.
    int statements = 0;

private:
    velko::db::Engine& m_inner;
};

} // namespace

class tst_SequenceValues : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any row, so the server routines are registered before any database is made.
    void initTestCase() { velko::server::registerRoutines(); }
    void asManyNextvalsInARow_data();
    void asManyNextvalsInARow();
    void aMissingSequenceFails_data();
    void aMissingSequenceFails();
};

// Rows vary the number drawn (from zero to 2000), the step, whether a caller's transaction is open
// and whether the draw goes through the wrapper.
void tst_SequenceValues::asManyNextvalsInARow_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("increment");
    QTest::addColumn<bool>("inTransaction");
    QTest::addColumn<bool>("handedOn"); // drawn through an engine that hands statements on
    const struct {
        const char* name;
        int count;
        int increment;
        bool inTransaction;
        bool handedOn;
    } cases[] = {
        {"one value", 1, 1, false, false},
        {"three values", 3, 1, true, false},
        {"a file's worth", 2000, 1, true, false},
        {"by fives", 4, 5, false, false},
        {"none", 0, 1, true, false},
        {"three values handed on", 3, 1, true, true},
        {"by fives handed on", 4, 5, false, true},
    };
    // The engine column is supplied by the macro; the other four values follow in the order their
    // columns were added.
    for (const auto& c : cases)
        VELKO_ENGINE_ROWS(QLatin1String(c.name)) << c.count << c.increment << c.inTransaction << c.handedOn;
}

void tst_SequenceValues::asManyNextvalsInARow() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(int, count);
    QFETCH(int, increment);
    QFETCH(bool, inTransaction);
    QFETCH(bool, handedOn);
    // Each row gets its own database with only the schema, so every sequence starts untouched; the
    // last check relies on that when it expects 1 from the other sequence.
    TestDatabase db(kind, TestDatabase::Content::Schema);
    // A step other than one is set before any value is drawn: on Sqlite the step lives in a row of
    // the VELKO_SEQUENCES table, on other engines the sequence itself is altered.
    if (increment != 1) {
        if (kind == EngineKind::Sqlite)
            db.connection().engine().executeScript(
                QStringLiteral("UPDATE VELKO_SEQUENCES SET INCREMENT_BY = %1 "
                               "WHERE SEQUENCE_NAME = 'VELKO_PEC.SQ_CARCACA_PESAGEM'")
                    .arg(increment));
        else
            db.connection().engine().executeScript(
                QStringLiteral("ALTER SEQUENCE velko_pec.sq_carcaca_pesagem INCREMENT BY %1").arg(increment));
    }
    const QString next = QStringLiteral("SELECT VELKO_PEC.SQ_CARCACA_PESAGEM.NEXTVAL FROM DUAL");
    // Drawn outside any transaction, this is the base for every expected value: with first 1, step
    // 5 and count 4 the draw must give 6, 11, 16 and 21.
    const double first = db.value(next).toDouble();
    std::optional<velko::db::Transaction> transaction;
    // The transaction is opened after the base value, so the values under test are drawn inside it
    // while the base is not.
    if (inTransaction)
        transaction.emplace(db.connection());
    // Built on every row but used only when handedOn; it wraps the connection's own engine, so
    // both paths draw in the same session that CURRVAL is read from.
    HandsOn wrapper(db.connection().engine());
    const QString sequence = QStringLiteral("velko_pec.sq_carcaca_pesagem");
    const std::vector<double> values =
        handedOn ? wrapper.nextValues(sequence, count) : db.connection().nextValues(sequence, count);
    // A positive count shows the draw went through the wrapper's execute rather than around it.
    if (handedOn)
        QVERIFY(wrapper.statements > 0);
    QCOMPARE(static_cast<int>(values.size()), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(values[static_cast<size_t>(i)], first + increment * (i + 1));
    // With count 0 nothing was drawn, so CURRVAL must still be the base value from before the
    // draw.
    const double last = count > 0 ? values.back() : first;
    QCOMPARE(db.value(QStringLiteral("SELECT VELKO_PEC.SQ_CARCACA_PESAGEM.CURRVAL FROM DUAL")).toDouble(),
             last);
    // A single NEXTVAL continues one step past the drawn values: 21 + 5 = 26 in the example above.
    QCOMPARE(db.value(next).toDouble(), last + increment);
    if (transaction)
        transaction->commit();
    // Another sequence is not moved.
    QCOMPARE(db.value(QStringLiteral("SELECT VELKO_PEC.SQ_CARCACA_PESAGEM_IMPORTACAO.NEXTVAL FROM DUAL"))
                 .toDouble(),
             1.0);
}

// Rows carry only the engine column, which the macro fills.
void tst_SequenceValues::aMissingSequenceFails_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("a sequence that does not exist"));
}

void tst_SequenceValues::aMissingSequenceFails() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind, TestDatabase::Content::Schema);
    try {
        // Three values are asked of a sequence absent from the schema; any return without a
        // DbError fails the row.
        db.connection().nextValues(QStringLiteral("velko_pec.sq_nao_existe"), 3);
        QFAIL("a missing sequence gave values");
    } catch (const DbError& e) {
        // The message must name the missing sequence with case ignored, and is printed when it
        // does not.
        QVERIFY2(e.message().contains(QLatin1String("sq_nao_existe"), Qt::CaseInsensitive),
                 qPrintable(e.message()));
    }
    // The connection goes on.
    QCOMPARE(db.value(QStringLiteral("SELECT VELKO_PEC.SQ_CARCACA_PESAGEM.NEXTVAL FROM DUAL")).toDouble(),
             1.0);
}

QTEST_GUILESS_MAIN(tst_SequenceValues)
#include "tst_SequenceValues.moc"
