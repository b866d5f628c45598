#include "platform/db/dialect/OracleTranslator.h"

#include "platform/db/core/DbError.h"
#include "platform/db/core/ServerRoutines.h"
#include "platform/db/dialect/RoleStatement.h"
#include "platform/db/dialect/SqlTokenizer.h"
#include "platform/db/dialect/TranslateTree.h"

#include <QHash>
#include <QMutex>

#include <array>

namespace velko::db {

const QString& TranslatedStatement::sqlFor(const std::vector<Variant>& values) const {
    if (!implicitSql.isEmpty())
        for (size_t i = 0; i < meetsValue.size() && i < values.size(); ++i)
            if (meetsValue[i] && values[i].type() == Variant::Type::Text && !values[i].isNull())
                return implicitSql;
    return sql;
}

namespace {

using translate::Context;
using translate::Node;
using translate::Seq;

// Statements built with values in their text (dates, codes) make new texts without end; the cache
// starts afresh when it grows past this.
constexpr qsizetype kCacheLimit = 4096;

using Cache = QHash<QString, std::shared_ptr<const TranslatedStatement>>;

std::array<Cache, 2>& caches() {
    static std::array<Cache, 2> c;
    return c;
}

// Connections of other threads (a report thread, a test's second connection) translate too.
QMutex& cacheMutex() {
    static QMutex m;
    return m;
}

size_t cacheIndex(EngineKind engine) {
    return engine == EngineKind::Sqlite ? 0 : 1;
}

// Lists of values that meet what their neighbours meet: the arguments of functions that give
// back one of them (NVL(DATA, '31/05/2026') < '01/07/2026' compares dates), and IN lists.
bool passesValues(const Node& before) {
    return before.isWord(u"DECODE") || before.isWord(u"NVL") || before.isWord(u"NVL2") ||
           before.isWord(u"COALESCE") || before.isWord(u"NULLIF") || before.isWord(u"GREATEST") ||
           before.isWord(u"LEAST") || before.isWord(u"IN");
}

void translateLevel(Seq& seq, Context& ctx, bool top, bool passedValues) {
    for (size_t k = 0; k < seq.size(); ++k) {
        if (!seq[k].group)
            continue;
        translateLevel(seq[k].children, ctx, false, k > 0 && passesValues(seq[k - 1]));
    }
    translate::translateQueryBlocks(seq, ctx, top);
    translate::applyNullOrdering(seq);
    translate::translateExpressions(seq, ctx, passedValues);
}

void rejectLeftovers(const Seq& seq, const Context& ctx) {
    if (translate::anyNode(seq, [](const Node& n) { return n.is(SqlToken::Kind::OuterJoin); }))
        ctx.unsupported(QStringLiteral("(+) outside the WHERE clause of a query"));
}

StatementKind kindOf(const Seq& seq) {
    const Node* first = seq.empty() ? nullptr : &seq.front();
    while (first && first->group && !first->children.empty())
        first = &first->children.front();
    if (!first)
        return StatementKind::Other;
    if (first->isWord(u"SELECT") || first->isWord(u"WITH"))
        return StatementKind::Select;
    if (first->isWord(u"INSERT") || first->isWord(u"UPDATE") || first->isWord(u"DELETE") ||
        first->isWord(u"MERGE"))
        return StatementKind::Dml;
    if (first->isWord(u"BEGIN") || first->isWord(u"DECLARE"))
        return StatementKind::Block;
    return StatementKind::Other;
}

} // namespace

std::shared_ptr<const TranslatedStatement> OracleTranslator::translate(const QString& oracleSql,
                                                                       EngineKind engine) {
    Cache& cache = caches()[cacheIndex(engine)];
    {
        const QMutexLocker lock(&cacheMutex());
        const auto it = cache.constFind(oracleSql);
        if (it != cache.constEnd())
            return it.value();
    }
    // translated outside the lock: two threads may translate one text at once, to the same result
    auto result = std::make_shared<const TranslatedStatement>(translateUncached(oracleSql, engine));
    if (!result->boundLiterals.empty())
        return result; // holds a secret: not kept
    const QMutexLocker lock(&cacheMutex());
    if (cache.size() >= kCacheLimit)
        cache.clear();
    cache.insert(oracleSql, result);
    return result;
}

TranslatedStatement OracleTranslator::translateUncached(const QString& oracleSql, EngineKind engine) {
    // Read from the text, before any tokenizing: the password is taken as it stands.
    if (std::optional<TranslatedStatement> role = translateSetRole(oracleSql, engine))
        return std::move(*role);
    TranslatedStatement out;
    const std::vector<SqlToken> tokens = tokenizeSql(oracleSql);

    Context ctx;
    ctx.engine = engine;
    ctx.sql = &oracleSql;
    for (const SqlToken& t : tokens) {
        if (t.kind != SqlToken::Kind::Bind)
            continue;
        const QString name = bindName(t.text).toUpper();
        if (ctx.paramIndex(name) < 0)
            ctx.params.push_back(name);
    }

    Seq tree = translate::buildTree(tokens, ctx);
    out.kind = kindOf(tree);
    if (out.kind == StatementKind::Block) {
        out.sql = oracleSql;
        out.params = ctx.params;
        return out;
    }
    // A trailing ';' is a habit of interactive tools; the statement is the same without it.
    while (!tree.empty() && tree.back().isOp(u";"))
        tree.pop_back();
    for (const Node& n : tree)
        if (n.isOp(u";"))
            ctx.syntax(QStringLiteral("more than one statement in one text"));
    if (tree.empty())
        ctx.syntax(QStringLiteral("empty statement"));

    ctx.meetsValue.assign(ctx.params.size(), false);
    translateLevel(tree, ctx, true, false);
    rejectLeftovers(tree, ctx);
    if (engine == EngineKind::Postgres)
        translate::finishForPostgres(tree);
    out.sql = translate::emitSql(tree);
    out.meetsValue = ctx.meetsValue;
    if (std::find(out.meetsValue.begin(), out.meetsValue.end(), true) != out.meetsValue.end()) {
        // The same statement once more, with the parameters that meet a value converting a text.
        Context implicit;
        implicit.engine = engine;
        implicit.sql = &oracleSql;
        implicit.params = ctx.params;
        implicit.meetsValue.assign(ctx.params.size(), false);
        implicit.implicitTexts = true;
        Seq again = translate::buildTree(tokens, implicit);
        while (!again.empty() && again.back().isOp(u";"))
            again.pop_back();
        translateLevel(again, implicit, true, false);
        out.implicitSql = translate::emitSql(again);
    }
    out.params = std::move(ctx.params);
    return out;
}

void OracleTranslator::clearCache() {
    const QMutexLocker lock(&cacheMutex());
    for (Cache& c : caches())
        c.clear();
}

bool OracleTranslator::isSchemaName(const QString& word) {
    static const char* const schemas[] = {"VELKO",     "VELKO_PEC", "VELKO_PCP",
                                          "VELKO_MAT", "VELKO_VEN", "VELKO_FIS"};
    for (const char* s : schemas)
        if (word.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString OracleTranslator::sqliteObjectName(const QString& schema, const QString& name) {
    return schema.toUpper() + QLatin1String("__") + name.toUpper();
}

} // namespace velko::db
