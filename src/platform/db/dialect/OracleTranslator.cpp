#include "platform/db/dialect/OracleTranslator.h"

#include "platform/db/dataset/DbError.h"
#include "platform/db/dialect/RoleStatement.h"
#include "platform/db/dialect/SqlTokenizer.h"
#include "platform/db/dialect/TranslateTree.h"

#include <QHash>

#include <array>

namespace velko::db {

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

size_t cacheIndex(EngineKind engine) {
    return engine == EngineKind::Sqlite ? 0 : 1;
}

void translateLevel(Seq& seq, Context& ctx, bool top, bool callArguments) {
    for (size_t k = 0; k < seq.size(); ++k) {
        if (!seq[k].group)
            continue;
        const bool call = k > 0 && seq[k - 1].isWord() && !translate::isKeyword(seq[k - 1].upper);
        translateLevel(seq[k].children, ctx, false, call);
    }
    translate::translateQueryBlocks(seq, ctx, top);
    translate::applyNullOrdering(seq);
    translate::translateExpressions(seq, ctx, callArguments);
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
    const auto it = cache.constFind(oracleSql);
    if (it != cache.constEnd())
        return it.value();
    auto result = std::make_shared<const TranslatedStatement>(translateUncached(oracleSql, engine));
    if (!result->boundLiterals.empty())
        return result; // holds a secret: not kept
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
        QString name = t.text.mid(1);
        if (name.startsWith(QLatin1Char('"')))
            name = name.mid(1, name.size() - 2);
        name = name.toUpper();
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

    translateLevel(tree, ctx, true, false);
    rejectLeftovers(tree, ctx);
    if (engine == EngineKind::Postgres)
        translate::finishForPostgres(tree);
    out.sql = translate::emitSql(tree);
    out.params = std::move(ctx.params);
    return out;
}

void OracleTranslator::clearCache() {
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
