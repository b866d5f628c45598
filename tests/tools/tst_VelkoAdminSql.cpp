// velko-admin sql as an administrator uses it: rows under a header, errors on stderr.
#include "support/ScratchDatabase.h"

#include <QProcess>
#include <QtTest>

#include <map>

using velko::db::EngineKind;
using velko::test::ScratchDatabase;

// Runs velko-admin sql against one initialised database per engine, shared by all rows of that
// engine, and compares exact stdout and exit codes.
class tst_VelkoAdminSql : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void runs_data();
    void runs();
    void helpAndAMissingDatabase();

private:
    struct Result {
        int exitCode;
        QString out;
        QString err;
    };
    // Waits up to 60000 ms; on a timeout it returns -1 with "timed out" on stderr.
    Result admin(const QStringList& args);
    // The URL of a database of the engine that velko-admin initialised, made on first use; empty,
    // with what velko-admin said, when it could not.
    QString database(EngineKind kind, QString* why);

    // Holds one scratch database per engine across rows, so init and the insert run only once per
    // engine.
    std::map<EngineKind, std::unique_ptr<ScratchDatabase>> m_databases;
};

tst_VelkoAdminSql::Result tst_VelkoAdminSql::admin(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(VELKO_BINARY_DIR "/bin/velko-admin"), args);
    if (!p.waitForFinished(60000))
        return {-1, {}, QStringLiteral("timed out")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString tst_VelkoAdminSql::database(EngineKind kind, QString* why) {
    // operator[] inserts an empty pointer on the first lookup of an engine.
    auto& db = m_databases[kind];
    if (db)
        return db->url();
    // The new database stays local until init and the insert succeed. A failed setup therefore
    // leaves the slot empty, and the next row of that engine tries again.
    auto fresh = std::make_unique<ScratchDatabase>(kind);
    const Result init = admin({"init", "--db", fresh->url()});
    if (init.exitCode != 0) {
        *why = QStringLiteral("init: ") + init.err;
        return QString();
    }
    const Result insert =
        admin({"sql", "--db", fresh->url(),
               "insert into VELKO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) values (7, 'Frigo Sete')"});
    if (insert.exitCode != 0) {
        *why = QStringLiteral("insert: ") + insert.err;
        return QString();
    }
    db = std::move(fresh);
    return db->url();
}

// --help prints every command; a sqlite: URL without a file is refused, naming the command that creates
// one, and no empty database file is left behind.
void tst_VelkoAdminSql::helpAndAMissingDatabase() {
    const Result help = admin({"--help"});
    QCOMPARE(help.exitCode, 0);
    // Each command must appear indented by two spaces and followed by a space, as in a command
    // list, not just anywhere in the text.
    for (const char* command : {"init", "seed-demo", "sql", "gallery"})
        QVERIFY2(help.out.contains(QLatin1String("  ") + QLatin1String(command) + QLatin1Char(' ')),
                 qPrintable(help.out));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nowhere.db"));
    // The path lies in a fresh temporary folder and is never created before the call.
    const Result sql = admin({"sql", "--db", QStringLiteral("sqlite:") + path, "select 1 from dual"});
    QCOMPARE(sql.exitCode, 1);
    QVERIFY2(sql.err.contains(QStringLiteral("velko-admin init --db sqlite:") + path), qPrintable(sql.err));
    QVERIFY(!QFile::exists(path));
}

void tst_VelkoAdminSql::cleanupTestCase() {
    // Destroys every scratch database once the last test function has run, rather than when the
    // test object goes away.
    m_databases.clear();
}

void tst_VelkoAdminSql::runs_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // The expected stdout is exact: a tab-separated header of column names or aliases, then one
    // line per row, each ending in a newline.
    VELKO_ENGINE_ROWS(QStringLiteral("header and rows"))
        << QStringList{"select CODIGO_EMPRESA, RAZAO_SOCIAL NOME from VELKO_FIS.EMPRESA"
                       " where CODIGO_EMPRESA = 7"}
        << 0 << "CODIGO_EMPRESA\tNOME\n7\tFrigo Sete\n";
    VELKO_ENGINE_ROWS(QStringLiteral("number parameter"))
        << QStringList{"--param", "E=number:7",
                       "select RAZAO_SOCIAL from VELKO_FIS.EMPRESA where CODIGO_EMPRESA = :E"}
        << 0 << "RAZAO_SOCIAL\nFrigo Sete\n";
    // The count is 0 and not 1, so the quoted text is compared as a single value; spliced into the
    // SQL, it would match company 7.
    VELKO_ENGINE_ROWS(QStringLiteral("text parameter with a quote"))
        << QStringList{"--param", "N=text:x' OR '1'='1",
                       "select count(*) N from VELKO_FIS.EMPRESA where RAZAO_SOCIAL = :N"}
        << 0 << "N\n0\n";
    // The date goes in and comes back out in the same dd/MM/yyyy HH:mm:ss form.
    VELKO_ENGINE_ROWS(QStringLiteral("date parameter"))
        << QStringList{"--param", "D=date:15/12/2026 13:30:00", "select :D D from DUAL"} << 0
        << "D\n15/12/2026 13:30:00\n";
    VELKO_ENGINE_ROWS(QStringLiteral("null parameter"))
        << QStringList{"--param", "X=null", "select NVL(:X, 'vazio') V from DUAL"} << 0 << "V\nvazio\n";
    // a query is a query whatever comes before its first word
    VELKO_ENGINE_ROWS(QStringLiteral("comment before the query"))
        << QStringList{"/* c */ select count(*) N from VELKO_FIS.EMPRESA where CODIGO_EMPRESA = 7"} << 0
        << "N\n1\n";
    VELKO_ENGINE_ROWS(QStringLiteral("comment line before the query"))
        << QStringList{"-- empresas\nselect RAZAO_SOCIAL from VELKO_FIS.EMPRESA where CODIGO_EMPRESA = 7"}
        << 0 << "RAZAO_SOCIAL\nFrigo Sete\n";
    // A block returns no rows, so nothing at all is printed, not even a header.
    VELKO_ENGINE_ROWS(QStringLiteral("block"))
        << QStringList{"BEGIN VELKO.PKG_VELKO.SET_EMPRESA(7); END;"} << 0 << "";
    // On failure stdout must stay empty; runs() then also requires some text on stderr.
    VELKO_ENGINE_ROWS(QStringLiteral("unknown column"))
        << QStringList{"select NAO_EXISTE from DUAL"} << 1 << "";
    VELKO_ENGINE_ROWS(QStringLiteral("bad parameter"))
        << QStringList{"--param", "X=number:abc", "select :X from DUAL"} << 1 << "";
}

void tst_VelkoAdminSql::runs() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QString why;
    const QString db = database(kind, &why);
    // An empty URL fails the row with what velko-admin said during setup.
    QVERIFY2(!db.isEmpty(), qPrintable(why));
    const Result r = admin(QStringList{"sql", "--db", db} + args);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out, out);
    if (exitCode != 0)
        QVERIFY(!r.err.trimmed().isEmpty());
}

QTEST_GUILESS_MAIN(tst_VelkoAdminSql)
#include "tst_VelkoAdminSql.moc"
