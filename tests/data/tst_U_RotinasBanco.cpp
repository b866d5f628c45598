/*
 * Tests the free database routines the program shares: server clock and user, the current company
 * with its name and logo, configuration reading, sequences, single-field lookups, the audit log,
 * the terminal name, change detection on a dataset, session parameters and IIf. Each test opens a
 * LibraryDatabase through open(), on the embedded engine by default or on the row's engine, and
 * the routines work through its data module. cleanup drops that database and unsets ClientName,
 * and init clears TelaEntradaCriada, so no test sees another's connection, environment or flag.
 * Tests that set values in the embedded engine's sessionState (USER, SYSDATE_OFFSET) stay on the
 * default engine, because only there can they be set that way.
 */
#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "support/LibraryDatabase.h"
#include "support/ScratchDatabase.h"

#include <QBuffer>
#include <QSysInfo>
#include <QtTest>

using velko::db::EngineKind;
using velko::db::Variant;
using velko::test::LibraryDatabase;
using velko::test::TestDatabase;

namespace {

// Builds a real PNG of the given size, filled red, for use as a logo and as a large-object value.
QByteArray pngOf(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Callers compare the count before and after a call, so rows already in the table do not matter.
int auditRows(TestDatabase& db) {
    return db.value(QStringLiteral("select count(*) from VELKO.LOG_VELKO")).toInt();
}

} // namespace

class tst_U_RotinasBanco : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void serverClockAndUser();
    void currentCompany_data();
    void currentCompany();
    void companyName_data();
    void companyName();
    void companyNameAsksNoServerForAllCompanies_data();
    void companyNameAsksNoServerForAllCompanies();
    void companyLogo_data();
    void companyLogo();
    void companyLogoNeverFails();
    void configuration_data();
    void configuration();
    void nextSequenceValue_data();
    void nextSequenceValue();
    void missingSequenceNamesTheTrimmedName_data();
    void missingSequenceNamesTheTrimmedName();
    void lookUpField_data();
    void lookUpField();
    void auditLog_data();
    void auditLog();
    void auditLogInsertFailsSilently();
    void auditLogConfigurationFailurePropagates();
    void terminalName_data();
    void terminalName();
    void terminalNameFromEnvironment();
    void datasetChanged_data();
    void datasetChanged();
    void datasetChangedInInsertState_data();
    void datasetChangedInInsertState();
    void datasetChangedLargeObject_data();
    void datasetChangedLargeObject();
    void sessionParameters_data();
    void sessionParameters();
    void iif_data();
    void iif();

private:
    // Each call replaces the previous LibraryDatabase, which closes it before the new one is used.
    void open(EngineKind kind = EngineKind::Sqlite) { m_library = std::make_unique<LibraryDatabase>(kind); }
    std::unique_ptr<LibraryDatabase> m_library;
    TestDatabase& db() { return m_library->database(); }
};

// GravaLogAuditoria reads this global, so each test starts with it false and the tests that need
// it true set it themselves.
void tst_U_RotinasBanco::init() {
    velko::TelaEntradaCriada = false;
}

// ClientName is unset because terminalNameFromEnvironment sets it, and ObtemNomeTerminal would
// otherwise keep finding it.
void tst_U_RotinasBanco::cleanup() {
    m_library.reset();
    qunsetenv("ClientName");
}

void tst_U_RotinasBanco::serverClockAndUser() {
    open();
    // An offset of 2 * 3600 = 7200 seconds puts DataHoraServidor two hours ahead of the local
    // clock; two seconds of slack cover the time between the two reads.
    m_library->engine().sessionState().insert(QStringLiteral("SYSDATE_OFFSET"), 2 * 3600);
    m_library->engine().sessionState().insert(QStringLiteral("USER"), QStringLiteral("OPERADOR"));
    const qint64 ahead = Variant::localNow().secsTo(velko::DataHoraServidor());
    QVERIFY2(qAbs(ahead - 2 * 3600) <= 2, qPrintable(QString::number(ahead)));
    QCOMPARE(velko::UsuarioBanco(), QStringLiteral("OPERADOR"));
}

void tst_U_RotinasBanco::currentCompany_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
}

void tst_U_RotinasBanco::currentCompany() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    m_library->dataModule().SetEmpresa(2);
    const Variant empresa = velko::EmpresaAtual();
    // The company comes back as a number, not as text.
    QVERIFY(empresa.isNumber());
    QCOMPARE(empresa.toInt(), 2);
}

void tst_U_RotinasBanco::companyName_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<double>("code");
    QTest::addColumn<QString>("name");
    // The name comes back in upper case, accented letters included; an unknown code gives an empty
    // string rather than an error.
    VELKO_ENGINE_ROWS(QStringLiteral("known company, upper case")) << 77.0 << "FRIGORÍFICO SÃO JOÃO LTDA";
    VELKO_ENGINE_ROWS(QStringLiteral("no such company")) << 999.0 << "";
}

void tst_U_RotinasBanco::companyName() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    QFETCH(double, code);
    QFETCH(QString, name);
    db().exec(QStringLiteral("insert into VELKO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) values (77, "
                             "'Frigorífico São João Ltda')"));
    QCOMPARE(velko::NomeEmpresa(code), name);
}

void tst_U_RotinasBanco::companyNameAsksNoServerForAllCompanies_data() {
    QTest::addColumn<double>("code");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -5.0;
}

void tst_U_RotinasBanco::companyNameAsksNoServerForAllCompanies() {
    open();
    QFETCH(double, code);
    // Without a connection any statement would fail.
    m_library->dataModule().Database1->close();
    QCOMPARE(velko::NomeEmpresa(code), QStringLiteral("<Todas>"));
    QVERIFY_THROWS_EXCEPTION(velko::db::DbError, velko::NomeEmpresa(1));
}

void tst_U_RotinasBanco::companyLogo_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QByteArray>("logo");
    QTest::addColumn<int>("company");
    QTest::addColumn<QSize>("size");
    const QByteArray png = pngOf(QSize(12, 7));
    // Only a picture on the current company (1) is read, giving 12 by 7; a picture on company 2,
    // no picture, or bytes that are not an image each give a null image.
    VELKO_ENGINE_ROWS(QStringLiteral("picture of the current company")) << png << 1 << QSize(12, 7);
    VELKO_ENGINE_ROWS(QStringLiteral("picture of another company")) << png << 2 << QSize();
    VELKO_ENGINE_ROWS(QStringLiteral("no picture")) << QByteArray() << 1 << QSize();
    VELKO_ENGINE_ROWS(QStringLiteral("not a picture")) << QByteArray("not a picture") << 1 << QSize();
}

void tst_U_RotinasBanco::companyLogo() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    QFETCH(QByteArray, logo);
    QFETCH(int, company);
    QFETCH(QSize, size);
    // A null QByteArray is stored as SQL null rather than as an empty blob.
    db().exec(QStringLiteral("update VELKO_FIS.EMPRESA set LOGOTIPO = :logo where CODIGO_EMPRESA = :empresa"),
              TestDatabase::params({{QStringLiteral("logo"), logo.isNull() ? Variant::null() : Variant(logo)},
                                    {QStringLiteral("empresa"), company}}));
    m_library->dataModule().SetEmpresa(1);
    const QImage image = velko::LogotipoEmpresa();
    QCOMPARE(image.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(image.size(), size);
}

void tst_U_RotinasBanco::companyLogoNeverFails() {
    open();
    m_library->dataModule().Database1->close();
    // Unlike NomeEmpresa, the logo routine returns a null image on a closed connection instead of
    // throwing.
    QVERIFY(velko::LogotipoEmpresa().isNull());
}

void tst_U_RotinasBanco::configuration_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
}

void tst_U_RotinasBanco::configuration() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    db().exec(QStringLiteral("update VELKO.CONFIG_VELKO set GERAR_ESTOQUE_ABATE = 'S'"));
    QCOMPARE(velko::LeConfiguracao(QStringLiteral("GERAR_ESTOQUE_ABATE")), Variant(QStringLiteral("S")));
    // Keys match whatever their case; an unknown column throws DbError; and once the table is
    // empty, a known key gives null instead of throwing.
    QCOMPARE(velko::LeConfiguracao(QStringLiteral("ativa_log_auditoria")), Variant(0));
    QVERIFY_THROWS_EXCEPTION(velko::db::DbError, velko::LeConfiguracao(QStringLiteral("NO_SUCH_KEY")));
    db().exec(QStringLiteral("delete from VELKO.CONFIG_VELKO"));
    QVERIFY(velko::LeConfiguracao(QStringLiteral("GERAR_ESTOQUE_ABATE")).isNull());
}

void tst_U_RotinasBanco::nextSequenceValue_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
}

void tst_U_RotinasBanco::nextSequenceValue() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    const double first = velko::ProximoSequencial(QStringLiteral("VELKO_PEC.SQ_CARCACA_PESAGEM"));
    // Blanks around the name are trimmed and its case is ignored, so the second call advances the
    // same sequence: first + 1.
    const double second = velko::ProximoSequencial(QStringLiteral(" velko_pec.sq_carcaca_pesagem "));
    QCOMPARE(second, first + 1);
}

void tst_U_RotinasBanco::missingSequenceNamesTheTrimmedName_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("connected");
    // A missing sequence and a closed connection give the same message, naming the trimmed name: "
    // VELKO_PEC.SQ_NAO_EXISTE \t" is reported as "Sequence VELKO_PEC.SQ_NAO_EXISTE não existe!".
    VELKO_ENGINE_ROWS(QStringLiteral("missing sequence with blanks around"))
        << "  VELKO_PEC.SQ_NAO_EXISTE \t" << true;
    VELKO_ENGINE_ROWS(QStringLiteral("lost connection")) << " VELKO_PEC.SQ_CARCACA_PESAGEM " << false;
}

void tst_U_RotinasBanco::missingSequenceNamesTheTrimmedName() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    QFETCH(QString, name);
    QFETCH(bool, connected);
    if (!connected)
        m_library->dataModule().Database1->close();
    try {
        velko::ProximoSequencial(name);
        QFAIL("no error");
    } catch (const velko::db::AppError& e) {
        QCOMPARE(e.message(), QStringLiteral("Sequence %1 não existe!").arg(name.trimmed()));
    }
}

void tst_U_RotinasBanco::lookUpField_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<Variant>("key");
    QTest::addColumn<Variant>("expected");
    // The key is matched as a value, so the text "2" finds company 2; no match gives null, and a
    // non-empty condition narrows the row further ('Pri%' drops company 2, so the result is null).
    VELKO_ENGINE_ROWS(QStringLiteral("numeric key"))
        << "" << Variant(2) << Variant(QStringLiteral("Segunda"));
    VELKO_ENGINE_ROWS(QStringLiteral("key given as text"))
        << "" << Variant(QStringLiteral("2")) << Variant(QStringLiteral("Segunda"));
    VELKO_ENGINE_ROWS(QStringLiteral("no match")) << "" << Variant(404) << Variant::null();
    VELKO_ENGINE_ROWS(QStringLiteral("condition keeps the row"))
        << "RAZAO_SOCIAL LIKE 'Seg%'" << Variant(2) << Variant(QStringLiteral("Segunda"));
    VELKO_ENGINE_ROWS(QStringLiteral("condition drops the row"))
        << "RAZAO_SOCIAL LIKE 'Pri%'" << Variant(2) << Variant::null();
}

void tst_U_RotinasBanco::lookUpField() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    QFETCH(QString, condition);
    QFETCH(Variant, key);
    QFETCH(Variant, expected);
    db().exec(
        QStringLiteral("update VELKO_FIS.EMPRESA set RAZAO_SOCIAL = 'Segunda' where CODIGO_EMPRESA = 2"));
    const Variant found =
        velko::BuscaCampo(QStringLiteral("VELKO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                          QStringLiteral("CODIGO_EMPRESA"), condition, key);
    QCOMPARE(found, expected);
}

void tst_U_RotinasBanco::auditLog_data() {
    QTest::addColumn<Variant>("setting");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("listScreenCreated");
    QTest::addColumn<int>("rows");
    // A row is written only when the setting is 0, the user is not the schema owner VELKO and
    // TelaEntradaCriada is true; settings 1, 2 and null write nothing.
    QTest::newRow("audit on") << Variant(0) << "OPERADOR" << true << 1;
    QTest::newRow("setting 1") << Variant(1) << "OPERADOR" << true << 0;
    QTest::newRow("setting null") << Variant::null() << "OPERADOR" << true << 0;
    QTest::newRow("setting 2") << Variant(2) << "OPERADOR" << true << 0;
    QTest::newRow("schema owner") << Variant(0) << "VELKO" << true << 0;
    QTest::newRow("no list screen yet") << Variant(0) << "OPERADOR" << false << 0;
}

void tst_U_RotinasBanco::auditLog() {
    // The user is set through the embedded engine's session; a server names its own.
    open();
    QFETCH(Variant, setting);
    QFETCH(QString, user);
    QFETCH(bool, listScreenCreated);
    QFETCH(int, rows);
    db().exec(QStringLiteral("update VELKO.CONFIG_VELKO set ATIVA_LOG_AUDITORIA = :v"),
              TestDatabase::params({{QStringLiteral("v"), setting}}));
    // The user is taken from the embedded engine's session, which is why this test does not run
    // per engine.
    m_library->engine().sessionState().insert(QStringLiteral("USER"), user);
    velko::TelaEntradaCriada = listScreenCreated;
    const int before = auditRows(db());

    velko::GravaLogAuditoria(QStringLiteral("Lote 12 encerrado"), QStringLiteral("ENCERRAR"),
                             QStringLiteral("F_CarcacaPesagem"));

    QCOMPARE(auditRows(db()) - before, rows);
    if (rows == 0)
        return;
    velko::db::Query row(&db().connection());
    row.setSql(QStringLiteral("select USUARIO, DATA, FORM, ACTION, OBSERVACAO from VELKO.LOG_VELKO"));
    row.open();
    // last() picks the newest row, the one just written; its DATA must be within two seconds of
    // now.
    row.last();
    QCOMPARE(row.fieldByName(QStringLiteral("USUARIO")).asString(), user);
    QCOMPARE(row.fieldByName(QStringLiteral("FORM")).asString(), QStringLiteral("F_CarcacaPesagem"));
    QCOMPARE(row.fieldByName(QStringLiteral("ACTION")).asString(), QStringLiteral("ENCERRAR"));
    QCOMPARE(row.fieldByName(QStringLiteral("OBSERVACAO")).asString(), QStringLiteral("Lote 12 encerrado"));
    QVERIFY(qAbs(row.fieldByName(QStringLiteral("DATA")).asDateTime().secsTo(Variant::localNow())) <= 2);
}

void tst_U_RotinasBanco::auditLogInsertFailsSilently() {
    open();
    m_library->engine().sessionState().insert(QStringLiteral("USER"), QStringLiteral("OPERADOR"));
    velko::TelaEntradaCriada = true;
    // Dropping the log table makes the insert fail; GravaLogAuditoria must swallow that failure
    // and leave the connection usable.
    m_library->engine().executeScript(QStringLiteral("DROP TABLE VELKO__LOG_VELKO"));
    velko::GravaLogAuditoria(QStringLiteral("texto"), QStringLiteral("ACAO"), QStringLiteral("F_Teste"));
    // The connection goes on working after the swallowed failure.
    QCOMPARE(velko::UsuarioBanco(), QStringLiteral("OPERADOR"));
}

void tst_U_RotinasBanco::auditLogConfigurationFailurePropagates() {
    open();
    velko::TelaEntradaCriada = true;
    // A failure while reading the configuration is not swallowed: it reaches the caller as
    // DbError.
    m_library->engine().executeScript(QStringLiteral("DROP TABLE VELKO__CONFIG_VELKO"));
    QVERIFY_THROWS_EXCEPTION(
        velko::db::DbError,
        velko::GravaLogAuditoria(QStringLiteral("texto"), QStringLiteral("ACAO"), QStringLiteral("F_Teste")));
}

void tst_U_RotinasBanco::terminalName_data() {
    QTest::addColumn<QString>("clientName");
    QTest::addColumn<QString>("computerName");
    QTest::addColumn<QString>("expected");
    // nomeTerminal uses the client name in upper case, blanks kept, when it has at least four
    // characters, is not blank, "Console" (compared trimmed) or "MS Sans Serif", and holds no '?'
    // or ÿ. Otherwise it falls back to the computer name cut to 15 characters and upper-cased:
    // "estacao-da-pesagem" gives "ESTACAO-DA-PESA".
    QTest::newRow("no client") << ""
                               << "estacao-07"
                               << "ESTACAO-07";
    QTest::newRow("blanks only") << "   "
                                 << "estacao-07"
                                 << "ESTACAO-07";
    QTest::newRow("console") << "Console"
                             << "estacao-07"
                             << "ESTACAO-07";
    QTest::newRow("console with blanks") << " Console "
                                         << "estacao-07"
                                         << "ESTACAO-07";
    QTest::newRow("font name left over") << "MS Sans Serif"
                                         << "estacao-07"
                                         << "ESTACAO-07";
    QTest::newRow("two letters") << "ab"
                                 << "estacao-07"
                                 << "ESTACAO-07";
    QTest::newRow("three letters") << "abc"
                                   << "estacao-07"
                                   << "ESTACAO-07";
    QTest::newRow("four letters") << "abcd"
                                  << "estacao-07"
                                  << "ABCD";
    QTest::newRow("six letters") << "balanc"
                                 << "estacao-07"
                                 << "BALANC";
    QTest::newRow("question mark") << "bal?nca"
                                   << "estacao-07"
                                   << "ESTACAO-07";
    QTest::newRow("y with diaeresis") << QStringLiteral("balan\u00ffa") << "estacao-07"
                                      << "ESTACAO-07";
    QTest::newRow("client kept untrimmed") << " balanca "
                                           << "estacao-07"
                                           << " BALANCA ";
    QTest::newRow("computer name in 15 characters") << ""
                                                    << "estacao-da-pesagem"
                                                    << "ESTACAO-DA-PESA";
}

void tst_U_RotinasBanco::terminalName() {
    QFETCH(QString, clientName);
    QFETCH(QString, computerName);
    QFETCH(QString, expected);
    QCOMPARE(velko::nomeTerminal(clientName, computerName), expected);
}

void tst_U_RotinasBanco::terminalNameFromEnvironment() {
    // ObtemNomeTerminal reads ClientName from the environment and falls back to the machine's host
    // name under the same rules.
    qputenv("ClientName", "balanca01");
    QCOMPARE(velko::ObtemNomeTerminal(), QStringLiteral("BALANCA01"));
    qputenv("ClientName", "Console");
    QCOMPARE(velko::ObtemNomeTerminal(), QSysInfo::machineHostName().left(15).toUpper());
}

void tst_U_RotinasBanco::datasetChanged_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
}

void tst_U_RotinasBanco::datasetChanged() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    // A null dataset counts as unchanged.
    QVERIFY(!velko::DataSetAlterado(nullptr));
    velko::db::Query query(m_library->dataModule().Database1);
    query.setSql(
        QStringLiteral("select CODIGO_EMPRESA, RAZAO_SOCIAL from VELKO_FIS.EMPRESA where CODIGO_EMPRESA = "
                       ":empresa"));
    query.setCachedUpdates(true);
    query.paramByName(QStringLiteral("empresa")).setAsInteger(1);
    QVERIFY2(!velko::DataSetAlterado(&query), "closed");
    query.open();
    QVERIFY2(!velko::DataSetAlterado(&query), "browsing");
    query.edit();
    QVERIFY2(!velko::DataSetAlterado(&query), "editing, nothing changed");
    // Writing "1" as text over the integer 1 is no change, so the values are compared rather than
    // the writes counted.
    query.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsString(QStringLiteral("1"));
    QVERIFY2(!velko::DataSetAlterado(&query), "the same value written again");
    query.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setAsString(QStringLiteral("Outra"));
    QVERIFY2(velko::DataSetAlterado(&query), "a field changed");
    query.post();
    // Only unposted edits count: after post the change sits in the cache, yet the result is false.
    QVERIFY2(!velko::DataSetAlterado(&query), "posted into the cache");

    query.paramByName(QStringLiteral("empresa")).setAsInteger(404);
    query.cancelUpdates(); // closing never drops cached changes by itself
    query.close();
    query.open();
    // The key 404 matches no row, and with no current record the result is false.
    QVERIFY2(!velko::DataSetAlterado(&query), "no current record");
}

void tst_U_RotinasBanco::datasetChangedInInsertState_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
}

void tst_U_RotinasBanco::datasetChangedInInsertState() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    velko::db::Query query(m_library->dataModule().Database1);
    query.setSql(QStringLiteral("select CODIGO_EMPRESA, RAZAO_SOCIAL from VELKO_FIS.EMPRESA"));
    query.setCachedUpdates(true);
    query.open();
    query.append();
    // An appended record whose fields are all null counts as unchanged; setting any field makes it
    // changed.
    QVERIFY2(!velko::DataSetAlterado(&query), "new record, all fields null");
    query.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setAsString(QStringLiteral("Nova"));
    QVERIFY2(velko::DataSetAlterado(&query), "new record with one field set");
}

void tst_U_RotinasBanco::datasetChangedLargeObject_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
}

void tst_U_RotinasBanco::datasetChangedLargeObject() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    velko::db::Query query(m_library->dataModule().Database1);
    query.setSql(QStringLiteral("select LOGOTIPO from VELKO_FIS.EMPRESA where CODIGO_EMPRESA = 1"));
    query.setCachedUpdates(true);
    query.open();
    QVERIFY(query.fieldByName(QStringLiteral("LOGOTIPO")).isBlob());
    query.edit();
    QVERIFY(!velko::DataSetAlterado(&query));
    query.fieldByName(QStringLiteral("LOGOTIPO")).setValue(Variant(pngOf(QSize(2, 2))));
    // Replacing a large-object field's content also counts as a change.
    QVERIFY(velko::DataSetAlterado(&query));
}

void tst_U_RotinasBanco::sessionParameters_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("demo plant"));
}

void tst_U_RotinasBanco::sessionParameters() {
    VELKO_FETCH_ENGINE(kind);
    open(kind);
    db().exec(QStringLiteral("delete from velko.velko_session"));
    // Each entry is NAME|C_VALUE|N_VALUE. Every "*BDE*" marker is removed from the names
    // ("*BDE*SERVER *BDE*NAME" becomes "SERVER NAME"), the value is C_VALUE, a null value gives
    // "VAZIO=", and OUTRO, having no marker, is left out.
    const QStringList rows{"*BDE*USER NAME|operador|3", "*BDE*LANGUAGE|2|1", "OUTRO|fica|0",
                           "*BDE*SERVER *BDE*NAME|srv|2", "*BDE*VAZIO||4"};
    for (const QString& row : rows) {
        const QStringList parts = row.split(QLatin1Char('|'));
        db().exec(
            QStringLiteral("insert into velko.velko_session (NAME, C_VALUE, N_VALUE) values (:n, :c, :v)"),
            TestDatabase::params(
                {{QStringLiteral("n"), parts[0]},
                 {QStringLiteral("c"), parts[1].isEmpty() ? Variant::null() : Variant(parts[1])},
                 {QStringLiteral("v"), parts[2].toInt()}}));
    }
    QCOMPARE(velko::LeParametrosSessao(),
             QStringList({"LANGUAGE=2", "SERVER NAME=srv", "USER NAME=operador", "VAZIO="}));
    // The rows that were read are deleted and only OUTRO stays, so a second read returns an empty
    // list.
    QCOMPARE(db().value(QStringLiteral("select count(*) from velko.velko_session")).toInt(), 1);
    QCOMPARE(velko::LeParametrosSessao(), QStringList());
}

void tst_U_RotinasBanco::iif_data() {
    QTest::addColumn<Variant>("condition");
    QTest::addColumn<Variant>("expected");
    // True and any non-zero number select the first value; false, zero and null select the second.
    QTest::newRow("true") << Variant(true) << Variant(QStringLiteral("sim"));
    QTest::newRow("false") << Variant(false) << Variant(2);
    QTest::newRow("non-zero number") << Variant(-1) << Variant(QStringLiteral("sim"));
    QTest::newRow("zero") << Variant(0) << Variant(2);
    QTest::newRow("null") << Variant::null() << Variant(2);
}

void tst_U_RotinasBanco::iif() {
    QFETCH(Variant, condition);
    QFETCH(Variant, expected);
    QCOMPARE(velko::IIf(condition, Variant(QStringLiteral("sim")), Variant(2)), expected);
}

QTEST_MAIN(tst_U_RotinasBanco)
#include "tst_U_RotinasBanco.moc"
