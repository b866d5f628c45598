/*
 * Tests the two blocks the error form runs: kCollect fills
 * VELKO_FIS.INCONSISTENCIA_CONTABILIZACAO, and kClear empties it. listed reads the CHAVE column in
 * the order of data and especie, so each test runs the blocks on a fresh demo TestDatabase and
 * compares the keys that come out.
 */
#include "platform/db/dataset/Query.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

using velko::db::Query;
using velko::test::TestDatabase;

namespace {

// The blocks of the error form, joined without separators as it runs them.
const QString kCollect =
    QStringLiteral("BEGIN  VELKO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
const QString kClear = QStringLiteral("BEGIN  VELKO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
                                      "DELETE VELKO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");

// Runs the query, given as a list of lines, and returns the CHAVE values in the order the query
// sorts them.
QStringList listed(TestDatabase& db) {
    Query q(&db.connection());
    q.setSql(QStringList{"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
                         "  from velko_fis.inconsistencia_contabilizacao i", "order by i.data,",
                         "         i.especie"});
    q.open();
    QStringList keys;
    for (q.first(); !q.eof(); q.next())
        keys << q.fieldByName(QStringLiteral("CHAVE")).asString();
    return keys;
}

} // namespace

// The pending accounting inconsistencies collected for the error form, and cleared after.
class tst_InconsistencyRoutines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { velko::server::registerRoutines(); }
    void collectsThePendingOnesOnce_data() { engineRows(); }
    void collectsThePendingOnesOnce();
    void clearingEmptiesTheList_data() { engineRows(); }
    void clearingEmptiesTheList();
    void nothingPending_data() { engineRows(); }
    void nothingPending();

private:
    static void engineRows() {
        QTest::addColumn<int>("engine");
        VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
    }
};

void tst_InconsistencyRoutines::collectsThePendingOnesOnce() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    db.exec(kCollect);
    QCOMPARE(listed(db), (QStringList{"NF 1021", "ACERTO 1"}));
    // Collecting a second time must not add the same keys again.
    db.exec(kCollect);
    QCOMPARE(listed(db), (QStringList{"NF 1021", "ACERTO 1"}));
}

void tst_InconsistencyRoutines::clearingEmptiesTheList() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    db.exec(kCollect);
    // kClear's block ends with a DELETE of the table, so the list must be empty after it.
    db.exec(kClear);
    QVERIFY(listed(db).isEmpty());
}

void tst_InconsistencyRoutines::nothingPending() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind);
    // With every ERRO_CONTABILIZACAO row marked RESOLVIDO = 1, collecting finds nothing to list.
    db.exec(QStringLiteral("UPDATE VELKO_FIS.ERRO_CONTABILIZACAO SET RESOLVIDO = 1"));
    db.exec(kCollect);
    QVERIFY(listed(db).isEmpty());
}

QTEST_GUILESS_MAIN(tst_InconsistencyRoutines)
#include "tst_InconsistencyRoutines.moc"
