#pragma once

struct sqlite3;

namespace velko::db {

class Engine;

// Registers on a SQLite connection the SQL functions that translated Oracle statements call
// (the clock, the user, sequences, date and number helpers). `engine` is the Engine that owns
// the handle; functions read its sessionState():
//   "USER"               text: the database user USER returns (default: the login name, upper case)
//   "SYSDATE_OFFSET"     number of seconds added to the local clock by SYSDATE (tests shift the
//                        server clock with it; default 0)
void registerSqliteFunctions(sqlite3* db, Engine* engine);

} // namespace velko::db
