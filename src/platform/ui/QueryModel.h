#pragma once

#include "platform/ui/GridColumn.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <functional>
#include <vector>

namespace velko::db {
class Field;
class Query;
} // namespace velko::db

namespace velko::ui {

// The rows of a query as a table for views. Columns are the grid's columns or, when none were
// given, one per field of the open result. Edits go into the query: the row becomes current and
// the query enters edit state; moving to another row posts it (the query does that).
class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(QObject* parent = nullptr);

    void setQuery(db::Query* query);
    db::Query* query() const { return m_query; }

    // Fixed columns; an empty list returns to one column per field.
    void setColumns(const std::vector<GridColumn>& columns);
    const std::vector<GridColumn>& columns() const { return m_columns; }
    GridColumn& column(int index) { return m_columns[static_cast<size_t>(index)]; }
    bool hasFixedColumns() const { return m_fixedColumns; }
    // Tells views that column settings changed (titles, formats, flags).
    void columnsChanged();

    void setReadOnly(bool on);
    bool isReadOnly() const { return m_readOnly; }

    db::Field* fieldOf(int column) const;

    // Whether the model is passing on a change the query made. The query is in the middle of that
    // change, so views must not move it now; it announces its new current row afterwards.
    bool followingQuery() const { return m_following > 0; }

    // Colours and fonts of single cells: asked for the foreground, background and font roles;
    // an invalid answer keeps the view's own.
    using CellStyle = std::function<QVariant(int row, int column, int role)>;
    void setCellStyle(CellStyle style) { m_cellStyle = std::move(style); }
    // Cells that their row keeps read-only in a column that is editable; asked with the query's row.
    using CellLocked = std::function<bool(int row, int column)>;
    void setCellLocked(CellLocked locked) { m_cellLocked = std::move(locked); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The query moved to another row.
    void currentRowChanged(int row);

private:
    void reset();
    void defaultColumns();
    bool editable(int column) const;
    bool editableCell(int row, int column) const;
    void writeCell(int row, int column, const QString& text);
    // The query's row behind a row of the model. The query announces an inserted or removed row
    // after the fact; between the model's begin and end of that change the views still see the
    // rows as they were.
    int queryRow(int row) const;

    QPointer<db::Query> m_query;
    std::vector<GridColumn> m_columns;
    bool m_fixedColumns = false;
    bool m_readOnly = false;
    CellStyle m_cellStyle;
    CellLocked m_cellLocked;
    // Rows as the views know them; the query announces its changes after making them.
    int m_rows = 0;
    enum class Change { None, Inserting, Removing };
    Change m_change = Change::None;
    int m_following = 0;
    int m_changedRow = -1;
};

} // namespace velko::ui
