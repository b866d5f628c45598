/*
 * Checks the SQL text that demoScript writes for each engine. Each data row names a fragment that
 * must appear and one that must not, and every row also requires that no "{{" marker is left in
 * the script. The SQLite rows expect schema-qualified names flattened with double underscores and
 * sequences kept in a table. The Postgres rows expect dotted names and setval. An invalid day must
 * make the generator throw.
 */
#include "server/DemoPlant.h"

#include "platform/db/core/DbError.h"

#include <QRegularExpression>
#include <QtTest>

using velko::db::EngineKind;

// The demo plant is written once; each engine gets it in its own SQL. What the plant holds is
// compared row by row on both engines by tst_PostgresSetup; here, the writing of the script.
class tst_DemoPlant : public QObject {
    Q_OBJECT
private slots:
    void scriptInTheEnginesSql_data();
    void scriptInTheEnginesSql();
    void invalidDayRefused();
};

// Each row pairs a fragment the script must contain with the other engine's spelling of the same
// thing, so a script written for the wrong engine fails both checks.
void tst_DemoPlant::scriptInTheEnginesSql_data() {
    QTest::addColumn<EngineKind>("kind");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("absent");
    QTest::newRow("sqlite: tables") << EngineKind::Sqlite << "INSERT INTO VELKO_FIS__EMPRESA "
                                    << "VELKO_FIS.EMPRESA";
    QTest::newRow("sqlite: routines")
        << EngineKind::Sqlite << "SELECT VELKO_PEC__PKG_LOTE_ABATE__ENCERRAR_PESAGEM("
        << "VELKO_PEC.PKG_LOTE_ABATE";
    QTest::newRow("sqlite: sequences")
        << EngineKind::Sqlite
        << "UPDATE VELKO_SEQUENCES SET LAST_VALUE = 30 WHERE SEQUENCE_NAME = 'VELKO_PEC.SQ_CARCACA_PESAGEM'"
        << "setval";
    QTest::newRow("postgres: tables") << EngineKind::Postgres << "INSERT INTO VELKO_FIS.EMPRESA "
                                      << "__EMPRESA";
    QTest::newRow("postgres: routines")
        << EngineKind::Postgres << "SELECT VELKO_PEC.PKG_LOTE_ABATE__ENCERRAR_PESAGEM("
        << "VELKO_PEC__";
    QTest::newRow("postgres: sequences")
        << EngineKind::Postgres << "SELECT setval('VELKO_PEC.SQ_CARCACA_PESAGEM', 30)"
        << "VELKO_SEQUENCES";
    // These rows hold on both engines. The day and the days before it must come out as literal
    // timestamps, and {{CRLF}} as a line end inside a text literal. The absent column names the
    // placeholder that should have been replaced.
    for (const auto& [name, kind] :
         {std::pair{"sqlite", EngineKind::Sqlite}, std::pair{"postgres", EngineKind::Postgres}}) {
        QTest::addRow("%s: the day", name) << kind << "'2026-03-01 00:00:00'"
                                           << "{{DIA}}";
        QTest::addRow("%s: days before, across a month", name) << kind << "'2026-02-19 08:00:00'"
                                                               << "{{DIA-";
        QTest::addRow("%s: line ends in a text", name) << kind << "125,5;\r\n' || '1;3;B;N;1;A;2;124,0;\r\n'"
                                                       << "{{CRLF}}";
    }
}

void tst_DemoPlant::scriptInTheEnginesSql() {
    QFETCH(EngineKind, kind);
    QFETCH(QString, present);
    QFETCH(QString, absent);
    const QString script = velko::server::demoScript(kind, QDate(2026, 3, 1));
    QVERIFY2(script.contains(present), qPrintable(present));
    QVERIFY2(!script.contains(absent), qPrintable(absent));
    // Besides the row's own placeholder, this catches any other template marker the generator left
    // unreplaced.
    QVERIFY(!script.contains(QLatin1String("{{")));
}

void tst_DemoPlant::invalidDayRefused() {
    // A default-constructed QDate is invalid, and the generator must refuse it with DbError
    // instead of writing a script.
    QVERIFY_THROWS_EXCEPTION(velko::db::DbError, velko::server::demoScript(EngineKind::Sqlite, QDate()));
}

QTEST_APPLESS_MAIN(tst_DemoPlant)
#include "tst_DemoPlant.moc"
