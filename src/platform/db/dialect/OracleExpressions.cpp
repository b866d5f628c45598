// Expressions: object and routine names, sequences, pseudo-columns, Oracle functions, literals,
// bind parameters, "||" and date arithmetic, for one level of the tree.

#include "platform/db/core/ServerRoutines.h"
#include "platform/db/dialect/OracleTranslator.h"
#include "platform/db/dialect/TranslateTree.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace velko::db::translate {

namespace {

using std::size_t;

int count(const Seq& s) {
    return static_cast<int>(s.size());
}

QString partName(const Node& n) {
    if (n.kind == SqlToken::Kind::Quoted)
        return n.text.mid(1, n.text.size() - 2);
    return n.upper;
}

struct FunctionMap {
    const char* sqlite;
    const char* postgres; // null: the server's own function of that name means the same
    bool date;            // gives a date
};

// Oracle functions whose engine counterpart has another name or other rules (Nulls, empty texts,
// Unicode case, dates kept as text). Those not listed (COUNT, SUM, AVG, MIN, MAX, COALESCE,
// NULLIF, ABS, CAST) mean the same on the engine.
const QHash<QString, FunctionMap>& functionMap() {
    static const QHash<QString, FunctionMap> map = {
        {QStringLiteral("NVL"), {"COALESCE", "COALESCE", false}},
        {QStringLiteral("SUBSTR"), {"VELKO_SUBSTR", "velko_sql.substr", false}},
        {QStringLiteral("INSTR"), {"VELKO_INSTR", "velko_sql.instr", false}},
        {QStringLiteral("LENGTH"), {"VELKO_LENGTH", "velko_sql.length", false}},
        {QStringLiteral("UPPER"), {"VELKO_UPPER", "velko_sql.upper", false}},
        {QStringLiteral("LOWER"), {"VELKO_LOWER", "velko_sql.lower", false}},
        {QStringLiteral("INITCAP"), {"VELKO_INITCAP", "velko_sql.initcap", false}},
        {QStringLiteral("TRIM"), {"VELKO_TRIM", "velko_sql.trim", false}},
        {QStringLiteral("LTRIM"), {"VELKO_LTRIM", "velko_sql.ltrim", false}},
        {QStringLiteral("RTRIM"), {"VELKO_RTRIM", "velko_sql.rtrim", false}},
        {QStringLiteral("REPLACE"), {"VELKO_REPLACE", "velko_sql.replace", false}},
        {QStringLiteral("LPAD"), {"VELKO_LPAD", "velko_sql.lpad", false}},
        {QStringLiteral("RPAD"), {"VELKO_RPAD", "velko_sql.rpad", false}},
        {QStringLiteral("TO_CHAR"), {"VELKO_TO_CHAR", "velko_sql.to_char", false}},
        {QStringLiteral("TO_DATE"), {"VELKO_TO_DATE", "velko_sql.to_date", true}},
        {QStringLiteral("TO_NUMBER"), {"VELKO_TO_NUMBER", "velko_sql.to_number", false}},
        {QStringLiteral("TRUNC"), {"VELKO_TRUNC", "velko_sql.trunc", false}},
        {QStringLiteral("ROUND"), {"VELKO_ROUND", "velko_sql.round", false}},
        {QStringLiteral("MOD"), {"VELKO_MOD", "velko_sql.mod", false}},
        {QStringLiteral("CEIL"), {"VELKO_CEIL", nullptr, false}},
        {QStringLiteral("FLOOR"), {"VELKO_FLOOR", nullptr, false}},
        {QStringLiteral("POWER"), {"VELKO_POWER", nullptr, false}},
        {QStringLiteral("SQRT"), {"VELKO_SQRT", nullptr, false}},
        {QStringLiteral("SIGN"), {"VELKO_SIGN", nullptr, false}},
        {QStringLiteral("ADD_MONTHS"), {"VELKO_ADD_MONTHS", "velko_sql.add_months", true}},
        {QStringLiteral("LAST_DAY"), {"VELKO_LAST_DAY", "velko_sql.last_day", true}},
        {QStringLiteral("MONTHS_BETWEEN"), {"VELKO_MONTHS_BETWEEN", "velko_sql.months_between", false}},
        {QStringLiteral("GREATEST"), {"VELKO_GREATEST", "velko_sql.greatest", false}},
        {QStringLiteral("LEAST"), {"VELKO_LEAST", "velko_sql.least", false}},
        {QStringLiteral("CHR"), {"VELKO_CHR", "velko_sql.chr", false}},
        {QStringLiteral("ASCII"), {"VELKO_ASCII", "velko_sql.ascii", false}},
        {QStringLiteral("CONCAT"), {"VELKO_CONCAT", "velko_sql.concat", false}},
    };
    return map;
}

bool isDateCall(const Seq& seq, int start, int end) {
    return end - start == 2 && seq[static_cast<size_t>(start)].has(Node::DateValued) &&
           seq[static_cast<size_t>(start + 1)].group;
}

// ANSI DATE 'yyyy-mm-dd' / TIMESTAMP 'yyyy-mm-dd hh:mi:ss'
bool ansiDateLiteral(const QString& value, QString& iso) {
    static const QRegularExpression re(QStringLiteral(
        "^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?: (\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?:\\.\\d*)?)?$"));
    const QRegularExpressionMatch m = re.match(value.trimmed());
    if (!m.hasMatch())
        return false;
    return dateLiteral(
        QStringLiteral("%1/%2/%3%4")
            .arg(m.captured(3), m.captured(2), m.captured(1),
                 m.captured(4).isEmpty()
                     ? QString()
                     : QStringLiteral(" %1:%2:%3")
                           .arg(m.captured(4), m.captured(5),
                                m.captured(6).isEmpty() ? QStringLiteral("00") : m.captured(6))),
        iso);
}

std::vector<Seq> arguments(const Node& group) {
    if (group.children.empty())
        return {};
    return splitAt(group.children, u",");
}

Seq parenthesised(Seq s) {
    if (s.size() == 1)
        return s;
    return Seq{makeGroup(std::move(s))};
}

void append(Seq& out, const Seq& s) {
    out.insert(out.end(), s.begin(), s.end());
}

void append(Seq& out, Seq&& s) {
    out.insert(out.end(), std::make_move_iterator(s.begin()), std::make_move_iterator(s.end()));
}

// DECODE(e, s1, r1, s2, r2, ..., default): null-safe equality, as Oracle compares Nulls here.
Seq decodeToCase(const Node& group, Context& ctx) {
    std::vector<Seq> args = arguments(group);
    if (args.size() < 3)
        ctx.syntax(QStringLiteral("DECODE needs at least three arguments"));
    Seq out{makeWord(QStringLiteral("CASE"))};
    const Seq subject = parenthesised(args[0]);
    size_t i = 1;
    for (; i + 1 < args.size(); i += 2) {
        out.push_back(makeWord(QStringLiteral("WHEN")));
        append(out, subject);
        out.push_back(makeWord(QStringLiteral("IS")));
        if (ctx.engine == EngineKind::Postgres) {
            out.push_back(makeWord(QStringLiteral("NOT")));
            out.push_back(makeWord(QStringLiteral("DISTINCT")));
            out.push_back(makeWord(QStringLiteral("FROM")));
        }
        append(out, parenthesised(args[i]));
        out.push_back(makeWord(QStringLiteral("THEN")));
        append(out, args[i + 1]);
    }
    if (i < args.size()) {
        out.push_back(makeWord(QStringLiteral("ELSE")));
        append(out, args[i]);
    }
    out.push_back(makeWord(QStringLiteral("END")));
    return Seq{makeGroup(std::move(out))};
}

Seq nvl2ToCase(const Node& group, Context& ctx) {
    std::vector<Seq> args = arguments(group);
    if (args.size() != 3)
        ctx.syntax(QStringLiteral("NVL2 needs three arguments"));
    Seq out{makeWord(QStringLiteral("CASE")), makeWord(QStringLiteral("WHEN"))};
    append(out, parenthesised(args[0]));
    out.push_back(makeWord(QStringLiteral("IS")));
    out.push_back(makeWord(QStringLiteral("NOT")));
    out.push_back(makeWord(QStringLiteral("NULL")));
    out.push_back(makeWord(QStringLiteral("THEN")));
    append(out, args[1]);
    out.push_back(makeWord(QStringLiteral("ELSE")));
    append(out, args[2]);
    out.push_back(makeWord(QStringLiteral("END")));
    return Seq{makeGroup(std::move(out))};
}

// EXTRACT(YEAR FROM d)
Seq extractCall(const Node& group, Context& ctx) {
    const Seq& c = group.children;
    if (c.size() < 3 || !c[0].isWord() || !c[1].isWord(u"FROM"))
        ctx.syntax(QStringLiteral("EXTRACT needs the form EXTRACT(field FROM value)"));
    return makeCall(QStringLiteral("VELKO_EXTRACT"),
                    {Seq{makeLiteral(quoteLiteral(c[0].upper))}, Seq(c.begin() + 2, c.end())});
}

// TRIM([LEADING|TRAILING|BOTH] [chars] FROM text)
Seq trimCall(const Node& group, Context& ctx) {
    const bool pg = ctx.engine == EngineKind::Postgres;
    const Seq& c = group.children;
    int from = -1;
    for (int i = 0; i < count(c); ++i)
        if (c[static_cast<size_t>(i)].isWord(u"FROM"))
            from = i;
    QString name = pg ? QStringLiteral("velko_sql.trim") : QStringLiteral("VELKO_TRIM");
    if (from < 0)
        return makeCall(name, arguments(group));
    int k = 0;
    if (k < from && c[0].isWord(u"LEADING")) {
        name = pg ? QStringLiteral("velko_sql.ltrim") : QStringLiteral("VELKO_LTRIM");
        ++k;
    } else if (k < from && c[0].isWord(u"TRAILING")) {
        name = pg ? QStringLiteral("velko_sql.rtrim") : QStringLiteral("VELKO_RTRIM");
        ++k;
    } else if (k < from && c[0].isWord(u"BOTH")) {
        ++k;
    }
    Seq text(c.begin() + from + 1, c.end());
    if (text.empty())
        ctx.syntax(QStringLiteral("TRIM without a text"));
    if (k == from)
        return makeCall(name, {text});
    return makeCall(name, {text, Seq(c.begin() + k, c.begin() + from)});
}

// CAST(value AS type) as Oracle converts: the engine's own CAST truncates to integers, reads
// "NUMBER(10)" as no rounding at all and a date text as the number of its year.
Seq sqliteCast(const Node& group, Context& ctx) {
    const Seq& c = group.children;
    const int as = findWord(c, u"AS");
    if (as <= 0 || as + 1 >= count(c) || !c[static_cast<size_t>(as + 1)].isWord())
        ctx.syntax(QStringLiteral("CAST needs the form CAST(value AS type)"));
    Seq value(c.begin(), c.begin() + as);
    const QString type = c[static_cast<size_t>(as + 1)].upper;
    const Node* size =
        as + 2 < count(c) && c[static_cast<size_t>(as + 2)].group ? &c[static_cast<size_t>(as + 2)] : nullptr;
    if (type == QLatin1String("INTEGER") || type == QLatin1String("INT") || type == QLatin1String("SMALLINT"))
        return makeCall(QStringLiteral("VELKO_ROUND"), movedArguments(std::move(value)));
    if (type == QLatin1String("NUMBER") || type == QLatin1String("NUMERIC") ||
        type == QLatin1String("DECIMAL") || type == QLatin1String("DEC")) {
        if (!size)
            return makeCall(QStringLiteral("VELKO_TO_NUMBER"), movedArguments(std::move(value)));
        std::vector<Seq> precision = arguments(*size);
        Seq scale = precision.size() > 1 ? precision[1] : Seq{makeNumber(QStringLiteral("0"))};
        return makeCall(QStringLiteral("VELKO_ROUND"), movedArguments(std::move(value), std::move(scale)));
    }
    if (type == QLatin1String("FLOAT") || type == QLatin1String("REAL") || type == QLatin1String("DOUBLE") ||
        type == QLatin1String("BINARY_DOUBLE") || type == QLatin1String("BINARY_FLOAT"))
        return makeCall(QStringLiteral("VELKO_TO_NUMBER"), movedArguments(std::move(value)));
    if (type == QLatin1String("DATE") || type == QLatin1String("TIMESTAMP"))
        return makeCall(QStringLiteral("VELKO_CAST_DATE"), movedArguments(std::move(value)),
                        Node::DateValued);
    if (type == QLatin1String("VARCHAR2") || type == QLatin1String("VARCHAR") ||
        type == QLatin1String("CHAR") || type == QLatin1String("NVARCHAR2") ||
        type == QLatin1String("NCHAR") || type == QLatin1String("CLOB"))
        return makeCall(QStringLiteral("VELKO_TO_CHAR"), movedArguments(std::move(value)));
    ctx.unsupported(QStringLiteral("CAST to %1").arg(type));
}

QString routineFunctionName(const QString& qualified, const Context& ctx) {
    if (ctx.engine == EngineKind::Sqlite)
        return ServerRoutines::sqliteFunctionName(qualified);
    return postgresRoutineName(qualified);
}

// ROWID on PostgreSQL: the row's physical address, as text so that it travels like Oracle's.
Seq postgresRowid(const QString& qualifier) {
    QString ctid = QStringLiteral("ctid");
    if (!qualifier.isEmpty())
        ctid = qualifier + QLatin1Char('.') + ctid;
    return Seq{makeWord(QStringLiteral("CAST")), makeGroup(Seq{makeWord(ctid), makeWord(QStringLiteral("AS")),
                                                               makeWord(QStringLiteral("TEXT"))})};
}

// Replaces [start, end) by the nodes; returns the index after them.
int replaceRange(Seq& seq, int start, int end, Seq nodes) {
    seq.erase(seq.begin() + start, seq.begin() + end);
    const int n = count(nodes);
    seq.insert(seq.begin() + start, std::make_move_iterator(nodes.begin()),
               std::make_move_iterator(nodes.end()));
    return start + n;
}

// A name chain at i: NAME(.NAME)*, perhaps followed by .* or an argument list.
int translateName(Seq& seq, int i, Context& ctx) {
    const int n = count(seq);
    std::vector<QString> parts{partName(seq[static_cast<size_t>(i)])};
    int e = i + 1;
    while (e + 1 < n && seq[static_cast<size_t>(e)].isOp(u".") && seq[static_cast<size_t>(e + 1)].isName()) {
        parts.push_back(partName(seq[static_cast<size_t>(e + 1)]));
        e += 2;
    }
    const bool star =
        e + 1 < n && seq[static_cast<size_t>(e)].isOp(u".") && seq[static_cast<size_t>(e + 1)].isOp(u"*");
    const bool call = e < n && seq[static_cast<size_t>(e)].group;
    const bool quotedFirst = seq[static_cast<size_t>(i)].kind == SqlToken::Kind::Quoted;
    const bool afterDot = i > 0 && seq[static_cast<size_t>(i - 1)].isOp(u".");

    const bool pg = ctx.engine == EngineKind::Postgres;
    if (parts.size() == 1) {
        if (quotedFirst || afterDot)
            return e;
        const QString& w = parts[0];
        if (!call) {
            if (w == QLatin1String("SYSDATE") || w == QLatin1String("CURRENT_DATE") ||
                w == QLatin1String("SYSTIMESTAMP") || w == QLatin1String("CURRENT_TIMESTAMP") ||
                w == QLatin1String("LOCALTIMESTAMP"))
                return replaceRange(
                    seq, i, e,
                    makeCall(pg ? QStringLiteral("velko_sql.sysdate") : QStringLiteral("VELKO_SYSDATE"), {},
                             Node::DateValued));
            if (w == QLatin1String("USER"))
                return replaceRange(
                    seq, i, e,
                    makeCall(pg ? QStringLiteral("velko_sql.db_user") : QStringLiteral("VELKO_USER"), {}));
            if (pg && w == QLatin1String("ROWID"))
                return replaceRange(seq, i, e, postgresRowid(QString()));
            if (w == QLatin1String("ROWNUM"))
                ctx.unsupported(QStringLiteral("ROWNUM outside a WHERE row limit"));
            if (w == QLatin1String("LEVEL") || w == QLatin1String("PRIOR"))
                ctx.unsupported(QStringLiteral("a hierarchical query (%1)").arg(w));
            if (w == QLatin1String("MINUS"))
                return replaceRange(seq, i, e, Seq{makeWord(QStringLiteral("EXCEPT"))});
            if ((w == QLatin1String("DATE") || w == QLatin1String("TIMESTAMP")) && e < n &&
                seq[static_cast<size_t>(e)].is(SqlToken::Kind::String)) {
                QString iso;
                if (!ansiDateLiteral(literalValue(seq[static_cast<size_t>(e)].text), iso))
                    ctx.syntax(
                        QStringLiteral("invalid date literal %1").arg(seq[static_cast<size_t>(e)].text));
                if (pg)
                    return replaceRange(
                        seq, i, e + 1,
                        Seq{makeWord(QStringLiteral("TIMESTAMP")), makeLiteral(quoteLiteral(iso))});
                return replaceRange(seq, i, e + 1, Seq{makeLiteral(quoteLiteral(iso))});
            }
            return e;
        }
        const Node& args = seq[static_cast<size_t>(e)];
        if (w == QLatin1String("DECODE"))
            return replaceRange(seq, i, e + 1, decodeToCase(args, ctx));
        if (w == QLatin1String("NVL2"))
            return replaceRange(seq, i, e + 1, nvl2ToCase(args, ctx));
        if (w == QLatin1String("EXTRACT")) {
            if (pg) // the server's own EXTRACT reads the same
                return e + 1;
            return replaceRange(seq, i, e + 1, extractCall(args, ctx));
        }
        if (!pg && w == QLatin1String("CAST"))
            return replaceRange(seq, i, e + 1, sqliteCast(args, ctx));
        if (pg && w == QLatin1String("CONCAT"))
            return replaceRange(seq, i, e + 1, postgresConcat(arguments(args)));
        if (w == QLatin1String("TRIM"))
            return replaceRange(seq, i, e + 1, trimCall(args, ctx));
        const auto it = functionMap().constFind(w);
        if (it == functionMap().constEnd())
            return e + 1;
        if (pg) {
            if (it->postgres)
                seq[static_cast<size_t>(i)] = makeWord(QString::fromLatin1(it->postgres));
            return e + 1;
        }
        bool date = it->date;
        if (w == QLatin1String("TRUNC") || w == QLatin1String("ROUND")) {
            // a date in, a date out
            const Seq& a = args.children;
            int firstEnd = 0;
            while (firstEnd < count(a) && !a[static_cast<size_t>(firstEnd)].isOp(u","))
                ++firstEnd;
            date = isDateCall(a, 0, firstEnd);
        }
        Node name =
            makeWord(QString::fromLatin1(it->sqlite), Node::Generated | (date ? Node::DateValued : 0u));
        seq[static_cast<size_t>(i)] = name;
        return e + 1;
    }

    const QString last = parts.back();
    if (!quotedFirst && (last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL")) && !call &&
        parts.size() <= 3) {
        QStringList seqName;
        for (size_t k = 0; k + 1 < parts.size(); ++k)
            seqName << parts[k].toUpper();
        if (pg) {
            const QString fn =
                last == QLatin1String("NEXTVAL") ? QStringLiteral("nextval") : QStringLiteral("currval");
            return replaceRange(
                seq, i, e,
                makeCall(fn, {Seq{makeLiteral(quoteLiteral(seqName.join(QLatin1Char('.')).toLower()))}}));
        }
        const QString fn = last == QLatin1String("NEXTVAL") ? QStringLiteral("VELKO_NEXTVAL")
                                                            : QStringLiteral("VELKO_CURRVAL");
        return replaceRange(seq, i, e,
                            makeCall(fn, {Seq{makeLiteral(quoteLiteral(seqName.join(QLatin1Char('.'))))}}));
    }

    if (pg && parts.size() == 2 && !call && last == QLatin1String("ROWID") && !afterDot)
        return replaceRange(seq, i, e, postgresRowid(seq[static_cast<size_t>(i)].text));
    if (!OracleTranslator::isSchemaName(parts[0]) || afterDot)
        return star ? e + 2 : e;

    QStringList qualified;
    for (const QString& p : parts)
        qualified << p;
    const QString qname = qualified.join(QLatin1Char('.'));
    if (star) {
        if (parts.size() != 2)
            ctx.unsupported(QStringLiteral("the name %1.*").arg(qname));
        // SCHEMA.TABLE.* : the table is known by its own name
        Seq out{makeWord(parts[1], Node::Table | Node::Generated), makeOp(QStringLiteral(".")),
                makeOp(QStringLiteral("*"))};
        return replaceRange(seq, i, e + 2, out);
    }
    // SCHEMA.PACKAGE.FUNCTION without parentheses reads like SCHEMA.TABLE.COLUMN: the registry
    // and the PKG_ prefix of this system's packages tell them apart
    if (parts.size() == 3 && !call && !ServerRoutines::find(qname) &&
        !parts[1].startsWith(QLatin1String("PKG_"), Qt::CaseInsensitive)) {
        // SCHEMA.TABLE.COLUMN
        Seq out{makeWord(parts[1], Node::Table | Node::Generated), makeOp(QStringLiteral(".")),
                seq[static_cast<size_t>(e - 1)]};
        out.back().flags |= Node::Generated;
        return replaceRange(seq, i, e, out);
    }
    if (parts.size() > 3)
        ctx.unsupported(QStringLiteral("the name %1").arg(qname));
    // a server routine, with or without an argument list
    const QString fn = routineFunctionName(qname, ctx);
    if (call) {
        seq[static_cast<size_t>(e)].flags |= Node::Generated;
        return replaceRange(seq, i, e, Seq{makeWord(fn)}) + 1;
    }
    return replaceRange(seq, i, e, makeCall(fn, {}));
}

bool isOperandEnd(const Node& n) {
    if (n.group)
        return true;
    switch (n.kind) {
    case SqlToken::Kind::Word:
        return !isKeyword(n.upper) || n.isWord(u"END") || n.isWord(u"NULL");
    case SqlToken::Kind::Quoted:
    case SqlToken::Kind::String:
    case SqlToken::Kind::Number:
    case SqlToken::Kind::Bind:
    case SqlToken::Kind::OuterJoin:
        return true;
    default:
        return false;
    }
}

// Parts of one concatenation call; a longer chain nests calls (SQLite takes up to 127 arguments,
// the server 100).
constexpr long kConcatArguments = 64;

bool isAdditive(const Node& n) {
    return !n.has(Node::Generated) && (n.isOp(u"+") || n.isOp(u"-") || n.isOp(u"||"));
}

// The operators of one precedence level, + - and ||, from left to right:
//   a || b || c  ->  VELKO_CONCAT(a, b, c): Oracle keeps the text when a part is Null, and writes
//                    numbers and dates as it does;
//   a + b, a - b ->  VELKO_ADD / VELKO_SUB: dates are texts on the engine, and a column does not
//                    tell whether it holds a date, so a function adds days to dates and subtracts
//                    dates by what the values are. Two number literals need no help.
void binaryOperators(Seq& seq, Context& ctx) {
    const bool pg = ctx.engine == EngineKind::Postgres;
    const QString concatName = pg ? QStringLiteral("velko_sql.concat") : QStringLiteral("VELKO_CONCAT");
    for (int k = 1; k < count(seq); ++k) {
        const Node& op = seq[static_cast<size_t>(k)];
        const bool concat = op.isOp(u"||");
        if (!concat && (!(op.isOp(u"+") || op.isOp(u"-")) || op.has(Node::Generated) ||
                        !isOperandEnd(seq[static_cast<size_t>(k - 1)])))
            continue;
        const int s = operandStart(seq, k - 1);
        const int e = operandEnd(seq, k + 1);
        if (e == k + 1 || s == k) {
            if (concat)
                ctx.syntax(QStringLiteral("'||' without an operand"));
            continue;
        }
        // Two number literals alone need no help; next to another + - or || they are one operand
        // of it, from left to right.
        if (!concat && e - s == 3 && seq[static_cast<size_t>(s)].is(SqlToken::Kind::Number) &&
            seq[static_cast<size_t>(k + 1)].is(SqlToken::Kind::Number) &&
            !(s > 0 && isAdditive(seq[static_cast<size_t>(s - 1)])) &&
            !(e < count(seq) && isAdditive(seq[static_cast<size_t>(e)])))
            continue;
        const bool plus = op.isOp(u"+");
        const bool leftDate = !concat && isDateCall(seq, s, k);
        const bool rightDate = !concat && isDateCall(seq, k + 1, e);
        // moved, not copied: a copy at every level makes deep nesting quadratic
        Seq left(std::make_move_iterator(seq.begin() + s), std::make_move_iterator(seq.begin() + k));
        Seq right(std::make_move_iterator(seq.begin() + k + 1), std::make_move_iterator(seq.begin() + e));
        Seq call;
        if (concat) {
            if (left.size() == 2 && left[0].isWord() && left[0].text == concatName &&
                left[0].has(Node::Generated) && left[1].group &&
                std::count_if(left[1].children.begin(), left[1].children.end(),
                              [](const Node& n) { return n.isOp(u","); }) < kConcatArguments - 1) {
                // a || b || c: one call
                call = std::move(left);
                call[1].children.push_back(makeOp(QStringLiteral(",")));
                append(call[1].children, pg ? postgresText(std::move(right)) : std::move(right));
            } else if (pg) {
                call = makeCall(concatName, movedArguments(postgresText(std::move(left)),
                                                           postgresText(std::move(right))));
            } else {
                call = makeCall(concatName, movedArguments(std::move(left), std::move(right)));
            }
        } else if (plus) {
            call = makeCall(pg ? QStringLiteral("velko_sql.add") : QStringLiteral("VELKO_ADD"),
                            movedArguments(std::move(left), std::move(right)),
                            leftDate || rightDate ? Node::DateValued : 0u);
        } else {
            call = makeCall(pg ? QStringLiteral("velko_sql.sub") : QStringLiteral("VELKO_SUB"),
                            movedArguments(std::move(left), std::move(right)),
                            leftDate && !rightDate ? Node::DateValued : 0u);
        }
        replaceRange(seq, s, e, std::move(call));
        k = s;
    }
}

bool isComparison(const Node& n) {
    return n.isOp(u"=") || n.isOp(u"<>") || n.isOp(u"<") || n.isOp(u">") || n.isOp(u"<=") || n.isOp(u">=");
}

// A call of a function that gives a text (already in the engine's name).
bool isTextCall(const Seq& seq, int name) {
    static const char16_t* const names[] = {u"VELKO_TO_CHAR", u"VELKO_SUBSTR", u"VELKO_UPPER", u"VELKO_LOWER",
                                            u"VELKO_INITCAP", u"VELKO_TRIM",   u"VELKO_LTRIM", u"VELKO_RTRIM",
                                            u"VELKO_REPLACE", u"VELKO_LPAD",   u"VELKO_RPAD",  u"VELKO_CHR",
                                            u"VELKO_CONCAT"};
    if (name < 0 || name + 1 >= count(seq) || !seq[static_cast<size_t>(name + 1)].group)
        return false;
    const Node& n = seq[static_cast<size_t>(name)];
    for (const char16_t* t : names)
        if (n.isWord(t))
            return true;
    return false;
}

// Whether the literal at i meets what may be a date: the other side of a comparison that is not
// a text (a column, a date function, a parameter), or the bounds of a BETWEEN.
bool meetsDate(const Seq& seq, int i) {
    const auto node = [&seq](int k) -> const Node* {
        return k >= 0 && k < count(seq) ? &seq[static_cast<size_t>(k)] : nullptr;
    };
    const auto text = [&seq, &node](int k) { // the operand ending or starting at k is a text
        return (node(k) && node(k)->is(SqlToken::Kind::String)) ||
               (node(k) && node(k)->group && isTextCall(seq, k - 1)) || isTextCall(seq, k);
    };
    if (node(i - 1) && node(i - 1)->isOp(u"||"))
        return false;
    if (node(i + 1) && node(i + 1)->isOp(u"||"))
        return false;
    if (node(i - 1) && isComparison(*node(i - 1)))
        return !text(i - 2);
    if (node(i + 1) && isComparison(*node(i + 1)))
        return !text(i + 2);
    // x BETWEEN 'a' AND 'b'
    return (node(i - 1) && node(i - 1)->isWord(u"BETWEEN")) ||
           (node(i - 1) && node(i - 1)->isWord(u"AND") && node(i - 3) && node(i - 3)->isWord(u"BETWEEN"));
}

// 'dd/mm/yyyy' (and with a time) is how this system writes dates into statements. Oracle reads
// such a literal as a date where it meets a date and keeps it a text everywhere else. The embedded
// engine stores dates as texts 'yyyy-mm-dd hh:mm:ss' and cannot tell by itself: a literal becomes
// that form where it meets what may be a date (see meetsDate), and where it is a whole value among
// `passedValues` (the values of DECODE, NVL, COALESCE..., an IN list), which meet a date when
// their neighbours are dates. Where it is stored into a column, the column decides (see
// storedDateLiterals). The server converts by itself, in the session's day-month order.
void dateLiterals(Seq& seq, bool passedValues) {
    for (int i = 0; i < count(seq); ++i) {
        Node& nd = seq[static_cast<size_t>(i)];
        if (!nd.is(SqlToken::Kind::String) || nd.has(Node::Generated))
            continue;
        const bool wholeValue = (i == 0 || seq[static_cast<size_t>(i - 1)].isOp(u",")) &&
                                (i + 1 == count(seq) || seq[static_cast<size_t>(i + 1)].isOp(u","));
        QString iso;
        if (!(meetsDate(seq, i) || (passedValues && wholeValue)) || !dateLiteral(literalValue(nd.text), iso))
            continue;
        Node date = makeLiteral(quoteLiteral(iso));
        date.flags |= Node::DateLiteral;
        date.upper = nd.text; // as written, for a text column
        nd = std::move(date);
    }
}

// A parameter meets a value where a literal would meet a date (see meetsDate): the other side of
// a comparison that is not a text, or BETWEEN. Oracle converts a text bound there to the other
// side's type; the embedded engine compares a text with a number or a stored date as unequal.
// Such parameters are marked; with implicitTexts on, each becomes VELKO_IMPLICIT(?N, other side),
// which converts a text by what the other side holds at run time. That costs the other side's
// index, so the connection runs that form only when a text is bound to such a parameter.
void implicitConversions(Seq& seq, Context& ctx) {
    struct Site {
        int bind;
        int otherStart;
        int otherEnd;
    };
    std::vector<Site> sites;
    for (int i = 0; i < count(seq); ++i) {
        const Node& nd = seq[static_cast<size_t>(i)];
        if (nd.group || !nd.is(SqlToken::Kind::Bind) || !meetsDate(seq, i))
            continue;
        const auto at = [&seq](int k) -> const Node* {
            return k >= 0 && k < count(seq) ? &seq[static_cast<size_t>(k)] : nullptr;
        };
        int s = -1;
        int e = -1;
        if (at(i - 1) && isComparison(*at(i - 1)) && at(i - 2) && isOperandEnd(*at(i - 2))) {
            s = operandStart(seq, i - 2);
            e = i - 1;
        } else if (at(i + 1) && isComparison(*at(i + 1))) {
            s = i + 2;
            e = operandEnd(seq, i + 2);
        } else {
            const int between = at(i - 1) && at(i - 1)->isWord(u"BETWEEN") ? i - 1 : i - 3;
            if (at(between) && at(between)->isWord(u"BETWEEN") && at(between - 1) &&
                isOperandEnd(*at(between - 1))) {
                s = operandStart(seq, between - 1);
                e = between;
            }
        }
        if (s < 0 || e <= s)
            continue;
        if (e - s == 1 && seq[static_cast<size_t>(s)].is(SqlToken::Kind::Bind))
            continue; // two parameters: nothing to convert to
        const int index = nd.text.mid(1).toInt() - 1;
        if (index >= 0 && index < static_cast<int>(ctx.meetsValue.size()))
            ctx.meetsValue[static_cast<size_t>(index)] = true;
        sites.push_back({i, s, e});
    }
    if (!ctx.implicitTexts)
        return;
    // From the right, so that the positions still to be replaced stay where they were.
    for (auto it = sites.rbegin(); it != sites.rend(); ++it) {
        Seq other(seq.begin() + it->otherStart, seq.begin() + it->otherEnd);
        Seq bind{seq[static_cast<size_t>(it->bind)]};
        replaceRange(
            seq, it->bind, it->bind + 1,
            makeCall(QStringLiteral("VELKO_IMPLICIT"), movedArguments(std::move(bind), std::move(other))));
    }
}

// Oracle fails on a division by zero where the embedded engine gives Null: the divisor passes
// through a function that fails on zero. (The server fails by itself.)
void checkedDivisors(Seq& seq) {
    for (int k = 0; k + 1 < count(seq); ++k) {
        if (!seq[static_cast<size_t>(k)].isOp(u"/"))
            continue;
        const int e = factorEnd(seq, k + 1);
        if (e == k + 1)
            continue;
        Seq divisor(std::make_move_iterator(seq.begin() + k + 1), std::make_move_iterator(seq.begin() + e));
        replaceRange(seq, k + 1, e,
                     makeCall(QStringLiteral("VELKO_DIVISOR"), movedArguments(std::move(divisor))));
    }
}

// Oracle compares a number or a date with LIKE by its text; the server has no LIKE for them, so
// the left operand is written as Oracle writes it.
void likeOperands(Seq& seq) {
    for (int k = 1; k < count(seq); ++k) {
        if (!seq[static_cast<size_t>(k)].isWord(u"LIKE"))
            continue;
        const int last = seq[static_cast<size_t>(k - 1)].isWord(u"NOT") ? k - 2 : k - 1;
        if (last < 0 || !isOperandEnd(seq[static_cast<size_t>(last)]))
            continue;
        const int s = operandStart(seq, last);
        if (s > last)
            continue;
        Seq left(std::make_move_iterator(seq.begin() + s), std::make_move_iterator(seq.begin() + last + 1));
        const int before = count(seq);
        replaceRange(seq, s, last + 1, postgresText(std::move(left)));
        k += count(seq) - before;
    }
}

} // namespace

bool dateLiteral(const QString& value, QString& iso) {
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?: (\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const QRegularExpressionMatch m = re.match(value);
    if (!m.hasMatch())
        return false;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    const int hh = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int mi = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int ss = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    if (!d.isValid() || hh > 23 || mi > 59 || ss > 59)
        return false;
    iso = QStringLiteral("%1 %2:%3:%4")
              .arg(d.toString(QStringLiteral("yyyy-MM-dd")))
              .arg(hh, 2, 10, QLatin1Char('0'))
              .arg(mi, 2, 10, QLatin1Char('0'))
              .arg(ss, 2, 10, QLatin1Char('0'));
    return true;
}

QString bindText(const Node& bind, const Context& ctx) {
    const int index = ctx.paramIndex(bindName(bind.text).toUpper());
    if (ctx.engine == EngineKind::Postgres)
        return QLatin1Char('$') + QString::number(index + 1);
    return QLatin1Char('?') + QString::number(index + 1);
}

void translateExpressions(Seq& seq, Context& ctx, bool passedValues) {
    int i = 0;
    while (i < count(seq)) {
        Node& nd = seq[static_cast<size_t>(i)];
        if (nd.group || nd.has(Node::Generated) || nd.has(Node::Table)) {
            ++i;
            continue;
        }
        switch (nd.kind) {
        case SqlToken::Kind::Bind: {
            nd.text = bindText(nd, ctx);
            nd.flags |= Node::Generated;
            ++i;
            break;
        }
        case SqlToken::Kind::String: {
            if (nd.text == QLatin1String("''")) {
                // Oracle has no empty text: '' is Null
                nd = makeWord(QStringLiteral("NULL"));
            }
            ++i;
            break;
        }
        case SqlToken::Kind::Operator:
            if (nd.text == QLatin1String("/")) {
                // Oracle divides exactly; the engine would divide integers as integers
                i = replaceRange(seq, i, i + 1,
                                 Seq{makeOp(QStringLiteral("*")), makeNumber(QStringLiteral("1.0")),
                                     makeOp(QStringLiteral("/"))});
            } else if (nd.text == QLatin1String("!=") || nd.text == QLatin1String("^=")) {
                nd = makeOp(QStringLiteral("<>"));
                ++i;
            } else if (nd.text == QLatin1String(":=") || nd.text == QLatin1String("=>") ||
                       nd.text == QLatin1String("**") || nd.text == QLatin1String("@")) {
                ctx.unsupported(QStringLiteral("the operator %1").arg(nd.text));
            } else {
                ++i;
            }
            break;
        case SqlToken::Kind::Word:
        case SqlToken::Kind::Quoted:
            i = translateName(seq, i, ctx);
            break;
        default:
            ++i;
            break;
        }
    }
    if (ctx.engine == EngineKind::Sqlite) {
        dateLiterals(seq, passedValues);
        implicitConversions(seq, ctx);
        checkedDivisors(seq);
    }
    binaryOperators(seq, ctx);
    if (ctx.engine == EngineKind::Postgres)
        likeOperands(seq);
}

} // namespace velko::db::translate
