// velko-admin sql: runs one Oracle-dialect statement or block through the dataset layer.
#include "Commands.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dialect/OracleTranslator.h"

#include <QFile>
#include <QTextStream>

namespace velko::admin {

namespace {

// NAME=number:V | text:V | date:dd/mm/yyyy[ hh:mm:ss] | null
void setParam(db::Params& params, const QString& given) {
    const int eq = given.indexOf(QLatin1Char('='));
    if (eq <= 0)
        throw db::AppError(QStringLiteral("bad --param '%1': expected NAME=TYPE:VALUE").arg(given));
    db::Param& p = params.ensure(given.left(eq));
    const QString typed = given.mid(eq + 1);
    if (typed == QLatin1String("null")) {
        p.clear();
        return;
    }
    const int colon = typed.indexOf(QLatin1Char(':'));
    const QString type = typed.left(colon);
    const QString value = colon < 0 ? QString() : typed.mid(colon + 1);
    bool ok = true;
    if (type == QLatin1String("number")) {
        const double d = value.toDouble(&ok);
        if (ok)
            p.setAsFloat(d);
    } else if (type == QLatin1String("text")) {
        p.setAsString(value);
    } else if (type == QLatin1String("date")) {
        const QDateTime dt = db::Variant(value).toDateTime(&ok);
        if (ok)
            p.setAsDateTime(dt);
    } else {
        ok = false;
    }
    if (!ok)
        throw db::AppError(QStringLiteral("bad --param '%1'").arg(given));
}

int runSql(const QStringList& args) {
    const QString url = option(args, QStringLiteral("--db"));
    const QString file = option(args, QStringLiteral("--file"));
    const QStringList rest =
        positional(args, {QStringLiteral("--db"), QStringLiteral("--file"), QStringLiteral("--param")});
    if (url.isEmpty() || (file.isEmpty() == rest.isEmpty())) {
        QTextStream(stderr)
            << "usage: velko-admin sql --db URL [--param NAME=TYPE:VALUE]... (--file FILE | STATEMENT)\n";
        return 2;
    }
    QString statement;
    if (!file.isEmpty()) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            throw db::AppError(QStringLiteral("cannot read %1: %2").arg(file, f.errorString()));
        statement = QString::fromUtf8(f.readAll());
    } else {
        statement = rest.join(QLatin1Char(' '));
    }

    requireExistingDatabase(url);
    db::Connection connection;
    connection.open(url);
    db::Query q(&connection);
    q.setSql(statement);
    for (const QString& given : options(args, QStringLiteral("--param")))
        setParam(q.params(), given);

    QTextStream out(stdout);
    // What the statement is, as the translator reads it: comments and parentheses before the
    // first word do not change it.
    const db::StatementKind kind = db::OracleTranslator::translate(statement, connection.kind())->kind;
    if (kind != db::StatementKind::Select) {
        q.execSql();
        QTextStream(stderr) << q.rowsAffected() << " row(s) affected\n";
        return 0;
    }
    q.open();
    out << q.fieldNames().join(QLatin1Char('\t')) << "\n";
    for (q.first(); !q.eof(); q.next()) {
        QStringList cells;
        for (int i = 0; i < q.fieldCount(); ++i)
            cells.append(q.field(i).asString());
        out << cells.join(QLatin1Char('\t')) << "\n";
    }
    return 0;
}

const CommandRegistrar registrar(
    {"sql", "--db URL [--param NAME=number:V|text:V|date:D|null]... (--file FILE | STATEMENT)", runSql});

} // namespace

} // namespace velko::admin
