#pragma once

#include "platform/db/dialect/OracleTranslator.h"

#include <optional>

namespace velko::db {

// SET ROLE name [IDENTIFIED BY password], read from the statement text itself: the password is
// what follows "IDENTIFIED BY" and its blanks up to the end of the statement, as it stands
// (blanks, dashes, brackets and quotes included), or, when it starts with a double quote, what
// stands between that quote and the closing one. A password that cannot be read whole (an
// unclosed quote, text after the closing quote, nothing at all) is refused.
//
// The embedded engine has no roles: when the server routine VELKO.SET_ROLE is registered it
// checks the password against what the server keeps; without it the role is only kept in the
// session for the server routines, and a password, which nothing could check, is refused.
//
// Returns nothing when the text is not a SET ROLE statement. Throws DbError.
std::optional<TranslatedStatement> translateSetRole(const QString& oracleSql, EngineKind engine);

} // namespace velko::db
