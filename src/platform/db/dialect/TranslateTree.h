#pragma once

// Internal to the Oracle-dialect translation: a statement as a tree of tokens in which every
// parenthesised part is one node, so that the rewrite passes can move whole sub-expressions and
// subqueries without counting parentheses.

#include "platform/db/core/Engine.h"
#include "platform/db/dialect/SqlTokenizer.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace velko::db::translate {

struct Node;
using Seq = std::vector<Node>;

struct Node {
    enum Flag : unsigned {
        Table = 1,       // an object name already turned into the engine's table name
        DateValued = 2,  // the name of a function call that gives a date
        Generated = 4,   // engine SQL made by a pass: later passes leave it alone
        DateLiteral = 8, // a 'dd/mm/yyyy' literal written as a stored date; `upper` keeps it as written
        Query = 16,      // a group that holds a query, perhaps inside more parentheses (see isSubquery)
    };

    bool group = false;
    SqlToken::Kind kind = SqlToken::Kind::Word;
    QString text;  // token text as it will be written
    QString upper; // words: upper case, for keyword tests
    int pos = -1;  // position in the original statement (-1: made by a pass)
    unsigned flags = 0;
    Seq children; // content of a group, without the parentheses

    bool isGroup() const { return group; }
    bool isWord() const { return !group && kind == SqlToken::Kind::Word; }
    // A name as written: a word or a "quoted" name.
    bool isName() const { return !group && (kind == SqlToken::Kind::Word || kind == SqlToken::Kind::Quoted); }
    bool isWord(QStringView w) const { return !group && kind == SqlToken::Kind::Word && upper == w; }
    bool isOp(QStringView op) const { return !group && kind == SqlToken::Kind::Operator && text == op; }
    bool is(SqlToken::Kind k) const { return !group && kind == k; }
    bool has(Flag f) const { return (flags & f) != 0; }
};

Node makeWord(const QString& text, unsigned flags = Node::Generated);
Node makeOp(const QString& text);
Node makeLiteral(const QString& quotedText);
Node makeNumber(const QString& text);
Node makeGroup(Seq children);
// name(args...): a function call made by a pass, arguments separated by commas.
Seq makeCall(const QString& name, std::vector<Seq> args, unsigned flags = Node::Generated);
// The argument list of makeCall with the seqs moved in: a braced list would copy every operand
// whole, at every level of a nested expression.
template <typename... Seqs> std::vector<Seq> movedArguments(Seqs&&... seqs) {
    std::vector<Seq> out;
    out.reserve(sizeof...(seqs));
    (out.push_back(std::move(seqs)), ...);
    return out;
}

// A string literal's value (quotes removed, doubled quotes undone) and back.
QString literalValue(const QString& quoted);
QString quoteLiteral(const QString& value);

// What the passes need to know about the statement being translated.
struct Context {
    EngineKind engine = EngineKind::Sqlite;
    const QString* sql = nullptr; // the Oracle text, for messages
    std::vector<QString> params;  // distinct bind names, upper case, in order of first appearance
    int generatedAliases = 0;     // subquery names made up so far
    // Embedded engine: the parameters that meet what may be a date or a number (see
    // implicitConversions), by index; with implicitTexts on, they are also wrapped so that a text
    // bound to them converts as Oracle converts it.
    std::vector<bool> meetsValue;
    bool implicitTexts = false;

    int paramIndex(const QString& upperName) const;
    [[noreturn]] void unsupported(const QString& construct) const;
    [[noreturn]] void syntax(const QString& message) const;
};

// Deepest nesting of parentheses translated. Every pass walks the tree recursively: a deeper one
// would exhaust the stack of a thread. Statements written by people stay far below it.
constexpr int kMaxNesting = 1000;

// Tokens (whitespace and comments dropped) into a tree. Throws DbError on unbalanced parentheses
// and on nesting deeper than kMaxNesting.
Seq buildTree(const std::vector<SqlToken>& tokens, const Context& ctx);
// The tree as engine SQL text.
QString emitSql(const Seq& seq);

// Positions and splitting inside one level of the tree.
int findWord(const Seq& seq, QStringView word, int from = 0, int to = -1);
bool isKeyword(const QString& upper);
// Splits at the given operator or word (commas for argument lists), which are dropped.
std::vector<Seq> splitAt(const Seq& seq, QStringView separator, bool isWordSeparator = false);
// Top-level AND terms of a condition; false when the condition has an OR at its top level (its
// AND terms would not be separate conditions).
bool splitConjuncts(const Seq& condition, std::vector<Seq>& terms);
Seq joinWith(const std::vector<Seq>& parts, const Node& separator);

// Extent of one operand of a binary operator at this level: a primary (name, call, literal,
// parenthesised part, CASE ... END) with its * and / factors. Returns one past the end / the start.
int operandEnd(const Seq& seq, int start);
// One factor: a primary with its signs (the divisor of a / b * c is b).
int factorEnd(const Seq& seq, int start);
int operandStart(const Seq& seq, int last);

// Whether any node of the seq (groups included, recursively) satisfies pred.
template <typename Pred> bool anyNode(const Seq& seq, Pred pred) {
    for (const Node& n : seq) {
        if (pred(n))
            return true;
        if (n.group && anyNode(n.children, pred))
            return true;
    }
    return false;
}

// True when the group holds a query (its first word is SELECT or WITH, perhaps inside more
// parentheses). Constant time: buildTree marks the groups around a query.
bool isSubquery(const Node& n);

// ---- the passes (Oracle* files)
// Every query block, table reference and DML target of one level.
void translateQueryBlocks(Seq& seq, Context& ctx, bool topLevel);
// Old-style outer joins of one query block: rewrites the FROM list and the WHERE clause.
void rewriteOuterJoins(Seq& block, int fromIdx, int fromEnd, int whereIdx, int whereEnd, Context& ctx);
// 'dd/mm/yyyy[ hh:mi[:ss]]', the session's form of a date, as the stored form 'yyyy-mm-dd hh:mm:ss'.
bool dateLiteral(const QString& value, QString& iso);
// The engine's positional name (?N or $N) of a bind (:NAME) of the statement.
QString bindText(const Node& bind, const Context& ctx);
// Names, functions, literals, binds and operators of one level. `passedValues`: the level is a
// list of values that meet what their neighbours meet (the arguments of DECODE, NVL, COALESCE...,
// an IN list).
void translateExpressions(Seq& seq, Context& ctx, bool passedValues);
// ORDER BY items of one level get Oracle's null placement.
void applyNullOrdering(Seq& seq);

// ---- PostgreSQL (OraclePostgres.cpp)
// Whole-statement pass after the others: quoted names in capitals become the lower-case names
// that unquoted names take on the server; Oracle type names in CAST become the server's.
void finishForPostgres(Seq& seq);
// The engine's name of the object SCHEMA.NAME: SCHEMA__NAME on SQLite, schema.name (lower case,
// the form unquoted names take) on PostgreSQL.
QString objectName(const QString& schema, const QString& name, EngineKind engine);
// The PostgreSQL function of the server routine SCHEMA.PACKAGE.NAME (or SCHEMA.NAME):
// schema.package__name, lower case.
QString postgresRoutineName(const QString& qualifiedName);
// A part of a concatenation as Oracle writes it (numbers without trailing zeros, dates in the
// session format); velko_sql.concat leaves Nulls out and gives Null for nothing, as Oracle does.
Seq postgresText(Seq part);
Seq postgresConcat(std::vector<Seq> parts);
// The one-row table DUAL.
Node postgresDual();
// Name given to a subquery in FROM that has none (the server wants one).
QString postgresSubqueryAlias(Context& ctx);

} // namespace velko::db::translate
