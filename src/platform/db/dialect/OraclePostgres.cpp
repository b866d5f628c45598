// The PostgreSQL side of the Oracle-dialect translation: names as the server folds them, DUAL,
// subquery names, concatenation, and the names of server routines.

#include "platform/db/dialect/OracleTranslator.h"
#include "platform/db/dialect/TranslateTree.h"

namespace velko::db {

namespace translate {

QString objectName(const QString& schema, const QString& name, EngineKind engine) {
    if (engine == EngineKind::Sqlite)
        return OracleTranslator::sqliteObjectName(schema, name);
    return schema.toLower() + QLatin1Char('.') + name.toLower();
}

QString postgresRoutineName(const QString& qualifiedName) {
    const QStringList parts = qualifiedName.toLower().split(QLatin1Char('.'));
    if (parts.size() < 2)
        return parts.value(0);
    return parts.front() + QLatin1Char('.') + parts.mid(1).join(QLatin1String("__"));
}

namespace {

// A quoted name written in capitals is how Oracle spells an unquoted name; the server keeps
// unquoted names in lower case. Mixed-case names ("Código") are the same on both.
void lowerQuotedCapitals(Node& n) {
    const QString inner = n.text.mid(1, n.text.size() - 2);
    if (inner == inner.toUpper() && inner != inner.toLower())
        n.text = QLatin1Char('"') + inner.toLower() + QLatin1Char('"');
}

const char* serverType(const QString& upper) {
    if (upper == QLatin1String("VARCHAR2") || upper == QLatin1String("NVARCHAR2"))
        return "VARCHAR";
    if (upper == QLatin1String("NUMBER"))
        return "NUMERIC";
    if (upper == QLatin1String("DATE"))
        return "TIMESTAMP(0)";
    if (upper == QLatin1String("CLOB") || upper == QLatin1String("NCLOB"))
        return "TEXT";
    if (upper == QLatin1String("BLOB") || upper == QLatin1String("RAW"))
        return "BYTEA";
    return nullptr;
}

} // namespace

void finishForPostgres(Seq& seq) {
    for (size_t k = 0; k < seq.size(); ++k) {
        Node& n = seq[k];
        if (n.group) {
            finishForPostgres(n.children);
            continue;
        }
        if (n.kind == SqlToken::Kind::Quoted) {
            lowerQuotedCapitals(n);
        } else if (n.kind == SqlToken::Kind::Word && k > 0 && seq[k - 1].isWord(u"AS") &&
                   !n.has(Node::Table)) {
            if (const char* type = serverType(n.upper))
                n = makeWord(QString::fromLatin1(type));
        }
    }
}

Seq postgresText(Seq part) {
    if (part.size() == 1 && part.front().is(SqlToken::Kind::String))
        return part;
    return makeCall(QStringLiteral("velko_sql.to_text"), movedArguments(std::move(part)));
}

Seq postgresConcat(std::vector<Seq> parts) {
    std::vector<Seq> texts;
    for (Seq& part : parts)
        texts.push_back(postgresText(std::move(part)));
    return makeCall(QStringLiteral("velko_sql.concat"), std::move(texts));
}

Node postgresDual() {
    return makeWord(QStringLiteral("(SELECT 'X' AS dummy)"), Node::Table | Node::Generated);
}

QString postgresSubqueryAlias(Context& ctx) {
    return QStringLiteral("velko_sq%1").arg(++ctx.generatedAliases);
}

} // namespace translate

} // namespace velko::db
