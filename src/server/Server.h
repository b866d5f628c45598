#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace velko::db {
class Connection;
}

namespace velko::server {

// Fills the registry of server routines with this server's routines. Idempotent. Must run before
// a SQLite connection opens: an engine registers the routines it finds when it opens.
void registerRoutines();

// Creates the tables, sequences, triggers and reference rows. Running it on an initialised
// database changes nothing. Throws DbError.
void initSchema(db::Connection& connection);

// Loads the demo plant into an initialised, empty database: companies, lines, catalogues, cold
// rooms, purchase orders and lots dated `day`, an import layout per company and the station
// settings of this workstation. Runs in one transaction. Throws DbError.
void seedDemo(db::Connection& connection, QDate day = QDate::currentDate());

// Whether the database holds demo lots dated `day`.
bool demoIsOf(db::Connection& connection, QDate day);

// Stores (replacing) the password of a role that "SET ROLE ... IDENTIFIED BY" checks; only a
// salted digest is kept.
void setRolePassword(db::Connection& connection, const QString& role, const QString& password);

// Names of this workstation that the weighing screens may look up in the station settings.
QStringList workstationNames();

} // namespace velko::server
