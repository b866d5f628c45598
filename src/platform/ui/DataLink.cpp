/*
 * Keeps a field name and a guarded query pointer and looks the field up again on every read, so a
 * reopened result is picked up by name. It turns the query's signals into one changed() signal for
 * the bound control. Reads use the effective row: the query's current row while m_row is negative,
 * otherwise the fixed row. Writes go through edit(), which first makes a fixed row current and
 * then puts the query into edit state. As a result, write() changes the field on the link's own
 * row.
 */
#include "platform/ui/DataLink.h"

#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"

namespace velko::ui {

DataLink::DataLink(QObject* parent) : QObject(parent) {}

void DataLink::setField(db::Query* query, const QString& fieldName) {
    // Dropping every connection from the previous query keeps its signals from reaching this link
    // after a rebind.
    if (m_query)
        disconnect(m_query, nullptr, this, nullptr);
    m_query = query;
    m_fieldName = fieldName;
    if (query) {
        connect(query, &db::Query::resultReset, this, [this]() { emit changed(); });
        connect(query, &db::Query::rowInserted, this, [this](int) { emit changed(); });
        connect(query, &db::Query::rowRemoved, this, [this](int) { emit changed(); });
        // A fixed-row link ignores changes to other rows; a link that follows the current row
        // reacts to any row change.
        connect(query, &db::Query::rowChanged, this, [this](int row) {
            if (m_row < 0 || row == m_row)
                emit changed();
        });
        // Only a following link cares where the current row moves; a fixed-row link keeps showing
        // its own row.
        connect(query, &db::Query::currentRowChanged, this, [this](int) {
            if (m_row < 0)
                emit changed();
        });
        connect(query, &db::Query::stateChanged, this, [this]() { emit changed(); });
    }
    // Emitted even for a null query, so the control clears itself.
    emit changed();
}

db::Field* DataLink::field() const {
    if (!m_query || !m_query->active() || m_fieldName.isEmpty())
        return nullptr;
    db::Field* f = m_query->findField(m_fieldName);
    // A found field with a negative index counts as absent, just like a missing one.
    return f && f->index() >= 0 ? f : nullptr;
}

void DataLink::setRow(int row) {
    if (row == m_row)
        return;
    m_row = row;
    emit changed();
}

int DataLink::effectiveRow() const {
    if (!m_query)
        return -1;
    // Example: m_row -1 and recNo 3 gives 3; m_row 5 gives 5 whatever recNo is.
    return m_row < 0 ? m_query->recNo() : m_row;
}

db::Variant DataLink::value() const {
    db::Field* f = field();
    if (!f)
        return db::Variant::null();
    return m_query->valueAt(effectiveRow(), f->index());
}

QString DataLink::displayFormat() const {
    db::Field* f = field();
    return f ? f->displayFormat : QString();
}

bool DataLink::canModify() const {
    db::Field* f = field();
    if (!f || f->readOnly || !m_query->canModify())
        return false;
    const int row = effectiveRow();
    // A query without rows can still take a new one; a fixed row must exist.
    return m_row < 0 ? true : row < m_query->recordCount();
}

bool DataLink::editing() const {
    if (!m_query)
        return false;
    const auto state = m_query->state();
    // The state must belong to this link's row: with fixed row 2 while the query edits row 4, the
    // result is false.
    return (state == db::DatasetState::Edit || state == db::DatasetState::Insert) &&
           (m_row < 0 || m_row == m_query->recNo());
}

void DataLink::edit() {
    if (!m_query)
        return;
    // Moving the query first makes edit() apply to this link's row instead of whichever row was
    // current.
    if (m_row >= 0 && m_row != m_query->recNo())
        m_query->setRecNo(m_row);
    m_query->edit();
}

void DataLink::write(const db::Variant& value) {
    db::Field* f = field();
    if (!f)
        return;
    edit();
    f->setValue(value);
}

} // namespace velko::ui
