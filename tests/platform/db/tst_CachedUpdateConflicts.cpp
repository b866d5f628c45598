// Two stations on one table: the cached change of one is written only for the columns it changed,
// and only while the row still holds what it read for them; a row the other station changed or
// removed meanwhile is a RowConflict that leaves nothing pending.
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/RowConflict.h"
#include "platform/db/dataset/UpdateSql.h"
#include "support/ScratchDatabase.h"

#include <QtTest>

using velko::db::Connection;
using velko::db::EngineKind;
using velko::db::Query;
using velko::db::RowConflict;
using velko::db::UpdateSql;
using velko::db::Variant;

namespace {

// What an apply should come to: written, or a RowConflict of kind Changed or Removed.
enum class Outcome { Written, Changed, Removed };

// Two connections on one scratch database, stations one and two, with a CARCACA table of two rows;
// the list on station one reads them in the constructor, before any test lets station two act.
// Members are built in their declared order, so scratch exists before the connections open it and
// one before list uses it, and are destroyed in the reverse.
struct Stations {
    explicit Stations(EngineKind kind) : scratch(kind) {
        one.open(scratch.url());
        two.open(scratch.url());
        const bool sqlite = kind == EngineKind::Sqlite;
        // Types per engine: VARCHAR2 and NUMBER on SQLite, VARCHAR and NUMERIC on PostgreSQL.
        one.engine().executeScript(
            (sqlite
                 ? QStringLiteral("CREATE TABLE CARCACA (ID NUMBER PRIMARY KEY, PESO1 NUMBER, PESO2 NUMBER,"
                                  " OBS VARCHAR2(40));")
                 : QStringLiteral(
                       "CREATE TABLE CARCACA (ID NUMERIC PRIMARY KEY, PESO1 NUMERIC, PESO2 NUMERIC,"
                       " OBS VARCHAR(40));")) +
            QStringLiteral("INSERT INTO CARCACA VALUES (1, 131.2, 129.8, 'primeira');"
                           "INSERT INTO CARCACA VALUES (2, 140, 141, NULL);"));
        // The update text is given in lines with trailing "--" comments; with changedColumnsOnly
        // set, the cases expect only the edited columns to be written, so PESO1 changed on station
        // two survives an edit of PESO2 here.
        update.modifySql = {QStringLiteral("update CARCACA set"),
                            QStringLiteral(" PESO1 = :PESO1, PESO2 = :PESO2, -- both halves"),
                            QStringLiteral(" OBS = :OBS"), QStringLiteral("where ID = :OLD_ID -- the key")};
        update.deleteSql = {QStringLiteral("delete from CARCACA where ID = :OLD_ID")};
        update.changedColumnsOnly = true;
        list.setSql(QStringLiteral("select ID, PESO1, PESO2, OBS from CARCACA order by ID"));
        list.setCachedUpdates(true);
        list.setUpdateObject(&update);
        list.open();
    }
    // Reads one column of one row with a fresh query on station one; gives an empty Variant when
    // the row is gone.
    Variant stored(int id, const QString& column) {
        Query q(&one);
        q.setSql(QStringLiteral("select %1 V from CARCACA where ID = %2").arg(column).arg(id));
        q.open();
        return q.isEmpty() ? Variant() : q.field(0).value();
    }

    velko::test::ScratchDatabase scratch;
    Connection one; // the station whose list holds the change
    Connection two; // the other station
    UpdateSql update;
    Query list{&one};
};

} // namespace

class tst_CachedUpdateConflicts : public QObject {
    Q_OBJECT
private slots:
    void secondStationMeanwhile_data();
    void secondStationMeanwhile();
    void aClashWritesNothingOfTheApply_data();
    void aClashWritesNothingOfTheApply();
};

void tst_CachedUpdateConflicts::secondStationMeanwhile_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("other");       // what the other station did, committed
    QTest::addColumn<QString>("checked");     // fields the change is also checked against
    QTest::addColumn<QString>("edit");        // "ROW:FIELD=value" typed on this station, or "ROW:delete"
    QTest::addColumn<int>("outcome");         // written, or the kind of conflict told
    QTest::addColumn<QStringList>("changed"); // what the conflict names as changed meanwhile
    QTest::addColumn<QString>("column");      // "ROW:COLUMN" afterwards
    QTest::addColumn<QVariant>("stored");     // its value (invalid: no row)

    struct Case {
        const char* name;
        const char* other;
        const char* checked;
        const char* edit;
        Outcome outcome;
        QStringList changed;
        const char* column;
        QVariant stored;
    };
    const char* peso1There = "update CARCACA set PESO1 = 200 where ID = 1";
    // Take the third case: PESO1 is checked though only PESO2 is edited, so row 1 now holding 200
    // against the 131.2 read is a Changed conflict naming PESO1, and PESO2 stays 129.8.
    const Case cases[] = {
        {"Peso1 there, Peso2 here: there's kept",
         peso1There,
         "",
         "1:PESO2=150",
         Outcome::Written,
         {},
         "1:PESO1",
         200.0},
        {"Peso1 there, Peso2 here: here's kept",
         peso1There,
         "",
         "1:PESO2=150",
         Outcome::Written,
         {},
         "1:PESO2",
         150.0},
        {"Peso1 there, Peso2 here checked on Peso1: told",
         peso1There,
         "PESO1",
         "1:PESO2=150",
         Outcome::Changed,
         {"PESO1"},
         "1:PESO2",
         129.8},
        {"Peso1 on both: the second told",
         peso1There,
         "",
         "1:PESO1=210",
         Outcome::Changed,
         {"PESO1"},
         "1:PESO1",
         200.0},
        {"a text read empty, filled there and here: told",
         "update CARCACA set OBS = 'lá' where ID = 2",
         "",
         "2:OBS=aqui",
         Outcome::Changed,
         {"OBS"},
         "2:OBS",
         QStringLiteral("lá")},
        {"a text read empty, filled here only",
         peso1There,
         "",
         "2:OBS=aqui",
         Outcome::Written,
         {},
         "2:OBS",
         QStringLiteral("aqui")},
        {"removed there, edited here",
         "delete from CARCACA where ID = 1",
         "",
         "1:PESO1=210",
         Outcome::Removed,
         {},
         "1:PESO1",
         QVariant()},
        {"removed there and here",
         "delete from CARCACA where ID = 1",
         "",
         "1:delete",
         Outcome::Removed,
         {},
         "1:PESO1",
         QVariant()},
        {"changed there, removed here",
         peso1There,
         "",
         "1:delete",
         Outcome::Written,
         {},
         "1:PESO1",
         QVariant()},
    };
    // Every case runs on both engines, the row name prefixed with the engine's name.
    for (const Case& c : cases)
        for (auto kind : {EngineKind::Sqlite, EngineKind::Postgres})
            QTest::newRow(
                qPrintable(velko::test::engineName(kind) + QStringLiteral(": ") + QLatin1String(c.name)))
                << static_cast<int>(kind) << QString::fromUtf8(c.other) << QString::fromLatin1(c.checked)
                << QString::fromUtf8(c.edit) << static_cast<int>(c.outcome) << c.changed
                << QString::fromLatin1(c.column) << c.stored;
}

void tst_CachedUpdateConflicts::secondStationMeanwhile() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, other);
    QFETCH(QString, checked);
    QFETCH(QString, edit);
    QFETCH(int, outcome);
    QFETCH(QStringList, changed);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);

    Stations s(kind);
    // Several checked fields are given comma-separated.
    if (!checked.isEmpty())
        s.update.checkedFields = checked.split(QLatin1Char(','));
    // The list has read the rows; now the other station works on them.
    s.two.execute(other);

    // "1:PESO2=150" gives row 1 and change "PESO2=150", split below into field PESO2 and value
    // 150; "1:delete" takes the removing branch.
    const int row = edit.section(QLatin1Char(':'), 0, 0).toInt();
    const QString change = edit.section(QLatin1Char(':'), 1);
    // IDs are looked up as doubles.
    QVERIFY(s.list.locate(QStringLiteral("ID"), Variant(static_cast<double>(row))));
    if (change == QLatin1String("delete")) {
        s.list.remove();
    } else {
        const QString field = change.section(QLatin1Char('='), 0, 0);
        const QString value = change.section(QLatin1Char('='), 1);
        s.list.edit();
        // OBS is text; the weights are set as numbers.
        s.list.fieldByName(field).setValue(field == QLatin1String("OBS") ? Variant(value)
                                                                         : Variant(value.toDouble()));
        s.list.post();
    }

    if (static_cast<Outcome>(outcome) == Outcome::Written) {
        s.list.applyUpdates();
    } else {
        try {
            s.list.applyUpdates();
            QFAIL("the apply wrote over the other station's work");
        } catch (const RowConflict& conflict) {
            const auto kindTold = static_cast<Outcome>(outcome) == Outcome::Changed
                                      ? RowConflict::Kind::Changed
                                      : RowConflict::Kind::Removed;
            QCOMPARE(static_cast<int>(conflict.kind()), static_cast<int>(kindTold));
            QStringList named;
            for (const RowConflict::Column& c : conflict.changedColumns)
                named.append(c.field);
            QCOMPARE(named, changed);
            // The conflict keeps the row as it was read, here found by its ID.
            QCOMPARE(conflict.readValue(QStringLiteral("ID")).toDouble(), static_cast<double>(row));
        }
    }
    // Nothing is left that keeps the list from being read again or closed.
    QVERIFY(!s.list.updatesPending());
    // The list can be read again after the apply, with still nothing pending.
    s.list.refresh();
    QVERIFY(!s.list.updatesPending());
    const Variant now =
        s.stored(column.section(QLatin1Char(':'), 0, 0).toInt(), column.section(QLatin1Char(':'), 1));
    // An invalid expected value means the row must be gone, as when this station's delete is
    // written over a row changed elsewhere.
    if (!stored.isValid())
        QVERIFY(now.isNullOrEmpty());
    else if (stored.typeId() == QMetaType::QString)
        QCOMPARE(now.toString(), stored.toString());
    else
        QCOMPARE(now.toDouble(), stored.toDouble());
}

// Each engine, with the apply in a transaction of its own and inside the caller's.
void tst_CachedUpdateConflicts::aClashWritesNothingOfTheApply_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<bool>("callersTransaction");
    for (bool own : {false, true})
        for (auto kind : {EngineKind::Sqlite, EngineKind::Postgres})
            QTest::newRow(qPrintable(velko::test::engineName(kind) +
                                     (own ? QStringLiteral(": in the caller's transaction")
                                          : QStringLiteral(": in a transaction of its own"))))
                << static_cast<int>(kind) << own;
}

void tst_CachedUpdateConflicts::aClashWritesNothingOfTheApply() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(bool, callersTransaction);
    Stations s(kind);
    // Station two changes row 2 after the list read it, so only row 2's edit clashes.
    s.two.execute(QStringLiteral("update CARCACA set PESO1 = 1 where ID = 2"));
    // Row 1 changes first and is fine; row 2 clashes.
    for (int id : {1, 2}) {
        QVERIFY(s.list.locate(QStringLiteral("ID"), Variant(static_cast<double>(id))));
        s.list.edit();
        // Row 1 gets 301 and row 2 gets 302.
        s.list.fieldByName(QStringLiteral("PESO1")).setAsFloat(300 + id);
        s.list.post();
    }
    {
        // The caller's transaction lasts only inside these braces.
        std::optional<velko::db::Transaction> transaction;
        if (callersTransaction)
            transaction.emplace(s.one);
        QVERIFY_THROWS_EXCEPTION(RowConflict, s.list.applyUpdates());
    }
    // Row 1 keeps 131.2 although its update came first: the clash undid the whole apply.
    QCOMPARE(s.stored(1, QStringLiteral("PESO1")).toDouble(), 131.2);
    QCOMPARE(s.stored(2, QStringLiteral("PESO1")).toDouble(), 1.0);
    // Row 1's change is still pending and goes with the next apply; row 2's was dropped.
    QVERIFY(s.list.updatesPending());
    // The next apply writes row 1 alone, as 301.
    s.list.applyUpdates();
    QVERIFY(!s.list.updatesPending());
    QCOMPARE(s.stored(1, QStringLiteral("PESO1")).toDouble(), 301.0);
    QCOMPARE(s.stored(2, QStringLiteral("PESO1")).toDouble(), 1.0);
}

QTEST_GUILESS_MAIN(tst_CachedUpdateConflicts)
#include "tst_CachedUpdateConflicts.moc"
