/*
 * Reads and writes one column of its Query's current row through the query's flat value store,
 * using m_index as the column position, where -1 means the column is not in the current result.
 */
#include "platform/db/dataset/Field.h"

#include "platform/db/dataset/Query.h"

namespace velko::db {

const Variant& Field::value() const {
    return m_query->valueRefAt(m_query->m_current, m_index);
}

// Null for no row, an unbound field or an inserted row; otherwise the saved read values if the row
// was edited, else the stored cell.
Variant Field::oldValue() const {
    const Query::Row* row = m_query->currentRow();
    if (!row || m_index < 0)
        return Variant::null();
    if (row->status == Query::RowStatus::Inserted)
        return Variant::null();
    const size_t i = static_cast<size_t>(m_index);
    return row->hasOriginal() ? row->edit->original[i] : m_query->cell(*row, i);
}

void Field::setValue(const Variant& v) {
    m_query->writeField(m_index, v);
}

bool Field::blobModified() const {
    const Query::Row* row = m_query->currentRow();
    return row && m_index >= 0 && row->blobWritten(static_cast<size_t>(m_index));
}

} // namespace velko::db
