#pragma once

#include <QString>

namespace velko::db {

class Connection;
class Params;

// Runs an anonymous block (BEGIN ... END;) statement by statement on the connection:
// COMMIT; commits; EXCEPTION WHEN others THEN null; rolls back the failed work of the block
// and swallows the failure; without a handler a failure rolls the block's work back and
// propagates. Blocks may nest and call server procedures with bind arguments.
void runBlock(Connection& connection, const QString& block, const Params& params);

// True when the statement is an anonymous block (starts with BEGIN or DECLARE).
bool isAnonymousBlock(const QString& sql);

} // namespace velko::db
