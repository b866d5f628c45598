/*
 * Runs Oracle-style anonymous blocks through Connection::execute on each engine and checks what
 * they leave in one table. initTestCase registers three test routines once; init then builds a
 * database with the schema and the table, named VELKO__BLOCO on SQLite and velko.bloco on
 * PostgreSQL, where the same routines are also created as server functions. ids() reads back the
 * rows left, and nlsProcedureRan() reads the flag the set-NLS routine leaves, from the engine's
 * session state on SQLite and from a server session value otherwise.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/core/Params.h"
#include "platform/db/core/ServerRoutines.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dialect/BlockRunner.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

using namespace velko::db;
using velko::test::TestDatabase;

// Anonymous blocks run statement by statement on one connection, with Oracle's COMMIT, its
// exception handler and the rollback of a failed block, on each engine.
class tst_BlockRunner : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs every test slot once for each global row, here one per engine.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void initTestCase();
    void init();
    void cleanup();

    void runsStatementsAndProceduresWithParameters();
    void linesJoinedWithoutSeparators();
    void failuresCommitsAndHandlers_data();
    void failuresCommitsAndHandlers();
    void routineErrorReachesTheCaller();
    void unsupportedBlocksRunNothing_data();
    void unsupportedBlocksRunNothing();
    void missingParameterRunsNothing();
    void recognisesBlocks_data();
    void recognisesBlocks();

private:
    // IDs left in VELKO.BLOCO, in order, as text, for comparison with the expected lists.
    QStringList ids();
    bool nlsProcedureRan();

    // m_database owns the database; m_db points at its connection and is cleared in cleanup before
    // the database is destroyed.
    std::unique_ptr<TestDatabase> m_database;
    Connection* m_db = nullptr;
};

namespace {

// A procedure that takes exactly args arguments, since minArgs and maxArgs are both set to it.
ServerRoutine procedure(const char* name, int args,
                        std::function<Variant(Engine&, const std::vector<Variant>&)> impl) {
    ServerRoutine r;
    r.name = QString::fromLatin1(name);
    r.procedure = true;
    r.minArgs = args;
    r.maxArgs = args;
    r.impl = std::move(impl);
    return r;
}

// Named parameters built from name/value pairs; names keep the case given, so blocks can use
// :valor and :id against "valor" and "ID".
Params params(std::initializer_list<std::pair<const char*, Variant>> values) {
    Params p;
    for (const auto& [name, value] : values)
        p.ensure(QString::fromLatin1(name)).setValue(value);
    return p;
}

} // namespace

void tst_BlockRunner::initTestCase() {
    // REGISTRA inserts its argument as ID with TXT 'rotina' through the engine it is handed, so
    // its row is part of the block's work.
    ServerRoutines::add(
        procedure("VELKO.PKG_BLOCO_TESTE.REGISTRA", 1, [](Engine& e, const std::vector<Variant>& a) {
            e.execute(QStringLiteral("INSERT INTO VELKO__BLOCO (ID, TXT) VALUES (?1, 'rotina')"), {a[0]});
            return Variant::null();
        }));
    ServerRoutines::add(
        procedure("VELKO.PKG_BLOCO_TESTE.FALHA", 0, [](Engine&, const std::vector<Variant>&) -> Variant {
            throw DbError(QStringLiteral("falha do servidor"), DbError::Category::Routine);
        }));
    // Sets a flag in the engine's session state instead of writing a row, so the test can tell the
    // call ran.
    ServerRoutines::add(procedure("VELKO.SET_NLS_BLOCO_TESTE", 0, [](Engine& e, const std::vector<Variant>&) {
        e.sessionState().insert(QStringLiteral("NLS_BLOCO_TESTE"), true);
        return Variant::null();
    }));
}

void tst_BlockRunner::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_database = std::make_unique<TestDatabase>(kind, TestDatabase::Content::Schema);
    m_db = &m_database->connection();
    // SQLite runs the routines registered above in the process, so only the table is needed.
    if (kind == EngineKind::Sqlite) {
        m_db->engine().executeScript(QStringLiteral(
            "CREATE TABLE VELKO__BLOCO (ID NUMBER PRIMARY KEY, TXT VARCHAR2(20), DATA DATE);"));
        return;
    }
    // The server runs the test's routines as PL/pgSQL functions, as it runs its own.
    m_db->engine().executeScript(QStringLiteral(
        "CREATE TABLE velko.bloco (id NUMERIC PRIMARY KEY, txt VARCHAR(20), data TIMESTAMP(0));"
        "CREATE FUNCTION velko.pkg_bloco_teste__registra(p_id numeric) RETURNS void LANGUAGE sql AS"
        " $$ INSERT INTO velko.bloco (id, txt) VALUES (p_id, 'rotina') $$;"
        "CREATE FUNCTION velko.pkg_bloco_teste__falha() RETURNS void LANGUAGE plpgsql AS"
        " $$ BEGIN RAISE EXCEPTION 'falha do servidor'; END $$;"
        "CREATE FUNCTION velko.set_nls_bloco_teste() RETURNS void LANGUAGE sql AS"
        " $$ SELECT velko.set_session_value('nls_bloco_teste', '1') $$;"));
}

void tst_BlockRunner::cleanup() {
    m_db = nullptr;
    m_database.reset();
}

bool tst_BlockRunner::nlsProcedureRan() {
    if (m_db->engine().kind() == EngineKind::Sqlite)
        return m_db->engine().sessionState().value(QStringLiteral("NLS_BLOCO_TESTE")).toBool();
    // On PostgreSQL the flag is a session value the server function stored as '1'.
    return m_database->value(QStringLiteral("SELECT VELKO.SESSION_VALUE('nls_bloco_teste') FROM DUAL"))
               .toString() == QLatin1String("1");
}

QStringList tst_BlockRunner::ids() {
    QStringList out;
    auto rs = m_db->execute(QStringLiteral("SELECT ID FROM VELKO.BLOCO ORDER BY ID"));
    while (rs->next())
        out << rs->value(0).toString();
    return out;
}

void tst_BlockRunner::runsStatementsAndProceduresWithParameters() {
    // One block calls a procedure with a named parameter, inserts with USER and sysdate, updates
    // the routine's row and calls a procedure without arguments or parentheses; :id finds the
    // parameter named "ID".
    m_db->execute(QStringLiteral("BEGIN\n"
                                 "  VELKO.PKG_BLOCO_TESTE.REGISTRA(:valor);\n"
                                 "  insert into VELKO.BLOCO (ID, TXT, DATA) values (:id, USER, sysdate);\n"
                                 "  update velko.bloco set txt = txt || '+' where id = :valor;\n"
                                 "  VELKO.SET_NLS_BLOCO_TESTE;\n"
                                 "END;"),
                  params({{"valor", 7}, {"ID", 8}}));
    QCOMPARE(ids(), (QStringList{"7", "8"}));
    auto rs = m_db->execute(QStringLiteral("SELECT TXT FROM VELKO.BLOCO WHERE ID = 7"));
    QVERIFY(rs->next());
    // 'rotina+' shows the update ran after the routine and saw its row.
    QCOMPARE(rs->value(0).toString(), QStringLiteral("rotina+"));
    QVERIFY(nlsProcedureRan());
    // Committed although nothing committed explicitly: without a caller's transaction the whole
    // block is one statement.
    QVERIFY(!m_db->inTransaction()); // committed on its own, as one statement
}

void tst_BlockRunner::linesJoinedWithoutSeparators() {
    // The parts are joined with no separator: "BEGIN  VELKO.PKG_BLOCO_TESTE.REGISTRA(1);END;"
    // still has to split into BEGIN, one call and END.
    m_db->execute(QStringLiteral("BEGIN") + QStringLiteral("  VELKO.PKG_BLOCO_TESTE.REGISTRA(1);") +
                  QStringLiteral("END;"));
    QCOMPARE(ids(), QStringList{"1"});
    // DELETE without FROM, the Oracle form, must remove row 1.
    m_db->execute(QStringLiteral("BEGIN") + QStringLiteral("  VELKO.SET_NLS_BLOCO_TESTE;") +
                  QStringLiteral("  DELETE VELKO.BLOCO;") + QStringLiteral("END;"));
    QCOMPARE(ids(), QStringList{});
}

// Each row: the block, whether the caller first opens a transaction and inserts row 9, a piece of
// the error expected (empty for none), and the rows left after the caller rolls back.
void tst_BlockRunner::failuresCommitsAndHandlers_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<bool>("explicitTransaction");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("kept"); // rows left once the caller's transaction is rolled back

    const QString i1 = QStringLiteral("INSERT INTO VELKO.BLOCO (ID) VALUES (1);");
    const QString i2 = QStringLiteral("INSERT INTO VELKO.BLOCO (ID) VALUES (2);");
    const QString i3 = QStringLiteral("INSERT INTO VELKO.BLOCO (ID) VALUES (3);");
    const QString dup = QStringLiteral("INSERT INTO VELKO.BLOCO (ID) VALUES (1);");
    const QString fail = QStringLiteral("VELKO.PKG_BLOCO_TESTE.FALHA;");

    // The duplicate of row 1 fails, and the block's earlier insert of row 1 is undone with it, so
    // row 3 never runs.
    QTest::newRow("failure in the middle rolls the block back")
        << "BEGIN " + i1 + dup + i3 + " END;" << false << "unique" << QStringList{};
    // The inner handler undoes only its own section, then the outer block goes on with row 3.
    QTest::newRow("handler rolls its section back and the block goes on")
        << "BEGIN BEGIN " + i1 + dup + " EXCEPTION WHEN others THEN null; END; " + i3 + " END;" << false << ""
        << QStringList{"3"};
    // Row 1 was inserted before the failing section, so the handler keeps it.
    QTest::newRow("handler keeps the work before its section")
        << "BEGIN " + i1 + " BEGIN " + i2 + fail + " EXCEPTION WHEN OTHERS THEN NULL; END; " + i3 + " END;"
        << false << "" << QStringList{"1", "3"};
    // The nested block has no handler, so FALHA reaches the outer section's handler: rows 1 and 2
    // are undone, then the handler inserts 3.
    QTest::newRow("handler statements run after the rollback")
        << "BEGIN BEGIN " + i1 + " BEGIN " + i2 + fail + " END; EXCEPTION WHEN OTHERS THEN " + i3 +
               " END; END;"
        << false << "" << QStringList{"3"};
    QTest::newRow("COMMIT never reached")
        << "BEGIN " + i1 + fail + " COMMIT; END;" << true << "falha do servidor" << QStringList{};
    // COMMIT makes rows 1 and the caller's 9 permanent; the failure after it undoes only row 2.
    QTest::newRow("COMMIT reached, later failure") << "BEGIN " + i1 + " COMMIT; " + i2 + fail + " END;"
                                                   << true << "falha do servidor" << QStringList{"1", "9"};
    // as on Oracle, COMMIT ends the caller's transaction too: its row 9 is committed with the block's
    QTest::newRow("COMMIT inside the caller's transaction")
        << "BEGIN " + i1 + " COMMIT; " + i2 + " END;" << true << "" << QStringList{"1", "9"};
    QTest::newRow("ROLLBACK undoes the work before it")
        << "BEGIN " + i1 + " ROLLBACK; " + i2 + " END;" << false << "" << QStringList{"2"};
    // A bare RAISE in the handler passes FALHA's error on, and the block's row 1 is undone.
    QTest::newRow("RAISE in the handler propagates")
        << "BEGIN " + i1 + fail + " EXCEPTION WHEN OTHERS THEN RAISE; END;" << false << "falha do servidor"
        << QStringList{};
    // The insert into a missing table fails, the handler swallows it and COMMIT is never reached,
    // so the caller's row 9 is still rolled back.
    QTest::newRow("audit block with a failing insert is silent")
        << "begin\n begin\n  insert into VELKO.LOG_NAO_EXISTE (USUARIO, DATA) values (USER, sysdate); \n  "
           "commit;\n"
           " EXCEPTION WHEN others THEN\n   null;\n end;\nend;"
        << true << "" << QStringList{};
    // The COMMIT inside the handled section commits the caller's row 9 along with row 5.
    QTest::newRow("audit block commits its insert")
        << "begin\n begin\n  insert into VELKO.BLOCO (ID, TXT, DATA) values (5, USER, sysdate); \n  commit;\n"
           " EXCEPTION WHEN others THEN\n   null;\n end;\nend;"
        << true << "" << QStringList{"5", "9"};
}

void tst_BlockRunner::failuresCommitsAndHandlers() {
    QFETCH(QString, block);
    QFETCH(bool, explicitTransaction);
    QFETCH(QString, error);
    QFETCH(QStringList, kept);

    if (explicitTransaction) {
        m_db->startTransaction();
        m_db->execute(QStringLiteral("INSERT INTO VELKO.BLOCO (ID) VALUES (9)"));
    }
    QString raised;
    try {
        // The error is caught and kept so the transaction and the rows can still be checked.
        m_db->execute(block);
    } catch (const DbError& e) {
        raised = e.message();
    }
    // Compared without case as a piece of the message, so "unique" matches each engine's wording
    // for a duplicate key.
    if (error.isEmpty())
        QVERIFY2(raised.isEmpty(), qPrintable(raised));
    else
        QVERIFY2(raised.contains(error, Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("raised: '%1'").arg(raised)));

    // The caller's transaction state is unchanged by the block: still open after a COMMIT inside
    // it, and none left open when the caller had none.
    QCOMPARE(m_db->inTransaction(), explicitTransaction);
    if (explicitTransaction) {
        // the caller's own row is still pending in its transaction
        QVERIFY(ids().contains(QStringLiteral("9")));
        // Rolls back whatever the block did not commit.
        m_db->rollback();
    }
    QCOMPARE(ids(), kept);
}

void tst_BlockRunner::routineErrorReachesTheCaller() {
    try {
        // Blanks and line breaks around the block must not hide the routine's error behind the
        // COMMIT that follows it.
        m_db->execute(QStringLiteral(" BEGIN \n   VELKO.PKG_BLOCO_TESTE.FALHA; \n   COMMIT; \n END;      "));
        QFAIL("the routine's error must propagate");
    } catch (const DbError& e) {
        // The message arrives exactly as the routine raised it, with nothing added.
        QCOMPARE(e.message(), QStringLiteral("falha do servidor"));
    }
}

void tst_BlockRunner::unsupportedBlocksRunNothing_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("construct");

    // Every block starts with this insert, so an empty table afterwards shows the whole block was
    // refused before any statement ran.
    const QString i1 = QStringLiteral("INSERT INTO VELKO.BLOCO (ID) VALUES (1); ");
    QTest::newRow("IF") << "BEGIN " + i1 + "IF 1 = 1 THEN NULL; END IF; END;"
                        << "IF";
    QTest::newRow("assignment") << "BEGIN " + i1 + "x := 1; END;"
                                << "assignments";
    QTest::newRow("named handler") << "BEGIN " + i1 + "EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END;"
                                   << "NO_DATA_FOUND";
    QTest::newRow("declarations") << "DECLARE x NUMBER; BEGIN " + i1 + "END;"
                                  << "declarations";
    QTest::newRow("SELECT INTO") << "BEGIN " + i1 + "SELECT 1 INTO x FROM DUAL; END;"
                                 << "SELECT";
    QTest::newRow("untranslatable statement") << "BEGIN " + i1 + "DELETE VELKO.BLOCO WHERE ROWNUM > 3; END;"
                                              << "ROWNUM";
}

void tst_BlockRunner::unsupportedBlocksRunNothing() {
    QFETCH(QString, block);
    QFETCH(QString, construct);
    try {
        m_db->execute(block);
        QFAIL("ran a block it cannot run");
    } catch (const DbError& e) {
        // The refusal is an Unsupported DbError naming the construct.
        QCOMPARE(e.category(), DbError::Category::Unsupported);
        QVERIFY2(e.message().contains(construct), qPrintable(e.message()));
    }
    QCOMPARE(ids(), QStringList{});
}

void tst_BlockRunner::missingParameterRunsNothing() {
    // :falta has no value, so the block fails before its first insert runs.
    QVERIFY_THROWS_EXCEPTION(DbError,
                             m_db->execute(QStringLiteral("BEGIN INSERT INTO VELKO.BLOCO (ID) VALUES (1); "
                                                          "VELKO.PKG_BLOCO_TESTE.REGISTRA(:falta); END;"),
                                           Params()));
    QCOMPARE(ids(), QStringList{});
}

void tst_BlockRunner::recognisesBlocks_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("block");
    // A block is recognised after blanks and comments and in any case, also when it starts with
    // DECLARE; BEGIN must be a whole word, text that only holds it in a string is not a block, and
    // empty text is not one.
    QTest::newRow("BEGIN") << "BEGIN NULL; END;" << true;
    QTest::newRow("lower case after blanks") << "\n  begin null; end;" << true;
    QTest::newRow("after comments") << "/* audit */ -- log\nBEGIN NULL; END;" << true;
    QTest::newRow("DECLARE") << "declare begin null; end;" << true;
    QTest::newRow("word starting with BEGIN") << "BEGINNING" << false;
    QTest::newRow("select") << "SELECT 'BEGIN' FROM DUAL" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_BlockRunner::recognisesBlocks() {
    QFETCH(QString, sql);
    QFETCH(bool, block);
    QCOMPARE(isAnonymousBlock(sql), block);
}

QTEST_GUILESS_MAIN(tst_BlockRunner)
#include "tst_BlockRunner.moc"
