#pragma once

#include <QDate>
#include <QString>

namespace velko::db {
class Connection;
class Engine;
} // namespace velko::db

// The server set-up on PostgreSQL; server::initSchema and its kin come here for a PostgreSQL
// connection. Same contracts as in server/Server.h.
namespace velko::server::postgres {

// The translation's functions (velko_sql), the schemas, tables, sequences, triggers, reference
// rows and the PL/pgSQL routines.
void initSchema(db::Connection& connection);
// Only the translation's functions: what any database needs before it runs translated
// statements (initSchema installs them too).
void installTranslationSupport(db::Engine& engine);
bool demoIsOf(db::Connection& connection, QDate day);
void setRolePassword(db::Connection& connection, const QString& role, const QString& password);

} // namespace velko::server::postgres
