/*
 * Reads a script from the built-in resources as UTF-8, throwing DbError with only the file's name
 * when it cannot be opened.
 */
#include "server/ScriptSupport.h"

#include "platform/db/core/DbError.h"

#include <QFile>
#include <QFileInfo>

namespace velko::server {

QString scriptText(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("server script %1 is missing from the build")
                              .arg(QFileInfo(resourcePath).fileName()),
                          db::DbError::Category::General);
    return QString::fromUtf8(file.readAll());
}

} // namespace velko::server
