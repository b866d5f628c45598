/*
 * Presents a db::Query as a Qt table model by following the query's signals. A reset result
 * rebuilds the model, a single inserted or removed row becomes a begin/end row change, and a
 * changed row becomes dataChanged. The query announces a change after making it, so the handlers
 * set m_change and m_changedRow. While the change is passed on, queryRow can then map the views'
 * old row numbers onto the query, and Following counts that time for followingQuery(). Reads go
 * through fieldOf and valueAt. Edits go through writeCell, which makes the row current and puts
 * the query into edit state.
 */
#include "platform/ui/QueryModel.h"

#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"

namespace velko::ui {

namespace {

// Marks the time the model passes on one of the query's changes.
struct Following {
    // Counts up on construction and down on destruction, so m_following drops back even when a
    // slot connected to the model throws; nested changes stack.
    int& depth;
    explicit Following(int& d) : depth(d) { ++depth; }
    ~Following() { --depth; }
    Following(const Following&) = delete;
    Following& operator=(const Following&) = delete;
};

} // namespace

QueryModel::QueryModel(QObject* parent) : QAbstractTableModel(parent) {}

void QueryModel::setQuery(db::Query* query) {
    // Drops every connection from the previous query to this model before following the new one.
    if (m_query)
        disconnect(m_query, nullptr, this, nullptr);
    m_query = query;
    if (query) {
        connect(query, &db::Query::resultReset, this, [this]() { reset(); });
        connect(query, &db::Query::rowInserted, this, [this](int row) {
            const Following following(m_following);
            m_change = Change::Inserting;
            m_changedRow = row;
            // m_change is set before beginInsertRows because views may read data during it, while
            // the query already holds the new row. Example: after the query inserts row 2,
            // queryRow maps old row 2 to 3 and leaves row 1 as 1.
            beginInsertRows({}, row, row);
            ++m_rows;
            // Cleared before endInsertRows because from then on the views count m_rows rows,
            // matching the query one to one.
            m_change = Change::None;
            endInsertRows();
        });
        connect(query, &db::Query::rowRemoved, this, [this](int row) {
            const Following following(m_following);
            m_change = Change::Removing;
            m_changedRow = row;
            // Example: after the query removes row 2, queryRow maps old row 2 to -1 and old row 4
            // to 3.
            beginRemoveRows({}, row, row);
            --m_rows;
            m_change = Change::None;
            endRemoveRows();
        });
        connect(query, &db::Query::rowChanged, this, [this](int row) {
            // Rows out of range and a model without columns are ignored, since index() would give
            // invalid indexes.
            if (row >= 0 && row < m_rows && !m_columns.empty())
                emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        });
        connect(query, &db::Query::currentRowChanged, this, [this](int row) { emit currentRowChanged(row); });
        connect(query, &QObject::destroyed, this, [this]() { reset(); });
    }
    // Resets even for a null query, which clears the rows and the default columns.
    reset();
}

void QueryModel::setColumns(const std::vector<GridColumn>& columns) {
    beginResetModel();
    // An empty list turns fixed columns off and builds one column per field of the current query.
    m_fixedColumns = !columns.empty();
    m_columns = columns;
    if (!m_fixedColumns)
        defaultColumns();
    endResetModel();
}

void QueryModel::columnsChanged() {
    if (!m_columns.empty()) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        // The check avoids index(-1, ...) on an empty model.
        if (m_rows > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
    }
}

void QueryModel::setReadOnly(bool on) {
    m_readOnly = on;
}

void QueryModel::reset() {
    const Following following(m_following);
    beginResetModel();
    // A missing or inactive query shows no rows.
    m_rows = m_query && m_query->active() ? m_query->recordCount() : 0;
    // While the query is inactive the default columns are kept, so closing it leaves the grid's
    // columns in place. They are rebuilt on the next open result, or cleared when there is no
    // query.
    if (!m_fixedColumns && (!m_query || m_query->active()))
        defaultColumns();
    endResetModel();
}

void QueryModel::defaultColumns() {
    m_columns.clear();
    if (!m_query)
        return;
    for (int i = 0; i < m_query->fieldCount(); ++i) {
        const db::Field& f = m_query->field(i);
        GridColumn c;
        c.fieldName = f.fieldName();
        c.visible = f.visible;
        m_columns.push_back(c);
    }
}

db::Field* QueryModel::fieldOf(int column) const {
    if (!m_query || !m_query->active() || column < 0 || column >= columnCount())
        return nullptr;
    db::Field* f = m_query->findField(m_columns[static_cast<size_t>(column)].fieldName);
    // A field with no position in the result (index below 0) counts as absent, and data, editing
    // and flags then skip the column.
    return f && f->index() >= 0 ? f : nullptr;
}

int QueryModel::queryRow(int row) const {
    switch (m_change) {
    case Change::Inserting:
        return row >= m_changedRow ? row + 1 : row;
    case Change::Removing:
        return row == m_changedRow ? -1 : row > m_changedRow ? row - 1 : row;
    case Change::None:
        break;
    }
    return row;
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows || index.column() >= columnCount())
        return {};
    db::Field* f = fieldOf(index.column());
    if (!f)
        return {};
    const GridColumn& c = m_columns[static_cast<size_t>(index.column())];
    const db::Variant v = m_query->valueAt(queryRow(index.row()), f->index());
    switch (role) {
    case Qt::DisplayRole:
        if (c.checkBox)
            return QString();
        // Display uses the column's format, else the field's. EditRole below uses no display
        // format, so an editor starts from the plain value text.
        return displayText(v, c.displayFormat.isEmpty() ? f->displayFormat : c.displayFormat);
    case Qt::EditRole:
        return displayText(v);
    case Qt::CheckStateRole:
        if (!c.checkBox)
            return {};
        // Ticked only when the text equals checkedValue exactly; uncheckedValue, empty and any
        // other value all show unticked.
        return displayText(v) == c.checkedValue ? Qt::Checked : Qt::Unchecked;
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case Qt::FontRole:
        // The style callback gets model rows, unlike the cell lock, which gets the query's row.
        return m_cellStyle ? m_cellStyle(index.row(), index.column(), role) : QVariant();
    case Qt::TextAlignmentRole: {
        // Column alignment wins over the field's. With neither, numbers go right and all else
        // left. A vertical centre is added when no vertical flag is set, so AlignRight becomes
        // AlignRight | AlignVCenter.
        Qt::Alignment a = c.alignment ? c.alignment : Qt::Alignment(f->alignment);
        if (!a)
            a = f->dataType() == db::FieldType::Number ? Qt::AlignRight : Qt::AlignLeft;
        if (!(a & Qt::AlignVertical_Mask))
            a |= Qt::AlignVCenter;
        return QVariant::fromValue(a);
    }
    default:
        return {};
    }
}

bool QueryModel::editable(int column) const {
    db::Field* f = fieldOf(column);
    // Every layer must allow writing: a field in the result, the model, the column, the field
    // itself and the query.
    return f && !m_readOnly && !m_columns[static_cast<size_t>(column)].readOnly && !f->readOnly &&
           m_query->canModify();
}

bool QueryModel::editableCell(int row, int column) const {
    // The lock is asked with the query's row, so it stays right while an insert or removal is
    // being passed on.
    return editable(column) && !(m_cellLocked && m_cellLocked(queryRow(row), column));
}

void QueryModel::writeCell(int row, int column, const QString& text) {
    db::Field* f = fieldOf(column);
    if (!f)
        return;
    // writeCell takes row as the query's row and moves the query there before reading or editing.
    if (m_query->recNo() != row)
        m_query->setRecNo(row);
    // Unchanged text writes nothing, so closing an editor without changes does not put the query
    // into edit state.
    if (displayText(m_query->valueAt(row, f->index())) == text)
        return;
    m_query->edit();
    f->setValue(parseFieldText(text, f->dataType()));
}

bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= m_rows || !editableCell(index.row(), index.column()))
        return false;
    const GridColumn& c = m_columns[static_cast<size_t>(index.column())];
    QString text;
    // A tick-box column accepts only CheckStateRole and a text column only EditRole; any other
    // pairing is refused.
    if (role == Qt::CheckStateRole && c.checkBox)
        text = value.toInt() == Qt::Checked ? c.checkedValue : c.uncheckedValue;
    else if (role == Qt::EditRole && !c.checkBox)
        text = value.toString();
    else
        return false;
    // An exception from moving, editing or setting the value is reported by runGuarded (Abort
    // silently) and makes setData return false.
    return runGuarded([this, &index, &text]() { writeCell(index.row(), index.column(), text); });
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= m_rows || index.column() >= columnCount())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editableCell(index.row(), index.column()))
        flags |= m_columns[static_cast<size_t>(index.column())].checkBox ? Qt::ItemIsUserCheckable
                                                                         : Qt::ItemIsEditable;
    return flags;
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections out of range get the base class's defaults.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& c = m_columns[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole) {
        if (!c.title.isEmpty())
            return c.title;
        if (m_query)
            if (db::Field* f = m_query->findField(c.fieldName))
                return f->label();
        // The title falls back to the field's label, then to the bare field name when the query
        // has no such field.
        return c.fieldName;
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(c.titleAlignment);
    return {};
}

} // namespace velko::ui
