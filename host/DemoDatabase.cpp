/*
 * Finds the SQLite demo database the host runs on and builds it when it is missing.
 * demoDatabasePath picks the file, and ensureDemoDatabase turns it into a "sqlite:PATH" address,
 * making the folder, the schema and the demo seed only when the file is absent.
 */
#include "DemoDatabase.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "server/Server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

namespace velko::host {

QString demoDatabasePath() {
    // An empty VELKO_DEMO_DB counts as unset and falls back to demo.db in the application data
    // folder.
    const QString fromEnvironment = qEnvironmentVariable("VELKO_DEMO_DB");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("demo.db"));
}

QString ensureDemoDatabase(const QString& path) {
    const QString url = QStringLiteral("sqlite:") + path;
    // Any existing file is returned as it is, with no check of its schema or data.
    if (QFileInfo::exists(path))
        return url;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw db::AppError(QStringLiteral("cannot create the folder of %1").arg(path));
    try {
        db::Connection connection;
        connection.open(url);
        server::initSchema(connection);
        server::seedDemo(connection);
    } catch (...) {
        // A half-made file would pass for the demo database next time.
        QFile::remove(path);
        // The first error goes on to the caller once the file is gone.
        throw;
    }
    QTextStream(stderr) << "velko-host: demo database created in " << path << "\n";
    return url;
}

} // namespace velko::host
