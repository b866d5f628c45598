// velko-admin import-layout: gives a company an empty import layout for weighing files (no field
// imported, no position), which the weighing screen's configuration then fills in.
#include "Commands.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "weighing/import/ImportLayoutCheck.h"

#include <QTextStream>

namespace velko::admin {

namespace {

double scalar(db::Connection& connection, const QString& sql, double company) {
    db::Query q(&connection);
    q.setSql(sql);
    if (sql.contains(QLatin1String(":CODIGO_EMPRESA")))
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(company);
    q.open();
    return q.field(0).asFloat();
}

int runImportLayout(const QStringList& args) {
    const QString url = option(args, QStringLiteral("--db"));
    const QString companyText = option(args, QStringLiteral("--company"));
    bool ok = false;
    const double company = companyText.toDouble(&ok);
    if (url.isEmpty() || !ok || company <= 0 || company != static_cast<qint64>(company)) {
        QTextStream(stderr) << "usage: velko-admin import-layout --db URL --company N\n";
        return 2;
    }
    requireExistingDatabase(url);
    db::Connection connection;
    connection.open(url);
    db::Transaction transaction(connection);
    if (scalar(
            connection,
            QStringLiteral("SELECT COUNT(*) FROM VELKO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            company) == 0) {
        QTextStream(stderr) << "company " << companyText << " does not exist\n";
        return 1;
    }
    const double existing =
        scalar(connection,
               QStringLiteral("SELECT NVL(MIN(ID_IMPORTACAO_CARCACA), 0) FROM "
                              "VELKO_PEC.IMPORTACAO_CARCACA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
               company);
    if (existing != 0) {
        QTextStream(stdout) << "company " << companyText << " already has an import layout (id "
                            << static_cast<qint64>(existing) << "); nothing changed\n";
        return 0;
    }
    const double id = scalar(
        connection,
        QStringLiteral("SELECT NVL(MAX(ID_IMPORTACAO_CARCACA), 0) + 1 FROM VELKO_PEC.IMPORTACAO_CARCACA"),
        company);
    double row = scalar(connection,
                        QStringLiteral("SELECT NVL(MAX(ID_IMPORTACAO_CARCACA_CAMPOS), 0) FROM "
                                       "VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS"),
                        company);
    db::Query insert(&connection);
    insert.setSql(
        QStringLiteral("INSERT INTO VELKO_PEC.IMPORTACAO_CARCACA (ID_IMPORTACAO_CARCACA, CODIGO_EMPRESA, "
                       "VALIDAR_QUANTIDADE_CABECAS) VALUES (:ID, :CODIGO_EMPRESA, 0)"));
    insert.paramByName(QStringLiteral("ID")).setAsFloat(id);
    insert.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(company);
    insert.execSql();
    db::Query field(&connection);
    field.setSql(
        QStringLiteral("INSERT INTO VELKO_PEC.IMPORTACAO_CARCACA_CAMPOS (ID_IMPORTACAO_CARCACA_CAMPOS, "
                       "ID_IMPORTACAO_CARCACA, IMPORTAR, NOME_CAMPO) VALUES (:ID, :IMPORTACAO, 0, :NOME)"));
    const QStringList names = importlayout::nomesCampos();
    for (const QString& name : names) {
        field.paramByName(QStringLiteral("ID")).setAsFloat(++row);
        field.paramByName(QStringLiteral("IMPORTACAO")).setAsFloat(id);
        field.paramByName(QStringLiteral("NOME")).setAsString(name);
        field.execSql();
    }
    transaction.commit();
    QTextStream(stdout)
        << "import layout " << static_cast<qint64>(id) << " created for company " << companyText << " with "
        << names.size()
        << " fields, none imported; set it up on the weighing screen (Configurar Importação)\n";
    return 0;
}

const CommandRegistrar importLayoutCommand{
    {"import-layout", "--db URL --company N   empty import layout for a company without one",
     [](const QStringList& a) { return runImportLayout(a); }}};

} // namespace

} // namespace velko::admin
