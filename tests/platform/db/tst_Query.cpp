/*
 * Exercises the dataset layer: a Query runs statements over a Connection, and with cached updates
 * it keeps edits, insertions and deletions in memory until applyUpdates writes them through the
 * statements of an UpdateSql. For each engine row, init makes a scratch database, opens a
 * Connection on it, creates and fills a three-row CARCACA table and builds the shared UpdateSql
 * that makeCached attaches. cleanup releases them in reverse order. count() reads through its own
 * Query on the same connection, so it shows what has actually reached the database rather than
 * what a cached query shows. The tests cover field typing, parameters, cursor movement, locate,
 * edit state, cached updates, event order, transactions and connection close and adopt.
 */
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/RowConflict.h"
#include "platform/db/dataset/UpdateSql.h"
#include "platform/db/engines/OpenEngine.h"
#include "support/ScratchDatabase.h"

#include <QtTest>

#include <optional>

using namespace velko::db;

using Values = std::vector<Variant>;
// Registers the vector of Variant so QTest data columns can carry expected values, as
// valuesReadByColumnType_data does.
Q_DECLARE_METATYPE(Values)

// The dataset layer over a small table of carcasses in a fresh database, on each engine.
class tst_Query : public QObject {
    Q_OBJECT
private slots:
    // Every test runs once per global engine row; init reads the engine kind from the current row.
    void initTestCase_data() { VELKO_ENGINE_GLOBAL_ROWS(); }
    void init();
    void cleanup();

    void fieldTypesFromDeclarationsAndValues();
    void emptyTextIsNull();
    void repeatedAndSimilarParameterNames();
    void parameterValuesSurviveStatementChanges();
    void numberedParameter();
    void valuesReadByColumnType_data();
    void valuesReadByColumnType();
    void cursorWalk();
    void locateByFieldsAndOptions_data();
    void locateByFieldsAndOptions();
    void editAndCancelRestoresRow();
    void insertPostAndCancel();
    void beforePostAbortKeepsEditState();
    void cachedModifyUsesOldValues();
    void cachedDeleteAndInsert();
    void cancelUpdatesRestoresRows();
    void mixedChangesKeepEveryValue_data();
    void mixedChangesKeepEveryValue();
    void failedApplyWritesNothing_data();
    void failedApplyWritesNothing();
    void pendingChangesRefuseDropping_data();
    void pendingChangesRefuseDropping();
    void rowsAffectedIsNotKeptBySelect();
    void updateOfVanishedRowFails();
    void commentOnlyStatementDoesNothing();
    void readOnlyQueryRefusesEdits();
    void eventsFireInOrder();
    void transactionGuardRollsBack();
    void transactionGuardCommits();
    void closeClosesDatasetsAndAdoptDoesNotOwn();

private:
    // The default condition "1=1" counts every row of the table.
    int count(const QString& where = QStringLiteral("1=1"));
    void makeCached(Query& q);

    // Destroyed in the order m_upd, m_db, m_scratch by cleanup, so the connection closes before
    // its scratch database goes away.
    std::unique_ptr<velko::test::ScratchDatabase> m_scratch;
    std::unique_ptr<Connection> m_db;
    std::unique_ptr<UpdateSql> m_upd;
};

void tst_Query::init() {
    VELKO_FETCH_GLOBAL_ENGINE(kind);
    m_scratch = std::make_unique<velko::test::ScratchDatabase>(kind);
    m_db = std::make_unique<Connection>();
    m_db->open(m_scratch->url());
    // The two dialects declare the same columns under different type names; the SQLite names
    // (NUMBER, VARCHAR2, DATE, BLOB) must still map to Number, Text, DateTime and Blob fields. Row
    // 2 is the only one with a NULL OBS, which the locate "null" row and emptyTextIsNull rely on.
    const bool sqlite = kind == EngineKind::Sqlite;
    m_db->engine().executeScript(
        (sqlite
             ? QStringLiteral(
                   "CREATE TABLE CARCACA (ID NUMBER PRIMARY KEY, LOTE NUMBER, SEQ NUMBER, PESO1 NUMBER,"
                   " PESO2 NUMBER, LADO VARCHAR2(1), OBS VARCHAR2(40), DATA_ABATE DATE, FOTO BLOB);")
             : QStringLiteral(
                   "CREATE TABLE CARCACA (ID NUMERIC PRIMARY KEY, LOTE NUMERIC, SEQ NUMERIC, PESO1 NUMERIC,"
                   " PESO2 NUMERIC, LADO VARCHAR(1), OBS VARCHAR(40), DATA_ABATE TIMESTAMP(0),"
                   " FOTO BYTEA);")) +
        QStringLiteral(
            "INSERT INTO CARCACA VALUES (1, 10, 1, 120.5, 119.5, 'E', 'primeira', '2026-12-15 00:00:00', "
            "NULL);"
            "INSERT INTO CARCACA VALUES (2, 10, 2, 130, 131, 'D', NULL, '2026-12-15 06:30:00', NULL);"
            "INSERT INTO CARCACA VALUES (3, 11, 1, 99.75, 100, 'E', 'Terceira', '2026-12-16 00:00:00', "
            "NULL);"));
    m_upd = std::make_unique<UpdateSql>();
    // The statement is split across list items and ends with "where ID = :OLD_ID", so a row whose
    // key was edited is still found by the key as read. Only ID, PESO1 and OBS are written back; a
    // LOTE edit would not reach the table.
    m_upd->modifySql =
        QStringList{QStringLiteral("update CARCACA set"), QStringLiteral(" ID = :ID, PESO1 = :PESO1,"),
                    QStringLiteral(" OBS = :OBS"), QStringLiteral("where ID = :OLD_ID")};
    // Inserts write only ID, LOTE, PESO1 and OBS; the other columns of a cached new row stay NULL
    // in the table.
    m_upd->insertSql = QStringList{QStringLiteral("insert into CARCACA (ID, LOTE, PESO1, OBS)"),
                                   QStringLiteral("values (:ID, :LOTE, :PESO1, :OBS)")};
    m_upd->deleteSql = QStringList{QStringLiteral("delete from CARCACA where ID = :OLD_ID")};
}

// Reverse of init: the update object and connection go before the scratch database they depend on.
void tst_Query::cleanup() {
    m_upd.reset();
    m_db.reset();
    m_scratch.reset();
}

// A fresh Query each call, so the cursor and cache of the query under test are never disturbed;
// the aggregate is read from the column aliased N.
int tst_Query::count(const QString& where) {
    Query q(m_db.get());
    q.setSql(QStringLiteral("select count(*) N from CARCACA where ") + where);
    q.open();
    return q.fieldByName(QStringLiteral("N")).asInteger();
}

// Selects four columns ordered by ID, so rows IDs 1, 2 and 3 sit at record numbers 0, 1 and 2.
// Cached updates and the update object are set before open.
void tst_Query::makeCached(Query& q) {
    q.setSql(QStringLiteral("select ID, LOTE, PESO1, OBS from CARCACA order by ID"));
    q.setCachedUpdates(true);
    q.setUpdateObject(m_upd.get());
    q.open();
}

// Declared column types decide the first four field types; computed columns such as a sum, a
// concatenation or a window function have no declared type and take it from their values.
void tst_Query::fieldTypesFromDeclarationsAndValues() {
    Query q(m_db.get());
    q.setSql(QStringLiteral("select ID, OBS, DATA_ABATE, FOTO, PESO1 + PESO2 TOTAL, 'x' || LADO TXT,"
                            " max(DATA_ABATE) over () ULTIMA from CARCACA order by ID"));
    q.open();
    QCOMPARE(q.fieldByName("ID").dataType(), FieldType::Number);
    QCOMPARE(q.fieldByName("OBS").dataType(), FieldType::Text);
    QCOMPARE(q.fieldByName("DATA_ABATE").dataType(), FieldType::DateTime);
    QCOMPARE(q.fieldByName("FOTO").dataType(), FieldType::Blob);
    // Expressions have no declared type: their values decide.
    QCOMPARE(q.fieldByName("TOTAL").dataType(), FieldType::Number);
    QCOMPARE(q.fieldByName("TXT").dataType(), FieldType::Text);
    QCOMPARE(q.fieldByName("ULTIMA").dataType(), FieldType::DateTime);
    // Row 1 is stored at midnight, so the default time parts of Variant::dateTime match it.
    QCOMPARE(q.fieldByName("DATA_ABATE").asDateTime(), Variant::dateTime(2026, 12, 15));
    // Row 1 gives 120.5 + 119.5 = 240.
    QCOMPARE(q.fieldByName("TOTAL").asFloat(), 240.0);
    // FOTO is NULL in every row at setup; lookup in lower case still finds the field.
    QVERIFY(q.fieldByName("foto").isNull()); // names are case-insensitive
}

// An empty string bound as a parameter is stored as NULL: row 1 joins row 2 in the null count,
// giving 2.
void tst_Query::emptyTextIsNull() {
    Query q(m_db.get());
    q.setSql(QStringLiteral("update CARCACA set OBS = :OBS where ID = 1"));
    q.paramByName(QStringLiteral("OBS")).setAsString(QString());
    q.execSql();
    QCOMPARE(count(QStringLiteral("OBS is null")), 2);

    Query r(m_db.get());
    r.setSql(QStringLiteral("select ID, OBS from CARCACA where ID = 1"));
    // The empty text is written straight through the engine, bypassing parameter binding; the
    // statement was set earlier but only runs on open, so it reads the row after the write, and
    // the empty text still comes back as null.
    m_db->engine().executeScript(QStringLiteral("update CARCACA set OBS = '' where ID = 1"));
    r.open();
    QVERIFY(r.fieldByName("OBS").value().isNull());
}

// ID_LOTE appears twice and "id" matches ID whatever its case, while ID_LOTE is a distinct name
// despite starting with ID, so the statement yields three parameters. With LOTE 10, ID >= 2 and
// SEQ 2, rows 1 and 2 are in lot 10 but only row 2 has SEQ 2.
void tst_Query::repeatedAndSimilarParameterNames() {
    Query q(m_db.get());
    q.setSql(QStringList{QStringLiteral("select ID from CARCACA"),
                         QStringLiteral("where (LOTE = :ID_LOTE or :ID_LOTE is null)"),
                         QStringLiteral("  and ID >= :ID and SEQ = :SEQ and :id > 0"),
                         QStringLiteral("order by ID")});
    QCOMPARE(q.params().count(), 3);
    q.paramByName(QStringLiteral("ID_LOTE")).setAsFloat(10);
    q.paramByName(QStringLiteral("id")).setAsFloat(2);
    q.paramByName(QStringLiteral("SEQ")).setAsFloat(2);
    q.open();
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(q.fieldByName("ID").asInteger(), 2);
}

// Appending a line closes the query and parses the statement again, yet the value of a parameter
// that still exists is kept. Deleting that line removes SEQ: find reports its absence with
// nullptr, while paramByName throws DbError for an unknown name.
void tst_Query::parameterValuesSurviveStatementChanges() {
    Query q(m_db.get());
    q.setSql(QStringLiteral("select ID from CARCACA where LOTE = :LOTE"));
    q.paramByName(QStringLiteral("LOTE")).setAsFloat(10);
    q.open();
    QCOMPARE(q.recordCount(), 2);
    q.addSql(QStringLiteral("and SEQ = :SEQ"));
    QVERIFY(!q.active());
    QCOMPARE(q.paramByName(QStringLiteral("lote")).value().toDouble(), 10.0);
    q.paramByName(QStringLiteral("SEQ")).setAsFloat(2);
    q.open();
    QCOMPARE(q.recordCount(), 1);
    q.deleteSql(1);
    QVERIFY(q.params().find(QStringLiteral("SEQ")) == nullptr);
    QVERIFY_THROWS_EXCEPTION(DbError, q.paramByName(QStringLiteral("SEQ")));
}

// A parameter named by digits is looked up by the text "1".
void tst_Query::numberedParameter() {
    Query q(m_db.get());
    q.setSql(QStringLiteral("select OBS from CARCACA where ID = :1"));
    q.paramByName(QStringLiteral("1")).setAsString(QStringLiteral("3")); // a text key compared with a number
    q.open();
    QCOMPARE(q.fieldByName("OBS").asString(), QStringLiteral("Terceira"));
}

// Each row names its engines, the column to fill, one SQL literal per row in order and the values
// expected back.
void tst_Query::valuesReadByColumnType_data() {
    QTest::addColumn<QString>("engines"); // both, sqlite or postgres
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("literals"); // one row each, in the engine's own SQL
    QTest::addColumn<Values>("expected");
    // Builds a December 2026 date on day d, at midnight unless a time is given.
    const auto date = [](int d, int hh = 0, int mm = 0, int ss = 0) {
        return Variant(Variant::dateTime(2026, 12, d, hh, mm, ss));
    };
    const QString stored = QStringLiteral("'2026-12-15 00:00:00'");
    // 123456789012 is beyond 32-bit range and is expected back as a double.
    QTest::newRow("numbers") << "both"
                             << "N" << QStringList{"1", "2.5", "-0.125", "NULL", "123456789012"}
                             << Values{1, 2.5, -0.125, Variant::null(), 123456789012.0};
    // An empty string reads as null like NULL, and a date-shaped literal in a text column stays
    // text.
    QTest::newRow("texts") << "both"
                           << "T" << QStringList{"'E'", "'ação'", "''", "NULL", stored}
                           << Values{"E", "ação", Variant::null(), Variant::null(), "2026-12-15 00:00:00"};
    // Repeated and alternating dates check that each row gets its own value, not a neighbour's.
    QTest::newRow("dates repeated and alternating")
        << "both"
        << "D" << QStringList{stored, stored, "'2026-12-16 06:30:00'", stored, "NULL"}
        << Values{date(15), date(15), date(16, 6, 30), date(15), Variant::null()};
    // SQLite keeps text in a numeric column: '12.5' reads back as a number, 'abc' stays text.
    QTest::newRow("a number column holding a text")
        << "sqlite"
        << "N" << QStringList{"'12.5'", "'abc'"} << Values{12.5, "abc"};
    // An impossible date (February 30) or a word in a date column reads back as the stored text,
    // while a real date beside them still reads as a date.
    QTest::newRow("a date column holding texts that are no date")
        << "sqlite"
        << "D" << QStringList{"'2026-02-30 00:00:00'", "'amanhã'", stored}
        << Values{"2026-02-30 00:00:00", "amanhã", date(15)};
    // Fractions of a second are dropped, not rounded: .456 and .789 both read as second 30.
    QTest::newRow("timestamps with fractions of a second")
        << "postgres"
        << "DF"
        << QStringList{"'2026-12-15 10:20:30.456'", "'2026-12-15 10:20:30.789'", "'2026-12-15 10:20:31'"}
        << Values{date(15, 10, 20, 30), date(15, 10, 20, 30), date(15, 10, 20, 31)};
    QTest::newRow("timestamps with a zone")
        << "postgres"
        << "DZ" << QStringList{"'2026-12-15 10:20:30'", "'2026-12-16 00:00:00'"}
        << Values{date(15, 10, 20, 30), date(16)};
    QTest::newRow("days") << "postgres"
                          << "DD" << QStringList{"'2026-12-15'", "'2026-12-16'"}
                          << Values{date(15), date(16)};
    QTest::newRow("floating point numbers in the server's forms")
        << "postgres"
        << "F" << QStringList{"1e20", "1.5e-7", "-2.5", "0"} << Values{1e20, 1.5e-7, -2.5, 0};
    // Booleans read as the numbers 1 and 0.
    QTest::newRow("Booleans") << "postgres"
                              << "L" << QStringList{"true", "false", "NULL"} << Values{1, 0, Variant::null()};
}

// Each engine's values come as the column's type reads them, the same value repeated or not.
void tst_Query::valuesReadByColumnType() {
    // Rows for the other engine are skipped, so each engine only sees literals in its own SQL.
    QFETCH(QString, engines);
    QFETCH(QString, column);
    QFETCH(QStringList, literals);
    QFETCH(Values, expected);
    const bool sqlite = m_db->engine().kind() == EngineKind::Sqlite;
    if (engines != QLatin1String("both") && engines != QLatin1String(sqlite ? "sqlite" : "postgres"))
        QSKIP("a form of the other engine");
    // PostgreSQL gets extra columns for the forms only it has; the shared columns N, T and D exist
    // on both.
    m_db->engine().executeScript(
        sqlite
            ? QStringLiteral("CREATE TABLE VALORES (ORDEM NUMBER, N NUMBER, T VARCHAR2(40), D DATE)")
            : QStringLiteral("CREATE TABLE VALORES (ORDEM NUMERIC, N NUMERIC, T VARCHAR(40), D TIMESTAMP(0),"
                             " DF TIMESTAMP(3), DZ TIMESTAMPTZ(0), DD DATE, L BOOLEAN, F DOUBLE PRECISION)"));
    // ORDEM takes the literal's index, so "order by ORDEM" returns values in list order; unnamed
    // columns stay NULL.
    for (qsizetype i = 0; i < literals.size(); ++i)
        m_db->engine().executeScript(QStringLiteral("INSERT INTO VALORES (ORDEM, %1) VALUES (%2, %3)")
                                         .arg(column)
                                         .arg(i)
                                         .arg(literals[i]));
    Query q(m_db.get());
    q.setSql(QStringLiteral("select %1 from VALORES order by ORDEM").arg(column));
    q.open();
    Values read;
    for (q.first(); !q.eof(); q.next())
        read.push_back(q.field(0).value());
    // Sizes are compared first so the loop below never indexes past the expected list.
    QCOMPARE(read.size(), expected.size());
    for (size_t i = 0; i < read.size(); ++i)
        QCOMPARE(read[i], expected[i]);
}

// Right after open the cursor is on the first row, with bof set and eof clear.
void tst_Query::cursorWalk() {
    Query q(m_db.get());
    q.setSql(QStringLiteral("select ID from CARCACA order by ID"));
    q.open();
    QVERIFY(q.bof() && !q.eof());
    QList<int> seen;
    for (q.first(); !q.eof(); q.next())
        seen << q.fieldByName("ID").asInteger();
    QCOMPARE(seen, (QList<int>{1, 2, 3}));
    QCOMPARE(q.recNo(), 2); // next at the last row sets eof without moving
    // prior from the last row (ID 3) lands on ID 2.
    q.prior();
    QCOMPARE(q.fieldByName("ID").asInteger(), 2);
    // last moves to ID 3 and also reports eof.
    q.last();
    QVERIFY(q.eof());
    QCOMPARE(q.fieldByName("ID").asInteger(), 3);

    // The query is closed before the statement changes and reopened on an empty result.
    q.close();
    q.setSql(QStringLiteral("select ID from CARCACA where 1 = 0"));
    q.open();
    // On an empty result bof, eof and isEmpty all hold, there is no current record, and reading a
    // field gives null instead of throwing.
    QVERIFY(q.isEmpty() && q.eof() && q.bof());
    QVERIFY(!q.hasCurrentRecord());
    QVERIFY(q.fieldByName("ID").value().isNull());
}

// The options value is cast to LocateOption; as the row names show, 1 ignores case and 2 matches a
// leading part of the text. "two fields" finds LOTE 10 with SEQ 2, which is ID 2; "text exact
// case" misses because the stored text is "Terceira".
void tst_Query::locateByFieldsAndOptions_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("foundId"); // 0: not found
    QTest::newRow("number") << "ID" << QVariantList{2.0} << 0 << 2;
    QTest::newRow("number as text") << "ID" << QVariantList{QStringLiteral("3")} << 0 << 3;
    QTest::newRow("two fields") << "LOTE;SEQ" << QVariantList{10.0, 2.0} << 0 << 2;
    QTest::newRow("text exact case") << "OBS" << QVariantList{QStringLiteral("terceira")} << 0 << 0;
    QTest::newRow("case-insensitive") << "OBS" << QVariantList{QStringLiteral("terceira")} << 1 << 3;
    QTest::newRow("partial key") << "OBS" << QVariantList{QStringLiteral("prim")} << 2 << 1;
    QTest::newRow("null") << "OBS" << QVariantList{QVariant()} << 0 << 2;
    QTest::newRow("absent") << "ID" << QVariantList{99.0} << 0 << 0;
}

// The cursor starts on the last row, so a hit on ID 1 or 2 shows locate searches the whole result,
// and a miss must leave it on ID 3.
void tst_Query::locateByFieldsAndOptions() {
    QFETCH(QString, fields);
    QFETCH(QVariantList, values);
    QFETCH(int, options);
    QFETCH(int, foundId);
    Query q(m_db.get());
    q.setSql(QStringLiteral("select ID, LOTE, SEQ, OBS from CARCACA order by ID"));
    q.open();
    q.last();
    // Each QVariant becomes a Variant: invalid as null, a double as a number, anything else as
    // text, so "number as text" really passes the text "3".
    std::vector<Variant> wanted(static_cast<size_t>(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        Variant& w = wanted[static_cast<size_t>(i)];
        if (!v.isValid())
            w = Variant::null();
        else if (v.typeId() == QMetaType::Double)
            w = v.toDouble();
        else
            w = v.toString();
    }
    const bool found = q.locate(fields, wanted, static_cast<LocateOption>(options));
    QCOMPARE(found, foundId != 0);
    QCOMPARE(q.fieldByName("ID").asInteger(), foundId ? foundId : 3); // a miss leaves the cursor alone
}

// Edit state begins unmodified; setting a field marks it modified and keeps the value as read in
// oldValue (120.5).
void tst_Query::editAndCancelRestoresRow() {
    Query q(m_db.get());
    makeCached(q);
    q.edit();
    QCOMPARE(q.state(), DatasetState::Edit);
    QVERIFY(!q.modified());
    q.fieldByName("PESO1").setValue(Variant(QStringLiteral("121.5"))); // converted to the field's type
    QCOMPARE(q.fieldByName("PESO1").value(), Variant(121.5));
    QCOMPARE(q.fieldByName("PESO1").oldValue(), Variant(120.5));
    QVERIFY(q.modified());
    // Text that cannot convert to the field's number type throws DbError; cancel then restores
    // 120.5, and nothing was posted so no update is pending.
    QVERIFY_THROWS_EXCEPTION(DbError, q.fieldByName("PESO1").setValue(Variant(QStringLiteral("12x"))));
    q.cancel();
    QCOMPARE(q.state(), DatasetState::Browse);
    QCOMPARE(q.fieldByName("PESO1").asFloat(), 120.5);
    QVERIFY(!q.updatesPending());
}

// After next the cursor is on ID 2; insert puts the new row at that position (record 1) and counts
// it before any post.
void tst_Query::insertPostAndCancel() {
    Query q(m_db.get());
    makeCached(q);
    q.next();
    q.insert();
    QCOMPARE(q.recNo(), 1);
    QCOMPARE(q.recordCount(), 4);
    QVERIFY(!q.updatesPending()); // not posted yet
    // Cancelling the insert removes the row and returns to ID 2.
    q.cancel();
    QCOMPARE(q.recordCount(), 3);
    QCOMPARE(q.fieldByName("ID").asInteger(), 2);

    // append adds at the end, record 3 of four rows.
    q.append();
    QCOMPARE(q.recNo(), 3);
    q.fieldByName("ID").setAsFloat(4);
    q.next(); // moving away posts
    QCOMPARE(q.state(), DatasetState::Browse);
    QVERIFY(q.updatesPending());
    // The posted row lives only in the cache until applyUpdates, so a fresh count still sees 3.
    QCOMPARE(count(), 3); // still only in the cache
}

// beforePost throws Abort to veto a non-positive PESO1.
void tst_Query::beforePostAbortKeepsEditState() {
    Query q(m_db.get());
    makeCached(q);
    q.beforePost = [](Query& ds) {
        if (ds.fieldByName("PESO1").asFloat() <= 0)
            throw Abort();
    };
    q.edit();
    q.fieldByName("PESO1").setAsFloat(0);
    // The Abort reaches the caller of post, and the row stays in Edit with the rejected value, so
    // it can be corrected and posted again.
    QVERIFY_THROWS_EXCEPTION(Abort, q.post());
    QCOMPARE(q.state(), DatasetState::Edit);
    QCOMPARE(q.fieldByName("PESO1").asFloat(), 0.0);
    q.fieldByName("PESO1").setAsFloat(1);
    q.post();
    QCOMPARE(q.state(), DatasetState::Browse);
}

void tst_Query::cachedModifyUsesOldValues() {
    Query q(m_db.get());
    makeCached(q);
    // The key itself changes: the statement must find the row by the value as read.
    q.edit();
    q.fieldByName("ID").setAsFloat(100);
    q.fieldByName("OBS").setAsString(QStringLiteral("alterada"));
    q.post();
    q.edit(); // a second edit of a modified row keeps the first values as read
    q.fieldByName("PESO1").setAsFloat(1);
    q.post();
    QVERIFY(q.updatesPending());
    // Both edits are written with :OLD_ID 1, so row 1 becomes ID 100 carrying both changes;
    // commitUpdates then clears the pending list.
    q.applyUpdates();
    q.commitUpdates();
    QVERIFY(!q.updatesPending());
    QCOMPARE(count(QStringLiteral("ID = 100 and OBS = 'alterada' and PESO1 = 1")), 1);
    QCOMPARE(count(QStringLiteral("ID = 1")), 0);
}

void tst_Query::cachedDeleteAndInsert() {
    Query q(m_db.get());
    makeCached(q);
    // Removing ID 2 leaves two rows and moves the cursor to ID 3.
    q.locate(QStringLiteral("ID"), Variant(2));
    q.remove();
    QCOMPARE(q.recordCount(), 2);
    QCOMPARE(q.fieldByName("ID").asInteger(), 3);
    q.append();
    q.fieldByName("ID").setAsFloat(9);
    q.fieldByName("LOTE").setAsFloat(12);
    q.post();
    q.append(); // inserted and deleted again before applying: nothing to write
    q.fieldByName("ID").setAsFloat(10);
    q.post();
    q.remove();
    // Nothing has reached the table yet.
    QCOMPARE(count(), 3);
    // After applying, ID 2 is gone, ID 9 exists with its LOTE (insertSql writes LOTE), and ID 10
    // was never written.
    q.applyUpdates();
    q.commitUpdates();
    QCOMPARE(count(QStringLiteral("ID = 2")), 0);
    QCOMPARE(count(QStringLiteral("ID = 9 and LOTE = 12")), 1);
    QCOMPARE(count(QStringLiteral("ID = 10")), 0);
}

// One edit, one deletion and one appended row are all made; cancelUpdates must undo every one,
// bringing back IDs 1, 2, 3 and the original OBS of row 1.
void tst_Query::cancelUpdatesRestoresRows() {
    Query q(m_db.get());
    makeCached(q);
    q.edit();
    q.fieldByName("OBS").setAsString(QStringLiteral("mudou"));
    q.post();
    q.next();
    q.remove();
    q.append();
    q.fieldByName("ID").setAsFloat(7);
    q.post();
    q.cancelUpdates();
    QVERIFY(!q.updatesPending());
    QList<int> ids;
    for (q.first(); !q.eof(); q.next())
        ids << q.fieldByName("ID").asInteger();
    QCOMPARE(ids, (QList<int>{1, 2, 3}));
    q.first();
    QCOMPARE(q.fieldByName("OBS").asString(), QStringLiteral("primeira"));
}

namespace {

// Every value of every row, with its type, one line a row.
QStringList rowsOf(const Query& q) {
    QStringList rows;
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList values;
        for (int c = 0; c < q.fieldCount(); ++c) {
            const Variant v = q.valueAt(r, c);
            values << QString::number(static_cast<int>(v.type())) + QLatin1Char(':') +
                          (v.isBytes() ? QString::fromLatin1(v.toBytes().toHex()) : v.toString());
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// Three fixed bytes then the id's decimal digits, so every id gives a distinct blob that is not
// plain text.
QByteArray photo(int id) {
    return QByteArray("\x00\x01\xff", 3) + QByteArray::number(id);
}

} // namespace

void tst_Query::mixedChangesKeepEveryValue_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("apply");
    // eN edits the row of ID N, xN edits it and cancels the edit, dN deletes it, aN appends a row of
    // ID N, iN inserts one before the current row and cancels it, A appends 40 rows (IDs from 100 on).
    const QList<std::pair<const char*, const char*>> sequences{
        {"edits cancelled", "x1 e2 x2 x3"},
        {"edited, then deleted", "e1 d1"},
        {"deleted, then many appended", "d2 A e3"},
        {"insert cancelled, then deleted", "i7 d3 e1"},
        {"appended and deleted again", "a7 d7 e2"},
        {"edits and deletions among many appended rows", "e3 A d1 x105 e2 e120 A x2 d2 d110 e139 x150 e170"},
    };
    // Each sequence runs twice, once applied and once cancelled, giving twelve rows.
    for (const auto& [name, steps] : sequences)
        for (const bool apply : {false, true})
            QTest::addRow("%s, %s", name, apply ? "applied" : "cancelled")
                << QString::fromLatin1(steps) << apply;
}

// What the cache shows after edits, deletions and insertions (cancelled or posted) is what it writes,
// and cancelling them gives back every value as read, blobs and dates included.
void tst_Query::mixedChangesKeepEveryValue() {
    QFETCH(QString, steps);
    QFETCH(bool, apply);
    // Row 3 gets a blob before the query opens, so a non-null blob is among the values as read.
    Query blob(m_db.get());
    blob.setSql(QStringLiteral("update CARCACA set FOTO = :FOTO where ID = 3"));
    blob.paramByName(QStringLiteral("FOTO")).setValue(Variant(photo(3)));
    blob.execSql();

    const QStringList columns{QStringLiteral("ID"),  QStringLiteral("LOTE"),       QStringLiteral("PESO1"),
                              QStringLiteral("OBS"), QStringLiteral("DATA_ABATE"), QStringLiteral("FOTO")};
    QStringList params;
    for (const QString& c : columns)
        params << QLatin1Char(':') + c;
    // Unlike m_upd, these statements write every selected column, so every value the cache shows
    // can be compared with the table afterwards.
    UpdateSql upd;
    upd.modifySql = QStringList{QStringLiteral("update CARCACA set"),
                                QStringLiteral("ID = :ID, LOTE = :LOTE, PESO1 = :PESO1, OBS = :OBS,"),
                                QStringLiteral("DATA_ABATE = :DATA_ABATE, FOTO = :FOTO"),
                                QStringLiteral("where ID = :OLD_ID")};
    upd.insertSql =
        QStringList{QStringLiteral("insert into CARCACA (%1)").arg(columns.join(QLatin1Char(','))),
                    QStringLiteral("values (%1)").arg(params.join(QLatin1Char(',')))};
    upd.deleteSql = QStringList{QStringLiteral("delete from CARCACA where ID = :OLD_ID")};
    Query q(m_db.get());
    q.setSql(QStringLiteral("select %1 from CARCACA order by ID").arg(columns.join(QLatin1Char(','))));
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.open();
    // Snapshot of every value as first read, compared after cancelUpdates.
    const QStringList asRead = rowsOf(q);
    QCOMPARE(asRead.size(), 3);

    const auto go = [&q](int id) { QVERIFY(q.locate(QStringLiteral("ID"), Variant(id))); };
    // Changes four columns of the current row; the minute is id % 60 (139 gives 19) and the blob
    // is photo(id + 1000), so edited blobs never equal appended ones.
    const auto change = [&q](int id) {
        q.fieldByName("PESO1").setAsFloat(q.fieldByName("PESO1").asFloat() + 1);
        q.fieldByName("OBS").setAsString(QStringLiteral("mudou %1").arg(id));
        q.fieldByName("DATA_ABATE").setAsDateTime(Variant::dateTime(2026, 12, 20, 10, id % 60));
        q.fieldByName("FOTO").setValue(Variant(photo(id + 1000)));
    };
    // Appends and posts a row of lot 12 with PESO1 id / 4 (105 gives 26.25); DATA_ABATE stays
    // null.
    const auto add = [&q](int id) {
        q.append();
        q.fieldByName("ID").setAsFloat(id);
        q.fieldByName("LOTE").setAsFloat(12);
        q.fieldByName("PESO1").setAsFloat(id / 4.0);
        q.fieldByName("OBS").setAsString(QStringLiteral("nova %1").arg(id));
        q.fieldByName("FOTO").setValue(Variant(photo(id)));
        q.post();
    };
    // Each A appends 40 rows from here: the first gives IDs 100 to 139, the second 140 to 179, so
    // steps such as x105 or e170 must come after enough A steps.
    int nextId = 100;
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        // The number after the step letter; for A it is 0 and unused.
        const int id = step.mid(1).toInt();
        switch (step.at(0).toLatin1()) {
        case 'e':
            go(id);
            q.edit();
            change(id);
            q.post();
            break;
        case 'x': {
            go(id);
            // Snapshot of the whole cache and of FOTO's blob flag, which may already be set by an
            // earlier posted edit; cancelling must restore both exactly.
            const QStringList before = rowsOf(q);
            const bool blobBefore = q.fieldByName("FOTO").blobModified(); // posted earlier
            q.edit();
            change(id);
            QVERIFY(q.modified());
            QVERIFY(q.fieldByName("FOTO").blobModified());
            q.cancel();
            QCOMPARE(q.fieldByName("FOTO").blobModified(), blobBefore);
            QCOMPARE(rowsOf(q), before);
            break;
        }
        case 'd':
            go(id);
            q.remove();
            break;
        case 'a':
            add(id);
            break;
        // Insert before the first row, fill in key and blob, then cancel; the cache must be
        // unchanged.
        case 'i': {
            q.first();
            const QStringList before = rowsOf(q);
            q.insert();
            q.fieldByName("ID").setAsFloat(id);
            q.fieldByName("FOTO").setValue(Variant(photo(id)));
            q.cancel();
            QCOMPARE(rowsOf(q), before);
            break;
        }
        case 'A':
            for (const int last = nextId + 40; nextId < last; ++nextId)
                add(nextId);
            break;
        default:
            QFAIL(qPrintable(step));
        }
    }
    // Every sequence includes at least one posted edit, deletion or append, so something is always
    // pending.
    QVERIFY(q.updatesPending());

    // The displayed rows are saved before writing; after refresh reads from the table, both lists
    // are sorted so the check doesn't depend on whether cache order matches select order.
    if (apply) {
        QStringList shown = rowsOf(q);
        q.applyUpdates();
        QVERIFY(!q.updatesPending());
        q.refresh();
        QStringList stored = rowsOf(q);
        shown.sort();
        stored.sort();
        QCOMPARE(stored, shown);
        return;
    }
    // After cancelling, rows match the first read exactly, each field's oldValue equals its value,
    // and no blob is flagged as modified.
    q.cancelUpdates();
    QVERIFY(!q.updatesPending());
    QCOMPARE(rowsOf(q), asRead);
    for (q.first(); !q.eof(); q.next()) {
        for (int c = 0; c < q.fieldCount(); ++c)
            QCOMPARE(q.field(c).oldValue(), q.field(c).value());
        QVERIFY(!q.fieldByName("FOTO").blobModified());
    }
}

// The same failed write, once with the query's own transaction and once inside a transaction the
// caller opened.
void tst_Query::failedApplyWritesNothing_data() {
    QTest::addColumn<bool>("callerTransaction");
    QTest::newRow("own transaction") << false;
    QTest::newRow("inside the caller's transaction") << true;
}

// Three posted changes: a new ID 9, row 1's OBS set to "ok", and row 2's key changed to 3, which
// already exists.
void tst_Query::failedApplyWritesNothing() {
    QFETCH(bool, callerTransaction);
    Query q(m_db.get());
    makeCached(q);
    q.append(); // written first, so a partial write would leave it behind
    q.fieldByName("ID").setAsFloat(9);
    q.fieldByName("OBS").setAsString(QStringLiteral("nova"));
    q.post();
    q.first();
    q.edit();
    q.fieldByName("OBS").setAsString(QStringLiteral("ok"));
    q.post();
    q.next();
    q.edit();
    q.fieldByName("ID").setAsFloat(3); // duplicate key: the server refuses
    q.post();
    // The guard opens a transaction only in the caller case, before applyUpdates runs.
    std::optional<Transaction> transaction;
    if (callerTransaction)
        transaction.emplace(*m_db);
    // The duplicate key fails the whole write: changes stay pending, and neither the new row nor
    // the "ok" edit is visible through count, which reads on the same connection.
    QVERIFY_THROWS_EXCEPTION(DbError, q.applyUpdates());
    QVERIFY(q.updatesPending());
    QCOMPARE(count(QStringLiteral("ID = 9 or OBS = 'ok'")), 0);
    QCOMPARE(m_db->inTransaction(), callerTransaction); // the caller's transaction goes on

    // Moving the conflicting row to ID 20 lets the retry succeed.
    q.locate(QStringLiteral("ID"), Variant(3));
    q.edit();
    q.fieldByName("ID").setAsFloat(20);
    q.post();
    q.applyUpdates();
    // Inside the caller's transaction, changes stay pending until the caller commits and
    // commitUpdates is called.
    if (transaction) {
        QVERIFY(q.updatesPending()); // until the caller's commit
        transaction->commit();
        q.commitUpdates();
    }
    QVERIFY(!q.updatesPending());
    // Applying again writes nothing; the table ends with the three rows plus ID 9.
    q.applyUpdates(); // nothing left to write a second time
    QCOMPARE(count(QStringLiteral("ID = 9 and OBS = 'nova'")), 1);
    QCOMPARE(count(QStringLiteral("ID = 1 and OBS = 'ok'")), 1);
    QCOMPARE(count(QStringLiteral("ID = 20")), 1);
    QCOMPARE(count(), 4);
}

// Four ways to discard a query's cached changes.
void tst_Query::pendingChangesRefuseDropping_data() {
    QTest::addColumn<QString>("operation");
    for (const char* op : {"close", "refresh", "setSql", "connection close"})
        QTest::newRow(op) << QString::fromLatin1(op);
}

// Each operation must throw DbError while a posted change is pending, leaving the query open, the
// change pending, the connection connected and the typed value shown.
void tst_Query::pendingChangesRefuseDropping() {
    QFETCH(QString, operation);
    Query q(m_db.get());
    makeCached(q);
    q.edit();
    q.fieldByName("OBS").setAsString(QStringLiteral("digitada"));
    q.post();
    const auto drop = [&]() {
        if (operation == QLatin1String("close"))
            q.close();
        else if (operation == QLatin1String("refresh"))
            q.refresh();
        else if (operation == QLatin1String("setSql"))
            q.setSql(QStringLiteral("select ID from CARCACA"));
        else
            m_db->close();
    };
    QVERIFY_THROWS_EXCEPTION(DbError, drop());
    QVERIFY(q.active());
    QVERIFY(q.updatesPending());
    QVERIFY(m_db->connected());
    QCOMPARE(q.fieldByName("OBS").asString(), QStringLiteral("digitada"));
    q.cancelUpdates(); // dropping is explicit
    // After an explicit cancelUpdates the same operation goes through; a closed connection is
    // reopened so count can run and show nothing was written.
    drop();
    if (!m_db->connected())
        m_db->open(m_scratch->url());
    QCOMPARE(count(QStringLiteral("OBS = 'digitada'")), 0);
}

// An update of lot 10 touches rows 1 and 2, so 2.
void tst_Query::rowsAffectedIsNotKeptBySelect() {
    Query q(m_db.get());
    q.setSql(QStringLiteral("update CARCACA set OBS = 'x' where LOTE = 10"));
    q.execSql();
    QCOMPARE(q.rowsAffected(), 2LL);
    // A select run through the connection reports 0 rows affected.
    QCOMPARE(m_db->execute(QStringLiteral("select ID from CARCACA"))->rowsAffected(), 0LL);
    q.setSql(QStringLiteral("update CARCACA set OBS = 'y' where LOTE = 10"));
    q.execSql();
    q.setSql(QStringLiteral("select ID from CARCACA"));
    // Opening a select on the same query resets the count left by the previous update to 0.
    q.open();
    QCOMPARE(q.rowsAffected(), 0LL);
    q.close();
    q.setSql(QStringLiteral("update CARCACA set OBS = 'z' where LOTE = 99"));
    // An update matching no row (lot 99) reports 0 instead of the earlier count.
    q.execSql();
    QCOMPARE(q.rowsAffected(), 0LL);
}

void tst_Query::updateOfVanishedRowFails() {
    Query q(m_db.get());
    makeCached(q);
    // Row 1 is deleted through the engine behind the cached query, which still shows it.
    m_db->engine().executeScript(QStringLiteral("delete from CARCACA where ID = 1"));
    q.edit();
    q.fieldByName("PESO1").setAsFloat(1);
    q.post();
    // The update by :OLD_ID finds no row, so applyUpdates throws RowConflict instead of silently
    // writing nothing.
    QVERIFY_THROWS_EXCEPTION(velko::db::RowConflict, q.applyUpdates());
    // The change can never be written: it is dropped, so the list can be read again at once.
    QVERIFY(!q.updatesPending());
    q.refresh();
    // Refresh reads the two rows still in the table.
    QCOMPARE(q.recordCount(), 2);
}

// Statements made only of comments run without error and change nothing: the posted row stays in
// the cache (one record) and the table keeps its 3 rows.
void tst_Query::commentOnlyStatementDoesNothing() {
    UpdateSql comments;
    comments.modifySql = QStringList{QStringLiteral("/* nada */"), QStringLiteral("-- nada")};
    comments.deleteSql = QStringList{QStringLiteral("/* nada */")};
    comments.insertSql = QStringList{QStringLiteral("/* nada */")};
    Query q(m_db.get());
    q.setSql(QStringLiteral("select ID, OBS from CARCACA where 1 = 0"));
    q.setCachedUpdates(true);
    q.setUpdateObject(&comments);
    q.open();
    q.append();
    q.fieldByName("ID").setAsFloat(50);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(count(), 3);
}

// With no update object and no cached updates, editing, setting a field and removing each throw
// DbError.
void tst_Query::readOnlyQueryRefusesEdits() {
    Query q(m_db.get());
    q.setSql(QStringLiteral("select ID from CARCACA"));
    q.open();
    QVERIFY_THROWS_EXCEPTION(DbError, q.edit());
    QVERIFY_THROWS_EXCEPTION(DbError, q.fieldByName("ID").setAsFloat(1));
    QVERIFY_THROWS_EXCEPTION(DbError, q.remove());
}

// Every hook is set before makeCached opens the query, so the open events are logged too. The
// expected log shows afterScroll after open and after the deletion moves the cursor, but none for
// append or post.
void tst_Query::eventsFireInOrder() {
    Query q(m_db.get());
    QStringList log;
    q.beforeOpen = [&log](Query&) { log << "beforeOpen"; };
    q.afterOpen = [&log](Query&) { log << "afterOpen"; };
    q.afterScroll = [&log](Query&) { log << "afterScroll"; };
    q.beforeInsert = [&log](Query&) { log << "beforeInsert"; };
    // onNewRecord can fill defaults: LOTE is 10 before anything is typed.
    q.onNewRecord = [&log](Query& ds) {
        log << "newRecord";
        ds.fieldByName("LOTE").setAsFloat(10);
    };
    q.afterInsert = [&log](Query&) { log << "afterInsert"; };
    q.beforePost = [&log](Query&) { log << "beforePost"; };
    q.afterPost = [&log](Query&) { log << "afterPost"; };
    q.beforeDelete = [&log](Query&) { log << "beforeDelete"; };
    q.afterDelete = [&log](Query&) { log << "afterDelete"; };
    makeCached(q);
    q.append();
    QCOMPARE(q.fieldByName("LOTE").asInteger(), 10);
    q.post();
    q.remove();
    QCOMPARE(log, (QStringList{"beforeOpen", "afterOpen", "afterScroll", "beforeInsert", "newRecord",
                               "afterInsert", "beforePost", "afterPost", "beforeDelete", "afterDelete",
                               "afterScroll"}));
}

// While a guard is open, a second startTransaction throws, and the deletion is visible on the same
// connection (count 0).
void tst_Query::transactionGuardRollsBack() {
    {
        Transaction t(*m_db);
        QVERIFY(m_db->inTransaction());
        QVERIFY_THROWS_EXCEPTION(DbError, m_db->startTransaction());
        m_db->execute(QStringLiteral("delete from CARCACA"));
        QCOMPARE(count(), 0);
    }
    // Leaving the scope without commit rolls back: no transaction remains and all 3 rows are back.
    QVERIFY(!m_db->inTransaction());
    QCOMPARE(count(), 3);
}

// An explicit commit before the guard leaves scope keeps the deletion, leaving 2 rows.
void tst_Query::transactionGuardCommits() {
    {
        Transaction t(*m_db);
        m_db->execute(QStringLiteral("delete from CARCACA where ID = 3"));
        t.commit();
    }
    QCOMPARE(count(), 2);
}

// The engine handle is owned by the local unique_ptr; the named connection adopts it without
// taking ownership.
void tst_Query::closeClosesDatasetsAndAdoptDoesNotOwn() {
    auto engine = openEngine(m_scratch->url());
    Connection other(QStringLiteral("Data_Base"));
    other.adopt(engine.get());
    Query q(&other);
    q.setSql(QStringLiteral("select ID from CARCACA"));
    q.open();
    QVERIFY(q.active());
    // detach hands back the same handle and leaves the connection disconnected, though the query
    // opened on it stays active.
    QCOMPARE(other.detach(), engine.get());
    QVERIFY(!other.connected());
    other.adopt(engine.get());
    // Closing the connection after a new adopt also closes the query that was open on it.
    other.close();
    QVERIFY(!q.active());
    // The adopted handle is still open and usable.
    QVERIFY(engine->execute(QStringLiteral("select 1"))->next());
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(tst_Query)
#include "tst_Query.moc"
