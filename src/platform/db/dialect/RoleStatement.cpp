/*
 * Recognises a SET ROLE statement in the raw text with two anchored regular expressions, reads the
 * role name and an optional password, and builds the TranslatedStatement itself. On PostgreSQL, or
 * when the server routine is registered, name and password travel as bound literals to that
 * routine. Otherwise the name is quoted into a call of VELKO_SET_ROLE, and any password is
 * refused. passwordOf runs only after "IDENTIFIED BY" has matched.
 */
#include "platform/db/dialect/RoleStatement.h"

#include "platform/db/core/DbError.h"
#include "platform/db/core/ServerRoutines.h"
#include "platform/db/dialect/TranslateTree.h"

#include <QRegularExpression>

namespace velko::db {

namespace {

// The password of "... IDENTIFIED BY <rest>". The errors never carry the statement: it holds
// the password.
QString passwordOf(const QString& rest) {
    // Each refusal is built from its reason alone, so no part of the text holding the password
    // reaches the error.
    const auto refuse = [](const QString& why) {
        return DbError(QStringLiteral("SET ROLE: %1").arg(why), DbError::Category::Syntax);
    };
    if (rest.isEmpty())
        throw refuse(QStringLiteral("no password after IDENTIFIED BY"));
    // Unquoted, the password is everything after the blanks that follow BY, with any trailing
    // blanks or ';' included.
    if (!rest.startsWith(QLatin1Char('"')))
        return rest;
    // The search starts after the opening quote: for "a b" close is 4 and mid(1, 3) gives a b.
    const qsizetype close = rest.indexOf(QLatin1Char('"'), 1);
    if (close < 0)
        throw refuse(QStringLiteral("the quoted password has no closing quote"));
    // Only blanks may follow the closing quote, so a ';' after it counts as text and is refused.
    if (!rest.mid(close + 1).trimmed().isEmpty())
        throw refuse(QStringLiteral("text after the closing quote of the password"));
    return rest.mid(1, close - 1);
}

} // namespace

std::optional<TranslatedStatement> translateSetRole(const QString& oracleSql, EngineKind engine) {
    // Blanks and comments before SET are allowed; the role name is a plain or a quoted name.
    static const QRegularExpression head(
        QStringLiteral(R"(\A(?:\s|--[^\n]*\n|/\*.*?\*/)*SET\s+ROLE\b\s*("[^"]+"|[A-Za-z_][A-Za-z0-9_$#]*))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The blank or end required after BY means "IDENTIFIED BYx" does not match here and is refused
    // by the tail check below.
    static const QRegularExpression identified(QStringLiteral(R"(\A\s+IDENTIFIED\s+BY(?:\s+|\z))"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(oracleSql);
    if (!m.hasMatch())
        return std::nullopt;
    const QString role = m.captured(1);
    // A quoted role keeps its case without the quotes; a plain one is upper-cased, so role_a
    // becomes ROLE_A.
    const QString name = role.startsWith(QLatin1Char('"')) ? role.mid(1, role.size() - 2) : role.toUpper();
    const QString after = oracleSql.mid(m.capturedEnd(0));

    // Stays Null without IDENTIFIED BY and is bound as Null to the routine.
    Variant password = Variant::null();
    const QRegularExpressionMatch by = identified.match(after);
    if (by.hasMatch()) {
        password = passwordOf(after.mid(by.capturedEnd(0)));
    } else {
        // Only a statement end may follow the role.
        QString tail = after.trimmed();
        // One trailing ';' is dropped: "r;;" leaves ";" and is refused.
        if (tail.endsWith(QLatin1Char(';')))
            tail.chop(1);
        if (!tail.trimmed().isEmpty())
            throw DbError(QStringLiteral("SET ROLE: unexpected text after the role name"),
                          DbError::Category::Syntax);
    }

    TranslatedStatement out;
    out.kind = StatementKind::Other;
    const QString routine = QStringLiteral("VELKO.SET_ROLE");
    // PostgreSQL always takes the routine call, without looking up its registration.
    if (engine == EngineKind::Postgres || ServerRoutines::find(routine)) {
        // The order matches ?1, ?2 and $1, $2. There are no named parameters, so the bound values
        // start at 1.
        out.boundLiterals = {Variant(name), password};
        out.sql = engine == EngineKind::Postgres
                      ? QStringLiteral("SELECT %1($1, $2)").arg(translate::postgresRoutineName(routine))
                      : QStringLiteral("SELECT %1(?1, ?2)").arg(ServerRoutines::sqliteFunctionName(routine));
        return out;
    }
    if (!password.isNull())
        throw DbError(QStringLiteral("SET ROLE %1: this database cannot check a role password").arg(name),
                      DbError::Category::Unsupported);
    // This branch has no password, so only the name enters the SQL text, as a quoted literal.
    out.sql = QStringLiteral("SELECT VELKO_SET_ROLE(%1)").arg(translate::quoteLiteral(name));
    return out;
}

} // namespace velko::db
