/*
 * Hands the host's settings to the database session. handOverParameters builds NAME=VALUE lines
 * for language, default company and engine location. writeHandOver runs on the caller's engine
 * through a borrowed connection, replaces every "*BDE*" session row with one row per line, and
 * then sets the company through the package call.
 */
#include "HandOver.h"

#include "platform/db/core/Engine.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"

namespace velko::host {

QStringList handOverParameters(const db::Engine& engine, int language, int company) {
    return {QStringLiteral("LANGUAGE=%1").arg(language), QStringLiteral("DEFAULT COMPANY=%1").arg(company),
            QStringLiteral("URL=") + engine.location()};
}

void writeHandOver(db::Engine& engine, const QStringList& parameters, int company) {
    db::Connection connection;
    connection.adopt(&engine);
    // Rows left by a host that stopped before DBSync would come first and win.
    db::Query query(&connection);
    query.setSql(QStringLiteral("delete velko.velko_session where name like '*BDE*%'"));
    query.execSql();
    query.setSql(QStringLiteral("insert into velko.velko_session (NAME, C_VALUE, N_VALUE) "
                                "values (:name, :valor, :ordem)"));
    int order = 0;
    for (const QString& line : parameters) {
        // A line such as "LANGUAGE=1" gives name "*BDE*LANGUAGE" and value "1". A line with no '='
        // gives eq -1, so the whole line becomes both the name part and the value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        query.paramByName(QStringLiteral("name")).setAsString(QStringLiteral("*BDE*") + line.left(eq));
        query.paramByName(QStringLiteral("valor")).setAsString(line.mid(eq + 1));
        // N_VALUE keeps the list's order, starting at 1.
        query.paramByName(QStringLiteral("ordem")).setAsInteger(++order);
        query.execSql();
    }
    query.setSql(QStringLiteral("BEGIN VELKO.PKG_VELKO.SET_EMPRESA(:empresa); END;"));
    query.paramByName(QStringLiteral("empresa")).setAsInteger(company);
    query.execSql();
    connection.detach();
}

} // namespace velko::host
