/*
 * Reports a conflict as a NotFound DbError and reads the carried row by field name, as read or as
 * typed, or lists the fields the change altered.
 */
#include "platform/db/dataset/RowConflict.h"

namespace velko::db {

RowConflict::RowConflict(Kind kind, QString message, QString statement)
    : DbError(std::move(message), Category::NotFound, std::move(statement)), m_kind(kind) {}

namespace {
Variant valueOf(const QStringList& fields, const std::vector<Variant>& row, const QString& field) {
    // An absent name gives -1, which the cast makes huge, so the bounds test returns Null; the
    // name is upper-cased before matching.
    const auto i = static_cast<size_t>(fields.indexOf(field.toUpper()));
    return i < row.size() ? row[i] : Variant::null();
}
} // namespace

Variant RowConflict::readValue(const QString& field) const {
    return valueOf(fields, readRow, field);
}

Variant RowConflict::typedValue(const QString& field) const {
    return valueOf(fields, typedRow, field);
}

QStringList RowConflict::typedFields() const {
    QStringList changed;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const auto k = static_cast<size_t>(i);
        // Positions missing from either row are never reported.
        if (k < readRow.size() && k < typedRow.size() && readRow[k] != typedRow[k])
            changed.append(fields[i]);
    }
    return changed;
}

} // namespace velko::db
