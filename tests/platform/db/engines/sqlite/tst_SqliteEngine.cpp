// The prepared statements of a SQLite connection: reused by text, bounded, each with one owner.
#include "platform/db/core/DbError.h"
#include "platform/db/engines/sqlite/SqliteEngine.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

using velko::db::DbError;
using velko::db::SqliteEngine;
using velko::db::Variant;

namespace {

// Statements prepared on the connection, idle or running.
int preparedStatements(SqliteEngine& engine) {
    int n = 0;
    // sqlite3_next_stmt walks every statement still prepared on the handle, so the count includes
    // both the engine's cached statements and any a result set still holds.
    for (sqlite3_stmt* s = sqlite3_next_stmt(engine.handle(), nullptr); s;
         s = sqlite3_next_stmt(engine.handle(), s))
        ++n;
    return n;
}

} // namespace

// Each test gets a new engine on engine.db in the class's temporary directory, with table T
// holding rows 1 'um' and 2 'dois'.
class tst_SqliteEngine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void manyDistinctStatementsStayBounded();
    void recentlyUsedStatementIsKept();
    void sameTextNestedRunsOnItsOwnStatement();
    void failedStatementsLeaveNothingBehind();

private:
    // One directory for all tests, so engine.db and table T survive between tests; init therefore
    // creates T only if missing and deletes its rows before inserting again.
    QTemporaryDir m_dir;
    std::unique_ptr<SqliteEngine> m_engine;
};

void tst_SqliteEngine::init() {
    m_engine = std::make_unique<SqliteEngine>(m_dir.filePath(QStringLiteral("engine.db")));
    m_engine->executeScript(QStringLiteral("CREATE TABLE IF NOT EXISTS T (ID NUMBER, NOME VARCHAR2(10));"
                                           "DELETE FROM T; INSERT INTO T VALUES (1, 'um'), (2, 'dois');"));
}

void tst_SqliteEngine::cleanup() {
    // The engine is closed after every test, before init opens the file again.
    m_engine.reset();
}

void tst_SqliteEngine::manyDistinctStatementsStayBounded() {
    const qsizetype bound = SqliteEngine::kStatementCacheSize;
    // Each pass formats a different number into the text, so there are three times as many
    // distinct statements as the cache holds.
    for (int i = 0; i < bound * 3; ++i) {
        auto rs =
            m_engine->execute(QStringLiteral("SELECT ID + %1 FROM T WHERE ID = ?1").arg(i), {Variant(1)});
        QVERIFY(rs->next());
        QCOMPARE(rs->value(0).toInt(), i + 1);
    }
    // Only the most recent bound statements stay cached, and SQLite holds no more than that, so
    // evicted statements were finalized, not just forgotten.
    QCOMPARE(m_engine->cachedStatements(), bound);
    QCOMPARE(preparedStatements(*m_engine), static_cast<int>(bound));
}

void tst_SqliteEngine::recentlyUsedStatementIsKept() {
    const QString kept = QStringLiteral("SELECT NOME FROM T WHERE ID = ?1");
    m_engine->execute(kept, {Variant(1)});
    // Taken right after kept ran, before any other text is prepared.
    sqlite3_stmt* first = sqlite3_next_stmt(m_engine->handle(), nullptr);
    for (int i = 0; i < SqliteEngine::kStatementCacheSize * 2; ++i) {
        m_engine->execute(QStringLiteral("SELECT %1").arg(i));
        // kept is rerun at i = 0, 16, 32 and so on, so it is touched again within every 16 newer
        // texts.
        if (i % 16 == 0)
            m_engine->execute(kept, {Variant(2)}); // used again: never the least recently used
    }
    bool found = false;
    for (sqlite3_stmt* s = sqlite3_next_stmt(m_engine->handle(), nullptr); s;
         s = sqlite3_next_stmt(m_engine->handle(), s))
        found = found || s == first;
    // The very statement prepared at first is still on the handle: kept was reused by its text,
    // not prepared again.
    QVERIFY(found);
    auto rs = m_engine->execute(kept, {Variant(2)});
    QVERIFY(rs->next());
    QCOMPARE(rs->value(0).toString(), QStringLiteral("dois"));
}

void tst_SqliteEngine::sameTextNestedRunsOnItsOwnStatement() {
    const QString sql = QStringLiteral("SELECT ID FROM T ORDER BY ID");
    // The outer result set stays on row 1 while the same text runs again.
    auto outer = m_engine->execute(sql);
    QVERIFY(outer->next());
    {
        // While the cached statement for this text is busy, the engine has to give the inner run a
        // second one.
        auto inner = m_engine->execute(sql);
        QVERIFY(inner->next());
        QVERIFY(inner->next());
        QCOMPARE(inner->value(0).toInt(), 2);
    }
    QCOMPARE(outer->value(0).toInt(), 1); // the inner run did not reset the outer one
    QVERIFY(outer->next());
    QCOMPARE(outer->value(0).toInt(), 2);
    outer.reset();
    // Once both result sets are gone, one statement for the text stays cached and no extra one is
    // left prepared.
    QCOMPARE(m_engine->cachedStatements(), 1);
    QCOMPARE(preparedStatements(*m_engine), 1);
}

void tst_SqliteEngine::failedStatementsLeaveNothingBehind() {
    // A misspelled keyword, two statements in one text, too few values for the parameters, and an
    // unknown function: each must raise a DbError.
    QVERIFY_THROWS_EXCEPTION(DbError, m_engine->execute(QStringLiteral("SELEC 1")));
    QVERIFY_THROWS_EXCEPTION(DbError, m_engine->execute(QStringLiteral("SELECT 1; SELECT 2")));
    QVERIFY_THROWS_EXCEPTION(DbError, m_engine->execute(QStringLiteral("SELECT ?1, ?2"), {Variant(1)}));
    QVERIFY_THROWS_EXCEPTION(DbError, m_engine->execute(QStringLiteral("SELECT no_such_function(1)")));
    m_engine->execute(QStringLiteral("SELECT 1"));
    // Every statement SQLite still holds is one the cache counts, so none of the failures left a
    // statement behind.
    QCOMPARE(preparedStatements(*m_engine), static_cast<int>(m_engine->cachedStatements()));
    QVERIFY(m_engine->cachedStatements() <= 2); // the parameter mismatch and "SELECT 1"
}

QTEST_GUILESS_MAIN(tst_SqliteEngine)
#include "tst_SqliteEngine.moc"
