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
    query.setSql(QStringLiteral("SET ROLE VELKO_USER IDENTIFIED BY ") + password);
    try {
        query.execSql();
    } catch (const db::DbError& e) {
        // The statement holds the password: it must not travel on in an error text.
        throw db::DbError(withoutSecret(e.message(), password), e.category(),
                          withoutSecret(e.statement(), password));
    }
    query.setSql(QStringLiteral("BEGIN VELKO.SET_NLS_PARAMETERS; END;"));
    query.execSql();
    query.setSql(QStringLiteral("BEGIN VELKO.PKG_VELKO.SET_EMPRESA(:empresa); END;"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(defaultCompany(connection));
    query.execSql();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    db::Query query(Database1);
    query.setSql(QStringLiteral("BEGIN VELKO.PKG_VELKO.SET_EMPRESA(:empresa); END;"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    query.execSql();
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
