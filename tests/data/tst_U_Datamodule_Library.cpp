/*
 * Tests the library data module: its component names, how it prepares a connection it opens itself
 * (role enabled with the role password, date format, default company), how it leaves an engine it
 * only adopts, the company setter, and loading of the toolkit translation file into the
 * application's translations. Engine-parametrised tests take their engine from VELKO_ENGINE_ROWS
 * rows through VELKO_FETCH_ENGINE and build a fresh TestDatabase with the schema. The module is
 * made after that database so its Database1 can be pointed at the database's URL or engine. The
 * localizer tests write a file of one section per language into a temporary directory and then ask
 * QCoreApplication::translate what it now returns.
 */
#include "data/Localizer.h"
#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/LanguageDispatcher.h"
#include "server/Server.h"
#include "support/ScratchDatabase.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using velko::TDataModule_Library;
using velko::test::TestDatabase;

namespace {

// The company current on the server for the connection.
int currentCompany(velko::db::Connection& connection) {
    // The company is read back through the server routine, so the check sees what the server
    // session holds and not a value kept in the module.
    velko::db::Query query(&connection);
    query.setSql(QStringLiteral("select VELKO.PKG_VELKO.Get_Empresa EMPRESA from dual"));
    query.open();
    return query.field(0).asInteger();
}

// A value of the connection's session on the server (the enabled role, the date format), Null
// when unset: the embedded engine keeps them beside the connection, PostgreSQL in session settings.
QString sessionValue(velko::db::Connection& connection, const QString& name) {
    // Names are upper-cased for the embedded engine's map and lower-cased for the server routine,
    // so a caller may pass either case.
    if (connection.engine().kind() == velko::db::EngineKind::Sqlite)
        return connection.engine().sessionState().value(name.toUpper()).toString();
    velko::db::Query query(&connection);
    query.setSql(QStringLiteral("select VELKO.SESSION_VALUE(:NAME) V from dual"));
    query.paramByName(QStringLiteral("NAME")).setAsString(name.toLower());
    query.open();
    return query.field(0).asString();
}

} // namespace

class tst_U_Datamodule_Library : public QObject {
    Q_OBJECT
private slots:
    void components();
    void ownConnectionIsPrepared_data();
    void ownConnectionIsPrepared();
    void wrongRolePasswordIsNotRepeated_data();
    void wrongRolePasswordIsNotRepeated();
    void adoptedConnectionIsLeftAsItIs_data();
    void adoptedConnectionIsLeftAsItIs();
    void setEmpresa_data();
    void setEmpresa();
    void localizerFileBesideTheHost();
    void localizerTranslatesToolkitTexts();
    void localizerStaysAboveLanguageChanges();
    void noLocalizerFile();
};

// A new module is not connected and its localizer stays inactive until CarregaLocalizador has
// loaded a file.
void tst_U_Datamodule_Library::components() {
    TDataModule_Library dm;
    QCOMPARE(dm.objectName(), QStringLiteral("DataModule_Library"));
    QCOMPARE(dm.Database1->objectName(), QStringLiteral("Database1"));
    QCOMPARE(dm.Database1->databaseName(), QStringLiteral("Data_Base"));
    QVERIFY(!dm.Database1->connected());
    QCOMPARE(dm.siLangDispatcher_Main->objectName(), QStringLiteral("siLangDispatcher_Main"));
    QVERIFY(!dm.cxLocalizer->active());
}

void tst_U_Datamodule_Library::ownConnectionIsPrepared_data() {
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("defaultCompany");
    QTest::addColumn<int>("company");
    // Company "2" makes 2 current; with no DEFAULT COMPANY parameter, or with one that is not a
    // number such as "abc", the open falls back to company 1.
    VELKO_ENGINE_ROWS(QStringLiteral("company given")) << "2" << 2;
    VELKO_ENGINE_ROWS(QStringLiteral("no company")) << QString() << 1;
    VELKO_ENGINE_ROWS(QStringLiteral("company not a number")) << "abc" << 1;
}

void tst_U_Datamodule_Library::ownConnectionIsPrepared() {
    VELKO_FETCH_ENGINE(kind);
    QFETCH(QString, defaultCompany);
    QFETCH(int, company);
    TestDatabase db(kind, TestDatabase::Content::Schema);
    // The role's password is set on the server first, so that ROLE PASSWORD in the parameters can
    // enable VELKO_USER when Database1 opens.
    velko::server::setRolePassword(db.connection(), QStringLiteral("VELKO_USER"),
                                   QStringLiteral("SEGREDO0123456789"));
    TDataModule_Library dm;
    QStringList params{QStringLiteral("URL=") + db.url(), QStringLiteral("ROLE PASSWORD=SEGREDO0123456789")};
    // A null string, unlike an empty one, leaves the parameter out entirely, which is what the "no
    // company" row needs.
    if (!defaultCompany.isNull())
        params << QStringLiteral("DEFAULT COMPANY=") + defaultCompany;
    dm.Database1->setParams(params);
    dm.Database1->open();
    QCOMPARE(currentCompany(*dm.Database1), company);
    QCOMPARE(sessionValue(*dm.Database1, QStringLiteral("ROLE")), QStringLiteral("VELKO_USER"));
    QCOMPARE(sessionValue(*dm.Database1, QStringLiteral("NLS_DATE_FORMAT")), QStringLiteral("DD/MM/YYYY"));
}

void tst_U_Datamodule_Library::wrongRolePasswordIsNotRepeated_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("wrong password"));
}

void tst_U_Datamodule_Library::wrongRolePasswordIsNotRepeated() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind, TestDatabase::Content::Schema);
    velko::server::setRolePassword(db.connection(), QStringLiteral("VELKO_USER"),
                                   QStringLiteral("SEGREDO0123456789"));
    TDataModule_Library dm;
    dm.Database1->setParams(
        {QStringLiteral("URL=") + db.url(), QStringLiteral("ROLE PASSWORD=ERRADA0123456789")});
    // The open must fail, and the wrong password must not show in the error's message, its
    // statement or what().
    try {
        dm.Database1->open();
        QFAIL("opened with a wrong role password");
    } catch (const velko::db::DbError& e) {
        QVERIFY2(!e.message().contains(QLatin1String("ERRADA")), qPrintable(e.message()));
        QVERIFY2(!e.statement().contains(QLatin1String("ERRADA")), qPrintable(e.statement()));
        QVERIFY(!QString::fromUtf8(e.what()).contains(QLatin1String("ERRADA")));
    }
    QVERIFY(!dm.Database1->connected());
}

void tst_U_Datamodule_Library::adoptedConnectionIsLeftAsItIs_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("host's connection"));
}

void tst_U_Datamodule_Library::adoptedConnectionIsLeftAsItIs() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind, TestDatabase::Content::Schema);
    TDataModule_Library dm;
    dm.Database1->setParams({QStringLiteral("DEFAULT COMPANY=2")});
    // The adopted engine gets none of the preparation: although DEFAULT COMPANY=2 was set, there
    // is no role, no date format and company 0.
    dm.Database1->adopt(&db.connection().engine());
    QCOMPARE(sessionValue(*dm.Database1, QStringLiteral("ROLE")), QString());
    QCOMPARE(sessionValue(*dm.Database1, QStringLiteral("NLS_DATE_FORMAT")), QString());
    QCOMPARE(currentCompany(*dm.Database1), 0);
    // Closing the adopting connection leaves the engine's owner connected.
    dm.Database1->close();
    QVERIFY(db.connection().connected());
}

void tst_U_Datamodule_Library::setEmpresa_data() {
    QTest::addColumn<int>("engine");
    VELKO_ENGINE_ROWS(QStringLiteral("company 7"));
}

void tst_U_Datamodule_Library::setEmpresa() {
    VELKO_FETCH_ENGINE(kind);
    TestDatabase db(kind, TestDatabase::Content::Schema);
    TDataModule_Library dm;
    // SetEmpresa acts on the shared engine, so the test database's own connection reads 7 back.
    dm.Database1->adopt(&db.connection().engine());
    dm.SetEmpresa(7);
    QCOMPARE(db.value(QStringLiteral("select VELKO.PKG_VELKO.Get_Empresa from dual")).toInt(), 7);
    dm.Database1->close();
}

void tst_U_Datamodule_Library::localizerFileBesideTheHost() {
    // The paths are compared as QFileInfo, so two spellings of the same file still match.
    QCOMPARE(QFileInfo(TDataModule_Library::localizerFileName()),
             QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.ini")));
}

void tst_U_Datamodule_Library::localizerTranslatesToolkitTexts() {
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("traducaodevexpress.ini"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Keys are "context|source", or a bare source that applies in any context; "\\n" in a value
    // becomes a real line break.
    file.write("; toolkit texts\n"
               "[English]\n"
               "tst_Localizer|Text=English text\n"
               "[Portugu\xc3\xaas]\n"
               "tst_Localizer|Text=Texto em portugu\xc3\xaas\n"
               "Any context=Qualquer contexto\n"
               "tst_Localizer|Two lines=linha 1\\nlinha 2\n"
               "[Espa\xc3\xb1ol]\n"
               "tst_Localizer|Text=Texto en espa\xc3\xb1ol\n");
    file.close();
    TDataModule_Library dm;
    dm.CarregaLocalizador(fileName);
    QVERIFY(dm.cxLocalizer->active());
    QCOMPARE(dm.cxLocalizer->languages(), QStringList({QStringLiteral("English"), QStringLiteral("Português"),
                                                       QStringLiteral("Español")}));
    // The second section, Português, is the one applied, and languages() lists the sections in
    // file order.
    QCOMPARE(dm.cxLocalizer->languageIndex(), 1);
    QCOMPARE(QCoreApplication::translate("tst_Localizer", "Text"), QStringLiteral("Texto em português"));
    QCOMPARE(QCoreApplication::translate("QDialogButtonBox", "Any context"),
             QStringLiteral("Qualquer contexto"));
    QCOMPARE(QCoreApplication::translate("tst_Localizer", "Two lines"), QStringLiteral("linha 1\nlinha 2"));
    // A text with no entry comes back unchanged.
    QCOMPARE(QCoreApplication::translate("tst_Localizer", "Untranslated"), QStringLiteral("Untranslated"));
}

void tst_U_Datamodule_Library::localizerStaysAboveLanguageChanges() {
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("traducaodevexpress.ini"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A text the Spanish tables of the library translate as well.
    file.write("[A]\n[B]\nTF_Single_Form5|&Sair=&Fechar\n");
    file.close();
    TDataModule_Library dm;
    dm.CarregaLocalizador(fileName);
    dm.siLangDispatcher_Main->setActiveLanguage(velko::ui::LanguageDispatcher::Spanish);
    QCOMPARE(QCoreApplication::translate("TF_Single_Form5", "&Sair"), QStringLiteral("&Fechar"));
    // The dispatcher is put back to Portuguese before the next test, which runs in the same
    // process.
    dm.siLangDispatcher_Main->setActiveLanguage(velko::ui::LanguageDispatcher::Portuguese);
}

void tst_U_Datamodule_Library::noLocalizerFile() {
    TDataModule_Library dm;
    // A missing file leaves the localizer inactive and throws nothing; texts then come back
    // untranslated.
    dm.CarregaLocalizador(QStringLiteral("/nonexistent/traducaodevexpress.ini"));
    QVERIFY(!dm.cxLocalizer->active());
    QCOMPARE(QCoreApplication::translate("tst_Localizer", "Text"), QStringLiteral("Text"));
}

QTEST_MAIN(tst_U_Datamodule_Library)
#include "tst_U_Datamodule_Library.moc"
