#pragma once

#include "platform/db/core/Engine.h"

#include <QString>

#include <memory>
#include <vector>

namespace velko::db {

enum class StatementKind { Select, Dml, Block, Other };

// An Oracle-dialect statement turned into an engine's own SQL.
struct TranslatedStatement {
    StatementKind kind = StatementKind::Other;
    QString sql;                 // engine SQL; parameters positional (?N on SQLite, $N on PostgreSQL)
    std::vector<QString> params; // upper-case names: params[0] is ?1 / $1; one entry per distinct name
    // Values bound after the named parameters (?N+1...): a secret written in the statement (SET ROLE
    // ... IDENTIFIED BY) travels as a bound value, never in the engine's SQL text, and such a
    // statement is not kept in the cache.
    std::vector<Variant> boundLiterals;
    // Embedded engine: the parameters that meet what may be a date or a number (by index, as
    // params), and the statement in which a text bound to them converts to what it meets, as
    // Oracle converts it ('dd/mm/yyyy' to a date, '12.5' to a number). Empty when none does.
    std::vector<bool> meetsValue;
    QString implicitSql;

    // The statement to run with these values (in the order of params): the implicit form only when
    // a text is bound where it meets a date or a number.
    const QString& sqlFor(const std::vector<Variant>& values) const;
};

// Translates verbatim Oracle SQL for an engine. Results are cached by statement text, so the
// second translation of the same text costs a hash lookup. A construct that cannot be translated
// throws DbError (category Unsupported) naming it; the translator never emits SQL that means
// something else. Anonymous blocks are not translated here: kind is Block and sql is the input.
//
// On SQLite: SCHEMA.NAME becomes the table SCHEMA__NAME (known by NAME when it has no alias);
// SCHEMA.PACKAGE.ROUTINE and SCHEMA.ROUTINE, with or without arguments, call the routine's SQL
// function; SEQ.NEXTVAL / CURRVAL, SYSDATE, USER and Oracle's functions call the VELKO_* functions
// of SqliteFunctions; DECODE (Null matches Null) and NVL2 become CASE; "(+)" joins become LEFT
// JOINs; "WHERE ROWNUM <= n" becomes LIMIT; ORDER BY puts Nulls last ascending and first
// descending; "||" keeps the text next to a Null; '' is Null; "/" divides exactly and fails on
// zero; a literal 'dd/mm/yyyy[ hh:mi[:ss]]' is that date where it meets a date (compared with a
// column or a date, a BETWEEN bound, among DECODE/NVL/IN values, stored into a DATE column) and
// stays a text elsewhere (dates are stored as 'yyyy-mm-dd hh:mm:ss'); a text bound to a parameter
// that meets a date or a number converts to it at run time (see implicitSql); CAST converts as Oracle
// does; DELETE without FROM, MINUS, UNIQUE and FOR UPDATE are rewritten; a trailing ';' is
// dropped; SET ROLE goes to the server's VELKO.SET_ROLE when there is one. Binary + and - call
// VELKO_ADD / VELKO_SUB, which add days to dates and subtract dates by their values, from left to
// right as Oracle groups them.
//
// Parentheses nested deeper than 1,000 levels are refused; the time of a translation grows with
// the statement's length. The cache may be used from several threads at once.
class OracleTranslator {
public:
    static std::shared_ptr<const TranslatedStatement> translate(const QString& oracleSql, EngineKind engine);
    // Translation without the cache (for benchmarks and tests).
    static TranslatedStatement translateUncached(const QString& oracleSql, EngineKind engine);
    static void clearCache();

    // Schemas of the Oracle server: on SQLite all live in one database file, object
    // SCHEMA.NAME becoming table SCHEMA__NAME.
    static bool isSchemaName(const QString& word);
    static QString sqliteObjectName(const QString& schema, const QString& name);
};

} // namespace velko::db
