// velko-admin sql as an administrator uses it: rows under a header, errors on stderr.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_VelkoAdminSql : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void runs_data();
    void runs();

private:
    struct Result {
        int exitCode;
        QString out;
        QString err;
    };
    Result admin(const QStringList& args);
    QTemporaryDir m_dir;
    QString m_db;
};

tst_VelkoAdminSql::Result tst_VelkoAdminSql::admin(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(VELKO_BINARY_DIR "/bin/velko-admin"), args);
    if (!p.waitForFinished(60000))
        return {-1, {}, QStringLiteral("timed out")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void tst_VelkoAdminSql::initTestCase() {
    m_db = QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("admin.db"));
    QCOMPARE(admin({"init", "--db", m_db}).exitCode, 0);
    const Result r =
        admin({"sql", "--db", m_db,
               "insert into VELKO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) values (7, 'Frigo Sete')"});
    QCOMPARE(r.exitCode, 0);
}

void tst_VelkoAdminSql::runs_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::newRow("header and rows")
        << QStringList{"select CODIGO_EMPRESA, RAZAO_SOCIAL NOME from VELKO_FIS.EMPRESA"
                       " where CODIGO_EMPRESA = 7"}
        << 0 << "CODIGO_EMPRESA\tNOME\n7\tFrigo Sete\n";
    QTest::newRow("number parameter")
        << QStringList{"--param", "E=number:7",
                       "select RAZAO_SOCIAL from VELKO_FIS.EMPRESA where CODIGO_EMPRESA = :E"}
        << 0 << "RAZAO_SOCIAL\nFrigo Sete\n";
    QTest::newRow("text parameter with a quote")
        << QStringList{"--param", "N=text:x' OR '1'='1",
                       "select count(*) N from VELKO_FIS.EMPRESA where RAZAO_SOCIAL = :N"}
        << 0 << "N\n0\n";
    QTest::newRow("date parameter") << QStringList{"--param", "D=date:15/12/2026 13:30:00",
                                                   "select :D D from DUAL"}
                                    << 0 << "D\n15/12/2026 13:30:00\n";
    QTest::newRow("null parameter") << QStringList{"--param", "X=null", "select NVL(:X, 'vazio') V from DUAL"}
                                    << 0 << "V\nvazio\n";
    QTest::newRow("block") << QStringList{"BEGIN VELKO.PKG_VELKO.SET_EMPRESA(7); END;"} << 0 << "";
    QTest::newRow("unknown column") << QStringList{"select NAO_EXISTE from DUAL"} << 1 << "";
    QTest::newRow("bad parameter") << QStringList{"--param", "X=number:abc", "select :X from DUAL"} << 1
                                   << "";
}

void tst_VelkoAdminSql::runs() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    const Result r = admin(QStringList{"sql", "--db", m_db} + args);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.out, out);
    if (exitCode != 0)
        QVERIFY(!r.err.trimmed().isEmpty());
}

QTEST_GUILESS_MAIN(tst_VelkoAdminSql)
#include "tst_VelkoAdminSql.moc"
