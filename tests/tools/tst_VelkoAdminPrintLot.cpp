// velko-admin print-lot as a supervisor uses it: the listing of a lot's carcasses in a PDF, read back
// with pdftotext; the first page is kept as a picture next to the test's build folder.
#include "support/ScratchDatabase.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using velko::db::EngineKind;
using velko::test::ScratchDatabase;

// Runs velko-admin print-lot against a seeded scratch database and compares the carcass lines of
// its PDF with counts taken from the same database by SQL.
class tst_VelkoAdminPrintLot : public QObject {
    Q_OBJECT
private slots:
    void printsTheLotsCarcasses_data();
    void printsTheLotsCarcasses();
    void refusesIncompleteArguments_data();
    void refusesIncompleteArguments();

private:
    struct Result {
        int exitCode;
        QString out;
        QString err;
    };
    // Same as the lot-summary test: 120000 ms wait, and exit code -1 with "timed out" on stderr
    // when it expires.
    static Result run(const QString& program, const QStringList& args);
    static Result admin(const QStringList& args) {
        return run(QStringLiteral(VELKO_BINARY_DIR "/bin/velko-admin"), args);
    }
};

tst_VelkoAdminPrintLot::Result tst_VelkoAdminPrintLot::run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return {-1, {}, QStringLiteral("timed out")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void tst_VelkoAdminPrintLot::printsTheLotsCarcasses_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo lot"));
}

void tst_VelkoAdminPrintLot::printsTheLotsCarcasses() {
    VELKO_FETCH_ENGINE(kind);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: run scripts/setup");
    ScratchDatabase db(kind);
    Result r = admin({"seed-demo", "--db", db.url()});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The demo lot with the most carcasses, and the first and last carcass numbers of its list.
    r = admin(
        {"sql", "--db", db.url(),
         "select ID_LOTE_ABATE, count(*) N, min(CARCACA1) PRIMEIRA, max(CARCACA1) ULTIMA"
         "  from VELKO_PEC.CARCACA_PESAGEM group by ID_LOTE_ABATE order by count(*) desc, ID_LOTE_ABATE"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // At least one data row is needed after the header line.
    QVERIFY2(lines.size() >= 2, "the demo plant has no weighed lot");
    // The row is tab-separated: lot id, carcass count N, the lowest number and the highest.
    // Ordering by count, then by id, picks the fullest lot, with the lowest id winning a tie.
    const QStringList lot = lines[1].split(QLatin1Char('\t'));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lote.pdf"));
    r = admin({"print-lot", "--db", db.url(), "--lot", lot[0], "--pdf", pdf});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));

    // Without -f and -l every page is read, so carcasses on later pages are counted too.
    const Result text = run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.contains(QStringLiteral("Listagem Carcaça Pesagem")), qPrintable(text.out));
    QVERIFY(text.out.contains(QStringLiteral("Peso1")));
    QVERIFY(text.out.contains(QStringLiteral("VELKO - Sistemas Corporativos")));
    QVERIFY(text.out.contains(QStringLiteral("Página:")));
    // One line per carcass: species, then the two halves with their numbers and weights.
    const QRegularExpression carcass(
        QStringLiteral("^\\s*\\S.*?\\s+(\\d{3})\\s+[\\d.]+,\\d{2}\\s+(\\d{3})\\s+[\\d.]+,\\d{2}"),
        QRegularExpression::MultilineOption);
    QStringList numbers;
    // Each match is one carcass line. captured(1) is the first half's three-digit number; toInt
    // then number drops leading zeros, for example "007" becomes "7", the form the query's columns
    // are compared in.
    for (auto it = carcass.globalMatch(text.out); it.hasNext();)
        numbers << QString::number(it.next().captured(1).toInt());
    // The listing must have exactly as many carcass lines as the query counted.
    QCOMPARE(numbers.size(), lot[1].toInt());
    // The first line listed must carry the lowest number. The highest is only required to appear
    // somewhere.
    QCOMPARE(numbers.first(), lot[2]);
    QVERIFY(numbers.contains(lot[3]));

    const QString pictures = QStringLiteral(VELKO_BINARY_DIR "/artefacts");
    // mkpath creates any missing parents and succeeds when the folder already exists.
    QDir().mkpath(pictures);
    // One picture per engine, named after engineName(kind), so the rows do not overwrite each
    // other.
    const QString base =
        QDir(pictures).filePath(QStringLiteral("print-lot-") + velko::test::engineName(kind));
    const Result png =
        run(QStringLiteral("pdftoppm"), {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf, base});
    QCOMPARE(png.exitCode, 0);
    QVERIFY(QFile::exists(base + QStringLiteral(".png")));
}

void tst_VelkoAdminPrintLot::refusesIncompleteArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no lot") << QStringList{"--db", "sqlite:/nowhere.db", "--pdf", "x.pdf"};
    QTest::newRow("lot not a number")
        << QStringList{"--db", "sqlite:/nowhere.db", "--lot", "x", "--pdf", "x.pdf"};
    // Unlike lot-summary, print-lot needs --pdf, so its absence alone is a usage error.
    QTest::newRow("no pdf") << QStringList{"--db", "sqlite:/nowhere.db", "--lot", "3"};
}

void tst_VelkoAdminPrintLot::refusesIncompleteArguments() {
    QFETCH(QStringList, args);
    const Result r = admin(QStringList{"print-lot"} + args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.err.contains(QStringLiteral("usage: velko-admin print-lot")));
}

QTEST_GUILESS_MAIN(tst_VelkoAdminPrintLot)
#include "tst_VelkoAdminPrintLot.moc"
