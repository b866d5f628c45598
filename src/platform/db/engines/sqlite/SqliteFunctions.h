#pragma once

#include <QString>

struct sqlite3;

namespace velko::db {

class Engine;

// Registers on a SQLite connection the SQL functions that translated Oracle statements call
// (VELKO_SYSDATE, VELKO_USER, VELKO_NEXTVAL, VELKO_CURRVAL, VELKO_CONCAT, VELKO_TO_CHAR,
// VELKO_TO_DATE, VELKO_TO_NUMBER, VELKO_TRUNC, VELKO_ROUND, the text, number and date helpers),
// and replaces LIKE by Oracle's (case-sensitive, any letter). They follow Oracle: an empty text is
// Null, numbers are written as Oracle writes them (.5), dates are texts 'yyyy-mm-dd hh:mm:ss' and
// are written in the session format dd/mm/yyyy when they become text. `engine` is the Engine that
// owns the handle (may be null on a bare handle); functions use its sessionState():
//   "USER"               text: the database user USER returns (default: the login name, upper case)
//   "SYSDATE_OFFSET"     number of seconds added to the local clock by SYSDATE (tests shift the
//                        server clock with it; default 0)
//   "ROLE"               set by SET ROLE
//   "SEQUENCE_CURRVAL:<SCHEMA.NAME>"  the last NEXTVAL of a sequence in this session
// NEXTVAL adds INCREMENT_BY to LAST_VALUE of the VELKO_SEQUENCES row in the current transaction;
// a missing row fails with "sequence SCHEMA.NAME does not exist" (error code SQLITE_NOTFOUND).
void registerSqliteFunctions(sqlite3* db, Engine* engine);

// The session state's key of a sequence's CURRVAL ("SEQUENCE_CURRVAL:<SCHEMA.NAME>", upper case).
QString sequenceCurrvalKey(const QString& name);

} // namespace velko::db
