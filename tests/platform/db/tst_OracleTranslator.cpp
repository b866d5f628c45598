/*
 * Checks that Oracle statements, once translated for the embedded SQLite engine and for
 * PostgreSQL, give the rows Oracle would give. Each statement runs against a small lot of
 * carcasses, and each result row is rendered as text with its cells joined by '|' before it is
 * compared. makeFixture builds that data for one engine. Tests that only read borrow one fixture
 * per engine from m_shared, kept until cleanupTestCase, while tests that change data get a fresh
 * one in m_fixture, dropped by cleanup after each run. Other tests call OracleTranslator directly
 * to check its errors, parameter lists, implicit-conversion form and cache.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/core/Params.h"
#include "platform/db/core/ServerRoutines.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dialect/OracleTranslator.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

#include <atomic>
#include <map>
#include <thread>

using namespace velko::db;
using velko::test::ScratchDatabase;
using velko::test::TestDatabase;

// Registers DbError::Category with Qt's meta-type system so it can be a QTest data column, as
// untranslatableConstructsFail_data uses it.
Q_DECLARE_METATYPE(DbError::Category)

// Oracle statements translated for each engine, judged by the rows they give on a small lot of
// carcasses: a wrong translation gives other rows.
class tst_OracleTranslator : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test function, so the routines it registers are in
    // place for every fixture and every row.
    void initTestCase();
    // QtTest runs this after each test function and after each data row, so a fixture opened by
    // openFixture never outlives the row that opened it.
    void cleanup();
    // Runs once after all tests and drops every shared fixture together.
    void cleanupTestCase();

    void rows_data();
    // Reads the shared fixture of its engine, so none of its statements may change data.
    void rows();
    void statementsThatChangeData_data();
    // Changes data, so each row takes a fresh fixture of its own.
    void statementsThatChangeData();
    void parameters_data();
    void parameters();
    void rowidColumnKeepsItsName_data();
    void rowidColumnKeepsItsName();
    void sequences_data();
    void sequences();
    void sysdateFollowsTheSessionOffset();
    void untranslatableConstructsFail_data();
    void untranslatableConstructsFail();
    void failsWhereOracleFails_data();
    void failsWhereOracleFails();
    void implicitFormOnlyWhereNeeded();
    void emptyValueReadsAsNull();
    void deepNestingWithinTheLimitTranslates();
    void cacheReturnsTheSameTranslation();
    void cacheServesThreadsAtOnce();
    void rolePasswordStaysOutOfTheSqlText_data();
    void rolePasswordStaysOutOfTheSqlText();

private:
    // The small lot of carcasses in a database of its own.
    struct Fixture {
        std::unique_ptr<ScratchDatabase> scratch; // SQLite: an empty file is enough
        // Owns the SQLite connection; left empty for PostgreSQL, where the TestDatabase in server
        // holds the connection.
        std::unique_ptr<Connection> own;
        std::unique_ptr<TestDatabase> server; // PostgreSQL: the translation's functions are needed
        // Points at own or at the server's connection, whichever the engine's branch set, and is
        // valid only while the fixture lives.
        Connection* connection = nullptr;
    };
    // Builds schema and rows for one engine; static, so it touches no member state and the caller
    // decides who keeps the result.
    static std::unique_ptr<Fixture> makeFixture(EngineKind kind);
    // A fresh fixture for a test that changes data.
    void openFixture(EngineKind kind);
    // One fixture per engine for the tests that only read.
    void openSharedFixture(EngineKind kind);
    // Runs sql through the connection and renders each row as its cells joined by '|', with Null
    // and empty values as "null"; a DbError from the engine reaches the caller.
    QStringList query(const QString& sql, const Params& params = {});
    // What USER gives on the connection.
    QString sessionUser();

    // Fixture of the current test when it changes data; replaced by openFixture and reset in
    // cleanup.
    std::unique_ptr<Fixture> m_fixture;
    // One lazily built fixture per engine, shared by the read-only tests across rows and test
    // functions until cleanupTestCase.
    std::map<EngineKind, std::unique_ptr<Fixture>> m_shared;
    // Connection the current test runs on, borrowed from m_fixture or m_shared and never owned;
    // nulled in cleanup so no test reuses a stale one.
    Connection* m_db = nullptr;
};

namespace {

// "NAME=value;NAME2=value": numbers when they read as one, "null" for Null,
// "date:dd/mm/yyyy hh:mm" for a date.
Params paramsFrom(const QString& list) {
    Params p;
    // Splits on ';' and skips empty items; an item without '=' gets its whole text as the name and
    // an empty value.
    for (const QString& item : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = item.section(QLatin1Char('='), 0, 0);
        // section(..., 1) takes everything after the first '=', so a value may itself contain '='.
        const QString text = item.section(QLatin1Char('='), 1);
        Param& param = p.ensure(name);
        bool isNumber = false;
        // Parsed up front but used only when none of the earlier forms match, so "text:100" still
        // binds a text.
        const double d = text.toDouble(&isNumber);
        // The order of checks decides the type: "null" first, then the text: and date: prefixes,
        // then a number, else a plain text. Thus "N=5" binds 5.0, "T=text:15/12/2026" binds that
        // text, and "T=" binds an empty text. A date: value must carry hh:mm, since
        // QDateTime::fromString with this format gives an invalid value for "15/12/2026" alone.
        if (text == QLatin1String("null"))
            param.setValue(Variant::null());
        else if (text.startsWith(QLatin1String("text:")))
            param.setValue(text.mid(5)); // a text whatever it looks like
        else if (text.startsWith(QLatin1String("date:")))
            param.setValue(QDateTime::fromString(text.mid(5), QStringLiteral("dd/MM/yyyy HH:mm")));
        else if (isNumber)
            param.setValue(d);
        else
            param.setValue(text);
    }
    return p;
}

// Renders one cell for query(): Null and an empty value both become "null", so expected rows treat
// them alike; anything else uses Variant::toString.
QString show(const Variant& v) {
    return v.isNullOrEmpty() ? QStringLiteral("null") : v.toString();
}

// Fills a ServerRoutine with a Latin-1 name, the range of argument counts it accepts and the body
// that receives the engine and the evaluated arguments.
ServerRoutine routine(const char* name, int minArgs, int maxArgs,
                      std::function<Variant(Engine&, const std::vector<Variant>&)> impl) {
    ServerRoutine r;
    r.name = QString::fromLatin1(name);
    r.minArgs = minArgs;
    r.maxArgs = maxArgs;
    r.impl = std::move(impl);
    return r;
}

} // namespace

void tst_OracleTranslator::initTestCase() {
    // The server's routines first, so that the test's own VELKO.SET_ROLE replaces the real one.
    velko::server::registerRoutines();
    // Doubles its one argument, so DOBRO(21) gives 42 in rows_data; for PostgreSQL the fixture
    // creates the matching SQL function instead.
    ServerRoutines::add(
        routine("VELKO.PKG_TRADUTOR_TESTE.DOBRO", 1, 1,
                [](Engine&, const std::vector<Variant>& a) { return Variant(a[0].toDouble() * 2); }));
    // Records what SET ROLE hands to the server.
    ServerRoutines::add(routine("VELKO.SET_ROLE", 1, 2, [](Engine& e, const std::vector<Variant>& a) {
        // Stores "role/password" in the session state under TEST_ROLE_ARGS, which
        // rolePasswordStaysOutOfTheSqlText reads back to see that the password reached the routine
        // whole.
        e.sessionState().insert(QStringLiteral("TEST_ROLE_ARGS"),
                                a[0].toString() + QLatin1Char('/') + a[1].toString());
        return Variant::null();
    }));
    // Returns 7, the CODIGO_EMPRESA of lots 1 and 3, so the DECODE row in rows_data ranks Lote B
    // and Lote C as 1 and Lote A as 2.
    ServerRoutines::add(routine("VELKO.PKG_TRADUTOR_TESTE.EMPRESA", 0, 0,
                                [](Engine&, const std::vector<Variant>&) { return Variant(7); }));
}

std::unique_ptr<tst_OracleTranslator::Fixture> tst_OracleTranslator::makeFixture(EngineKind kind) {
    auto f = std::make_unique<Fixture>();
    // The embedded engine gets a scratch database and a connection of its own; the PostgreSQL
    // branch below borrows a TestDatabase's connection instead.
    if (kind == EngineKind::Sqlite) {
        f->scratch = std::make_unique<ScratchDatabase>(kind);
        f->own = std::make_unique<Connection>();
        f->own->open(f->scratch->url());
        f->connection = f->own.get();
        // sessionUser returns this same name for SQLite, so the USER row's {USER} placeholder
        // matches.
        f->connection->engine().sessionState().insert(QStringLiteral("USER"), QStringLiteral("FULANO"));
        // Each schema.table of the Oracle texts exists here as one table named schema__table. Lot
        // 1 (sequence 101, 15/12/2026, company 7) holds carcasses 100, 101 and 102; lot 2 (102,
        // 16/12/2026, company 3) holds 103; lot 3 (103, no date, company 7) holds none, which the
        // outer-join rows rely on. The sequence is a row with last value 0 and step 1, so its
        // first NEXTVAL is 1.
        f->connection->engine().executeScript(QStringLiteral(
            "CREATE TABLE VELKO_PEC__LOTE_ABATE (ID_LOTE_ABATE NUMBER PRIMARY KEY, SEQUENCIA NUMBER,"
            "  DATA DATE, CODIGO_EMPRESA NUMBER, DESCRICAO VARCHAR2(40));"
            "INSERT INTO VELKO_PEC__LOTE_ABATE VALUES (1, 101, '2026-12-15 00:00:00', 7, 'Lote B');"
            "INSERT INTO VELKO_PEC__LOTE_ABATE VALUES (2, 102, '2026-12-16 00:00:00', 3, 'Lote A');"
            "INSERT INTO VELKO_PEC__LOTE_ABATE VALUES (3, 103, NULL, 7, 'Lote C');"
            "CREATE TABLE VELKO_PEC__ESPECIE_GADO (ID_ESPECIE_GADO NUMBER, DESCRICAO VARCHAR2(40),"
            "  ATIVO NUMBER);"
            "INSERT INTO VELKO_PEC__ESPECIE_GADO VALUES (1, 'Boi', 1), (2, 'Vaca', 0);"
            "CREATE TABLE VELKO_PEC__CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM NUMBER,"
            "  ID_ESPECIE_GADO NUMBER, DESCRICAO VARCHAR2(40));"
            "INSERT INTO VELKO_PEC__CLASSIFICACAO_PESAGEM VALUES (10, 1, 'Leve'), (11, NULL, 'Sem especie'),"
            "  (12, 2, 'Pesada');"
            "CREATE TABLE VELKO_PEC__CARCACA_PESAGEM (ID_CARCACA_PESAGEM NUMBER, ID_LOTE_ABATE NUMBER,"
            "  ID_CLASSIFICACAO_PESAGEM NUMBER, PESO1 NUMBER, PESO2 NUMBER, ORIGEM VARCHAR2(1),"
            "  OBS VARCHAR2(40), DATA_ABATE DATE);"
            "INSERT INTO VELKO_PEC__CARCACA_PESAGEM VALUES"
            "  (100, 1, 10, 120.5, 119.5, 'M', 'primeira', '2026-12-15 00:00:00'),"
            "  (101, 1, 11, 130, 131, 'I', NULL, '2026-12-15 06:30:00'),"
            "  (102, 1, 12, 99.75, 100, 'M', 'Ação', '2026-12-16 00:00:00'),"
            "  (103, 2, NULL, 7, 0, 'M', 'sétima', '2026-12-14 23:59:59');"
            "CREATE TABLE VELKO_SEQUENCES (SEQUENCE_NAME VARCHAR2(80) PRIMARY KEY, LAST_VALUE NUMBER,"
            "  INCREMENT_BY NUMBER);"
            "INSERT INTO VELKO_SEQUENCES VALUES ('VELKO_PEC.SQ_CARCACA_PESAGEM', 0, 1);"));
        // The SQLite fixture is complete here; everything below is the PostgreSQL branch.
        return f;
    }
    // The server's schema less its VELKO_PEC, which the small tables below stand for.
    f->server = std::make_unique<TestDatabase>(kind, TestDatabase::Content::Schema);
    // Borrowed: the TestDatabase in f->server owns this connection, so server must live as long as
    // connection is used.
    f->connection = &f->server->connection();
    // Recreates velko_pec empty so that only these rows exist, with the same data as the SQLite
    // branch. CREATE SEQUENCE starts at 1, matching the embedded sequence's first NEXTVAL. The
    // test routines become SQL functions named package__function in the velko schema.
    f->connection->engine().executeScript(QStringLiteral(
        "DROP SCHEMA velko_pec CASCADE; CREATE SCHEMA velko_pec;"
        "CREATE TABLE velko_pec.lote_abate (id_lote_abate NUMERIC PRIMARY KEY, sequencia NUMERIC,"
        "  data TIMESTAMP(0), codigo_empresa NUMERIC, descricao VARCHAR(40));"
        "INSERT INTO velko_pec.lote_abate VALUES (1, 101, '2026-12-15 00:00:00', 7, 'Lote B');"
        "INSERT INTO velko_pec.lote_abate VALUES (2, 102, '2026-12-16 00:00:00', 3, 'Lote A');"
        "INSERT INTO velko_pec.lote_abate VALUES (3, 103, NULL, 7, 'Lote C');"
        "CREATE TABLE velko_pec.especie_gado (id_especie_gado NUMERIC, descricao VARCHAR(40), ativo NUMERIC);"
        "INSERT INTO velko_pec.especie_gado VALUES (1, 'Boi', 1), (2, 'Vaca', 0);"
        "CREATE TABLE velko_pec.classificacao_pesagem (id_classificacao_pesagem NUMERIC,"
        "  id_especie_gado NUMERIC, descricao VARCHAR(40));"
        "INSERT INTO velko_pec.classificacao_pesagem VALUES (10, 1, 'Leve'), (11, NULL, 'Sem especie'),"
        "  (12, 2, 'Pesada');"
        "CREATE TABLE velko_pec.carcaca_pesagem (id_carcaca_pesagem NUMERIC, id_lote_abate NUMERIC,"
        "  id_classificacao_pesagem NUMERIC, peso1 NUMERIC, peso2 NUMERIC, origem VARCHAR(1),"
        "  obs VARCHAR(40), data_abate TIMESTAMP(0));"
        "INSERT INTO velko_pec.carcaca_pesagem VALUES"
        "  (100, 1, 10, 120.5, 119.5, 'M', 'primeira', '2026-12-15 00:00:00'),"
        "  (101, 1, 11, 130, 131, 'I', NULL, '2026-12-15 06:30:00'),"
        "  (102, 1, 12, 99.75, 100, 'M', 'Ação', '2026-12-16 00:00:00'),"
        "  (103, 2, NULL, 7, 0, 'M', 'sétima', '2026-12-14 23:59:59');"
        "CREATE SEQUENCE velko_pec.sq_carcaca_pesagem;"
        // the test's own routines, as the server keeps routines
        "CREATE FUNCTION velko.pkg_tradutor_teste__dobro(p numeric) RETURNS numeric LANGUAGE sql"
        "  AS $$ SELECT p * 2 $$;"
        "CREATE FUNCTION velko.pkg_tradutor_teste__empresa() RETURNS numeric LANGUAGE sql"
        "  AS $$ SELECT 7 $$;"));
    return f;
}

void tst_OracleTranslator::openFixture(EngineKind kind) {
    // Replaces any earlier fixture before m_db is repointed at the new connection.
    m_fixture = makeFixture(kind);
    m_db = m_fixture->connection;
}

void tst_OracleTranslator::openSharedFixture(EngineKind kind) {
    // operator[] inserts an empty pointer on first use, which the check below fills, so each
    // engine's fixture is built only once.
    auto& shared = m_shared[kind];
    if (!shared)
        shared = makeFixture(kind);
    m_db = shared->connection;
}

void tst_OracleTranslator::cleanup() {
    // Nulled before the fixture goes, so m_db never points into a destroyed connection; m_shared
    // stays for the next test.
    m_db = nullptr;
    m_fixture.reset();
}

void tst_OracleTranslator::cleanupTestCase() {
    m_shared.clear();
}

QString tst_OracleTranslator::sessionUser() {
    // Gives the name makeFixture stored for SQLite instead of asking the engine.
    if (m_db->engine().kind() == EngineKind::Sqlite)
        return QStringLiteral("FULANO");
    // Runs on the engine directly, without translation, and upper-cases the session user to
    // compare with what USER returns.
    auto rs = m_db->engine().execute(QStringLiteral("SELECT upper(session_user::text)"));
    rs->next();
    return rs->value(0).toString();
}

QStringList tst_OracleTranslator::query(const QString& sql, const Params& params) {
    QStringList out;
    // Runs the Oracle text through the connection, the same path every translated statement in
    // these tests takes.
    auto rs = m_db->execute(sql, params);
    // The column count is read once, and every row is rendered with that many cells.
    const int columns = static_cast<int>(rs->columns().size());
    while (rs->next()) {
        QStringList row;
        for (int i = 0; i < columns; ++i)
            row << show(rs->value(i));
        // A row holding 1 and Null, for example, renders as "1|null".
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

void tst_OracleTranslator::rows_data() {
    // Each data row holds the engine it runs on, the Oracle text, its parameters in paramsFrom's
    // form and the rows expected in query()'s form.
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QStringList>("expected");

    // Shared head of the lot-to-carcass joins; each row appends its own WHERE and ORDER BY.
    const QString joinLots = QStringLiteral("SELECT L.ID_LOTE_ABATE, C.ID_CARCACA_PESAGEM FROM "
                                            "VELKO_PEC.LOTE_ABATE L, VELKO_PEC.CARCACA_PESAGEM C ");
    // Lot 1 has carcasses 100 to 102, lot 2 has 103 and lot 3 has none, so an outer join keeps lot
    // 3 with a Null carcass.
    const QStringList allLots{"1|100", "1|101", "1|102", "2|103", "3|null"};

    // ---- old-style outer joins
    VELKO_ENGINE_ROWS(QStringLiteral("(+) keeps the lot without carcasses"))
        << joinLots + "WHERE C.ID_LOTE_ABATE(+) = L.ID_LOTE_ABATE ORDER BY 1, 2"
        << "" << allLots;
    // The same rows must come back with the optional table listed first in FROM and blanks inside
    // the (+).
    VELKO_ENGINE_ROWS(QStringLiteral("(+) with blanks, optional table written first"))
        << "SELECT L.ID_LOTE_ABATE, C.ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM C, "
           "VELKO_PEC.LOTE_ABATE L "
           "WHERE L.ID_LOTE_ABATE = C.ID_LOTE_ABATE ( + ) ORDER BY 1, 2"
        << "" << allLots;
    // Carcass 101 has classification 11, which has no species, and 103 has no classification, so
    // later columns turn Null row by row instead of rows being dropped.
    VELKO_ENGINE_ROWS(QStringLiteral("chained (+) joins come in dependency order"))
        << "SELECT L.ID_LOTE_ABATE, C.ID_CARCACA_PESAGEM, CL.DESCRICAO, E.DESCRICAO "
           "FROM VELKO_PEC.CARCACA_PESAGEM C, VELKO_PEC.CLASSIFICACAO_PESAGEM CL, VELKO_PEC.ESPECIE_GADO E, "
           "VELKO_PEC.LOTE_ABATE L "
           "WHERE C.ID_LOTE_ABATE (+) = L.ID_LOTE_ABATE AND CL.ID_CLASSIFICACAO_PESAGEM(+) = "
           "C.ID_CLASSIFICACAO_PESAGEM AND E.ID_ESPECIE_GADO(+) = CL.ID_ESPECIE_GADO ORDER BY 1, 2"
        << ""
        << QStringList{"1|100|Leve|Boi", "1|101|Sem especie|null", "1|102|Pesada|Vaca", "2|103|null|null",
                       "3|null|null|null"};
    // DECODE(NVL(id, 0), 0, 0, 1) counts 1 per real carcass. Lot 1 gives 3, while lot 3's only row
    // is the Null-extended one, which gives 0 rather than no row.
    const QString pesadas = QStringLiteral(
        "SELECT SUM(DECODE(NVL(C.ID_CARCACA_PESAGEM,0),0,0,1 ))  PESADAS\n"
        "FROM VELKO_PEC.CARCACA_PESAGEM C,\nVELKO_PEC.CLASSIFICACAO_PESAGEM CL,\nVELKO_PEC.LOTE_ABATE L\n"
        "WHERE C.ID_LOTE_ABATE (+) = L.ID_LOTE_ABATE\n"
        "AND CL.ID_CLASSIFICACAO_PESAGEM(+) = C.ID_CLASSIFICACAO_PESAGEM\n"
        "AND L.ID_LOTE_ABATE =  :ID_LOTE_ABATE\nGROUP BY L.ID_LOTE_ABATE");
    VELKO_ENGINE_ROWS(QStringLiteral("count over (+) join, lot with carcasses"))
        << pesadas << "ID_LOTE_ABATE=1" << QStringList{"3"};
    VELKO_ENGINE_ROWS(QStringLiteral("count over (+) join, lot without carcasses"))
        << pesadas << "ID_LOTE_ABATE=3" << QStringList{"0"};
    // E.ATIVO(+) = 1 belongs to the join. Carcass 102's species 2 has ATIVO 0, so the row stays
    // with a Null description; carcass 103 drops because its classification join has no (+).
    VELKO_ENGINE_ROWS(QStringLiteral("outer-joined constant stays in the join"))
        << "SELECT C.ID_CARCACA_PESAGEM, E.DESCRICAO FROM VELKO_PEC.CARCACA_PESAGEM C, "
           "VELKO_PEC.CLASSIFICACAO_PESAGEM CL, VELKO_PEC.ESPECIE_GADO E "
           "WHERE CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM AND E.ID_ESPECIE_GADO(+) = "
           "CL.ID_ESPECIE_GADO AND E.ATIVO(+) = 1 ORDER BY 1"
        << "" << QStringList{"100|Boi", "101|null", "102|null"};
    // Without (+), the ORIGEM test filters after the join and removes both lot 3's Null row and
    // carcass 101, whose origin is 'I'.
    VELKO_ENGINE_ROWS(QStringLiteral("condition without (+) on the optional table filters"))
        << joinLots + "WHERE C.ID_LOTE_ABATE(+) = L.ID_LOTE_ABATE AND C.ORIGEM = 'M' ORDER BY 1, 2"
        << "" << QStringList{"1|100", "1|102", "2|103"};
    // No species id equals a classification id (10 to 12), so the (+) join matches nothing; COUNT
    // still counts carcasses per lot: 3, 1 and 0.
    VELKO_ENGINE_ROWS(QStringLiteral("(+) inside a subquery"))
        << "SELECT L.ID_LOTE_ABATE, (SELECT COUNT(C.ID_CARCACA_PESAGEM) FROM VELKO_PEC.CARCACA_PESAGEM C, "
           "VELKO_PEC.ESPECIE_GADO E WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND E.ID_ESPECIE_GADO(+) = "
           "C.ID_CLASSIFICACAO_PESAGEM) N FROM VELKO_PEC.LOTE_ABATE L ORDER BY 1"
        << "" << QStringList{"1|3", "2|1", "3|0"};

    // ---- DECODE, NVL, NVL2
    VELKO_ENGINE_ROWS(QStringLiteral("DECODE matches Null"))
        << "SELECT C.ID_CARCACA_PESAGEM, DECODE(C.OBS, NULL, 'sem', 'primeira', 'um', 'outra') FROM "
           "VELKO_PEC.CARCACA_PESAGEM C ORDER BY 1"
        << "" << QStringList{"100|um", "101|sem", "102|outra", "103|outra"};
    // Only carcass 101 has origin 'I'; the other rows have no default to fall back on and give
    // Null.
    VELKO_ENGINE_ROWS(QStringLiteral("DECODE without default gives Null"))
        << "SELECT DECODE(C.ORIGEM, 'I', 'importada') FROM VELKO_PEC.CARCACA_PESAGEM C ORDER BY "
           "C.ID_CARCACA_PESAGEM"
        << "" << QStringList{"null", "importada", "null", "null"};
    // Lower-case text, a nested FROM without an alias and a routine called without parentheses
    // inside DECODE.
    VELKO_ENGINE_ROWS(QStringLiteral("DECODE with the current company"))
        << "select * from( select l.descricao, decode(l.codigo_empresa, VELKO.PKG_TRADUTOR_TESTE.EMPRESA, 1, "
           "2) "
           "campo_ordem from velko_pec.lote_abate l )order by campo_ordem, descricao"
        << "" << QStringList{"Lote B|1", "Lote C|1", "Lote A|2"};
    // Carcass 100 has an OBS and 101 has a Null one, so each function takes each branch once.
    VELKO_ENGINE_ROWS(QStringLiteral("NVL and NVL2"))
        << "SELECT NVL(C.OBS, '-'), NVL2(C.OBS, 'com', 'sem') FROM VELKO_PEC.CARCACA_PESAGEM C WHERE "
           "C.ID_CARCACA_PESAGEM IN (100, 101) ORDER BY C.ID_CARCACA_PESAGEM"
        << "" << QStringList{"primeira|com", "-|sem"};

    // ---- Nulls sort last ascending, first descending
    VELKO_ENGINE_ROWS(QStringLiteral("Nulls last ascending"))
        << "SELECT OBS FROM VELKO_PEC.CARCACA_PESAGEM ORDER BY OBS"
        << "" << QStringList{"Ação", "primeira", "sétima", "null"};
    // Carcass 101's Null OBS comes before 'sétima' here, after it in the ascending row above.
    VELKO_ENGINE_ROWS(QStringLiteral("Nulls first descending"))
        << "SELECT OBS FROM VELKO_PEC.CARCACA_PESAGEM ORDER BY OBS DESC"
        << "" << QStringList{"null", "sétima", "primeira", "Ação"};
    // The window's own ORDER BY follows the same Null rule, so the Null OBS gets number 4.
    VELKO_ENGINE_ROWS(QStringLiteral("Nulls in a window order"))
        << "SELECT OBS, ROW_NUMBER() OVER (ORDER BY OBS) N FROM VELKO_PEC.CARCACA_PESAGEM ORDER BY 2"
        << "" << QStringList{"Ação|1", "primeira|2", "sétima|3", "null|4"};

    // ---- ROWNUM
    VELKO_ENGINE_ROWS(QStringLiteral("ROWNUM = 1 over an ordered subquery"))
        << "select tmp.id from( select c.id_carcaca_pesagem id from velko_pec.carcaca_pesagem c "
           "order by c.data_abate desc\n)tmp\nwhere rownum = 1"
        << "" << QStringList{"102"};
    // Descending ids are 103, 102, 101 and 100; 101 has origin 'I', so the first two 'M' rows are
    // 103 and 102.
    VELKO_ENGINE_ROWS(QStringLiteral("ROWNUM <= n with another condition"))
        << "SELECT T.ID FROM (SELECT ID_CARCACA_PESAGEM ID, ORIGEM FROM VELKO_PEC.CARCACA_PESAGEM ORDER BY 1 "
           "DESC) T "
           "WHERE T.ORIGEM = 'M' AND ROWNUM <= 2"
        << "" << QStringList{"103", "102"};
    // N=3 binds a number, and ROWNUM < 3 keeps the first two rows of the ordered subquery.
    VELKO_ENGINE_ROWS(QStringLiteral("ROWNUM < parameter"))
        << "SELECT T.ID FROM (SELECT ID_CARCACA_PESAGEM ID FROM VELKO_PEC.CARCACA_PESAGEM ORDER BY 1) T "
           "WHERE ROWNUM < :N"
        << "N=3" << QStringList{"100", "101"};
    // The first row fails ROWNUM = 2, so no row is ever numbered 2 and nothing returns.
    VELKO_ENGINE_ROWS(QStringLiteral("ROWNUM = 2 finds nothing"))
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE ROWNUM = 2"
        << "" << QStringList{};

    // ---- || and the empty text
    VELKO_ENGINE_ROWS(QStringLiteral("|| keeps the text next to Null"))
        << "SELECT C.ID_CARCACA_PESAGEM || '-' || C.OBS FROM VELKO_PEC.CARCACA_PESAGEM C WHERE "
           "C.ID_CARCACA_PESAGEM IN (100, 101) ORDER BY 1"
        << "" << QStringList{"100-primeira", "101-"};
    // Only carcass 101 has a Null OBS, so exactly one row concatenates two Nulls into Null.
    VELKO_ENGINE_ROWS(QStringLiteral("|| of Nulls only is Null"))
        << "SELECT COUNT(*) FROM VELKO_PEC.CARCACA_PESAGEM C WHERE C.OBS || C.OBS IS NULL"
        << "" << QStringList{"1"};
    // 0.5 must be written as ".5"; the one species row of the cross join supplies "(Boi)".
    VELKO_ENGINE_ROWS(QStringLiteral("|| writes numbers as Oracle does"))
        << "SELECT PESO1 || '/' || PESO2, 0.5 || '', '('||DESCRICAO||')' FROM VELKO_PEC.CARCACA_PESAGEM C, "
           "VELKO_PEC.ESPECIE_GADO E WHERE ID_CARCACA_PESAGEM = 100 AND E.ID_ESPECIE_GADO = 1"
        << "" << QStringList{"120.5/119.5|.5|(Boi)"};
    // 101 + 1 || ' - ' reads as (101 + 1) || ' - ', giving "102 - ", while * binds tighter than
    // ||, giving "n6".
    VELKO_ENGINE_ROWS(QStringLiteral("|| and + from left to right"))
        << "SELECT L.SEQUENCIA + 1 || ' - ' || L.DESCRICAO, 'n' || 2 * 3 FROM VELKO_PEC.LOTE_ABATE L WHERE "
           "L.ID_LOTE_ABATE = 1"
        << "" << QStringList{"102 - Lote B|n6"};
    // '' is Null, so neither = '' nor <> '' holds for any row, and NVL('', 'x') gives x.
    VELKO_ENGINE_ROWS(QStringLiteral("'' is Null"))
        << "SELECT COUNT(*), NVL('', 'x') FROM VELKO_PEC.CARCACA_PESAGEM WHERE OBS = '' OR OBS <> ''"
        << "" << QStringList{"0|x"};

    // ---- dates
    VELKO_ENGINE_ROWS(QStringLiteral("dd/mm/yyyy literal is that day at midnight"))
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE DATA_ABATE = '15/12/2026'"
        << "" << QStringList{"100"};
    // TRUNC drops the time, so carcass 101, at 06:30 on the 15th, joins carcass 100.
    VELKO_ENGINE_ROWS(QStringLiteral("TRUNC of a date takes the whole day"))
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE TRUNC(DATA_ABATE) = '15/12/2026' "
           "ORDER BY 1"
        << "" << QStringList{"100", "101"};
    // Carcass 103 (14/12 23:59:59) and 100 (15/12 00:00) fall inside the range; 101, at 06:30 on
    // the 15th, does not.
    VELKO_ENGINE_ROWS(QStringLiteral("BETWEEN two days ends at midnight of the second"))
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE DATA_ABATE BETWEEN '14/12/2026' "
           "AND "
           "'15/12/2026' ORDER BY 1"
        << "" << QStringList{"100", "103"};
    // date:15/12/2026 06:30 binds a date, and >= takes 101 at exactly 06:30 as well as 102.
    VELKO_ENGINE_ROWS(QStringLiteral("date parameter"))
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE DATA_ABATE >= :D ORDER BY 1"
        << "D=date:15/12/2026 06:30" << QStringList{"101", "102"};
    // A text bound where it meets a date or a number converts as Oracle converts it (the session's
    // dd/mm/yyyy, a point for the decimals); against a text it stays a text.
    VELKO_ENGINE_ROWS(QStringLiteral("text parameter meets a date"))
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE DATA_ABATE = :D ORDER BY 1"
        << "D=text:15/12/2026" << QStringList{"100"};
    // 06:00 is before carcass 101's 06:30, so 101 and 102 remain.
    VELKO_ENGINE_ROWS(QStringLiteral("text parameter with a time, date on the right"))
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE :D < DATA_ABATE ORDER BY 1"
        << "D=text:15/12/2026 06:00" << QStringList{"101", "102"};
    // Both bounds bind texts, which must turn into dates against TRUNC(DATA_ABATE): 103 on the
    // 14th, and 100 and 101 on the 15th.
    VELKO_ENGINE_ROWS(QStringLiteral("text parameters as the bounds of BETWEEN"))
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE TRUNC(DATA_ABATE) BETWEEN :A AND "
           ":B "
           "ORDER BY 1"
        << "A=text:14/12/2026;B=text:15/12/2026" << QStringList{"100", "101", "103"};
    // SUM(PESO1) is 120.5 + 130 + 99.75 + 7 = 357.25, compared with the text "357.25" read as a
    // number.
    VELKO_ENGINE_ROWS(QStringLiteral("text parameter meets a sum"))
        << "SELECT COUNT(*) FROM (SELECT SUM(PESO1) \"Peso\" FROM VELKO_PEC.CARCACA_PESAGEM) WHERE \"Peso\" "
           "= :P"
        << "P=text:357.25" << QStringList{"1"};
    // Against the text "100" read as a number, 120.5 and 130 pass while 99.75 and 7 do not.
    VELKO_ENGINE_ROWS(QStringLiteral("text parameter meets a number column"))
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE PESO1 > :P ORDER BY 1"
        << "P=text:100" << QStringList{"100", "101"};
    // Compared with a text column, the bound text stays a text and matches 'primeira' exactly.
    VELKO_ENGINE_ROWS(QStringLiteral("text parameter meets a text"))
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE OBS = :T"
        << "T=text:primeira" << QStringList{"100"};
    // Both sides are texts here, so "15/12/2026" and "12" compare as texts and match.
    VELKO_ENGINE_ROWS(QStringLiteral("a text that reads as a date, against a text"))
        << "SELECT COUNT(*) FROM (SELECT '15/12/2026' \"T\", '12' \"N\" FROM DUAL) WHERE \"T\" = :D AND "
           "\"N\" = :N"
        << "D=text:15/12/2026;N=text:12" << QStringList{"1"};
    // FM drops the padding and the quoted "de" is kept as written; TO_DATE matches carcass 101 to
    // the minute.
    VELKO_ENGINE_ROWS(QStringLiteral("TO_CHAR and TO_DATE"))
        << "SELECT TO_CHAR(DATA_ABATE, 'dd/mm/yyyy hh24:mi'), TO_CHAR(DATA_ABATE, 'FMDD \"de\" MM') FROM "
           "VELKO_PEC.CARCACA_PESAGEM WHERE DATA_ABATE = TO_DATE('15/12/2026 06:30', 'DD/MM/YYYY HH24:MI')"
        << "" << QStringList{"15/12/2026 06:30|15 de 12"};
    // + 1/24 adds an hour; subtracting two dates gives days, 1.5 for 36 hours; TRUNC drops the
    // 18:00 before - 1 steps back to 14/12 at 00.
    VELKO_ENGINE_ROWS(QStringLiteral("date arithmetic"))
        << "SELECT TO_CHAR(TO_DATE('15/12/2026', 'dd/mm/yyyy') + 1/24, 'dd hh24:mi'), "
           "TO_DATE('16/12/2026 12:00', 'dd/mm/yyyy hh24:mi') - TO_DATE('15/12/2026', 'dd/mm/yyyy'), "
           "TO_CHAR(TRUNC(TO_DATE('15/12/2026 18:00', 'dd/mm/yyyy hh24:mi')) - 1, 'dd/mm hh24') FROM DUAL"
        << "" << QStringList{"15 01:00|1.5|14/12 00"};

    // Carcass 101 (15/12 06:30) minus lot 2's date (16/12 00:00) is -17.5 hours, -17.5/24 =
    // -0.72916…; 1 + date - 0.25 adds 0.75 day, giving 16/12 00:30; 130 + 131 - 1 = 260.
    VELKO_ENGINE_ROWS(QStringLiteral("date column arithmetic"))
        << "SELECT C.DATA_ABATE + 1, C.DATA_ABATE - L.DATA, 1 + C.DATA_ABATE - 0.25, NVL(C.PESO1, 0) + "
           "NVL(C.PESO2, 0) - 1 FROM VELKO_PEC.CARCACA_PESAGEM C, VELKO_PEC.LOTE_ABATE L WHERE "
           "L.ID_LOTE_ABATE = 2 AND C.ID_CARCACA_PESAGEM = 101"
        << "" << QStringList{"16/12/2026 06:30:00|-0.7291666666666666|16/12/2026 00:30:00|260"};

    // ---- numbers and texts
    VELKO_ENGINE_ROWS(QStringLiteral("division is exact")) << "SELECT 7/2, 6/3 FROM DUAL"
                                                           << "" << QStringList{"3.5|2"};
    // SUBSTR start 0 acts as 1 and a negative start counts from the end; LPAD pads a number;
    // LENGTH('') is Null since '' is Null; the second 'an' in banana starts at 4.
    VELKO_ENGINE_ROWS(QStringLiteral("text functions"))
        << "SELECT SUBSTR('abcdef', 0, 2), SUBSTR('abc', -2), UPPER('ação'), LPAD(5, 3, '0'), LENGTH(''), "
           "INSTR('banana', 'an', 1, 2) FROM DUAL"
        << "" << QStringList{"ab|bc|AÇÃO|005|null|4"};
    // ROUND(2.675, 2) is 2.68 in decimal arithmetic; -2.5 rounds away from zero to -3 and
    // truncates to -2; the row sums 240, 261, 199.75 and 7 average 176.9375, which rounds to 177.
    VELKO_ENGINE_ROWS(QStringLiteral("ROUND and TRUNC of numbers"))
        << "SELECT ROUND(2.675, 2), ROUND(-2.5), TRUNC(-2.5), ROUND(AVG(PESO1 + PESO2)) FROM "
           "VELKO_PEC.CARCACA_PESAGEM"
        << "" << QStringList{"2.68|-3|-2|177"};
    // 'primeira' does not match 'P%', since LIKE is case-sensitive; only 'sétima' matches
    // 's_tima'.
    VELKO_ENGINE_ROWS(QStringLiteral("LIKE tells capitals apart"))
        << "SELECT COUNT(*) FROM VELKO_PEC.CARCACA_PESAGEM WHERE OBS LIKE 'P%' OR OBS LIKE 's_tima'"
        << "" << QStringList{"1"};

    // ---- names, subqueries, routines
    VELKO_ENGINE_ROWS(QStringLiteral("SCHEMA.TABLE.COLUMN"))
        << "SELECT VELKO_PEC.LOTE_ABATE.SEQUENCIA FROM VELKO_PEC.LOTE_ABATE WHERE "
           "VELKO_PEC.LOTE_ABATE.ID_LOTE_ABATE = 2"
        << "" << QStringList{"102"};
    // Lot 1 has carcass 101 of origin 'I', and lot 3 is not among the carcasses' lots {1, 2}.
    VELKO_ENGINE_ROWS(QStringLiteral("EXISTS and IN subqueries"))
        << "SELECT L.ID_LOTE_ABATE FROM VELKO_PEC.LOTE_ABATE L WHERE EXISTS (SELECT 1 FROM "
           "VELKO_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND C.ORIGEM IN ('I')) "
           "OR L.ID_LOTE_ABATE NOT IN (SELECT ID_LOTE_ABATE FROM VELKO_PEC.CARCACA_PESAGEM) ORDER BY 1"
        << "" << QStringList{"1", "3"};
    // Lot 3 is the only lot with no carcass.
    VELKO_ENGINE_ROWS(QStringLiteral("MINUS"))
        << "SELECT ID_LOTE_ABATE FROM VELKO_PEC.LOTE_ABATE MINUS SELECT ID_LOTE_ABATE FROM "
           "VELKO_PEC.CARCACA_PESAGEM"
        << "" << QStringList{"3"};
    // 21 doubled is 42, and the company routine, called without parentheses and in mixed case,
    // gives 7.
    VELKO_ENGINE_ROWS(QStringLiteral("server routines with and without parentheses"))
        << "SELECT VELKO.PKG_TRADUTOR_TESTE.DOBRO(21) X, velko.pkg_tradutor_teste.Empresa Y FROM DUAL"
        << "" << QStringList{"42|7"};
    // rows() replaces {USER} with sessionUser() before comparing.
    VELKO_ENGINE_ROWS(QStringLiteral("USER")) << "select user \"USER\" from dual"
                                              << "" << QStringList{"{USER}"}; // the connection's user
    // P1 binds the text "LOTE %", matched against the upper-cased quoted alias; the wrapper's
    // comment markers must leave the WHERE and ORDER BY clauses working.
    VELKO_ENGINE_ROWS(QStringLiteral("search dialog wrapper with markers"))
        << "SELECT T.*  FROM (\nselect l.id_lote_abate \"Código\", l.descricao \"Descrição\" from "
           "velko_pec.lote_abate l\n) T \n/* Clausula WHERE */\nWHERE Upper(\"Descrição\") LIKE :P1\n"
           "/* Clausula ORDER BY */\nORDER BY \"Descrição\""
        << "P1=LOTE %" << QStringList{"2|Lote A", "1|Lote B", "3|Lote C"};
    // ---- what a rewrite of operators or clauses must not change
    VELKO_ENGINE_ROWS(QStringLiteral("+ - and || from left to right"))
        << "SELECT 10 - 2 - :X R, 10 - 2 + L.SEQUENCIA S, 10 - 2 || 'x' T, 1 - 2 * 3 - 1 U FROM "
           "VELKO_PEC.LOTE_ABATE L WHERE L.ID_LOTE_ABATE = 1"
        << "X=1" << QStringList{"7|109|8x|-6"};
    // Two rows pass ROWNUM <= 2 before COUNT sees them, so the count is 2, not 3.
    VELKO_ENGINE_ROWS(QStringLiteral("ROWNUM counts rows before COUNT"))
        << "SELECT COUNT(*) N FROM VELKO_PEC.LOTE_ABATE WHERE ROWNUM <= 2"
        << "" << QStringList{"2"};
    // Company 7 matches lots 1 and 3, both within the first five rows, so the count is 2 and the
    // maximum is 7.
    VELKO_ENGINE_ROWS(QStringLiteral("ROWNUM before aggregation, with an alias and a condition"))
        << "SELECT COUNT(*), MAX(L.CODIGO_EMPRESA) FROM VELKO_PEC.LOTE_ABATE L WHERE L.CODIGO_EMPRESA = :E "
           "AND ROWNUM <= :N"
        << "E=7;N=5" << QStringList{"2|7"};
    // N=null binds Null, and ROWNUM <= Null is never true.
    VELKO_ENGINE_ROWS(QStringLiteral("ROWNUM <= Null parameter finds nothing"))
        << "SELECT ID_LOTE_ABATE FROM VELKO_PEC.LOTE_ABATE WHERE ROWNUM <= :N"
        << "N=null" << QStringList{};
    // 1e19 is beyond the 64-bit integer range, and all three lots still pass.
    VELKO_ENGINE_ROWS(QStringLiteral("ROWNUM <= a bound beyond every table"))
        << "SELECT COUNT(*) FROM (SELECT ID_LOTE_ABATE FROM VELKO_PEC.LOTE_ABATE WHERE ROWNUM <= 1e19)"
        << "" << QStringList{"3"};
    // With a single table there is nothing to join, so the (+) condition acts as a plain filter:
    // only lot 2 has company 3.
    VELKO_ENGINE_ROWS(QStringLiteral("(+) on a table alone only filters"))
        << "SELECT L.ID_LOTE_ABATE FROM VELKO_PEC.LOTE_ABATE L WHERE L.CODIGO_EMPRESA(+) = 3"
        << "" << QStringList{"2"};
    // 200 parts of 'a', plus carcass 101's Null OBS, give length 200.
    VELKO_ENGINE_ROWS(QStringLiteral("|| of more parts than a function takes"))
        << "SELECT LENGTH(" + QStringList(200, QStringLiteral("'a'")).join(QStringLiteral(" || ")) +
               " || OBS) FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 101"
        << "" << QStringList{"200"};

    // ---- a dd/mm/yyyy literal is a date only where it meets a date
    VELKO_ENGINE_ROWS(QStringLiteral("date literal against a text stays a text"))
        << "SELECT ID_LOTE_ABATE FROM VELKO_PEC.LOTE_ABATE WHERE TO_CHAR(DATA, 'dd/mm/yyyy') = '15/12/2026' "
           "OR '16/12/2026' = TO_CHAR(DATA, 'dd/mm/yyyy') ORDER BY 1"
        << "" << QStringList{"1", "2"};
    // No date meets these literals, so they come back exactly as written.
    VELKO_ENGINE_ROWS(QStringLiteral("date literal in a concatenation or alone stays a text"))
        << "SELECT 'Data: ' || '01/02/2024', '01/02/2024' || '', '01/02/2024' FROM DUAL"
        << "" << QStringList{"Data: 01/02/2024|01/02/2024|01/02/2024"};
    // TRUNC(DATA_ABATE) is a date, so the literal among the search values is 15/12/2026 at
    // midnight, and carcasses 100 and 101 match.
    VELKO_ENGINE_ROWS(QStringLiteral("date literal among DECODE values"))
        << "SELECT DECODE(TRUNC(DATA_ABATE), '15/12/2026', 'dia 15', 'outro') FROM VELKO_PEC.CARCACA_PESAGEM "
           "ORDER BY ID_CARCACA_PESAGEM"
        << "" << QStringList{"dia 15", "dia 15", "outro", "outro"};
    // Lot 3's Null date becomes 31/05/2026, which is before 01/07/2026 as a date but not as a
    // text; lot 2 matches IN; lot 1's 15/12/2026 matches neither.
    VELKO_ENGINE_ROWS(QStringLiteral("date literal in NVL and IN"))
        << "SELECT ID_LOTE_ABATE FROM VELKO_PEC.LOTE_ABATE WHERE NVL(DATA, '31/05/2026') < '01/07/2026' OR "
           "DATA IN ('16/12/2026') ORDER BY 1"
        << "" << QStringList{"2", "3"};

    // ---- CAST and extreme arguments
    VELKO_ENGINE_ROWS(QStringLiteral("CAST rounds and keeps dates whole"))
        << "SELECT CAST(2.7 AS INTEGER), CAST(1.5 AS NUMBER(10)), CAST(2.345 AS NUMBER(5, 2)), "
           "TO_CHAR(CAST(TO_DATE('15/12/2026 10:30', 'dd/mm/yyyy hh24:mi') AS DATE), 'dd/mm/yyyy hh24:mi'), "
           "CAST(PESO1 AS VARCHAR2(10)) || '' FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 100"
        << "" << QStringList{"3|2|2.35|15/12/2026 10:30|120.5"};
    // Huge precisions leave the numbers unchanged, a huge length takes the rest of the text, a
    // start far before the text finds nothing, and padded texts stop at 4000 characters.
    VELKO_ENGINE_ROWS(QStringLiteral("arguments beyond every text and number"))
        << "SELECT ROUND(1.5, 2147483647), TRUNC(123.456, 1e10), SUBSTR('abcdef', 3, 1e10), "
           "INSTR('abc', 'b', -3e9), LENGTH(LPAD('x', 900000000)), LENGTH(RPAD('x', 5000, 'ab')) FROM DUAL"
        << "" << QStringList{"1.5|123.456|cdef|0|4000|4000"};

    // Lot 1's weights are 240 + 261 + 199.75 = 700.75 over 3 carcasses, an average of 233.58 that
    // rounds to 234; DISTINCT folds the three equal window rows into one.
    VELKO_ENGINE_ROWS(QStringLiteral("window totals"))
        << "SELECT * FROM(\nSELECT distinct(sum((C.PESO1 + C.PESO2)) OVER()) PESO_TOTAL,\n"
           "COUNT(1) OVER() TOTAL_CABECAS,\nround(avg(c.peso1 + c.peso2) over()) media_peso\n"
           "FROM VELKO_PEC.CARCACA_PESAGEM C\nWHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE\n)"
        << "ID_LOTE_ABATE=1" << QStringList{"700.75|3|234"};
}

void tst_OracleTranslator::rows() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, sql);
    QFETCH(QString, params);
    QFETCH(QStringList, expected);
    // A shared fixture is enough, since every row here only reads.
    openSharedFixture(kind);
    // The engine's user enters the expected rows only through the {USER} placeholder.
    for (QString& row : expected)
        row.replace(QLatin1String("{USER}"), sessionUser());
    // A DbError is caught so that the failure message also shows the text translated for this
    // engine.
    try {
        QCOMPARE(query(sql, paramsFrom(params)), expected);
    } catch (const DbError& e) {
        QFAIL(qPrintable(e.message() + QStringLiteral("\n") + OracleTranslator::translate(sql, kind)->sql));
    }
}

void tst_OracleTranslator::statementsThatChangeData_data() {
    // check is a SELECT run after sql, and expected holds its rows.
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QStringList>("expected");

    // 'primeira' and 'sétima' end in a, while 'Ação' ends in o and 101's Null OBS matches nothing,
    // so 101 and 102 remain.
    VELKO_ENGINE_ROWS(QStringLiteral("DELETE without FROM"))
        << "delete velko_pec.carcaca_pesagem where obs like '%a'"
        << ""
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM ORDER BY 1" << QStringList{"101", "102"};
    // seq=101 selects lot 1, removing carcasses 100 to 102.
    VELKO_ENGINE_ROWS(QStringLiteral("DELETE with an alias and a subquery"))
        << "delete from velko_pec.carcaca_pesagem i where i.id_lote_abate in (select l.id_lote_abate from "
           "velko_pec.lote_abate l where l.sequencia = :seq)"
        << "seq=101"
        << "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM" << QStringList{"103"};
    // LOTE_ABATE.DESCRICAO names the table without its schema; the check compares whole days, so
    // the time between update and check does not matter.
    VELKO_ENGINE_ROWS(QStringLiteral("UPDATE with SYSDATE and the table's own name"))
        << "update VELKO_PEC.LOTE_ABATE set DATA = SYSDATE, DESCRICAO = LOTE_ABATE.DESCRICAO || '*' "
           "where ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"
        << "OLD_ID_LOTE_ABATE=3"
        << "SELECT DESCRICAO, TRUNC(DATA) - TRUNC(SYSDATE) FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 3"
        << QStringList{"Lote C*|0"};
    // The same literal stays the text '01/02/2024' in OBS and becomes 1 February 2024 in
    // DATA_ABATE.
    VELKO_ENGINE_ROWS(
        QStringLiteral("INSERT of a date literal: a date in a date column, a text in a text one"))
        << "INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, OBS, DATA_ABATE) "
           "VALUES (200, 3, '01/02/2024', '01/02/2024')"
        << ""
        << "SELECT OBS, TO_CHAR(DATA_ABATE, 'yyyy-mm-dd') FROM VELKO_PEC.CARCACA_PESAGEM WHERE "
           "ID_CARCACA_PESAGEM = 200"
        << QStringList{"01/02/2024|2024-02-01"};
    // The literal with a time becomes 2 March 2025 at 10:15 in the date column, while OBS keeps
    // the text.
    VELKO_ENGINE_ROWS(
        QStringLiteral("UPDATE with a date literal: a date in a date column, a text in a text one"))
        << "UPDATE VELKO_PEC.CARCACA_PESAGEM C SET OBS = '02/03/2025', DATA_ABATE = '02/03/2025 10:15' "
           "WHERE ID_CARCACA_PESAGEM = 100"
        << ""
        << "SELECT OBS, TO_CHAR(DATA_ABATE, 'yyyy-mm-dd hh24:mi') FROM VELKO_PEC.CARCACA_PESAGEM WHERE "
           "ID_CARCACA_PESAGEM = 100"
        << QStringList{"02/03/2025|2025-03-02 10:15"};
    // On a fresh fixture NEXTVAL gives 1, '' stores Null, and lot 3 had no carcass, so this is its
    // only row.
    VELKO_ENGINE_ROWS(QStringLiteral("INSERT with a sequence, a constant and an empty text"))
        << "INSERT INTO VELKO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ORIGEM, OBS, "
           "DATA_ABATE) "
           "VALUES (VELKO_PEC.SQ_CARCACA_PESAGEM.NEXTVAL, :LOTE, 'M', '', '01/02/2027')"
        << "LOTE=3"
        << "SELECT ID_CARCACA_PESAGEM, NVL(OBS, 'null'), TO_CHAR(DATA_ABATE, 'yyyy-mm-dd') FROM "
           "VELKO_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3"
        << QStringList{"1|null|2027-02-01"};
}

void tst_OracleTranslator::statementsThatChangeData() {
    VELKO_FETCH_ENGINE(kind);
    // A fresh fixture per row, because each statement changes data that the next row would read.
    openFixture(kind);
    QFETCH(QString, sql);
    QFETCH(QString, params);
    QFETCH(QString, check);
    QFETCH(QStringList, expected);
    // What the changing statement returns is not checked; only check's rows are.
    m_db->execute(sql, paramsFrom(params));
    QCOMPARE(query(check), expected);
}

void tst_OracleTranslator::parameters_data() {
    // names is the parameter list the translation must report, in order of first appearance.
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");

    // :ID and :id are one parameter, bound once with 4, which gives 4 and 8.
    VELKO_ENGINE_ROWS(QStringLiteral("repeated name, one value")) << "SELECT :ID + 0, :id * 2 FROM DUAL"
                                                                  << "ID=4" << QStringList{"ID"} << "4|8";
    // Names sharing a prefix stay apart, and the second :ID reuses the first one's value.
    VELKO_ENGINE_ROWS(QStringLiteral("similar prefixes"))
        << "SELECT :ID, :ID_LOTE, :ID_LOTE_ABATE, :ID FROM DUAL"
        << "ID=1;ID_LOTE=2;ID_LOTE_ABATE=3" << QStringList{"ID", "ID_LOTE", "ID_LOTE_ABATE"} << "1|2|3|1";
    // A numeric name binds like any other; "1=a" gives parameter 1 the text a.
    VELKO_ENGINE_ROWS(QStringLiteral("numbered parameter")) << "select :1 || 'x' mensagem from dual"
                                                            << "1=a" << QStringList{"1"} << "ax";
    // Only :Z is a parameter; the ':X' in quotes comes back as text, and the comments are skipped.
    VELKO_ENGINE_ROWS(QStringLiteral("colon inside literals and comments is no parameter"))
        << "SELECT ':X', /* :Y */ :Z FROM DUAL -- :W"
        << "Z=5" << QStringList{"Z"} << ":X|5";
    // "T=" binds an empty text, which reads as Null, so NVL gives vazio.
    VELKO_ENGINE_ROWS(QStringLiteral("empty text bound is Null")) << "SELECT NVL(:T, 'vazio') FROM DUAL"
                                                                  << "T=" << QStringList{"T"} << "vazio";
}

void tst_OracleTranslator::parameters() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, sql);
    QFETCH(QString, params);
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    openSharedFixture(kind);
    // Translated separately to read its parameter list; query then runs the same text.
    const auto t = OracleTranslator::translate(sql, kind);
    QCOMPARE(QStringList(t->params.begin(), t->params.end()), names);
    QCOMPARE(query(sql, paramsFrom(params)), QStringList{expected});
}

void tst_OracleTranslator::rowidColumnKeepsItsName_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("row address"));
}

void tst_OracleTranslator::rowidColumnKeepsItsName() {
    VELKO_FETCH_ENGINE(kind);
    openFixture(kind);
    // The inner ROWID is taken through an alias, then named from the outer query both bare and
    // quoted.
    auto rs =
        m_db->execute(QStringLiteral("SELECT * FROM (SELECT L.ROWID, L.SEQUENCIA FROM VELKO_PEC.LOTE_ABATE L "
                                     "WHERE L.ID_LOTE_ABATE = 2) WHERE ROWID IS NOT NULL ORDER BY \"ROWID\""),
                      Params());
    // The column must be named ROWID so that the outer references find it.
    QCOMPARE(rs->columns().at(0).name, QStringLiteral("ROWID"));
    QVERIFY(rs->next());
    QCOMPARE(rs->value(1).toInt(), 102);
    const QString sameRow = QStringLiteral("SELECT SEQUENCIA FROM VELKO_PEC.LOTE_ABATE WHERE ROWID = :R");
    // The address is bound again through paramsFrom, as a number if it reads as one and as a text
    // otherwise, and must find lot 2's sequence 102.
    QCOMPARE(query(sameRow, paramsFrom(QStringLiteral("R=") + rs->value(0).toString())), QStringList{"102"});
}

void tst_OracleTranslator::sequences_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("NEXTVAL and CURRVAL"));
}

void tst_OracleTranslator::sequences() {
    VELKO_FETCH_ENGINE(kind);
    // A fresh fixture, so the sequence starts from 1.
    openFixture(kind);
    const QString next = QStringLiteral("SELECT VELKO_PEC.SQ_CARCACA_PESAGEM.NEXTVAL SEQUENCIAL FROM DUAL");
    // Each NEXTVAL draws the next value, and CURRVAL repeats the last one drawn in this session.
    QCOMPARE(query(next), QStringList{"1"});
    QCOMPARE(query(next), QStringList{"2"});
    QCOMPARE(query(QStringLiteral("SELECT velko_pec.sq_carcaca_pesagem.currval FROM dual")),
             QStringList{"2"});

    // The embedded engine keeps sequences in a table, which follows the transaction; the server's
    // sequences, as Oracle's, never give a drawn value again.
    m_db->startTransaction();
    QCOMPARE(query(next), QStringList{"3"});
    m_db->rollback();
    // SQLite's rollback undoes draw 3, so 3 is handed out again; on PostgreSQL 3 is spent, so the
    // next draw is 4.
    QCOMPARE(query(next), QStringList{kind == EngineKind::Sqlite ? "3" : "4"});

    try {
        // A sequence with no definition must fail with NotFound and name the sequence in its
        // message.
        query(QStringLiteral("SELECT VELKO_PEC.SQ_NAO_EXISTE.NEXTVAL FROM DUAL"));
        QFAIL("a missing sequence must fail");
    } catch (const DbError& e) {
        QCOMPARE(e.category(), DbError::Category::NotFound);
        QVERIFY2(e.message().contains(QLatin1String("VELKO_PEC.SQ_NAO_EXISTE"), Qt::CaseInsensitive),
                 qPrintable(e.message()));
    }
}

void tst_OracleTranslator::sysdateFollowsTheSessionOffset() {
    // The embedded engine's hook for moving the server's clock; the server has its own clock.
    openFixture(EngineKind::Sqlite);
    // The offset moves the server's clock: three days and an hour ahead of this machine.
    m_db->engine().sessionState().insert(QStringLiteral("SYSDATE_OFFSET"), 3 * 86400 + 3600);
    // AGORA binds this machine's local time just before the query runs.
    Params p;
    p.ensure(QStringLiteral("AGORA")).setValue(Variant::localNow());
    const QStringList diff = query(QStringLiteral("SELECT ROUND((SYSDATE - :AGORA) * 24) FROM DUAL"), p);
    // The offset is 3 × 86400 + 3600 = 262800 seconds, 73 hours. The date difference is in days,
    // times 24 gives hours, and ROUND absorbs the moments between binding and the query.
    QCOMPARE(diff, QStringList{"73"});
}

void tst_OracleTranslator::untranslatableConstructsFail_data() {
    // No engine column: these rows go through translateUncached for SQLite only, with no
    // connection.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("construct");
    QTest::addColumn<DbError::Category>("category");
    const auto unsupported = DbError::Category::Unsupported;
    const auto syntax = DbError::Category::Syntax;

    // construct is the piece of text that the error message must contain.
    QTest::newRow("hierarchical query") << "SELECT LEVEL FROM DUAL CONNECT BY LEVEL < 3"
                                        << "CONNECT BY" << unsupported;
    // A (+) join inside an OR cannot become an outer join.
    QTest::newRow("(+) in an OR condition")
        << "SELECT 1 FROM VELKO_PEC.LOTE_ABATE L, VELKO_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE(+) = "
           "L.ID_LOTE_ABATE OR L.SEQUENCIA = 1"
        << "OR" << unsupported;
    // Without a table name, the (+) cannot tell which side is optional.
    QTest::newRow("(+) without a table name")
        << "SELECT 1 FROM VELKO_PEC.LOTE_ABATE L, VELKO_PEC.CARCACA_PESAGEM C WHERE ID_LOTE_ABATE(+) = 1"
        << "(+)" << unsupported;
    QTest::newRow("(+) outside WHERE") << "SELECT C.OBS(+) FROM VELKO_PEC.CARCACA_PESAGEM C"
                                       << "(+)" << unsupported;
    QTest::newRow("(+) with JOIN")
        << "SELECT 1 FROM VELKO_PEC.LOTE_ABATE L JOIN VELKO_PEC.CARCACA_PESAGEM C ON 1 = 1, "
           "VELKO_PEC.ESPECIE_GADO E WHERE E.ID_ESPECIE_GADO(+) = C.ID_CLASSIFICACAO_PESAGEM"
        << "JOIN" << unsupported;
    // Oracle numbers rows before ORDER BY sorts them, so ROWNUM and ORDER BY in the same query are
    // refused.
    QTest::newRow("ROWNUM and ORDER BY in one query")
        << "SELECT OBS FROM VELKO_PEC.CARCACA_PESAGEM WHERE ROWNUM <= 2 ORDER BY OBS"
        << "ROWNUM" << unsupported;
    QTest::newRow("ROWNUM as a column") << "SELECT ROWNUM, OBS FROM VELKO_PEC.CARCACA_PESAGEM"
                                        << "ROWNUM" << unsupported;
    QTest::newRow("ROWNUM >") << "SELECT OBS FROM VELKO_PEC.CARCACA_PESAGEM WHERE ROWNUM > 1"
                              << "ROWNUM" << unsupported;
    QTest::newRow("MERGE")
        << "MERGE INTO VELKO_PEC.LOTE_ABATE L USING DUAL ON (1 = 1) WHEN MATCHED THEN UPDATE SET "
           "L.SEQUENCIA = 1"
        << "MERGE" << unsupported;
    QTest::newRow("database link") << "SELECT * FROM VELKO_PEC.LOTE_ABATE@REMOTO"
                                   << "database link" << unsupported;
    // OUTRO is not a schema the translator accepts.
    QTest::newRow("unknown schema") << "SELECT * FROM OUTRO.TABELA"
                                    << "OUTRO.TABELA" << unsupported;
    // ROWNUM with an aggregate over a join is refused, unlike the single-table counts in
    // rows_data.
    QTest::newRow("ROWNUM with aggregates over a join")
        << "SELECT COUNT(*) FROM VELKO_PEC.LOTE_ABATE L, VELKO_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = "
           "L.ID_LOTE_ABATE AND ROWNUM <= 2"
        << "aggregate" << unsupported;
    QTest::newRow("CAST to an unknown type") << "SELECT CAST(1 AS XMLTYPE) FROM DUAL"
                                             << "XMLTYPE" << unsupported;
    // the outer-join rewrite once wrote past the statement on this one
    QTest::newRow("WHERE before FROM with (+)") << "SELECT * WHERE A.X = B.Y(+) FROM A, B"
                                                << "WHERE before FROM" << syntax;
    QTest::newRow("ORDER BY before WHERE")
        << "SELECT OBS FROM VELKO_PEC.CARCACA_PESAGEM ORDER BY OBS WHERE OBS IS NULL"
        << "ORDER BY before WHERE" << syntax;
    // Builds SELECT with depth parentheses around 1; depth 2, for example, gives "SELECT ((1))
    // FROM DUAL".
    const auto nested = [](int depth) {
        return QStringLiteral("SELECT ") + QString(depth, QLatin1Char('(')) + QLatin1Char('1') +
               QString(depth, QLatin1Char(')')) + QStringLiteral(" FROM DUAL");
    };
    // 1001 levels is one past the 1000 that deepNestingWithinTheLimitTranslates shows passing.
    QTest::newRow("nesting past the limit")
        << nested(1001) << "nested deeper than 1000 levels" << unsupported;
    // (deep enough to have overflowed the stack)
    QTest::newRow("nesting far past the limit")
        << nested(120000) << "nested deeper than 1000 levels" << unsupported;
    // A quoted bind name that never closes.
    QTest::newRow("unterminated quoted bind") << "SELECT :\"x FROM DUAL"
                                              << "unterminated quoted name" << syntax;
    // "a""b" is refused as Syntax rather than read as one name.
    QTest::newRow("double quote inside a quoted name") << "SELECT \"a\"\"b\" FROM DUAL"
                                                       << "double quote inside the quoted name" << syntax;
}

void tst_OracleTranslator::untranslatableConstructsFail() {
    QFETCH(QString, sql);
    QFETCH(QString, construct);
    QFETCH(DbError::Category, category);
    try {
        // Uncached, so each row is translated afresh and cannot find an earlier result.
        OracleTranslator::translateUncached(sql, EngineKind::Sqlite);
        QFAIL("translated although it cannot be");
    } catch (const DbError& e) {
        QCOMPARE(e.category(), category);
        QVERIFY2(e.message().contains(construct), qPrintable(e.message()));
        // The error carries the statement exactly as it was given.
        QCOMPARE(e.statement(), sql);
    }
}

void tst_OracleTranslator::failsWhereOracleFails_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("params");
    VELKO_ENGINE_ROWS(QStringLiteral("division by zero")) << "SELECT 1/0 FROM DUAL"
                                                          << "";
    // Lot 1's company is 7, so the divisor 7 - 7 is 0.
    VELKO_ENGINE_ROWS(QStringLiteral("division by a column that is zero"))
        << "SELECT L.SEQUENCIA / (L.CODIGO_EMPRESA - 7) * 2 FROM VELKO_PEC.LOTE_ABATE L WHERE "
           "L.ID_LOTE_ABATE = 1"
        << "";
    // 1e12 is beyond any character code.
    VELKO_ENGINE_ROWS(QStringLiteral("CHR of a code beyond every character")) << "SELECT CHR(1e12) FROM DUAL"
                                                                              << "";
    // 'muito' cannot be read as a number where it meets the sum.
    VELKO_ENGINE_ROWS(QStringLiteral("text parameter that is no number meets a number"))
        << "SELECT COUNT(*) FROM (SELECT SUM(PESO1) \"Peso\" FROM VELKO_PEC.CARCACA_PESAGEM) WHERE \"Peso\" "
           "= :P"
        << "P=text:muito";
}

void tst_OracleTranslator::failsWhereOracleFails() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, sql);
    QFETCH(QString, params);
    openSharedFixture(kind);
    // Any DbError passes; a result instead is reported together with the rows it gave.
    try {
        const QStringList rows = query(sql, paramsFrom(params));
        QFAIL(qPrintable(QStringLiteral("gave ") + rows.join(QLatin1Char(','))));
    } catch (const DbError&) {
    }
}

// The form that converts texts costs the other side's index: it is made only where a parameter
// meets a value, and used only when a text is bound there.
void tst_OracleTranslator::implicitFormOnlyWhereNeeded() {
    // :L meets the column ID_LOTE_ABATE, while :T sits inside a concatenation.
    const QString sql = QStringLiteral("SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE "
                                       "ID_LOTE_ABATE = :L AND OBS = 'x' || :T ORDER BY 1");
    const TranslatedStatement t = OracleTranslator::translateUncached(sql, EngineKind::Sqlite);
    // One entry per parameter, in order: :L meets a value and :T does not.
    QCOMPARE(t.meetsValue, (std::vector<bool>{true, false}));
    // The plain form has no conversion call; the implicit form below wraps only the first
    // parameter, ?1.
    QVERIFY(!t.sql.contains(QLatin1String("VELKO_IMPLICIT")));
    QVERIFY(t.implicitSql.contains(QLatin1String("VELKO_IMPLICIT(?1")));
    // PostgreSQL gets no implicit form.
    QVERIFY(OracleTranslator::translateUncached(sql, EngineKind::Postgres).implicitSql.isEmpty());
    // A statement whose only parameter meets no value gets no implicit form either.
    QVERIFY(
        OracleTranslator::translateUncached(QStringLiteral("SELECT :A || 'x' FROM DUAL"), EngineKind::Sqlite)
            .implicitSql.isEmpty());
    // Shared SQLite fixture; both queries below only read.
    openSharedFixture(EngineKind::Sqlite);
    // L binds a number and T an empty text, read as Null, so 'x' || Null is 'x', which no OBS
    // equals.
    QCOMPARE(query(sql, paramsFrom(QStringLiteral("L=1;T=text:"))), QStringList());
    // L binds the text "2" where it meets a number column, and still finds carcass 103 of lot 2.
    QCOMPARE(query(QStringLiteral(
                       "SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = :L"),
                   paramsFrom(QStringLiteral("L=text:2"))),
             QStringList{"103"});
}

void tst_OracleTranslator::emptyValueReadsAsNull() {
    // The embedded engine's CHAR() gives an empty text, which Oracle does not have.
    openSharedFixture(EngineKind::Sqlite);
    // ROUND, date addition and GREATEST each receive the empty text from CHAR() and must give
    // Null.
    QCOMPARE(query(QStringLiteral("SELECT ROUND(CHAR()), SYSDATE + CHAR(), GREATEST(1, CHAR()) FROM DUAL")),
             QStringList{"null|null|null"});
}

void tst_OracleTranslator::deepNestingWithinTheLimitTranslates() {
    // "1 + (" repeated 1000 times nests 1000 levels, exactly the limit that 1001 exceeds in
    // untranslatableConstructsFail.
    const QString sql = QStringLiteral("SELECT ") + QStringLiteral("1 + (").repeated(1000) +
                        QLatin1Char('1') + QString(1000, QLatin1Char(')')) + QStringLiteral(" X FROM DUAL");
    // At least 1000 '(' must survive in each engine's output, so the nesting is neither dropped
    // nor refused.
    for (EngineKind kind : {EngineKind::Sqlite, EngineKind::Postgres})
        QVERIFY(OracleTranslator::translateUncached(sql, kind).sql.count(QLatin1Char('(')) >= 1000);
}

void tst_OracleTranslator::cacheReturnsTheSameTranslation() {
    const QString sql =
        QStringLiteral("SELECT SEQUENCIA FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :ID");
    // translate returns a shared pointer, and the same text and engine give back the very same
    // object.
    const auto first = OracleTranslator::translate(sql, EngineKind::Sqlite);
    QCOMPARE(OracleTranslator::translate(sql, EngineKind::Sqlite).get(), first.get());
    QCOMPARE(first->kind, StatementKind::Select);
    // After clearCache a new object is built, with the same SQL text.
    OracleTranslator::clearCache();
    const auto again = OracleTranslator::translate(sql, EngineKind::Sqlite);
    QVERIFY(again.get() != first.get());
    QCOMPARE(again->sql, first->sql);
    // A PL/SQL block is classed as Block rather than Select.
    QCOMPARE(OracleTranslator::translate(QStringLiteral("BEGIN NULL; END;"), EngineKind::Sqlite)->kind,
             StatementKind::Block);
}

void tst_OracleTranslator::cacheServesThreadsAtOnce() {
    // More texts than the cache keeps, so that it also starts afresh while others read it.
    constexpr int kThreads = 4;
    // Each of the kThreads workers translates kTexts statements.
    constexpr int kTexts = 3000;
    // Counts the cached translations that differ from fresh ones; atomic because every worker
    // increments it.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < kTexts; ++i) {
                // 7 and 3000 share no factor, so i * 7 mod 3000 visits every n once per thread,
                // while t * 13 gives each thread its own start; thread 1 begins at 13, 20, 27.
                const int n = (i * 7 + t * 13) % kTexts;
                const QString sql = QStringLiteral("SELECT :A + %1 FROM DUAL").arg(n);
                // Odd sums translate for SQLite and even ones for PostgreSQL, so both engines'
                // entries are filled at once.
                const EngineKind kind = (i + t) % 2 ? EngineKind::Sqlite : EngineKind::Postgres;
                // Workers only increment the counter; the QtTest check runs on the main thread
                // after the joins.
                if (OracleTranslator::translate(sql, kind)->sql !=
                    OracleTranslator::translateUncached(sql, kind).sql)
                    ++wrong;
            }
        });
    }
    // Every worker is joined before the counter is read.
    for (std::thread& th : threads)
        th.join();
    QCOMPARE(wrong.load(), 0);
}

void tst_OracleTranslator::rolePasswordStaysOutOfTheSqlText_data() {
    // One row per engine and no other columns.
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("SET ROLE with a password"));
}

void tst_OracleTranslator::rolePasswordStaysOutOfTheSqlText() {
    VELKO_FETCH_ENGINE(kind);
    openFixture(kind);
    // The password stands as a literal in the statement text.
    const QString sql = QStringLiteral("SET ROLE VELKO_USER IDENTIFIED BY S3cretXYZ");
    // The password must not appear in the translated SQL.
    const auto t = OracleTranslator::translate(sql, kind);
    QVERIFY(!t->sql.contains(QLatin1String("S3cretXYZ")));
    // Not kept: a second translation is a new one.
    QVERIFY(OracleTranslator::translate(sql, kind).get() != t.get());
    // On SQLite, the VELKO.SET_ROLE registered in initTestCase receives role and password and
    // records them.
    if (kind == EngineKind::Sqlite) {
        // Executing runs the test routine, which writes TEST_ROLE_ARGS into the session state.
        m_db->execute(sql);
        // The record shows the password arrived whole as the second argument.
        QCOMPARE(m_db->engine().sessionState().value(QStringLiteral("TEST_ROLE_ARGS")).toString(),
                 QStringLiteral("VELKO_USER/S3cretXYZ"));
        return;
    }
    // The server's own routine checks the secret: it arrives whole, in its case.
    velko::server::setRolePassword(*m_db, QStringLiteral("VELKO_USER"), QStringLiteral("S3cretXYZ"));
    // The password was set for the role just above, so the server's own routine can check it here.
    m_db->execute(sql);
    // After SET ROLE, the session reports VELKO_USER as its role.
    QCOMPARE(query(QStringLiteral("SELECT VELKO.SESSION_VALUE('role') FROM DUAL")),
             QStringList{"VELKO_USER"});
}

// Generates a main() without a GUI application that runs every private slot in declaration order.
QTEST_GUILESS_MAIN(tst_OracleTranslator)
#include "tst_OracleTranslator.moc"
