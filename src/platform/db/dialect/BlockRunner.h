#pragma once

#include <QString>

namespace velko::db {

class Engine;
class Params;

// Runs an anonymous block (BEGIN ... END;) statement by statement on the engine connection:
// COMMIT; commits; EXCEPTION WHEN others THEN null; rolls back the failed work of the block
// and swallows the failure; without a handler a failure rolls the block's work back and
// propagates. Blocks may nest and call server procedures with bind arguments.
//
// The block runs inside a savepoint; outside a transaction it starts one of its own, as a write
// transaction (BEGIN IMMEDIATE on SQLite, so that another writer makes it wait instead of failing
// halfway), and commits at the end, as one statement would. A section with a handler has its own savepoint:
// its failure goes back to it, runs the handler's statements and the block goes on after the
// section. COMMIT; and ROLLBACK; end the connection's whole transaction, the caller's work
// included, as on Oracle; an explicit transaction of the caller then goes on as a new one.
// A procedure call NAME(args); runs as SELECT NAME(args). Every statement is translated and its
// parameters found before the first one runs. Supported: nested BEGIN ... END, DML, procedure
// calls, COMMIT, ROLLBACK, NULL, RAISE; in a handler, WHEN OTHERS only. Anything else (variables,
// IF, loops, SELECT INTO) throws DbError (category Unsupported) and runs nothing.
void runBlock(Engine& engine, const QString& block, const Params& params);

// True when the statement is an anonymous block (starts with BEGIN or DECLARE).
bool isAnonymousBlock(const QString& sql);

} // namespace velko::db
