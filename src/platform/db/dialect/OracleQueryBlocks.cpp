// Query blocks (SELECT ... FROM ... WHERE ...) and DML targets: table names, ROWNUM limits, ROWID
// columns, FOR UPDATE, and the ORDER BY null placement of every level.

#include "platform/db/dialect/OracleTranslator.h"
#include "platform/db/dialect/TranslateTree.h"

#include <cmath>

namespace velko::db::translate {

namespace {

using std::size_t;

Node& at(Seq& s, int i) {
    return s[static_cast<size_t>(i)];
}
const Node& at(const Seq& s, int i) {
    return s[static_cast<size_t>(i)];
}
int count(const Seq& s) {
    return static_cast<int>(s.size());
}

bool isSetOperator(const Node& n) {
    return n.isWord(u"UNION") || n.isWord(u"INTERSECT") || n.isWord(u"MINUS") || n.isWord(u"EXCEPT");
}

bool isJoinWord(const Node& n) {
    return n.isWord(u"JOIN") || n.isWord(u"INNER") || n.isWord(u"LEFT") || n.isWord(u"RIGHT") ||
           n.isWord(u"FULL") || n.isWord(u"CROSS") || n.isWord(u"NATURAL") || n.isWord(u"OUTER");
}

// A word that can be a table alias here: a name that is not a keyword of the clause structure.
bool isAliasNode(const Node& n) {
    if (n.group)
        return false;
    if (n.kind == SqlToken::Kind::Quoted)
        return true;
    return n.kind == SqlToken::Kind::Word && !isKeyword(n.upper) && !n.isWord(u"PARTITION") &&
           !n.isWord(u"SAMPLE");
}

// Clause positions of one query block (the seq starts with SELECT).
struct Clauses {
    int from = -1, where = -1, groupBy = -1, having = -1, orderBy = -1, forUpdate = -1, connect = -1;
    int end = 0;
    // One past the end of the clause that starts at idx.
    int endOf(int idx) const {
        int e = end;
        for (int c : {from, where, groupBy, having, orderBy, forUpdate, connect})
            if (c > idx && c < e)
                e = c;
        return e;
    }
};

Clauses parseClauses(const Seq& b) {
    Clauses c;
    c.end = count(b);
    for (int i = 1; i < c.end; ++i) {
        const Node& n = at(b, i);
        if (n.group || n.kind != SqlToken::Kind::Word)
            continue;
        const bool nextBy = i + 1 < c.end && at(b, i + 1).isWord(u"BY");
        if (n.isWord(u"FROM") && c.from < 0)
            c.from = i;
        else if (n.isWord(u"WHERE") && c.where < 0)
            c.where = i;
        else if (n.isWord(u"GROUP") && nextBy && c.groupBy < 0)
            c.groupBy = i;
        else if (n.isWord(u"HAVING") && c.having < 0)
            c.having = i;
        else if (n.isWord(u"ORDER") && c.orderBy < 0 &&
                 (nextBy || (i + 1 < c.end && at(b, i + 1).isWord(u"SIBLINGS"))))
            c.orderBy = i;
        else if (n.isWord(u"FOR") && i + 1 < c.end && at(b, i + 1).isWord(u"UPDATE"))
            c.forUpdate = i;
        else if ((n.isWord(u"CONNECT") && nextBy) ||
                 (n.isWord(u"START") && i + 1 < c.end && at(b, i + 1).isWord(u"WITH")))
            c.connect = i;
    }
    return c;
}

// Turns the table reference at i (SCHEMA.NAME, NAME or a subquery) and its alias into the engine's
// form. Returns the index after the reference and its alias.
int mapTableReference(Seq& seq, int i, int end, Context& ctx, bool dmlTarget, int& endAdjust,
                      bool defaultAlias = true) {
    endAdjust = 0;
    if (i >= end)
        return i;
    if (at(seq, i).group) {
        ++i;
        // the server wants a name for every subquery in FROM
        if (ctx.engine == EngineKind::Postgres && isSubquery(at(seq, i - 1)) &&
            !(i < end && (at(seq, i).isWord(u"AS") || isAliasNode(at(seq, i))))) {
            seq.insert(seq.begin() + i, makeWord(postgresSubqueryAlias(ctx), Node::Table | Node::Generated));
            ++endAdjust;
            return i + 1;
        }
    } else if (at(seq, i).isName()) {
        int e = i + 1;
        QStringList parts{at(seq, i).upper.isEmpty() ? at(seq, i).text : at(seq, i).upper};
        while (e + 1 < end && at(seq, e).isOp(u".") && at(seq, e + 1).isName()) {
            const Node& p = at(seq, e + 1);
            parts.push_back(p.kind == SqlToken::Kind::Quoted ? p.text.mid(1, p.text.size() - 2) : p.upper);
            e += 2;
        }
        if (e < end && at(seq, e).isOp(u"@"))
            ctx.unsupported(
                QStringLiteral("a database link (@%1)").arg(e + 1 < end ? at(seq, e + 1).text : QString()));
        if (parts.size() > 2)
            ctx.unsupported(QStringLiteral("the object name %1").arg(parts.join(QLatin1Char('.'))));
        QString bareName;
        if (parts.size() == 2) {
            QString schema = at(seq, i).kind == SqlToken::Kind::Quoted
                                 ? at(seq, i).text.mid(1, at(seq, i).text.size() - 2)
                                 : at(seq, i).upper;
            if (!OracleTranslator::isSchemaName(schema))
                ctx.unsupported(
                    QStringLiteral("the object %1 of an unknown schema").arg(parts.join(QLatin1Char('.'))));
            bareName = parts[1];
            Node table = makeWord(objectName(schema, parts[1], ctx.engine), Node::Table | Node::Generated);
            seq.erase(seq.begin() + i, seq.begin() + e);
            seq.insert(seq.begin() + i, table);
            endAdjust -= e - i - 1;
            end -= e - i - 1;
        } else if (ctx.engine == EngineKind::Postgres && parts.size() == 1 &&
                   parts[0].compare(QLatin1String("DUAL"), Qt::CaseInsensitive) == 0) {
            at(seq, i) = postgresDual();
            bareName = QStringLiteral("DUAL");
        } else {
            at(seq, i).flags |= Node::Table;
        }
        ++i;
        // Oracle names an unaliased SCHEMA.NAME by NAME as well: keep that name valid.
        const bool hasAlias = i < end && (at(seq, i).isWord(u"AS") || isAliasNode(at(seq, i))) &&
                              !(dmlTarget && at(seq, i).isWord(u"SET"));
        if (!hasAlias && !bareName.isEmpty() && defaultAlias) {
            if (dmlTarget) {
                seq.insert(seq.begin() + i, makeWord(QStringLiteral("AS")));
                ++i;
                ++end;
                ++endAdjust;
            }
            seq.insert(seq.begin() + i, makeWord(bareName, Node::Table | Node::Generated));
            ++endAdjust;
            return i + 1;
        }
    } else {
        return i;
    }
    // alias
    if (i < end && at(seq, i).isWord(u"AS")) {
        ++i;
    } else if (dmlTarget && i < end && isAliasNode(at(seq, i)) && !at(seq, i).isWord(u"SET")) {
        // SQLite wants AS before the alias of an INSERT, UPDATE or DELETE target
        seq.insert(seq.begin() + i, makeWord(QStringLiteral("AS")));
        ++i;
        ++end;
        ++endAdjust;
    }
    if (i < end && isAliasNode(at(seq, i)) && !(dmlTarget && at(seq, i).isWord(u"SET"))) {
        at(seq, i).flags |= Node::Table;
        ++i;
    }
    return i;
}

// FROM list: comma-separated items, each a table reference with optional JOIN chains.
void mapFromList(Seq& b, int start, int end, Context& ctx) {
    int i = start;
    while (i < end) {
        int adjust = 0;
        i = mapTableReference(b, i, end, ctx, false, adjust);
        end += adjust;
        // up to the next item or join
        while (i < end && !at(b, i).isOp(u",") && !isJoinWord(at(b, i)))
            ++i;
        if (i >= end)
            break;
        if (at(b, i).isOp(u",")) {
            ++i;
            continue;
        }
        while (i < end && isJoinWord(at(b, i)))
            ++i;
    }
}

bool isRownum(const Node& n) {
    return n.isWord(u"ROWNUM");
}

bool containsRownum(const Seq& s, int from, int to) {
    for (int i = from; i < to; ++i) {
        const Node& n = at(s, i);
        if (isRownum(n))
            return true;
        if (n.group && !isSubquery(n) && containsRownum(n.children, 0, count(n.children)))
            return true;
    }
    return false;
}

bool containsRownum(const Seq& s) {
    return containsRownum(s, 0, count(s));
}

// "ROWNUM = bound" as a limit: CASE WHEN bound = 1 THEN 1 ELSE 0 END.
Seq oneRowWhenOne(const Seq& bound) {
    Seq out{makeWord(QStringLiteral("CASE")), makeWord(QStringLiteral("WHEN"))};
    out.insert(out.end(), bound.begin(), bound.end());
    for (Node n :
         {makeOp(QStringLiteral("=")), makeNumber(QStringLiteral("1")), makeWord(QStringLiteral("THEN")),
          makeNumber(QStringLiteral("1")), makeWord(QStringLiteral("ELSE")), makeNumber(QStringLiteral("0")),
          makeWord(QStringLiteral("END"))})
        out.push_back(std::move(n));
    return out;
}

// The LIMIT expression for "ROWNUM op bound" (op already turned so that ROWNUM is on the left).
Seq limitFor(const QString& op, const Node& bound, Context& ctx);

// The same on PostgreSQL: GREATEST instead of the two-argument MAX, the bind read as a number.
Seq postgresLimitFor(const QString& op, const Node& bound) {
    Seq number{makeWord(QStringLiteral("CAST")),
               makeGroup(Seq{bound, makeWord(QStringLiteral("AS")), makeWord(QStringLiteral("NUMERIC"))})};
    if (op == QLatin1String("="))
        return oneRowWhenOne(number);
    Seq rounded =
        makeCall(op == QLatin1String("<") ? QStringLiteral("CEIL") : QStringLiteral("FLOOR"), {number});
    // more rows than any table holds stay in the range of the limit; a Null bound, which no row
    // number equals or exceeds, gives no rows (the server's LEAST would pass over it)
    Seq capped =
        makeCall(QStringLiteral("LEAST"),
                 {makeCall(QStringLiteral("COALESCE"), {rounded, Seq{makeNumber(QStringLiteral("0"))}}),
                  Seq{makeNumber(QStringLiteral("1000000000000000000"))}});
    Seq inner{makeWord(QStringLiteral("CAST")),
              makeGroup(Seq{capped[0], capped[1], makeWord(QStringLiteral("AS")),
                            makeWord(QStringLiteral("BIGINT"))})};
    if (op == QLatin1String("<")) {
        inner.push_back(makeOp(QStringLiteral("-")));
        inner.push_back(makeNumber(QStringLiteral("1")));
    }
    return makeCall(QStringLiteral("GREATEST"), {Seq{makeNumber(QStringLiteral("0"))}, inner});
}

Seq limitFor(const QString& op, const Node& bound, Context& ctx) {
    if (ctx.engine == EngineKind::Postgres && !bound.is(SqlToken::Kind::Number))
        return postgresLimitFor(op, bound);
    Seq out;
    if (bound.is(SqlToken::Kind::Number)) {
        bool ok = false;
        const double v = bound.text.toDouble(&ok);
        if (!ok)
            ctx.unsupported(QStringLiteral("the ROWNUM bound %1").arg(bound.text));
        double rows = 0;
        if (op == QLatin1String("="))
            rows = v == 1 ? 1 : 0; // ROWNUM = 2 never holds: the second row needs a first one
        else if (op == QLatin1String("<"))
            rows = std::ceil(v) - 1;
        else
            rows = std::floor(v);
        // more rows than any table holds: no limit (a cast would turn it negative)
        if (rows >= 1.0e18) {
            out.push_back(ctx.engine == EngineKind::Postgres ? makeWord(QStringLiteral("ALL"))
                                                             : makeNumber(QStringLiteral("-1")));
            return out;
        }
        out.push_back(makeNumber(QString::number(static_cast<long long>(std::max(0.0, rows)))));
        return out;
    }
    // a bind: the same arithmetic at run time
    auto b = [&bound]() { return bound; };
    if (op == QLatin1String("="))
        return oneRowWhenOne(Seq{bound});
    Seq inner;
    if (op == QLatin1String("<")) {
        Seq ceil = makeCall(QStringLiteral("VELKO_CEIL"), {Seq{b()}});
        inner = {makeWord(QStringLiteral("CAST")),
                 makeGroup(Seq{ceil[0], ceil[1], makeWord(QStringLiteral("AS")),
                               makeWord(QStringLiteral("INTEGER"))}),
                 makeOp(QStringLiteral("-")), makeNumber(QStringLiteral("1"))};
    } else {
        Seq floor = makeCall(QStringLiteral("VELKO_FLOOR"), {Seq{b()}});
        inner = {makeWord(QStringLiteral("CAST")),
                 makeGroup(Seq{floor[0], floor[1], makeWord(QStringLiteral("AS")),
                               makeWord(QStringLiteral("INTEGER"))})};
    }
    // a Null bound compares true with no row: no rows, where the engine's LIMIT would fail
    return makeCall(QStringLiteral("MAX"),
                    {Seq{makeNumber(QStringLiteral("0"))},
                     makeCall(QStringLiteral("COALESCE"), {inner, Seq{makeNumber(QStringLiteral("0"))}})});
}

// SELECT agg(...) FROM t a WHERE cond AND ROWNUM <= n
//   -> SELECT agg(...) FROM (SELECT * FROM t a WHERE cond LIMIT n) a
// The inner WHERE is no longer at this level: its expressions are translated here.
void aggregateOverLimitedRows(Seq& b, int from, int where, int whereEnd, Seq newWhere, Seq limit,
                              Context& ctx) {
    const int fromEnd = where; // WHERE follows FROM (the order is checked)
    const int items = fromEnd - from - 1;
    const bool aliased = (items == 2 && at(b, from + 2).has(Node::Table)) ||
                         (items == 3 && at(b, from + 2).isWord(u"AS") && at(b, from + 3).has(Node::Table));
    if (!aliased || at(b, from + 1).group)
        ctx.unsupported(QStringLiteral("ROWNUM in a query with aggregate functions over more than one named "
                                       "table (Oracle numbers the rows before aggregating)"));
    const Node alias = at(b, fromEnd - 1);
    Seq inner{makeWord(QStringLiteral("SELECT")), makeOp(QStringLiteral("*")),
              makeWord(QStringLiteral("FROM"))};
    inner.insert(inner.end(), b.begin() + from + 1, b.begin() + fromEnd);
    translateExpressions(newWhere, ctx, false);
    inner.insert(inner.end(), std::make_move_iterator(newWhere.begin()),
                 std::make_move_iterator(newWhere.end()));
    inner.push_back(makeWord(QStringLiteral("LIMIT")));
    inner.insert(inner.end(), std::make_move_iterator(limit.begin()), std::make_move_iterator(limit.end()));
    Node group = makeGroup(std::move(inner));
    group.flags = 0;
    b.erase(b.begin() + from + 1, b.begin() + whereEnd);
    b.insert(b.begin() + from + 1, {std::move(group), alias});
}

bool isAggregateName(const Node& n) {
    static const char16_t* const names[] = {u"COUNT",   u"SUM",    u"AVG",      u"MIN",    u"MAX",
                                            u"LISTAGG", u"STDDEV", u"VARIANCE", u"MEDIAN", u"WM_CONCAT"};
    for (const char16_t* name : names)
        if (n.isWord(name))
            return true;
    return false;
}

// Whether the nodes call an aggregate function of this query (not a window function, not in a
// subquery).
bool hasAggregate(const Seq& s, int from, int to) {
    for (int i = from; i < to; ++i) {
        const Node& n = at(s, i);
        if (n.group) {
            if (!isSubquery(n) && hasAggregate(n.children, 0, count(n.children)))
                return true;
            continue;
        }
        if (isAggregateName(n) && i + 1 < to && at(s, i + 1).group &&
            !(i + 2 < to && (at(s, i + 2).isWord(u"OVER") || at(s, i + 2).isWord(u"KEEP"))))
            return true;
    }
    return false;
}

// WHERE ... ROWNUM <= n becomes LIMIT n at the end of the block. Oracle numbers the rows before
// aggregating: a query with aggregates reads its one table through a subquery with the limit.
void rownumToLimit(Seq& b, bool inCompound, Context& ctx) {
    Clauses c = parseClauses(b);
    for (int i = 0; i < c.end; ++i) {
        const Node& n = at(b, i);
        const bool inWhere = c.where >= 0 && i > c.where && i < c.endOf(c.where);
        if (!inWhere && (isRownum(n) || (n.group && !isSubquery(n) && containsRownum(n.children))))
            ctx.unsupported(QStringLiteral("ROWNUM outside a WHERE row limit"));
    }
    if (c.where < 0)
        return;
    const int whereEnd = c.endOf(c.where);
    if (!containsRownum(b, c.where + 1, whereEnd))
        return;
    const Seq cond(b.begin() + c.where + 1, b.begin() + whereEnd);
    if (inCompound)
        ctx.unsupported(QStringLiteral("ROWNUM in a query joined by UNION, INTERSECT or MINUS"));
    if (c.orderBy >= 0 || c.groupBy >= 0 || c.having >= 0 || (count(b) > 1 && at(b, 1).isWord(u"DISTINCT")))
        ctx.unsupported(QStringLiteral("ROWNUM in a query that also sorts, groups or removes duplicates "
                                       "(Oracle numbers the rows before that)"));
    std::vector<Seq> terms;
    if (!splitConjuncts(cond, terms))
        ctx.unsupported(QStringLiteral("ROWNUM in an OR condition"));
    std::vector<Seq> kept;
    Seq limit;
    for (Seq term : terms) {
        while (term.size() == 1 && term.front().group && !isSubquery(term.front())) {
            Seq inner = term.front().children;
            term = std::move(inner);
        }
        if (!containsRownum(term)) {
            kept.push_back(term);
            continue;
        }
        if (!limit.empty())
            ctx.unsupported(QStringLiteral("more than one ROWNUM condition"));
        if (term.size() != 3)
            ctx.unsupported(QStringLiteral("this ROWNUM condition"));
        QString op = term[1].text;
        const Node* bound = nullptr;
        if (isRownum(term[0])) {
            bound = &term[2];
        } else if (isRownum(term[2])) {
            bound = &term[0];
            if (op == QLatin1String(">"))
                op = QStringLiteral("<");
            else if (op == QLatin1String(">="))
                op = QStringLiteral("<=");
            else if (op != QLatin1String("="))
                op = QStringLiteral("?");
        }
        if (!bound || term[1].group || term[1].kind != SqlToken::Kind::Operator ||
            (op != QLatin1String("=") && op != QLatin1String("<") && op != QLatin1String("<=")) ||
            !(bound->is(SqlToken::Kind::Number) || bound->is(SqlToken::Kind::Bind)))
            ctx.unsupported(
                QStringLiteral("this ROWNUM condition (only ROWNUM =, <, <= a number or a parameter)"));
        // the bound goes inside parentheses made here, where the expression pass of this level
        // does not look: a bind gets its engine name now
        Node positional = *bound;
        if (positional.is(SqlToken::Kind::Bind)) {
            positional.text = bindText(positional, ctx);
            positional.flags |= Node::Generated;
        }
        limit = limitFor(op, positional, ctx);
    }
    Seq newWhere;
    if (!kept.empty()) {
        newWhere.push_back(at(b, c.where));
        Seq joined = joinWith(kept, makeWord(QStringLiteral("AND")));
        newWhere.insert(newWhere.end(), joined.begin(), joined.end());
    }
    if (c.from >= 0 && hasAggregate(b, 1, c.from)) {
        aggregateOverLimitedRows(b, c.from, c.where, whereEnd, std::move(newWhere), std::move(limit), ctx);
        return;
    }
    b.erase(b.begin() + c.where, b.begin() + whereEnd);
    b.insert(b.begin() + c.where, newWhere.begin(), newWhere.end());
    b.push_back(makeWord(QStringLiteral("LIMIT")));
    b.insert(b.end(), limit.begin(), limit.end());
}

// A select-list item that is only ROWID reads as column ROWID, as it does on Oracle.
void nameRowidColumns(Seq& b) {
    const Clauses c = parseClauses(b);
    const int listEnd = c.from >= 0 ? c.from : c.end;
    int itemStart = 1;
    if (itemStart < listEnd && (at(b, itemStart).isWord(u"DISTINCT") || at(b, itemStart).isWord(u"ALL")))
        ++itemStart;
    for (int i = itemStart; i <= listEnd; ++i) {
        if (i < listEnd && !at(b, i).isOp(u","))
            continue;
        const int len = i - itemStart;
        const bool bare = len == 1 && at(b, itemStart).isWord(u"ROWID");
        const bool qualified = len == 3 && at(b, itemStart).isName() && at(b, itemStart + 1).isOp(u".") &&
                               at(b, itemStart + 2).isWord(u"ROWID");
        if (bare || qualified) {
            b.insert(b.begin() + i, {makeWord(QStringLiteral("AS")), makeWord(QStringLiteral("ROWID"))});
            i += 2;
            return nameRowidColumns(b); // positions moved: start again (few columns)
        }
        itemStart = i + 1;
    }
}

// On PostgreSQL a bare ROWID of a block that reads subqueries only is their column ROWID: rows
// of a subquery have no address of their own to read.
void rowidOverSubqueries(Seq& b) {
    const Clauses c = parseClauses(b);
    if (c.from < 0)
        return;
    const int fromEnd = c.endOf(c.from);
    for (int i = c.from + 1; i < fromEnd; ++i) {
        const bool subqueryName = at(b, i - 1).group || (at(b, i - 1).isWord(u"AS") && at(b, i - 2).group);
        if (at(b, i).has(Node::Table) && !subqueryName)
            return;
    }
    for (int i = 0; i < c.end; ++i) {
        Node& n = at(b, i);
        if (n.isWord(u"ROWID") && !n.has(Node::Generated) && (i == 0 || !at(b, i - 1).isOp(u".")) &&
            (i + 1 >= c.end || !at(b, i + 1).isOp(u".")))
            n = makeWord(QStringLiteral("rowid"));
    }
}

bool hasOuterJoinMarker(const Seq& s, int from, int to) {
    for (int i = from; i < to; ++i) {
        const Node& n = at(s, i);
        if (n.is(SqlToken::Kind::OuterJoin))
            return true;
        if (n.group && !isSubquery(n) && hasOuterJoinMarker(n.children, 0, count(n.children)))
            return true;
    }
    return false;
}

// The clauses of a query come in one order (GROUP BY and HAVING either way round). The passes
// rely on it, and the engine would read another order otherwise or not at all.
void checkClauseOrder(const Clauses& c, const Context& ctx) {
    const bool havingFirst = c.having >= 0 && (c.groupBy < 0 || c.having < c.groupBy);
    const std::pair<int, const char*> order[] = {
        {c.from, "FROM"},
        {c.where, "WHERE"},
        {c.connect, "CONNECT BY"},
        {havingFirst ? c.having : c.groupBy, havingFirst ? "HAVING" : "GROUP BY"},
        {havingFirst ? c.groupBy : c.having, havingFirst ? "GROUP BY" : "HAVING"},
        {c.orderBy, "ORDER BY"},
        {c.forUpdate, "FOR UPDATE"},
    };
    int last = -1;
    const char* lastName = nullptr;
    for (const auto& [pos, name] : order) {
        if (pos < 0)
            continue;
        if (pos < last)
            ctx.syntax(QStringLiteral("%1 before %2 in a query: the clauses are out of order")
                           .arg(QLatin1String(name), QLatin1String(lastName)));
        last = pos;
        lastName = name;
    }
}

void translateBlock(Seq& b, bool inCompound, Context& ctx) {
    Clauses c = parseClauses(b);
    checkClauseOrder(c, ctx);
    if (c.connect >= 0)
        ctx.unsupported(QStringLiteral("a hierarchical query (CONNECT BY / START WITH)"));
    if (c.orderBy >= 0 && at(b, c.orderBy + 1).isWord(u"SIBLINGS"))
        ctx.unsupported(QStringLiteral("ORDER SIBLINGS BY"));
    if (count(b) > 1 && at(b, 1).isWord(u"UNIQUE"))
        at(b, 1) = makeWord(QStringLiteral("DISTINCT"));

    if (c.where >= 0) {
        const int whereEnd = c.endOf(c.where);
        if (hasOuterJoinMarker(b, c.where + 1, whereEnd)) {
            if (c.from < 0)
                ctx.unsupported(QStringLiteral("(+) without a FROM list"));
            rewriteOuterJoins(b, c.from, c.endOf(c.from), c.where, whereEnd, ctx);
            c = parseClauses(b);
        }
    }
    if (c.from >= 0)
        mapFromList(b, c.from + 1, c.endOf(c.from), ctx);
    c = parseClauses(b);
    // SQLite locks the whole database for a writer: nothing to ask for. PostgreSQL locks rows, but
    // its FOR UPDATE OF names tables where Oracle names columns.
    if (c.forUpdate >= 0 && ctx.engine == EngineKind::Sqlite) {
        b.erase(b.begin() + c.forUpdate, b.begin() + c.endOf(c.forUpdate));
    } else if (c.forUpdate >= 0) {
        const int end = c.endOf(c.forUpdate);
        const int of = findWord(b, u"OF", c.forUpdate, end);
        if (of >= 0) {
            int stop = of + 1;
            while (stop < end && !at(b, stop).isWord(u"NOWAIT") && !at(b, stop).isWord(u"WAIT") &&
                   !at(b, stop).isWord(u"SKIP"))
                ++stop;
            b.erase(b.begin() + of, b.begin() + stop);
        }
    }
    rownumToLimit(b, inCompound, ctx);
    nameRowidColumns(b);
    if (ctx.engine == EngineKind::Postgres)
        rowidOverSubqueries(b);
}

QString columnName(const Node& n) {
    return n.kind == SqlToken::Kind::Quoted ? n.text.mid(1, n.text.size() - 2) : n.upper;
}

// A date literal stored into a column: the embedded engine asks the column's declared type
// whether it is a date or the text as written.
Seq columnValue(const QString& table, const QString& column, const Node& literal) {
    const QString written = literal.has(Node::DateLiteral) ? literal.upper : literal.text;
    QString iso;
    dateLiteral(literalValue(written), iso);
    return makeCall(QStringLiteral("VELKO_COLUMN_VALUE"),
                    {Seq{makeLiteral(quoteLiteral(table))}, Seq{makeLiteral(quoteLiteral(column))},
                     Seq{makeLiteral(written)}, Seq{makeLiteral(quoteLiteral(iso))}});
}

// A 'dd/mm/yyyy' literal, as written or already turned into a stored date.
bool isDateLiteral(const Node& n) {
    QString iso;
    return n.has(Node::DateLiteral) || (n.is(SqlToken::Kind::String) && !n.has(Node::Generated) &&
                                        dateLiteral(literalValue(n.text), iso));
}

void storedDateLiterals(Seq& seq, int table) {
    const int n = count(seq);
    const QString tableName = at(seq, table).text;
    if (at(seq, 0).isWord(u"INSERT")) {
        // INSERT INTO t (c1, c2) VALUES (v1, v2)
        const int columns = table + 1;
        if (columns + 2 >= n || !at(seq, columns).group || !at(seq, columns + 1).isWord(u"VALUES") ||
            !at(seq, columns + 2).group)
            return;
        const std::vector<Seq> names = splitAt(at(seq, columns).children, u",");
        std::vector<Seq> values = splitAt(at(seq, columns + 2).children, u",");
        if (names.size() != values.size())
            return;
        bool changed = false;
        for (size_t k = 0; k < values.size(); ++k) {
            if (values[k].size() == 1 && isDateLiteral(values[k][0]) && names[k].size() == 1 &&
                names[k][0].isName()) {
                values[k] = columnValue(tableName, columnName(names[k][0]), values[k][0]);
                changed = true;
            }
        }
        if (changed)
            at(seq, columns + 2).children = joinWith(values, makeOp(QStringLiteral(",")));
        return;
    }
    // UPDATE t SET c1 = v1, a.c2 = v2 WHERE ...
    const int set = findWord(seq, u"SET", table);
    if (set < 0)
        return;
    int end = findWord(seq, u"WHERE", set);
    if (end < 0)
        end = n;
    for (int k = set + 3; k < end; ++k) {
        const Node& v = at(seq, k);
        if (!isDateLiteral(v) || !at(seq, k - 1).isOp(u"=") || !at(seq, k - 2).isName() ||
            !(k + 1 == end || at(seq, k + 1).isOp(u",")))
            continue;
        const Seq value = columnValue(tableName, columnName(at(seq, k - 2)), v);
        seq.erase(seq.begin() + k);
        seq.insert(seq.begin() + k, value.begin(), value.end());
        end += count(value) - 1;
    }
}

void translateDmlTarget(Seq& seq, Context& ctx) {
    if (seq.empty())
        return;
    const int n = count(seq);
    int adjust = 0;
    if (at(seq, 0).isWord(u"DELETE")) {
        // DELETE table WHERE ... is Oracle for DELETE FROM table WHERE ...
        if (n < 2)
            return;
        if (!at(seq, 1).isWord(u"FROM"))
            seq.insert(seq.begin() + 1, makeWord(QStringLiteral("FROM")));
        mapTableReference(seq, 2, count(seq), ctx, true, adjust);
    } else if (at(seq, 0).isWord(u"UPDATE")) {
        mapTableReference(seq, 1, count(seq), ctx, true, adjust);
        if (ctx.engine == EngineKind::Sqlite && count(seq) > 1 && at(seq, 1).has(Node::Table))
            storedDateLiterals(seq, 1);
    } else if (at(seq, 0).isWord(u"INSERT")) {
        if (n > 1 && at(seq, 1).isWord(u"ALL"))
            ctx.unsupported(QStringLiteral("INSERT ALL"));
        if (n > 2 && at(seq, 1).isWord(u"INTO")) {
            mapTableReference(seq, 2, count(seq), ctx, true, adjust, false);
            if (ctx.engine == EngineKind::Sqlite && at(seq, 2).has(Node::Table))
                storedDateLiterals(seq, 2);
        }
    } else if (at(seq, 0).isWord(u"MERGE")) {
        ctx.unsupported(QStringLiteral("MERGE"));
    }
}

} // namespace

void translateQueryBlocks(Seq& seq, Context& ctx, bool topLevel) {
    if (topLevel)
        translateDmlTarget(seq, ctx);
    std::vector<int> starts;
    bool compound = false;
    for (int i = 0; i < count(seq); ++i) {
        if (at(seq, i).isWord(u"SELECT"))
            starts.push_back(i);
        else if (isSetOperator(at(seq, i)))
            compound = true;
    }
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
        const int s = *it;
        int e = s + 1;
        while (e < count(seq) && !isSetOperator(at(seq, e)))
            ++e;
        Seq block(std::make_move_iterator(seq.begin() + s), std::make_move_iterator(seq.begin() + e));
        translateBlock(block, compound, ctx);
        seq.erase(seq.begin() + s, seq.begin() + e);
        seq.insert(seq.begin() + s, std::make_move_iterator(block.begin()),
                   std::make_move_iterator(block.end()));
    }
}

void applyNullOrdering(Seq& seq) {
    for (int i = 0; i + 1 < count(seq); ++i) {
        if (!at(seq, i).isWord(u"ORDER") || !at(seq, i + 1).isWord(u"BY"))
            continue;
        int end = i + 2;
        while (end < count(seq)) {
            const Node& n = at(seq, end);
            if (n.isWord(u"FOR") || n.isWord(u"LIMIT") || n.isWord(u"OFFSET") || n.isWord(u"FETCH") ||
                n.isWord(u"ROWS") || n.isWord(u"RANGE") || isSetOperator(n))
                break;
            ++end;
        }
        // items from i+2 to end, separated by commas
        int itemStart = i + 2;
        for (int k = itemStart; k <= end; ++k) {
            if (k < end && !at(seq, k).isOp(u","))
                continue;
            if (k > itemStart) {
                bool explicitNulls = false;
                for (int m = itemStart; m < k; ++m)
                    explicitNulls = explicitNulls || at(seq, m).isWord(u"NULLS");
                if (!explicitNulls) {
                    // Oracle: Nulls are the largest values
                    const bool desc = at(seq, k - 1).isWord(u"DESC");
                    seq.insert(seq.begin() + k,
                               {makeWord(QStringLiteral("NULLS")),
                                makeWord(desc ? QStringLiteral("FIRST") : QStringLiteral("LAST"))});
                    k += 2;
                    end += 2;
                }
            }
            itemStart = k + 1;
        }
        i = end;
    }
}

} // namespace velko::db::translate
