// velko-admin labels and producer-statement as a supervisor uses them: PDF files read back with
// poppler's tools, refusals with their messages; a label and a statement page are kept as pictures
// next to the test's build folder.
#include "support/ScratchDatabase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using velko::test::ScratchDatabase;

class tst_VelkoAdminLabelsAndStatement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void papersOfADemoLot_data();
    void papersOfADemoLot();
    void refusals_data();
    void refusals();

private:
    struct Result {
        int exitCode;
        QString out;
        QString err;
    };
    // Runs any program, velko-admin or a poppler tool, waiting up to two minutes; it gives -1 and
    // "timed out" when the program does not end.
    static Result run(const QString& program, const QStringList& args);
    static Result admin(const QStringList& args) {
        return run(QStringLiteral(VELKO_BINARY_DIR "/bin/velko-admin"), args);
    }
    // The count from pdfinfo's "Pages:" line. When that line is absent, the empty capture reads as
    // 0, which fails the page checks.
    static int pages(const QString& pdf) {
        const Result info = run(QStringLiteral("pdfinfo"), {pdf});
        return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.out).captured(1).toInt();
    }
};

tst_VelkoAdminLabelsAndStatement::Result tst_VelkoAdminLabelsAndStatement::run(const QString& program,
                                                                               const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return {-1, {}, QStringLiteral("timed out")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A missing poppler tool fails initTestCase, so no test function runs, rather than each one
// failing on empty output.
void tst_VelkoAdminLabelsAndStatement::initTestCase() {
    for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing: run scripts/setup").arg(QLatin1String(tool))));
}

void tst_VelkoAdminLabelsAndStatement::papersOfADemoLot_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo lot 2"));
}

void tst_VelkoAdminLabelsAndStatement::papersOfADemoLot() {
    VELKO_FETCH_ENGINE(kind);
    ScratchDatabase db(kind);
    Result r = admin({"seed-demo", "--db", db.url()});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QTemporaryDir dir;

    // Labels: a page per half, all the lot's or one carcass's.
    const QString lot = dir.filePath(QStringLiteral("etiquetas.pdf"));
    r = admin({"labels", "--db", db.url(), "--lot", "2", "--pdf", lot});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(pages(lot), 24);
    const QString one = dir.filePath(QStringLiteral("etiqueta.pdf"));
    r = admin({"labels", "--db", db.url(), "--lot", "2", "--carcass", "4", "--pdf", one});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // --carcass narrows the labels to one carcass, so its two halves give two pages.
    QCOMPARE(pages(one), 2);
    // -layout keeps the page's columns in the text, and "-" sends it to standard output.
    const QString labelText = run(QStringLiteral("pdftotext"), {"-layout", one, "-"}).out;
    // The expected texts are UTF-8 literals with accents and dashes, hence fromUtf8. Each failing
    // text is named in the message.
    for (const char* expected : {"Carcaça 003 — Banda A", "Carcaça 004 — Banda B", "145,60 kg", "144,10 kg",
                                 "Classe: BOI PESADO", "Destino: EXPORTACAO"})
        QVERIFY2(labelText.contains(QString::fromUtf8(expected)), expected);

    // The statement: as text on standard output and as a PDF.
    const QString statement = dir.filePath(QStringLiteral("demonstrativo.pdf"));
    r = admin({"producer-statement", "--db", db.url(), "--lot", "2", "--pdf", statement});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(QStringLiteral("Produtor: AGROPECUARIA SANTA LUZIA LTDA")));
    // The same totals are printed on standard output and drawn into the PDF, and both are checked.
    QVERIFY(r.out.contains(QStringLiteral("Peso total: 2.933,40 kg (195,56 @)")));
    const QString text = run(QStringLiteral("pdftotext"), {"-layout", statement, "-"}).out;
    for (const char* expected : {"Demonstrativo do Produtor - Lote 2", "PROVISÓRIO", "2.933,40", "BOI MEDIO",
                                 "MORTO EM VIAGEM", "Média por cabeça: 244,45 kg (16,30 @)", "1 de 1"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

    // Only the SQLite row writes the pictures, so the two engine rows never write the same two
    // files. pdftoppm renders page one of each PDF, at 150 and 60 dpi, to a single PNG named after
    // the given prefix.
    if (kind == velko::db::EngineKind::Sqlite) {
        QCOMPARE(
            run(QStringLiteral("pdftoppm"), {"-png", "-r", "150", "-f", "1", "-l", "1", "-singlefile", one,
                                             QStringLiteral(VELKO_BINARY_DIR "/tests/etiqueta-lote-2")})
                .exitCode,
            0);
        QCOMPARE(run(QStringLiteral("pdftoppm"),
                     {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", statement,
                      QStringLiteral(VELKO_BINARY_DIR "/tests/demonstrativo-lote-2")})
                     .exitCode,
                 0);
    }
}

void tst_VelkoAdminLabelsAndStatement::refusals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Every refusal names this fixed file, and the test then checks that nothing was written
    // there.
    const QString out = QStringLiteral("/tmp/velko-refused.pdf");
    // Exit code 1 marks refusals about the data, with the program's own message; exit code 2 marks
    // usage errors.
    QTest::newRow("labels of a lot that does not exist")
        << QStringList{"labels", "--lot", "99", "--pdf", out} << 1 << QStringLiteral("O lote 99 não existe.");
    QTest::newRow("labels of a carcass that does not exist")
        << QStringList{"labels", "--lot", "2", "--carcass", "999", "--pdf", out} << 1
        << QStringLiteral("lot 2 has no carcass numbered 999");
    // Lot 1 of the demo plant exists but has no carcasses.
    QTest::newRow("labels of a lot without carcasses")
        << QStringList{"labels", "--lot", "1", "--pdf", out} << 1 << QStringLiteral("lot 1 has no carcasses");
    QTest::newRow("statement of a lot that does not exist")
        << QStringList{"producer-statement", "--lot", "99", "--pdf", out} << 1
        << QStringLiteral("O lote 99 não existe.");
    QTest::newRow("labels without a file")
        << QStringList{"labels", "--lot", "2"} << 2 << QStringLiteral("usage: velko-admin labels");
    QTest::newRow("statement with a lot that is no number")
        << QStringList{"producer-statement", "--lot", "x", "--pdf", out} << 2
        << QStringLiteral("usage: velko-admin producer-statement");
}

void tst_VelkoAdminLabelsAndStatement::refusals() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Refusals run on SQLite only, each on a newly seeded scratch database.
    ScratchDatabase db(velko::db::EngineKind::Sqlite);
    QCOMPARE(admin({"seed-demo", "--db", db.url()}).exitCode, 0);
    // Both inserts at index 1 put "--db" and then the URL right after the subcommand: {labels,
    // --lot, 99, ...} becomes {labels, --db, URL, --lot, 99, ...}.
    args.insert(1, db.url());
    args.insert(1, QStringLiteral("--db"));
    const Result r = admin(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // A refused command must not leave even a partial PDF behind.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/velko-refused.pdf")));
}

QTEST_GUILESS_MAIN(tst_VelkoAdminLabelsAndStatement)
#include "tst_VelkoAdminLabelsAndStatement.moc"
