// velko-admin import-layout as an administrator uses it: an empty import layout for a company that has
// none, and nothing changed for one that has its layout already.
#include "support/ScratchDatabase.h"

#include <QProcess>
#include <QtTest>

using velko::test::ScratchDatabase;

class tst_VelkoAdminImportLayout : public QObject {
    Q_OBJECT
private slots:
    void createsALayoutOnlyWhereThereIsNone_data();
    void createsALayoutOnlyWhereThereIsNone();
    void refusesBadArguments_data();
    void refusesBadArguments();

private:
    // Exit code, or -1 when the process did not finish in time, with both output streams decoded
    // as UTF-8.
    struct Result {
        int exitCode;
        QString out;
        QString err;
    };
    static Result admin(const QStringList& args);
    static QString sql(const QString& url, const QString& statement);
};

// Runs the built velko-admin and waits up to two minutes for it.
tst_VelkoAdminImportLayout::Result tst_VelkoAdminImportLayout::admin(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(VELKO_BINARY_DIR "/bin/velko-admin"), args);
    if (!p.waitForFinished(120000))
        return {-1, {}, QStringLiteral("timed out")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The rows of a select without its heading line, tab-separated.
QString tst_VelkoAdminImportLayout::sql(const QString& url, const QString& statement) {
    const Result r = admin({"sql", "--db", url, statement});
    if (r.exitCode != 0)
        return QStringLiteral("failed: ") + r.err;
    // Drops the heading line and the trailing newline, so a heading, a line "5" and a newline give
    // "5". A failure becomes a "failed: " text, so comparisons show the error.
    return r.out.section(QLatin1Char('\n'), 1).trimmed();
}

void tst_VelkoAdminImportLayout::createsALayoutOnlyWhereThereIsNone_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
}

void tst_VelkoAdminImportLayout::createsALayoutOnlyWhereThereIsNone() {
    VELKO_FETCH_ENGINE(kind);
    ScratchDatabase db(kind);
    Result r = admin({"seed-demo", "--db", db.url()});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Field rows of every company, the baseline for the counts below.
    const QString before =
        sql(db.url(), QStringLiteral("select count(*) from VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS"));

    // The demo plant gives company 1 a layout, so this run must only report it.
    r = admin({"import-layout", "--db", db.url(), "--company", "1"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains(QStringLiteral("already has an import layout (id 1)")), qPrintable(r.out));
    QCOMPARE(sql(db.url(), QStringLiteral("select count(*) from VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS")),
             before);

    // An insert prints no rows, so success reads as an empty string and failure as the "failed: "
    // text.
    QCOMPARE(sql(db.url(), QStringLiteral("insert into VELKO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                                          "values (3, 'FRIGORIFICO NOVO')")),
             QString());
    r = admin({"import-layout", "--db", db.url(), "--company", "3"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("created for company 3 with 11 fields")), qPrintable(r.out));
    // One layout row for company 3, with no file format (shown as "-" through nvl) and quantity
    // validation 0, gives "1/-/0".
    QCOMPARE(
        sql(db.url(), QStringLiteral("select count(*) || '/' || nvl(max(FORMATO_ARQUIVO), '-') || '/' || "
                                     "max(VALIDAR_QUANTIDADE_CABECAS) from VELKO_PEC.IMPORTACAO_CARCACA "
                                     "where CODIGO_EMPRESA = 3")),
        QStringLiteral("1/-/0"));
    // Each row is the name, IMPORTAR and the sum of the three positions, with unset ones taken as
    // 0, so a row ending "\t0\t0" is not imported and has no position set.
    const QString fields =
        sql(db.url(),
            QStringLiteral(
                "select c.NOME_CAMPO, c.IMPORTAR, nvl(c.POSICAO_CSV, 0) + nvl(c.POSICAO_INICIAL, 0) + "
                "nvl(c.POSICAO_FINAL, 0) from VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS c, "
                "VELKO_PEC.IMPORTACAO_CARCACA i where i.ID_IMPORTACAO_CARCACA = c.ID_IMPORTACAO_CARCACA "
                "and i.CODIGO_EMPRESA = 3 order by c.ID_IMPORTACAO_CARCACA_CAMPOS"));
    const QStringList rows = fields.split(QLatin1Char('\n'));
    QCOMPARE(rows.size(), 11);
    QCOMPARE(rows.first(), QStringLiteral("Sequência Abate\t0\t0"));
    QCOMPARE(rows.last(), QStringLiteral("Animal Selecionado\t0\t0"));
    for (const QString& row : rows)
        QVERIFY2(row.endsWith(QLatin1String("\t0\t0")), qPrintable(row));

    // A second run changes nothing.
    r = admin({"import-layout", "--db", db.url(), "--company", "3"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains(QStringLiteral("already has an import layout")));
    // Exactly 11 more rows than before means the second run for company 3 added none.
    QCOMPARE(sql(db.url(), QStringLiteral("select count(*) from VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS")),
             QString::number(before.toInt() + 11));

    // A company that does not exist gets nothing.
    r = admin({"import-layout", "--db", db.url(), "--company", "9"});
    // A refusal about the data exits with 1, while the argument errors below exit with 2.
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains(QStringLiteral("company 9 does not exist")));
    QCOMPARE(sql(db.url(), QStringLiteral(
                               "select count(*) from VELKO_PEC.IMPORTACAO_CARCACA where CODIGO_EMPRESA = 9")),
             QStringLiteral("0"));
}

void tst_VelkoAdminImportLayout::refusesBadArguments_data() {
    QTest::addColumn<QStringList>("args");
    // The database paths lead nowhere, so exit code 2 with the usage text shows the arguments
    // themselves were refused.
    QTest::newRow("no company") << QStringList{"--db", "sqlite:/nowhere.db"};
    QTest::newRow("company not a number") << QStringList{"--db", "sqlite:/nowhere.db", "--company", "x"};
    QTest::newRow("company 0") << QStringList{"--db", "sqlite:/nowhere.db", "--company", "0"};
    QTest::newRow("no database") << QStringList{"--company", "1"};
}

void tst_VelkoAdminImportLayout::refusesBadArguments() {
    QFETCH(QStringList, args);
    // The subcommand goes first, followed by the row's arguments.
    const Result r = admin(QStringList{"import-layout"} + args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.err.contains(QStringLiteral("usage: velko-admin import-layout")));
}

QTEST_GUILESS_MAIN(tst_VelkoAdminImportLayout)
#include "tst_VelkoAdminImportLayout.moc"
