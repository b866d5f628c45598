// Old-style outer joins: "A.X = B.Y(+)" in the WHERE clause makes B optional for A. The FROM list
// is rebuilt with LEFT JOINs, each optional table after the tables its conditions read, and its
// (+) conditions become the ON clause. Conditions on an optional table without (+) stay in WHERE
// (there, as on Oracle, they drop the rows without a match).

#include "platform/db/dialect/TranslateTree.h"

#include <QSet>

namespace velko::db::translate {

namespace {

struct FromItem {
    Seq nodes;
    QString name; // how the conditions name it: the alias, or the table's own name
    bool optional = false;
    QSet<int> deps;
    std::vector<Seq> onTerms;
};

QString nameOf(const Node& n) {
    if (n.kind == SqlToken::Kind::Quoted)
        return n.text.mid(1, n.text.size() - 2).toUpper();
    return n.upper;
}

QString itemName(const Seq& item) {
    if (item.empty())
        return QString();
    // ... alias
    const Node& last = item.back();
    if (item.size() >= 2 && last.isName() && (!last.isWord() || !isKeyword(last.upper)))
        return nameOf(last);
    if (item.size() == 1 && last.isName())
        return nameOf(last);
    // SCHEMA.NAME without alias
    if (item.size() == 3 && item[1].isOp(u".") && item[2].isName())
        return nameOf(item[2]);
    return QString();
}

int itemIndex(const std::vector<FromItem>& items, const QString& name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].name.isEmpty() && items[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Qualifiers of the (+) columns of a condition; removes the markers. Subqueries are their own
// query blocks and keep theirs.
void takeMarkers(Seq& s, QSet<QString>& qualifiers, bool& unqualified) {
    for (size_t k = 0; k < s.size(); ++k) {
        Node& n = s[k];
        if (n.group) {
            if (!isSubquery(n))
                takeMarkers(n.children, qualifiers, unqualified);
            continue;
        }
        if (!n.is(SqlToken::Kind::OuterJoin))
            continue;
        if (k >= 3 && s[k - 1].isName() && s[k - 2].isOp(u".") && s[k - 3].isName())
            qualifiers.insert(nameOf(s[k - 3]));
        else
            unqualified = true;
        s.erase(s.begin() + static_cast<std::ptrdiff_t>(k));
        --k;
    }
}

bool hasOr(const Seq& s) {
    for (const Node& n : s) {
        if (n.isWord(u"OR"))
            return true;
        if (n.group && !isSubquery(n) && hasOr(n.children))
            return true;
    }
    return false;
}

// Names used as qualifiers anywhere in the condition (subqueries too: a correlated reference
// needs its table joined first).
void collectQualifiers(const Seq& s, QSet<QString>& names) {
    for (size_t k = 0; k < s.size(); ++k) {
        const Node& n = s[k];
        if (n.group) {
            collectQualifiers(n.children, names);
            continue;
        }
        if (k + 2 < s.size() && n.isName() && s[k + 1].isOp(u".") && s[k + 2].isName())
            names.insert(nameOf(n));
    }
}

} // namespace

void rewriteOuterJoins(Seq& block, int fromIdx, int fromEnd, int whereIdx, int whereEnd, Context& ctx) {
    const Seq fromList(block.begin() + fromIdx + 1, block.begin() + fromEnd);
    for (const Node& n : fromList)
        if (n.isWord(u"JOIN"))
            ctx.unsupported(QStringLiteral("(+) in a query that also uses JOIN"));

    std::vector<FromItem> items;
    for (Seq& part : splitAt(fromList, u",")) {
        FromItem item;
        item.name = itemName(part);
        item.nodes = std::move(part);
        items.push_back(std::move(item));
    }

    std::vector<Seq> terms;
    const Seq cond(block.begin() + whereIdx + 1, block.begin() + whereEnd);
    if (!splitConjuncts(cond, terms))
        ctx.unsupported(QStringLiteral("(+) in a condition joined by OR"));

    std::vector<Seq> kept;
    for (Seq& term : terms) {
        QSet<QString> marked;
        bool unqualified = false;
        takeMarkers(term, marked, unqualified);
        if (marked.isEmpty() && !unqualified) {
            kept.push_back(std::move(term));
            continue;
        }
        if (unqualified)
            ctx.unsupported(QStringLiteral("(+) on a column not qualified by its table"));
        if (hasOr(term))
            ctx.unsupported(QStringLiteral("(+) in a condition joined by OR"));
        if (marked.size() > 1)
            ctx.unsupported(QStringLiteral("(+) on columns of two tables in one condition"));
        const QString optionalName = *marked.begin();
        const int t = itemIndex(items, optionalName);
        if (t < 0)
            ctx.unsupported(QStringLiteral("(+) on %1, which is not in the FROM list").arg(optionalName));
        QSet<QString> used;
        collectQualifiers(term, used);
        for (const QString& u : used) {
            const int d = itemIndex(items, u);
            if (d >= 0 && d != t)
                items[static_cast<size_t>(t)].deps.insert(d);
        }
        items[static_cast<size_t>(t)].optional = true;
        items[static_cast<size_t>(t)].onTerms.push_back(std::move(term));
    }

    // One table alone has nothing to be joined to: its (+) conditions only filter, as on Oracle.
    if (items.size() == 1 && items.front().optional) {
        for (Seq& term : items.front().onTerms)
            kept.push_back(std::move(term));
        items.front().onTerms.clear();
        items.front().optional = false;
    }

    // Emit in the original order as far as the dependencies allow.
    const int n = static_cast<int>(items.size());
    std::vector<bool> done(static_cast<size_t>(n), false);
    int emitted = 0;
    Seq from;
    auto place = [&](int i) {
        FromItem& item = items[static_cast<size_t>(i)];
        if (item.optional) {
            from.push_back(makeWord(QStringLiteral("LEFT")));
            from.push_back(makeWord(QStringLiteral("JOIN")));
            from.insert(from.end(), item.nodes.begin(), item.nodes.end());
            from.push_back(makeWord(QStringLiteral("ON")));
            Seq on = joinWith(item.onTerms, makeWord(QStringLiteral("AND")));
            from.insert(from.end(), on.begin(), on.end());
        } else if (emitted > 0 && ctx.engine == EngineKind::Postgres) {
            // PostgreSQL reads "a, b LEFT JOIN c ON ..." as "a, (b LEFT JOIN c ...)": the ON
            // clause could not name a; a CROSS JOIN keeps the whole list on the left
            from.push_back(makeWord(QStringLiteral("CROSS")));
            from.push_back(makeWord(QStringLiteral("JOIN")));
            from.insert(from.end(), item.nodes.begin(), item.nodes.end());
        } else {
            if (emitted > 0)
                from.push_back(makeOp(QStringLiteral(",")));
            from.insert(from.end(), item.nodes.begin(), item.nodes.end());
        }
        done[static_cast<size_t>(i)] = true;
        ++emitted;
    };
    auto ready = [&](int i) {
        if (emitted == 0)
            return false; // a LEFT JOIN needs a table before it
        for (int d : items[static_cast<size_t>(i)].deps)
            if (!done[static_cast<size_t>(d)])
                return false;
        return true;
    };
    std::vector<int> waiting;
    auto flushWaiting = [&]() {
        bool progress = true;
        while (progress) {
            progress = false;
            for (auto it = waiting.begin(); it != waiting.end(); ++it) {
                if (ready(*it)) {
                    place(*it);
                    waiting.erase(it);
                    progress = true;
                    break;
                }
            }
        }
    };
    for (int i = 0; i < n; ++i) {
        if (!items[static_cast<size_t>(i)].optional || ready(i)) {
            place(i);
            flushWaiting();
        } else {
            waiting.push_back(i);
        }
    }
    if (!waiting.empty())
        ctx.unsupported(QStringLiteral("outer joins (+) that depend on each other in a circle"));

    Seq where;
    if (!kept.empty()) {
        where.push_back(block[static_cast<size_t>(whereIdx)]);
        Seq joined = joinWith(kept, makeWord(QStringLiteral("AND")));
        where.insert(where.end(), joined.begin(), joined.end());
    }
    // The later clause first, so that the other's positions still hold whatever the order.
    auto replace = [&block](int start, int end, Seq& with) {
        block.erase(block.begin() + start, block.begin() + end);
        block.insert(block.begin() + start, std::make_move_iterator(with.begin()),
                     std::make_move_iterator(with.end()));
    };
    if (whereIdx > fromIdx) {
        replace(whereIdx, whereEnd, where);
        replace(fromIdx + 1, fromEnd, from);
    } else {
        replace(fromIdx + 1, fromEnd, from);
        replace(whereIdx, whereEnd, where);
    }
}

} // namespace velko::db::translate
