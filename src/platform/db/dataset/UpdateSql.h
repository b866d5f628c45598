#pragma once

#include <QObject>
#include <QStringList>

namespace velko::db {

// The modify, insert and delete statements that write a query's cached rows to the server.
// Their parameters take the row's current values by field name; parameters named OLD_<field>
// take the values as read. A statement that is empty or made only of comments does nothing.
class UpdateSql : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QStringList modifySql;
    QStringList insertSql;
    QStringList deleteSql;
};

} // namespace velko::db
