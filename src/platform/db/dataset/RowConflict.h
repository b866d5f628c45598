#pragma once

#include "platform/db/core/DbError.h"
#include "platform/db/core/Variant.h"

#include <QStringList>

#include <vector>

namespace velko::db {

// A cached change that cannot be written because the row is no longer what was read: another
// station changed the columns this change was checked against, or removed the row. Unlike a storage
// or connection failure, trying again cannot succeed, so the query drops that row's change (the
// row keeps its values as read; a deletion is forgotten) and nothing of it stays pending.
class RowConflict : public DbError {
public:
    enum class Kind { Changed, Removed };
    // A column the change was checked against: as read, as the server holds it now, as typed.
    struct Column {
        QString field;
        Variant read;
        Variant current;
        Variant typed;
    };

    RowConflict(Kind kind, QString message, QString statement);

    Kind kind() const { return m_kind; }
    // The row's fields, its values as read and as changed (the change that was dropped).
    QStringList fields;
    std::vector<Variant> readRow;
    std::vector<Variant> typedRow;
    // Changed only: the checked columns whose value on the server differs from the value read.
    std::vector<Column> changedColumns;

    Variant readValue(const QString& field) const;
    Variant typedValue(const QString& field) const;
    // The fields whose value the change had altered, in the row's order.
    QStringList typedFields() const;

private:
    Kind m_kind;
};

} // namespace velko::db
