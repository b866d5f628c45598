// velko-admin init and seed-demo: the database server stand-in on embedded SQLite.
#include "ServerCommands.h"

#include "Commands.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "server/Server.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace velko::admin {

namespace {

// Every connection the tool opens must know the server routines.
const bool routinesRegistered = (server::registerRoutines(), true);

QString databaseUrl(const QStringList& args, const char* usage) {
    const QString url = option(args, QStringLiteral("--db"));
    if (url.isEmpty())
        QTextStream(stderr) << "usage: velko-admin " << usage << "\n";
    return url;
}

QString readPasswordLine() {
    QTextStream in(stdin);
    return in.readLine();
}

// Removes a SQLite database file with its journal files, so that it is created anew.
void removeSqliteFile(const QString& url) {
    if (!url.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive))
        throw db::AppError(QStringLiteral("--fresh works on sqlite: databases only"));
    const QString path = url.mid(7);
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        QFile f(path + suffix);
        if (f.exists() && !f.remove())
            throw db::AppError(QStringLiteral("cannot remove %1: %2").arg(f.fileName(), f.errorString()));
    }
}

} // namespace

int runInit(const QStringList& args) {
    const QString url = databaseUrl(args, "init --db URL [--role-password-stdin]");
    if (url.isEmpty())
        return 2;
    QString password;
    if (args.contains(QStringLiteral("--role-password-stdin"))) {
        password = readPasswordLine();
        if (password.isEmpty())
            throw db::AppError(QStringLiteral("no role password on standard input"));
    }
    db::Connection connection;
    connection.open(url);
    server::initSchema(connection);
    if (!password.isEmpty())
        server::setRolePassword(connection, QStringLiteral("VELKO_USER"), password);
    QTextStream(stderr) << "schema ready on " << connection.engine().location() << "\n";
    return 0;
}

int runSeedDemo(const QStringList& args) {
    const QString url = databaseUrl(args, "seed-demo --db URL [--fresh] [--if-stale]");
    if (url.isEmpty())
        return 2;
    const QDate today = QDate::currentDate();
    if (args.contains(QStringLiteral("--if-stale"))) {
        db::Connection probe;
        probe.open(url);
        if (server::demoIsOf(probe, today)) {
            QTextStream(stderr) << "demo data of today already loaded\n";
            return 0;
        }
    }
    if (args.contains(QStringLiteral("--fresh")))
        removeSqliteFile(url);
    db::Connection connection;
    connection.open(url);
    server::initSchema(connection);
    server::seedDemo(connection, today);
    QTextStream(stderr) << "demo data of " << today.toString(QStringLiteral("dd/MM/yyyy")) << " loaded into "
                        << connection.engine().location() << "\n";
    return 0;
}

namespace {
const CommandRegistrar initCommand{{"init", "--db URL [--role-password-stdin]   create the schema",
                                    [](const QStringList& a) { return runInit(a); }}};
const CommandRegistrar seedCommand{{"seed-demo",
                                    "--db URL [--fresh] [--if-stale]   load the demo plant of today",
                                    [](const QStringList& a) { return runSeedDemo(a); }}};
} // namespace

} // namespace velko::admin
