/*
 * Database helpers that each run one query on the data module's shared connection. They read
 * server time, the user, the company, configuration values, sequences, single fields and the
 * session hand-over rows, and they write the audit log. Each opens its own Query, so each throws
 * AppError from sharedConnection while there is no data module. nomeTerminal works on strings
 * only, and DataSetAlterado inspects a given query's current record. Audit writes also depend on
 * the global TelaEntradaCriada.
 */
#include "data/U_RotinasBanco.h"

#include "data/U_Datamodule_Library.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace velko {

// While this is false, GravaLogAuditoria writes nothing.
bool TelaEntradaCriada = false;

namespace {

// The computer name as a 16-character buffer holds it: 15 characters and the terminator.
constexpr qsizetype kComputerNameLength = 15;

} // namespace

// The time comes from the database server's SYSDATE, not from the local clock.
QDateTime DataHoraServidor() {
    db::Query query(&sharedConnection());
    query.setSql(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    query.open();
    return query.fieldByName(QStringLiteral("Data")).asDateTime();
}

QString UsuarioBanco() {
    db::Query query(&sharedConnection());
    query.setSql(QStringLiteral("select user \"USER\" from dual"));
    query.open();
    return query.fieldByName(QStringLiteral("USER")).asString();
}

db::Variant EmpresaAtual() {
    db::Query query(&sharedConnection());
    query.setSql(QStringLiteral("select VELKO.PKG_VELKO.Get_Empresa EMPRESA from dual"));
    query.open();
    return db::Variant(query.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

// 0 or below means every company and returns "<Todas>" without a query. An unknown code returns an
// empty string, and a found name is upper-cased.
QString NomeEmpresa(double empresa) {
    if (empresa <= 0)
        return QStringLiteral("<Todas>");
    db::Query query(&sharedConnection());
    query.setSql(
        QStringLiteral("select RAZAO_SOCIAL NOME from VELKO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    query.open();
    if (query.isEmpty())
        return QString();
    return query.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

// Any error, no matching row, a null value or bytes that are not an image give a null QImage.
QImage LogotipoEmpresa() {
    try {
        db::Query query(&sharedConnection());
        query.setSql(QStringList{QStringLiteral("SELECT LOGOTIPO FROM VELKO_FIS.EMPRESA"),
                                 QStringLiteral(" WHERE CODIGO_EMPRESA = VELKO.PKG_VELKO.GET_EMPRESA")});
        query.open();
        if (query.isEmpty())
            return {};
        const db::Variant logo = query.fieldByName(QStringLiteral("LOGOTIPO")).value();
        if (logo.isNullOrEmpty())
            return {};
        return QImage::fromData(logo.toBytes());
    } catch (...) {
        // A report without a logo is still a report.
        return {};
    }
}

// Reads the named column from the first row of CONFIG_VELKO, or returns null when that table has
// no rows.
db::Variant LeConfiguracao(const QString& chave) {
    db::Query query(&sharedConnection());
    query.setSql(QStringLiteral("SELECT ") + chave + QStringLiteral(" FROM VELKO.CONFIG_VELKO"));
    query.open();
    if (query.isEmpty())
        return db::Variant::null();
    return query.field(0).value();
}

double ProximoSequencial(const QString& sequence) {
    return ProximoSequencial(sharedConnection(), sequence);
}

// Any failure, not only a missing sequence, is turned into this AppError, which carries the
// trimmed name.
double ProximoSequencial(db::Connection& connection, const QString& sequence) {
    const QString name = sequence.trimmed();
    try {
        db::Query query(&connection);
        query.setSql(QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        query.open();
        return query.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (...) {
        throw db::AppError(
            QCoreApplication::translate("velko::RotinasBanco", "Sequence %1 não existe!").arg(name));
    }
}

// The key is bound as a string to :1. A condition, when given, is ANDed in parentheses, and the
// result is the first column of the first row, or null.
db::Variant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                       const QString& condicao, const db::Variant& chave) {
    db::Query query(&sharedConnection());
    query.addSql(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela +
                 QStringLiteral(" WHERE ") + campoChave + QStringLiteral(" = :1"));
    if (!condicao.isEmpty())
        query.addSql(QStringLiteral("AND (") + condicao + QStringLiteral(")"));
    query.paramByName(QStringLiteral("1")).setAsString(chave.toString());
    query.open();
    if (query.isEmpty())
        return db::Variant::null();
    return query.field(0).value();
}

// A value of 0 enables the audit. "1" returns early, and so does Null, since isNumber then stays
// false. Text that is not a number also returns early.
void GravaLogAuditoria(const QString& log, const QString& action, const QString& formName) {
    // 0 switches the audit on; Null or any other value leaves it off.
    const db::Variant ativa = LeConfiguracao(QStringLiteral("ativa_log_auditoria"));
    bool isNumber = false;
    const double flag = ativa.isNullOrEmpty() ? 1 : ativa.toDouble(&isNumber);
    if (!isNumber || flag != 0)
        return;
    // The schema owner's own work and work before any list screen are not audited.
    if (UsuarioBanco() == QLatin1String("VELKO") || !TelaEntradaCriada)
        return;
    // The insert and its commit sit in their own server block, whose WHEN others handler swallows
    // their errors.
    db::Query query(&sharedConnection());
    query.setSql(QStringList{
        QStringLiteral("begin"),
        QStringLiteral(" begin"),
        QStringLiteral("  insert into VELKO.LOG_VELKO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
        QStringLiteral("    values (USER, sysdate, :form, :action, :log ); "),
        QStringLiteral("  commit;"),
        QStringLiteral(" EXCEPTION WHEN others THEN"),
        QStringLiteral("   null;"),
        QStringLiteral(" end;"),
        QStringLiteral("end;"),
    });
    query.paramByName(QStringLiteral("form")).setAsString(formName);
    query.paramByName(QStringLiteral("action")).setAsString(action);
    query.paramByName(QStringLiteral("log")).setAsString(log);
    query.execSql();
}

// "Console", "ABC" (3 characters) or a name with '?' use the host name cut to 15 characters.
// "PC-OFICINA01" is used as given, untrimmed. Either result is upper-cased.
QString nomeTerminal(const QString& clientName, const QString& computerName) {
    const QString trimmed = clientName.trimmed();
    // Local sessions report no client, "Console", or text left over from a font name; some
    // remote clients send garbage characters.
    const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console") ||
                             trimmed == QLatin1String("MS Sans Serif") || trimmed.size() <= 3 ||
                             clientName.contains(QLatin1Char('?')) || clientName.contains(QChar(0x00FF));
    return (useComputer ? computerName.left(kComputerNameLength) : clientName).toUpper();
}

QString ObtemNomeTerminal() {
    return nomeTerminal(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName());
}

// A null query, an inactive one or one without a current record counts as unchanged.
bool DataSetAlterado(const db::Query* query) {
    if (!query || !query->active() || !query->hasCurrentRecord())
        return false;
    const db::DatasetState state = query->state();
    for (int i = 0; i < query->fieldCount(); ++i) {
        const db::Field& field = query->field(i);
        // Blob fields count only through their modified flag, whatever the state.
        if (field.isBlob()) {
            if (field.blobModified())
                return true;
            continue;
        }
        // In Edit, values are compared as strings with the old ones. In Insert, any non-null field
        // counts, and in other states only blobs can count.
        if (state == db::DatasetState::Edit && field.value().toString() != field.oldValue().toString())
            return true;
        if (state == db::DatasetState::Insert && !field.isNull())
            return true;
    }
    return false;
}

// Rows whose names begin with "*BDE*" become "KEY=value" lines with the prefix removed, in n_value
// order. The rows are then deleted, so a second call returns none.
QStringList LeParametrosSessao() {
    db::Query query(&sharedConnection());
    query.setSql(
        QStringLiteral("select * from velko.velko_session where name like '*BDE*%' order by n_value"));
    query.open();
    QStringList lines;
    for (query.first(); !query.eof(); query.next())
        lines << query.fieldByName(QStringLiteral("NAME")).asString().remove(QStringLiteral("*BDE*")) +
                     QLatin1Char('=') + query.fieldByName(QStringLiteral("C_VALUE")).asString();
    query.close();
    query.setSql(QStringLiteral("delete velko.velko_session where name like '*BDE*%'"));
    query.execSql();
    return lines;
}

// The caller evaluates both branches before the call, unlike with a conditional expression.
db::Variant IIf(const db::Variant& condicao, const db::Variant& seVerdadeiro, const db::Variant& seFalso) {
    return condicao.toBool() ? seVerdadeiro : seFalso;
}

} // namespace velko
