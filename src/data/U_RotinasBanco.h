#pragma once

#include "platform/db/core/Variant.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

namespace velko {

namespace db {
class Connection;
class Query;
} // namespace db

// The questions every screen asks the server, each through a temporary query on the shared
// connection. Unless said otherwise a server error propagates to the caller.
//
// Table, column, key and condition names passed to LeConfiguracao and BuscaCampo become part of
// the statement: they must come from the program, never from typed text.

// Set by the creation of every list screen, never reset; the audit log is written only after.
extern bool TelaEntradaCriada;

// The server's clock.
QDateTime DataHoraServidor();
// The database user of the connection.
QString UsuarioBanco();
// The company current on the server, as a variant holding an integer.
db::Variant EmpresaAtual();
// Legal name of a company in upper case; "<Todas>" for codes of 0 or less, empty when unknown.
QString NomeEmpresa(double empresa);
// The current company's logo; a null image when there is none or it cannot be read. Never fails.
QImage LogotipoEmpresa();
// A column of the suite's configuration row; Null without a row.
db::Variant LeConfiguracao(const QString& chave);
// Next value of a sequence ("SCHEMA.NAME"). Every failure becomes "Sequence NAME não existe!".
double ProximoSequencial(const QString& sequence);
// The same on a given connection (a series that runs on a connection of its own).
double ProximoSequencial(db::Connection& connection, const QString& sequence);
// First column of the first row of table where keyColumn equals the key (compared as text), with
// an optional extra condition; Null when no row matches.
db::Variant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                       const QString& condicao, const db::Variant& chave);
// Writes one audit row when the suite asks for it, the user is not the owner of the schema and a
// list screen exists. The insert cannot fail visibly.
void GravaLogAuditoria(const QString& log, const QString& action, const QString& formName);
// The workstation's name as the audit and the scale settings know it, in upper case: the remote
// desktop's client name when it is a real one, else the computer name.
QString ObtemNomeTerminal();
// Whether the current record of the query shows a change not yet posted.
bool DataSetAlterado(const db::Query* query);
// The host's hand-over parameters as "KEY=value" lines; the hand-over rows are consumed.
QStringList LeParametrosSessao();
db::Variant IIf(const db::Variant& condicao, const db::Variant& seVerdadeiro, const db::Variant& seFalso);

// The client name rule of ObtemNomeTerminal, for a given environment value and computer name.
QString nomeTerminal(const QString& clientName, const QString& computerName);

} // namespace velko
