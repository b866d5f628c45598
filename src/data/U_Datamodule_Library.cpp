#include "data/U_Datamodule_Library.h"

#include "data/Localizer.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velko {

constinit QPointer<TDataModule_Library> DataModule_Library;

namespace {

// The role password is never part of the code: it comes with the connection's parameters.
const char* const kRolePasswordKey = "ROLE PASSWORD";

// "DEFAULT COMPANY" as a number; 1 when absent or not a number.
double defaultCompany(const db::Connection& connection) {
    bool ok = false;
    const double value = connection.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    return ok ? value : 1;
}

QString withoutSecret(QString text, const QString& secret) {
    if (!secret.isEmpty())
        text.replace(secret, QStringLiteral("********"));
    return text;
}

} // namespace

TDataModule_Library::TDataModule_Library(QObject* parent)
    : QObject(parent), siLangDispatcher_Main(&ui::LanguageDispatcher::current()),
      Database1(new db::Connection(QStringLiteral("Data_Base"), this)), cxLocalizer(new Localizer(this)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->afterConnect = [this](db::Connection& connection) { Database1AfterConnect(connection); };
    // Translators installed after the localizer would hide its texts.
    connect(siLangDispatcher_Main, &ui::LanguageDispatcher::languageChanged, cxLocalizer,
            [localizer = cxLocalizer](int) { localizer->raise(); });
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() = default;

QString TDataModule_Library::localizerFileName() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
}

void TDataModule_Library::DataModuleCreate() {
    CarregaLocalizador(localizerFileName());
}

void TDataModule_Library::CarregaLocalizador(const QString& fileName) {
    if (!QFileInfo::exists(fileName))
        return;
    cxLocalizer->loadFromFile(fileName);
    cxLocalizer->setLanguageIndex(1);
    cxLocalizer->setActive(true);
}

void TDataModule_Library::Database1AfterConnect(db::Connection& connection) {
    db::Query query(&connection);
    const QString password = connection.paramValue(QString::fromLatin1(kRolePasswordKey));
    // The host's connection, opened again after the server went away, gets the role only where the
    // library was given its password: the host's own session had none from the library.
    if (!connection.reconnecting() || !password.isNull()) {
        query.setSql(QStringLiteral("SET ROLE VELKO_USER IDENTIFIED BY ") + password);
        try {
            query.execSql();
        } catch (const db::DbError& e) {
            // The statement holds the password: it must not travel on in an error text.
            db::DbError told(withoutSecret(e.message(), password), e.category(),
                             withoutSecret(e.statement(), password));
            told.code = e.code;
            told.fault = e.fault;
            told.engineMessage = withoutSecret(e.engineMessage, password);
            throw told;
        }
    }
    query.setSql(QStringLiteral("BEGIN VELKO.SET_NLS_PARAMETERS; END;"));
    query.execSql();
    // Opened again, the session gets back the company it had; opened the first time, the default.
    query.setSql(QStringLiteral("BEGIN VELKO.PKG_VELKO.SET_EMPRESA(:empresa); END;"));
    const double empresa =
        connection.reconnecting() && m_empresaSessao ? *m_empresaSessao : defaultCompany(connection);
    query.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    query.execSql();
    m_empresaSessao = empresa;
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    db::Query query(Database1);
    query.setSql(QStringLiteral("BEGIN VELKO.PKG_VELKO.SET_EMPRESA(:empresa); END;"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    query.execSql();
    m_empresaSessao = codigo_empresa;
}

void TDataModule_Library::LembraEmpresaSessao() {
    db::Query query(Database1);
    query.setSql(QStringLiteral("select VELKO.PKG_VELKO.Get_Empresa EMPRESA from dual"));
    query.open();
    const db::Variant empresa = query.field(0).value();
    m_empresaSessao =
        empresa.isNullOrEmpty() ? std::optional<double>() : std::optional<double>(empresa.toDouble());
}

QStringList TDataModule_Library::databaseParams() const {
    return Database1->params();
}

int TDataModule_Library::activeLanguage() const {
    return siLangDispatcher_Main->activeLanguage();
}

db::Connection& sharedConnection() {
    if (!DataModule_Library)
        throw db::AppError(
            QCoreApplication::translate("velko::TDataModule_Library", "A conexão Data_Base não existe."));
    return *DataModule_Library->Database1;
}

} // namespace velko
