/*
 * Takes a plain UPDATE apart into table, assignments and condition, and rebuilds from them a
 * narrower update or a select of the same row. parse matches on tokens with blanks and comments
 * removed, but copies the condition from the full token list so it keeps its own text. update and
 * select take positions into assignments, so those must come from the parsed statement.
 */
#include "platform/db/dataset/RowUpdate.h"

#include "platform/db/dialect/SqlTokenizer.h"

namespace velko::db {

namespace {

using Kind = SqlToken::Kind;

bool blank(const SqlToken& t) {
    return t.kind == Kind::Whitespace || t.kind == Kind::Comment;
}

QString textOf(const std::vector<SqlToken>& tokens, size_t from, size_t to) {
    QString s;
    for (size_t i = from; i < to; ++i)
        s += tokens[i].text;
    return s.trimmed();
}

} // namespace

std::optional<ModifyStatement> ModifyStatement::parse(const QString& text) {
    std::vector<SqlToken> all;
    try {
        all = tokenizeSql(text);
    } catch (...) {
        return std::nullopt;
    }
    std::vector<SqlToken> t;
    for (const SqlToken& token : all)
        if (!blank(token))
            t.push_back(token);
    // UPDATE name[.name] SET ... WHERE ...; nothing nested in the SET list, one WHERE at the top.
    size_t i = 0;
    // Eight tokens is the shortest accepted form: UPDATE t SET c = :p WHERE x.
    if (t.size() < 8 || !t[i].isWord(u"update"))
        return std::nullopt;
    ModifyStatement m;
    ++i;
    while (i < t.size() && !t[i].isWord(u"set")) {
        if (t[i].kind != Kind::Word && t[i].kind != Kind::Quoted && !t[i].isOp(u"."))
            return std::nullopt;
        // A dotted or quoted name is joined token by token without spaces, so the tokens schema .
        // t give schema.t.
        m.table += t[i].text;
        ++i;
    }
    if (m.table.isEmpty() || i >= t.size())
        return std::nullopt;
    m.head = QStringLiteral("update ") + m.table;
    ++i;
    for (;;) {
        if (i + 2 >= t.size())
            return std::nullopt;
        if ((t[i].kind != Kind::Word && t[i].kind != Kind::Quoted) || !t[i + 1].isOp(u"=") ||
            t[i + 2].kind != Kind::Bind)
            return std::nullopt;
        m.assignments.push_back({t[i].text, bindName(t[i + 2].text)});
        i += 3;
        // A comma continues the list; any other token ends it and must then be WHERE.
        if (i < t.size() && t[i].isOp(u",")) {
            ++i;
            continue;
        }
        break;
    }
    if (i >= t.size() || !t[i].isWord(u"where"))
        return std::nullopt;
    // The condition, as written (from the original tokens, so its comments and blanks stay).
    const int wherePos = t[i].pos;
    size_t k = 0;
    // Finds, by position, the first original token after WHERE.
    while (k < all.size() && all[k].pos <= wherePos)
        ++k;
    m.where = textOf(all, k, all.size());
    if (m.where.isEmpty())
        return std::nullopt;
    // Any later WHERE, as in a subquery, or a semicolon rejects the statement.
    for (size_t j = i + 1; j < t.size(); ++j)
        if (t[j].isWord(u"where") || t[j].isOp(u";"))
            return std::nullopt;
    return m;
}

QString ModifyStatement::update(const std::vector<size_t>& written, const std::vector<size_t>& checked,
                                const std::vector<bool>& nullRead) const {
    QStringList set;
    for (size_t a : written)
        set.append(assignments[a].column + QStringLiteral(" = :") + assignments[a].param);
    // The condition sits in parentheses so an OR in it cannot escape the added ANDs, and the
    // closing parenthesis on its own line keeps a trailing -- comment from hiding it.
    QString text = head + QStringLiteral("\nset ") + set.join(QStringLiteral(",\n")) +
                   QStringLiteral("\nwhere (") + where + QStringLiteral("\n)");
    for (size_t n = 0; n < checked.size(); ++n) {
        const Assignment& a = assignments[checked[n]];
        // For a checked assignment of column PRICE with param PRICE this adds and PRICE =
        // :OLD_PRICE, or and PRICE is null when it was read as Null.
        text += nullRead[n] ? QStringLiteral("\nand %1 is null").arg(a.column)
                            : QStringLiteral("\nand %1 = :OLD_%2").arg(a.column, a.param);
    }
    return text;
}

QString ModifyStatement::select(const std::vector<size_t>& columns) const {
    QStringList names;
    for (size_t a : columns)
        names.append(assignments[a].column);
    if (names.isEmpty())
        names.append(QStringLiteral("1")); // only whether the row is there
    return QStringLiteral("select ") + names.join(QStringLiteral(", ")) + QStringLiteral(" from ") + table +
           QStringLiteral("\nwhere ") + where;
}

} // namespace velko::db
