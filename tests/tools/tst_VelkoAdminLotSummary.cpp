// velko-admin lot-summary as a supervisor uses it: a lot's figures as text, and as a PDF read back
// with pdftotext; the first page is kept as a picture next to the test's build folder.
#include "support/ScratchDatabase.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using velko::test::ScratchDatabase;

// Runs the built velko-admin as a child process against a scratch database, once per engine row,
// and checks what it prints, the PDF it writes and its exit codes.
class tst_VelkoAdminLotSummary : public QObject {
    Q_OBJECT
private slots:
    void summaryOfADemoLot_data();
    void summaryOfADemoLot();
    void refusesBadArguments_data();
    void refusesBadArguments();

private:
    // Exit code and both output streams of one finished process, each stream decoded as UTF-8.
    struct Result {
        int exitCode;
        QString out;
        QString err;
    };
    static Result run(const QString& program, const QStringList& args);
    // VELKO_BINARY_DIR is fixed at build time, so the test always runs the velko-admin of its own
    // build tree.
    static Result admin(const QStringList& args) {
        return run(QStringLiteral(VELKO_BINARY_DIR "/bin/velko-admin"), args);
    }
};

// Waits up to 120000 ms; on a timeout it returns exit code -1 with empty stdout and "timed out" as
// stderr, so the callers' QVERIFY2 messages show why.
tst_VelkoAdminLotSummary::Result tst_VelkoAdminLotSummary::run(const QString& program,
                                                               const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return {-1, {}, QStringLiteral("timed out")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void tst_VelkoAdminLotSummary::summaryOfADemoLot_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo lot"));
}

// Each row builds a fresh ScratchDatabase of its engine kind, so the seeded figures below are the
// same for every engine.
void tst_VelkoAdminLotSummary::summaryOfADemoLot() {
    VELKO_FETCH_ENGINE(kind);
    // Fails rather than skips, so a machine without pdftotext cannot pass without checking the
    // PDF.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: run scripts/setup");
    ScratchDatabase db(kind);
    Result r = admin({"seed-demo", "--db", db.url()});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Sets one death in transit and one in the pens for lot 2, which the two "Mortos" lines below
    // must show.
    r = admin({"sql", "--db", db.url(),
               "update VELKO_PEC.LOTE_ABATE set QTDE_MORTOS_VIAGEM = 1, QTDE_MORTOS_SEQUESTRO = 1 where "
               "ID_LOTE_ABATE = 2"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The demo lot 2: twelve carcasses of four classes and five destinations.
    r = admin({"lot-summary", "--db", db.url(), "--lot", "2"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // SkipEmptyParts drops blank lines; value() gives an empty string past the end, so short
    // output fails the checks instead of reading out of range.
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Only the start is compared, so the slaughter date after "abate de " may be anything.
    QVERIFY2(lines.value(0).startsWith(QStringLiteral("Lote 2 (sequência 2), abate de ")), qPrintable(r.out));
    QCOMPARE(lines.value(1), QStringLiteral("Aberto"));
    // Each line must appear whole, in any order. Numbers are in Brazilian form, with a dot for
    // thousands and a comma for decimals: 2.933,40 kg over 12 carcasses gives 244,45 kg.
    for (const char* expected :
         {"Carcaças pesadas: 12", "Mortos na viagem: 1 (provisório, até o encerramento do lote)",
          "Mortos nos currais (sequestro): 1 (provisório, até o encerramento do lote)",
          "Peso total: 2.933,40 kg", "Peso médio: 244,45 kg", "  BOI MEDIO: 4 carcaças, 1.055,10 kg",
          "  CHARQUE: 1 carcaça, 207,80 kg"})
        QVERIFY2(lines.contains(QString::fromUtf8(expected)), expected);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("resumo.pdf"));
    r = admin({"lot-summary", "--db", db.url(), "--lot", "2", "--pdf", pdf});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // -f 1 -l 1 reads only page one, -layout keeps the columns, and "-" sends the text to stdout.
    const Result text = run(QStringLiteral("pdftotext"), {"-layout", "-f", "1", "-l", "1", pdf, "-"});
    QCOMPARE(text.exitCode, 0);
    for (const char* expected : {"Resumo do Lote 2", "Peso total: 2.933,40 kg", "Carcaças pesadas: 12",
                                 "BOI MEDIO", "1.055,10", "EXPORTACAO", "VELKO - Sistemas Corporativos"})
        QVERIFY2(text.out.contains(QString::fromUtf8(expected)), expected);
    // Only the Sqlite row draws the picture. -singlefile makes pdftoppm write base plus ".png" at
    // 60 dpi, outside the QTemporaryDir, so the file remains after the test.
    if (kind == velko::db::EngineKind::Sqlite) {
        const QString base = QStringLiteral(VELKO_BINARY_DIR "/tests/resumo-lote-2");
        QCOMPARE(run(QStringLiteral("pdftoppm"),
                     {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf, base})
                     .exitCode,
                 0);
    }

    // An unknown lot is a runtime failure with exit code 1, unlike the usage errors below, which
    // give 2.
    r = admin({"lot-summary", "--db", db.url(), "--lot", "99"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.err.contains(QStringLiteral("O lote 99 não existe.")));
}

// Each row leaves out or spoils one argument. The database path does not exist, yet exit code 2,
// the usage one, is still expected.
void tst_VelkoAdminLotSummary::refusesBadArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no lot") << QStringList{"--db", "sqlite:/nowhere.db"};
    QTest::newRow("lot not a number") << QStringList{"--db", "sqlite:/nowhere.db", "--lot", "x"};
    QTest::newRow("no database") << QStringList{"--lot", "2"};
}

void tst_VelkoAdminLotSummary::refusesBadArguments() {
    QFETCH(QStringList, args);
    const Result r = admin(QStringList{"lot-summary"} + args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.err.contains(QStringLiteral("usage: velko-admin lot-summary")));
}

QTEST_GUILESS_MAIN(tst_VelkoAdminLotSummary)
#include "tst_VelkoAdminLotSummary.moc"
