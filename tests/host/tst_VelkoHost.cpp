// velko-host run as a person runs it, on a test database of each engine.
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using velko::test::ScratchDatabase;
using velko::test::TestDatabase;

namespace {

// Path of the velko-host program, fixed at build time through VELKO_HOST_PATH; every run uses it
// unless a test hands runHost another program.
const QString kHostPath = QStringLiteral(VELKO_HOST_PATH);

// Result of one run: exitCode stays -1 when the program timed out or did not exit normally, and
// errors holds everything it wrote to standard error, where the tests look for captions and
// messages.
struct Run {
    int exitCode = -1;
    QString errors;
};

// Starts the program with the given arguments and environment, waits up to 120 seconds, and
// returns its exit code and standard error. On a timeout the process is killed and waited for
// again, so no child outlives the test, and the result carries -1 with its own message.
Run runHost(const QStringList& arguments, const QString& program = kHostPath,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess host;
    QProcessEnvironment env = environment;
    // Set on the copy whatever the caller's environment holds, so the host can build and picture
    // its windows without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(env);
    host.start(program, arguments);
    if (!host.waitForFinished(120000)) {
        host.kill();
        host.waitForFinished();
        return {-1, QStringLiteral("velko-host did not finish")};
    }
    // A crash counts as -1, so a test checking for 0 or 1 never takes a crash for either.
    return {host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1,
            QString::fromLocal8Bit(host.readAllStandardError())};
}

} // namespace

// Runs velko-host as a separate process and judges it only from outside: exit code, standard
// error, the picture it saves and what it leaves in the database.
class tst_VelkoHost : public QObject {
    Q_OBJECT
private slots:
    void opensTheWeighingScreen_data();
    void opensTheWeighingScreen();
    void createsTheDemoDatabaseOnFirstRun();
    void entersTheLotGiven();
    void tellsWhyTheModuleDoesNotLoad_data();
    void tellsWhyTheModuleDoesNotLoad();
    void tellsWhyTheDatabaseDoesNotOpen_data();
    void tellsWhyTheDatabaseDoesNotOpen();
    void showsADatabaseThatDoesNotOpenInAWindow_data();
    void showsADatabaseThatDoesNotOpenInAWindow();
};

// Each row gives the options added to the command line and the caption the run must report.
void tst_VelkoHost::opensTheWeighingScreen_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("title"); // the screen's caption in the language asked for
    VELKO_ENGINE_ROWS(QStringLiteral("modal"))
        << QStringList{QStringLiteral("--modal")} << QStringLiteral("Carcaça Pesagem");
    VELKO_ENGINE_ROWS(QStringLiteral("non-modal in Spanish"))
        << QStringList{QStringLiteral("--nonmodal"), QStringLiteral("--language"), QStringLiteral("2")}
        << QStringLiteral("Pesaje de Canales");
}

// The host opens the test database, pictures the weighing screen and exits; the test then reopens
// the database to see what the module did to it.
void tst_VelkoHost::opensTheWeighingScreen() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QStringList, options);
    QFETCH(QString, title);
    TestDatabase db(kind);
    db.connection().close(); // velko-host opens the database itself
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("screen.png"));
    const Run run = runHost(
        QStringList{QStringLiteral("--db"), db.url(), QStringLiteral("--screenshot"), picture} + options);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // The caption is looked for in standard error, where the host reports the screen it pictured.
    QVERIFY2(run.errors.contains(title), qPrintable(run.errors));
    const QImage image(picture);
    // The saved picture must be exactly 877 by 558 pixels; a screen that failed to render or
    // changed its layout fails here.
    QCOMPARE(image.size(), QSize(877, 558));

    // Reopened only after the host has exited, so the count reads what the host left.
    db.connection().open(db.url());
    // The module consumed the hand-over rows.
    QCOMPARE(db.value(QStringLiteral("select count(*) from velko.velko_session")).toInt(), 0);
}

// --lot types the lot into the lot field as an operator does: the screen checks and loads it itself,
// here the closed lot 4, whose closing shows on the close button's place in the picture.
void tst_VelkoHost::entersTheLotGiven() {
    // Only SQLite: the check is about the screen, not the engine.
    TestDatabase db(velko::db::EngineKind::Sqlite);
    db.connection().close();
    QTemporaryDir dir;
    const QString withLot = dir.filePath(QStringLiteral("lot.png"));
    const QString withoutLot = dir.filePath(QStringLiteral("nolot.png"));
    // First run with lot 4 typed into the lot field, second run without, as the reference picture
    // of the same screen.
    Run run = runHost({QStringLiteral("--db"), db.url(), QStringLiteral("--lot"), QStringLiteral("4"),
                       QStringLiteral("--screenshot"), withLot});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    run = runHost({QStringLiteral("--db"), db.url(), QStringLiteral("--screenshot"), withoutLot});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // The loaded lot fills the list: the two pictures differ in the list's area.
    const QImage a(withLot), b(withoutLot);
    QCOMPARE(a.size(), b.size());
    // The band compared starts halfway down and is a quarter of the height tall: for a
    // 558-pixel-high picture that is rows 279 to 417.
    const QRect list(0, a.height() / 2, a.width(), a.height() / 4);
    QVERIFY(a.copy(list) != b.copy(list));
    // A lot that is not a number is refused on the command line with exit code 1, and the message
    // names the option.
    run = runHost({QStringLiteral("--db"), db.url(), QStringLiteral("--lot"), QStringLiteral("x")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.errors.contains(QStringLiteral("--lot")));
}

// With no database given, the host uses the file named by VELKO_DEMO_DB; here it lies in a demo
// directory that does not exist yet, so the host must create both.
void tst_VelkoHost::createsTheDemoDatabaseOnFirstRun() {
    QTemporaryDir dir;
    const QString demo = dir.filePath(QStringLiteral("demo/demo.db"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELKO_DEMO_DB"), demo);
    const Run run =
        runHost({QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("screen.png"))}, kHostPath, env);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY(QFile::exists(demo));
    velko::db::Connection connection;
    connection.open(QStringLiteral("sqlite:") + demo);
    // next() must give a row, so the demo file holds the schema and at least one slaughter lot,
    // not just an empty file.
    QVERIFY(connection.execute(QStringLiteral("select 1 from VELKO_PEC.LOTE_ABATE"))->next());
}

void tst_VelkoHost::tellsWhyTheModuleDoesNotLoad_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("no module"));
}

void tst_VelkoHost::tellsWhyTheModuleDoesNotLoad() {
    VELKO_FETCH_ENGINE(kind);
    // A copy of the host without the module beside it.
    QTemporaryDir dir;
    // Copied into a fresh directory, the host finds no libvelko_carcaca.so beside it.
    const QString copy = dir.filePath(QStringLiteral("velko-host"));
    QVERIFY(QFile::copy(kHostPath, copy));
    TestDatabase db(kind);
    const Run run = runHost({QStringLiteral("--db"), db.url()}, copy);
    QCOMPARE(run.exitCode, 1);
    // The message must name the full path where the module was looked for, and the system's
    // reason.
    QVERIFY2(run.errors.contains(dir.filePath(QStringLiteral("libvelko_carcaca.so"))),
             qPrintable(run.errors));
    QVERIFY2(run.errors.contains(QStringLiteral("No such file")), qPrintable(run.errors));
}

void tst_VelkoHost::tellsWhyTheDatabaseDoesNotOpen_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("database without the schema"));
}

// A scratch database has none of the schema, so the host cannot set it up and exits with 1.
void tst_VelkoHost::tellsWhyTheDatabaseDoesNotOpen() {
    VELKO_FETCH_ENGINE(kind);
    ScratchDatabase empty(kind);
    const Run run = runHost({QStringLiteral("--db"), empty.url()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QStringLiteral("cannot prepare the database")), qPrintable(run.errors));
}

void tst_VelkoHost::showsADatabaseThatDoesNotOpenInAWindow_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("database without the schema"));
}

// The person who started the program sees why it ends, not only its standard error: the window is
// there to be pictured (the picture option closes it).
void tst_VelkoHost::showsADatabaseThatDoesNotOpenInAWindow() {
    // Same scratch database as above, but with the picture option: the error is shown in a window,
    // which is pictured before the host exits.
    VELKO_FETCH_ENGINE(kind);
    ScratchDatabase empty(kind);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("erro.png"));
    const Run run = runHost({QStringLiteral("--db"), empty.url(), QStringLiteral("--screenshot"), picture});
    QCOMPARE(run.exitCode, 1);
    // The window pictured has the title "Erro", and the reason still goes to standard error too.
    QVERIFY2(run.errors.contains(QStringLiteral("saved a picture of \"Erro\"")), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(QStringLiteral("cannot prepare the database")), qPrintable(run.errors));
    // The saved file must load as an image.
    QVERIFY(!QImage(picture).isNull());
}

QTEST_MAIN(tst_VelkoHost)
#include "tst_VelkoHost.moc"
