/*
 * Tests the database routine velko.pkg_erro.mensagem_erro, called through a select from dual on
 * each engine. Tabled raw texts check how engine prefixes, call stacks and constraint failures are
 * rewritten. realEngineFailures first makes an engine fail, then feeds the message of the caught
 * DbError back through the routine. administratorsAddTexts adds rows to VELKO.MENSAGEM_ERRO and
 * checks that they are used, and a null argument must give null. Each test builds its own
 * TestDatabase after initTestCase registers the server routines.
 */
#include "platform/db/core/DbError.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

using velko::db::DbError;
using velko::db::Variant;
using velko::test::TestDatabase;

namespace {

// The routine takes one bound argument, :1, which translated fills with the raw text.
const QString kTranslate = QStringLiteral("select velko.pkg_erro.mensagem_erro(:1) mensagem from dual");

// Runs kTranslate on db with raw bound to :1 and returns the single value as text.
QString translated(TestDatabase& db, const QString& raw) {
    return db.value(kTranslate, TestDatabase::params({{QStringLiteral("1"), raw}})).toString();
}

} // namespace

// The text an operator sees for a raw error: engine prefixes and call stacks go, constraint
// violations and common failures get plain Portuguese texts, anything else passes unchanged.
class tst_ErrorMessageRoutine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { velko::server::registerRoutines(); }
    void rawTexts_data();
    void rawTexts();
    void realEngineFailures_data();
    void realEngineFailures();
    void administratorsAddTexts_data() { engineRows(); }
    void administratorsAddTexts();
    void nullStaysNull_data() { engineRows(); }
    void nullStaysNull();

private:
    // Data function shared by the tests that vary only by engine: a single engine column, filled
    // by VELKO_ENGINE_ROWS.
    static void engineRows() {
        QTest::addColumn<int>("engine");
        VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
    }
};

void tst_ErrorMessageRoutine::rawTexts_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("shown");
    // Only the text of the first ORA-20001 line survives; the code prefix and the ORA-06512 call
    // stack lines are dropped.
    VELKO_ENGINE_ROWS(QStringLiteral("application error with call stack"))
        << "ORA-20001: Lote de abate 9 não encontrado.\nORA-06512: at \"VELKO_PEC.PKG_LOTE_ABATE\", line 12\n"
           "ORA-06512: at line 1"
        << "Lote de abate 9 não encontrado.";
    VELKO_ENGINE_ROWS(QStringLiteral("oracle unique constraint"))
        << "ORA-00001: unique constraint (VELKO_PEC.PK_CARCACA_PESAGEM) violated"
        << "Registro já cadastrado: já existe outro registro com o mesmo valor em "
           "VELKO_PEC.PK_CARCACA_PESAGEM.";
    // Postgres wording: the ERROR prefix, the quoted column and the DETAIL line reduce to the
    // column name alone.
    VELKO_ENGINE_ROWS(QStringLiteral("postgres not null"))
        << "ERROR:  null value in column \"peso1\" of relation "
           "\"carcaca_pesagem\" violates not-null constraint\n"
           "DETAIL:  Failing row contains (1, null)."
        << "Campo obrigatório não informado: peso1.";
    VELKO_ENGINE_ROWS(QStringLiteral("oracle child record"))
        << "ORA-02292: integrity constraint (VELKO_PEC.FK_REGISTRO_CARCACA) violated - child record found"
        << "Operação não permitida: existem registros que dependem deste (VELKO_PEC.FK_REGISTRO_CARCACA).";
    // A failure with no code prefix still maps to a fixed text.
    VELKO_ENGINE_ROWS(QStringLiteral("busy database"))
        << "database is locked"
        << "O banco de dados está ocupado por outra operação. Tente novamente em instantes.";
    // Here the engine's own wording follows the fixed lead-in, with its ORA code removed and a
    // final period added.
    VELKO_ENGINE_ROWS(QStringLiteral("lost connection"))
        << "ORA-03113: end-of-file on communication channel"
        << "A conexão com o servidor de banco de dados foi perdida: "
           "end-of-file on communication channel.";
    VELKO_ENGINE_ROWS(QStringLiteral("message of the module passes unchanged"))
        << "Atenção! Lote não selecionado!"
        << "Atenção! Lote não selecionado!";
    // A carriage return between lines comes back as a newline, and both lines are kept.
    VELKO_ENGINE_ROWS(QStringLiteral("several lines of a message are kept"))
        << "Atenção! Campo Peso 1 inválido\r'12,x' is not a valid floating point value"
        << "Atenção! Campo Peso 1 inválido\n'12,x' is not a valid floating point value";
}

void tst_ErrorMessageRoutine::rawTexts() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, raw);
    QFETCH(QString, shown);
    TestDatabase db(kind);
    QCOMPARE(translated(db, raw), shown);
}

void tst_ErrorMessageRoutine::realEngineFailures_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("shown");
    // Each engine words its own failures; the operator reads them in Portuguese.
    const int sqlite = static_cast<int>(velko::db::EngineKind::Sqlite);
    // Engines are cast to int to match the int engine column added above.
    const int postgres = static_cast<int>(velko::db::EngineKind::Postgres);
    const char* duplicate =
        "INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (1, 2)";
    const char* withoutLot = "INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM) VALUES (900)";
    // The same statement names different objects per engine: SQLite gives table and column,
    // Postgres gives the primary key constraint, so each engine has its own expected text.
    QTest::newRow("sqlite: duplicate carcass")
        << sqlite << duplicate
        << "Registro já cadastrado: já existe outro registro com o mesmo valor em "
           "VELKO_PEC.CARCACA_PESAGEM.ID_CARCACA_PESAGEM.";
    QTest::newRow("postgres: duplicate carcass")
        << postgres << duplicate
        << "Registro já cadastrado: já existe outro registro com o mesmo valor em carcaca_pesagem_pkey.";
    QTest::newRow("sqlite: carcass without lot")
        << sqlite << withoutLot
        << "Campo obrigatório não informado: VELKO_PEC.CARCACA_PESAGEM.ID_LOTE_ABATE.";
    QTest::newRow("postgres: carcass without lot")
        << postgres << withoutLot << "Campo obrigatório não informado: id_lote_abate.";
    // A routine that refuses reaches the operator as its plain text, on every engine row.
    VELKO_ENGINE_ROWS(QStringLiteral("routine error"))
        << "BEGIN velko_pec.pkg_lote_abate.encerrar_pesagem(999, 1); END;"
        << "Lote de abate 999 não encontrado.";
}

void tst_ErrorMessageRoutine::realEngineFailures() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, statement);
    QFETCH(QString, shown);
    TestDatabase db(kind);
    QString raw;
    try {
        // Must throw; reaching QFAIL means the engine accepted the statement.
        db.exec(statement);
        QFAIL("the statement did not fail");
    } catch (const DbError& e) {
        raw = e.message();
    }
    // The caught message goes through the routine as it came from the engine.
    QCOMPARE(translated(db, raw), shown);
}

void tst_ErrorMessageRoutine::administratorsAddTexts() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    // Row 100 maps a text starting with CTB- and digits to a message with %1 replaced by the
    // captured digits. Since the pattern is anchored with ^, the ORA-20010 prefix in the check
    // below must be gone before matching, so CTB-42 gives código 42.
    db.exec(QStringLiteral("INSERT INTO VELKO.MENSAGEM_ERRO (ID_MENSAGEM_ERRO, ORDEM, PADRAO, MENSAGEM) "
                           "VALUES (100, 1, :p, :m)"),
            TestDatabase::params(
                {{QStringLiteral("p"), QStringLiteral("^CTB-(\\d+)")},
                 {QStringLiteral("m"), QStringLiteral("Falha na contabilização (código %1).")}}));
    // A broken pattern is skipped, not fatal.
    db.exec(QStringLiteral("INSERT INTO VELKO.MENSAGEM_ERRO (ID_MENSAGEM_ERRO, ORDEM, PADRAO, MENSAGEM) "
                           "VALUES (101, 0, '([', 'nunca')"));
    QCOMPARE(translated(db, QStringLiteral("ORA-20010: CTB-42 conta inexistente")),
             QStringLiteral("Falha na contabilização (código 42)."));
    // With the broken pattern row present, a built-in text is still produced.
    QCOMPARE(
        translated(db, QStringLiteral("database is locked")),
        QStringLiteral("O banco de dados está ocupado por outra operação. Tente novamente em instantes."));
}

void tst_ErrorMessageRoutine::nullStaysNull() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    // A NULL argument must give a NULL result, not an empty text.
    QVERIFY(db.value(QStringLiteral("select velko.pkg_erro.mensagem_erro(NULL) from dual")).isNull());
}

QTEST_GUILESS_MAIN(tst_ErrorMessageRoutine)
#include "tst_ErrorMessageRoutine.moc"
