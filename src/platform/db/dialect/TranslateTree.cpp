/*
 * Turns the tokenizer's flat token list into the nested tree the Oracle-dialect passes rewrite,
 * and writes such a tree back as engine SQL. buildTree makes each parenthesised part one group
 * node, drops whitespace and comments, and marks groups holding a query. emitSql regenerates
 * spacing from neighbouring nodes alone. Between those two steps the passes use the helpers here:
 * constructors for pass-made nodes, literal quoting, splitting one level at separators or
 * top-level ANDs, and scanners that find where an operand of a binary operator starts or ends.
 * Context's error methods throw DbError carrying the original statement text.
 */
#include "platform/db/dialect/TranslateTree.h"

#include "platform/db/core/DbError.h"

#include <QSet>

namespace velko::db::translate {

// The upper-case copy is what isWord and isKeyword compare against, so a word made without it
// would match no keyword test.
Node makeWord(const QString& text, unsigned flags) {
    Node n;
    n.kind = SqlToken::Kind::Word;
    n.text = text;
    n.upper = text.toUpper();
    n.flags = flags;
    return n;
}

// For operators `upper` is the text itself, as buildTree sets it, so pass-made and parsed
// operators compare alike.
Node makeOp(const QString& text) {
    Node n;
    n.kind = SqlToken::Kind::Operator;
    n.text = text;
    n.upper = text;
    n.flags = Node::Generated;
    return n;
}

// The text must already carry its quotes and doubled inner quotes, as quoteLiteral gives; `upper`
// stays empty.
Node makeLiteral(const QString& quotedText) {
    Node n;
    n.kind = SqlToken::Kind::String;
    n.text = quotedText;
    n.flags = Node::Generated;
    return n;
}

Node makeNumber(const QString& text) {
    Node n;
    n.kind = SqlToken::Kind::Number;
    n.text = text;
    n.flags = Node::Generated;
    return n;
}

// pos stays -1 and flags 0, so isSubquery looks into such a group rather than trusting the Query
// flag.
Node makeGroup(Seq children) {
    Node n;
    n.group = true;
    n.children = std::move(children);
    return n;
}

// Arguments are moved in with a comma node between each pair; the name always gets Generated. E.g.
// NVL with [a] and [b] emits as NVL(a, b); no arguments give NVL().
Seq makeCall(const QString& name, std::vector<Seq> args, unsigned flags) {
    Seq inner;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0)
            inner.push_back(makeOp(QStringLiteral(",")));
        for (Node& n : args[i])
            inner.push_back(std::move(n));
    }
    Seq call;
    call.push_back(makeWord(name, flags | Node::Generated));
    call.push_back(makeGroup(std::move(inner)));
    return call;
}

// Expects quotes at both ends: 'it''s' gives it's.
QString literalValue(const QString& quoted) {
    QString v = quoted.mid(1, quoted.size() - 2);
    v.replace(QLatin1String("''"), QLatin1String("'"));
    return v;
}

// The inverse of literalValue: it's gives 'it''s'.
QString quoteLiteral(const QString& value) {
    QString v = value;
    v.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

// Linear search over the stored upper-case names, so the caller must pass the name in upper case;
// -1 when absent.
int Context::paramIndex(const QString& upperName) const {
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i] == upperName)
            return static_cast<int>(i);
    return -1;
}

// With no statement attached, the error carries an empty text.
void Context::unsupported(const QString& construct) const {
    throw DbError(QStringLiteral("cannot translate %1 for this database").arg(construct),
                  DbError::Category::Unsupported, sql ? *sql : QString());
}

void Context::syntax(const QString& message) const {
    throw DbError(message, DbError::Category::Syntax, sql ? *sql : QString());
}

// `stack` holds one Seq per open parenthesis above the top level; `openPos` keeps each open '('
// position, used for the group's pos and for error messages.
Seq buildTree(const std::vector<SqlToken>& tokens, const Context& ctx) {
    std::vector<Seq> stack(1);
    std::vector<int> openPos;
    for (const SqlToken& t : tokens) {
        // Dropped here, so emitSql decides all spacing and comments do not survive translation.
        if (t.kind == SqlToken::Kind::Whitespace || t.kind == SqlToken::Kind::Comment)
            continue;
        if (t.kind == SqlToken::Kind::Operator && t.text == QLatin1String("(")) {
            // Checked before pushing: with kMaxNesting groups already open, the next '(' throws;
            // positions in messages are 1-based.
            if (static_cast<int>(openPos.size()) >= kMaxNesting)
                ctx.unsupported(QStringLiteral("parentheses nested deeper than %1 levels (at position %2)")
                                    .arg(kMaxNesting)
                                    .arg(t.pos + 1));
            stack.emplace_back();
            openPos.push_back(t.pos);
            continue;
        }
        if (t.kind == SqlToken::Kind::Operator && t.text == QLatin1String(")")) {
            if (stack.size() < 2)
                ctx.syntax(QStringLiteral("unmatched ')' at position %1").arg(t.pos + 1));
            Node g = makeGroup(std::move(stack.back()));
            g.pos = openPos.back();
            g.flags = 0;
            // Inner groups close first, so in ((SELECT ...)) the inner group is already marked
            // when the outer one is tested.
            if (isSubquery(g))
                g.flags |= Node::Query;
            stack.pop_back();
            openPos.pop_back();
            stack.back().push_back(std::move(g));
            continue;
        }
        Node n;
        n.kind = t.kind;
        n.text = t.text;
        n.pos = t.pos;
        if (t.kind == SqlToken::Kind::Word)
            n.upper = t.text.toUpper();
        else if (t.kind == SqlToken::Kind::Operator)
            n.upper = t.text;
        stack.back().push_back(std::move(n));
    }
    // Any leftover group reports the innermost unclosed '('.
    if (stack.size() != 1)
        ctx.syntax(QStringLiteral("unmatched '(' at position %1").arg(openPos.back() + 1));
    return std::move(stack.front());
}

namespace {

bool noSpaceBefore(const Node& n) {
    return !n.group && n.kind == SqlToken::Kind::Operator &&
           (n.text == QLatin1String(",") || n.text == QLatin1String("."));
}

bool noSpaceAfter(const Node& n) {
    return !n.group && n.kind == SqlToken::Kind::Operator && n.text == QLatin1String(".");
}

// One blank goes between nodes, except before a comma or dot, after a dot, and between a
// non-keyword name and a following group. So f (x) becomes f(x), a . b becomes a.b, but IN stays
// apart from its list.
void emitInto(const Seq& seq, QString& out) {
    const Node* prev = nullptr;
    for (const Node& n : seq) {
        if (prev && !noSpaceBefore(n) && !noSpaceAfter(*prev) &&
            !(n.group && (prev->kind == SqlToken::Kind::Word || prev->kind == SqlToken::Kind::Quoted) &&
              !prev->group && !isKeyword(prev->upper)))
            out += QLatin1Char(' ');
        if (n.group) {
            out += QLatin1Char('(');
            emitInto(n.children, out);
            out += QLatin1Char(')');
        } else {
            out += n.text;
        }
        prev = &n;
    }
}

} // namespace

QString emitSql(const Seq& seq) {
    QString out;
    out.reserve(256);
    emitInto(seq, out);
    return out;
}

// to < 0 means the end of the seq; groups never match, so only this level is searched.
int findWord(const Seq& seq, QStringView word, int from, int to) {
    const int end = to < 0 ? static_cast<int>(seq.size()) : to;
    for (int i = from; i < end; ++i)
        if (seq[static_cast<size_t>(i)].isWord(word))
            return i;
    return -1;
}

// Expects upper case. A word outside this set, such as COUNT, is treated as a name by the emitter
// and the operand scanners.
bool isKeyword(const QString& upper) {
    static const QSet<QString> keywords = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"),      QStringLiteral("WHERE"),
        QStringLiteral("AND"),    QStringLiteral("OR"),        QStringLiteral("NOT"),
        QStringLiteral("IN"),     QStringLiteral("EXISTS"),    QStringLiteral("BETWEEN"),
        QStringLiteral("LIKE"),   QStringLiteral("IS"),        QStringLiteral("AS"),
        QStringLiteral("ON"),     QStringLiteral("JOIN"),      QStringLiteral("INNER"),
        QStringLiteral("LEFT"),   QStringLiteral("RIGHT"),     QStringLiteral("FULL"),
        QStringLiteral("OUTER"),  QStringLiteral("CROSS"),     QStringLiteral("NATURAL"),
        QStringLiteral("USING"),  QStringLiteral("GROUP"),     QStringLiteral("BY"),
        QStringLiteral("HAVING"), QStringLiteral("ORDER"),     QStringLiteral("ASC"),
        QStringLiteral("DESC"),   QStringLiteral("NULLS"),     QStringLiteral("UNION"),
        QStringLiteral("ALL"),    QStringLiteral("INTERSECT"), QStringLiteral("MINUS"),
        QStringLiteral("EXCEPT"), QStringLiteral("DISTINCT"),  QStringLiteral("UNIQUE"),
        QStringLiteral("CASE"),   QStringLiteral("WHEN"),      QStringLiteral("THEN"),
        QStringLiteral("ELSE"),   QStringLiteral("END"),       QStringLiteral("INSERT"),
        QStringLiteral("INTO"),   QStringLiteral("VALUES"),    QStringLiteral("UPDATE"),
        QStringLiteral("SET"),    QStringLiteral("DELETE"),    QStringLiteral("WITH"),
        QStringLiteral("FOR"),    QStringLiteral("CONNECT"),   QStringLiteral("START"),
        QStringLiteral("PRIOR"),  QStringLiteral("ESCAPE"),    QStringLiteral("ANY"),
        QStringLiteral("SOME"),   QStringLiteral("OVER"),      QStringLiteral("PARTITION"),
        QStringLiteral("ROWS"),   QStringLiteral("RANGE"),     QStringLiteral("RETURNING"),
        QStringLiteral("MERGE"),  QStringLiteral("NULL"),      QStringLiteral("LIMIT"),
        QStringLiteral("OFFSET"), QStringLiteral("FETCH"),     QStringLiteral("KEEP"),
        QStringLiteral("WITHIN"), QStringLiteral("FIRST"),     QStringLiteral("LAST"),
    };
    return keywords.contains(upper);
}

// Groups never match the separator, so commas inside parentheses do not split. A trailing
// separator gives a trailing empty part: a , b , gives [a], [b], [].
std::vector<Seq> splitAt(const Seq& seq, QStringView separator, bool isWordSeparator) {
    std::vector<Seq> parts(1);
    for (const Node& n : seq) {
        if (isWordSeparator ? n.isWord(separator) : n.isOp(separator)) {
            parts.emplace_back();
            continue;
        }
        parts.back().push_back(n);
    }
    return parts;
}

// The AND of a BETWEEN belongs to its range, and ANDs inside CASE ... END are not split. E.g. a
// BETWEEN 1 AND 2 AND b = 3 gives [a BETWEEN 1 AND 2] and [b = 3].
bool splitConjuncts(const Seq& condition, std::vector<Seq>& terms) {
    terms.assign(1, Seq());
    int caseDepth = 0;
    bool betweenPending = false;
    bool topOr = false;
    for (const Node& n : condition) {
        if (n.isWord(u"CASE"))
            ++caseDepth;
        else if (n.isWord(u"END") && caseDepth > 0)
            --caseDepth;
        if (caseDepth == 0) {
            if (n.isWord(u"BETWEEN")) {
                betweenPending = true;
            } else if (n.isWord(u"AND")) {
                if (betweenPending) {
                    betweenPending = false;
                } else {
                    terms.emplace_back();
                    continue;
                }
            } else if (n.isWord(u"OR")) {
                topOr = true;
            }
        }
        terms.back().push_back(n);
    }
    // A top-level OR with no top-level AND still succeeds, as one term.
    return !topOr || terms.size() == 1;
}

Seq joinWith(const std::vector<Seq>& parts, const Node& separator) {
    Seq out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out.push_back(separator);
        out.insert(out.end(), parts[i].begin(), parts[i].end());
    }
    return out;
}

namespace {

// i points at CASE; returns one past its matching END, or the seq size when unmatched.
int caseEnd(const Seq& seq, int i) {
    int depth = 0;
    for (int j = i; j < static_cast<int>(seq.size()); ++j) {
        if (seq[static_cast<size_t>(j)].isWord(u"CASE"))
            ++depth;
        else if (seq[static_cast<size_t>(j)].isWord(u"END") && --depth == 0)
            return j + 1;
    }
    return static_cast<int>(seq.size());
}

// Mirror of caseEnd: j points at END; returns the matching CASE, or 0 when unmatched.
int caseStart(const Seq& seq, int j) {
    int depth = 0;
    for (int i = j; i >= 0; --i) {
        if (seq[static_cast<size_t>(i)].isWord(u"END"))
            ++depth;
        else if (seq[static_cast<size_t>(i)].isWord(u"CASE") && --depth == 0)
            return i;
    }
    return 0;
}

// Returns i itself when no primary starts there (an operator or keyword), which operandEnd uses as
// its stop test. A name chain may take a call group and then OVER or KEEP with its group:
// ROW_NUMBER ( ) OVER ( ... ) spans four nodes.
int primaryEnd(const Seq& seq, int i) {
    const int n = static_cast<int>(seq.size());
    if (i >= n)
        return i;
    const Node& node = seq[static_cast<size_t>(i)];
    int end = i;
    if (node.group) {
        end = i + 1;
    } else if (node.isWord(u"CASE")) {
        return caseEnd(seq, i);
    } else if ((node.isWord(u"DATE") || node.isWord(u"TIMESTAMP")) && i + 1 < n &&
               seq[static_cast<size_t>(i + 1)].is(SqlToken::Kind::String)) {
        return i + 2;
    } else if (node.isName() &&
               (node.kind == SqlToken::Kind::Quoted || node.isWord(u"NULL") || !isKeyword(node.upper))) {
        end = i + 1;
        // Each step takes a dot and the following name or *, so a.b.c and t.* count as one
        // primary.
        while (end + 1 < n && seq[static_cast<size_t>(end)].isOp(u".") &&
               (seq[static_cast<size_t>(end + 1)].isName() || seq[static_cast<size_t>(end + 1)].isOp(u"*")))
            end += 2;
        if (end < n && seq[static_cast<size_t>(end)].group) {
            ++end;
            if (end + 1 < n &&
                (seq[static_cast<size_t>(end)].isWord(u"OVER") ||
                 seq[static_cast<size_t>(end)].isWord(u"KEEP")) &&
                seq[static_cast<size_t>(end + 1)].group)
                end += 2;
        }
    } else if (node.is(SqlToken::Kind::String) || node.is(SqlToken::Kind::Number) ||
               node.is(SqlToken::Kind::Bind)) {
        end = i + 1;
    } else {
        return i;
    }
    // A trailing (+) outer-join marker stays with its column.
    if (end < n && seq[static_cast<size_t>(end)].is(SqlToken::Kind::OuterJoin))
        ++end;
    return end;
}

// Walks back over name-dot pairs: with k at c in s.t.c, returns the index of s.
int chainStart(const Seq& seq, int k) {
    while (k - 2 >= 0 && seq[static_cast<size_t>(k - 1)].isOp(u".") &&
           seq[static_cast<size_t>(k - 2)].isName())
        k -= 2;
    return k;
}

// Mirror of primaryEnd, with j at the primary's last node: in f (x) OVER (y), j at the last group
// gives f.
int primaryStart(const Seq& seq, int j) {
    if (j < 0)
        return 0;
    if (seq[static_cast<size_t>(j)].is(SqlToken::Kind::OuterJoin) && j > 0)
        --j;
    const Node& node = seq[static_cast<size_t>(j)];
    if (node.group) {
        if (j - 2 >= 0 &&
            (seq[static_cast<size_t>(j - 1)].isWord(u"OVER") ||
             seq[static_cast<size_t>(j - 1)].isWord(u"KEEP")) &&
            seq[static_cast<size_t>(j - 2)].group)
            j -= 2;
        // Only a name that is not a keyword makes the group a call; IN (...) starts at the group.
        if (j - 1 >= 0 && seq[static_cast<size_t>(j - 1)].isName() &&
            (seq[static_cast<size_t>(j - 1)].kind == SqlToken::Kind::Quoted ||
             !isKeyword(seq[static_cast<size_t>(j - 1)].upper)))
            return chainStart(seq, j - 1);
        return j;
    }
    if (node.isWord(u"END"))
        return caseStart(seq, j);
    if (node.is(SqlToken::Kind::String) && j - 1 >= 0 &&
        (seq[static_cast<size_t>(j - 1)].isWord(u"DATE") ||
         seq[static_cast<size_t>(j - 1)].isWord(u"TIMESTAMP")))
        return j - 1;
    if (node.isName() || node.isOp(u"*"))
        return chainStart(seq, j);
    return j;
}

bool isSign(const Node& n) {
    return n.isOp(u"+") || n.isOp(u"-");
}

bool isFactorOp(const Node& n) {
    return n.isOp(u"*") || n.isOp(u"/");
}

} // namespace

// Only the signs and one primary, without * or / factors.
int factorEnd(const Seq& seq, int start) {
    const int n = static_cast<int>(seq.size());
    int i = start;
    while (i < n && isSign(seq[static_cast<size_t>(i)]))
        ++i;
    return primaryEnd(seq, i);
}

// E.g. - a * b / c + d from 0 ends at the +. A * or / with no primary after it ends the operand
// before the operator.
int operandEnd(const Seq& seq, int start) {
    const int n = static_cast<int>(seq.size());
    int i = start;
    while (i < n && isSign(seq[static_cast<size_t>(i)]))
        ++i;
    i = primaryEnd(seq, i);
    while (i < n && isFactorOp(seq[static_cast<size_t>(i)])) {
        int j = i + 1;
        while (j < n && isSign(seq[static_cast<size_t>(j)]))
            ++j;
        const int e = primaryEnd(seq, j);
        if (e == j)
            break;
        i = e;
    }
    return i;
}

// A sign is taken only when unary: nothing, an operator, or a keyword other than END or NULL
// before it. In x - y the - stays outside y's operand; in WHERE - a it is included.
int operandStart(const Seq& seq, int last) {
    int i = primaryStart(seq, last);
    while (i - 2 >= 0 && isFactorOp(seq[static_cast<size_t>(i - 1)]))
        i = primaryStart(seq, i - 2);
    if (i - 1 >= 0 && isSign(seq[static_cast<size_t>(i - 1)])) {
        const bool unary =
            i - 2 < 0 || seq[static_cast<size_t>(i - 2)].is(SqlToken::Kind::Operator) ||
            (seq[static_cast<size_t>(i - 2)].isWord() && isKeyword(seq[static_cast<size_t>(i - 2)].upper) &&
             !seq[static_cast<size_t>(i - 2)].isWord(u"END") &&
             !seq[static_cast<size_t>(i - 2)].isWord(u"NULL"));
        if (unary)
            --i;
    }
    return i;
}

// Groups from the text (pos >= 0) rely on buildTree's flag; only pass-made groups are looked into
// recursively.
bool isSubquery(const Node& n) {
    if (!n.group || n.children.empty())
        return false;
    const Node& first = n.children.front();
    if (first.isWord(u"SELECT") || first.isWord(u"WITH"))
        return true;
    // ((SELECT ...)) and (SELECT ...) UNION (...)
    // (groups read from the text are marked; a group made by a pass is looked into)
    return first.group && (first.has(Node::Query) || (first.pos < 0 && isSubquery(first)));
}

} // namespace velko::db::translate
