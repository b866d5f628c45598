#pragma once

#include <QObject>
#include <QStringList>

namespace velko::db {

// The modify, insert and delete statements that write a query's cached rows to the server.
// Their parameters take the row's current values by field name; parameters named OLD_<field>
// take the values as read. A statement that is empty or made only of comments does nothing.
// With changedColumnsOnly, a modify statement of the plain form "UPDATE t SET col = :field, ...
// WHERE ..." writes, for each row, only the columns whose value changed, and only while the row still
// holds the values read for them and for checkedFields (the fields the changed values were worked out
// from); otherwise the apply fails with RowConflict. It suits a query whose fields read those columns
// as stored (a field computed from them would never match).
class UpdateSql : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QStringList modifySql;
    QStringList insertSql;
    QStringList deleteSql;
    bool changedColumnsOnly = false;
    QStringList checkedFields;
};

} // namespace velko::db
