#pragma once

#include "platform/ui/GridColumn.h"

#include <QTableView>

#include <functional>
#include <vector>

namespace velko::db {
class Query;
}

namespace velko::ui {

class QueryModel;

// A data grid over a query: one row per row of the result, the query's current row is the grid's
// current row, columns with titles, widths, alignment, read-only and visible flags and display
// formats, and a signal when a column title is clicked.
class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(QWidget* parent = nullptr);

    void setQuery(db::Query* query);
    db::Query* query() const;
    QueryModel* queryModel() const { return m_model; }

    // Fixed columns; without them the grid shows one column per field.
    void setColumns(const std::vector<GridColumn>& columns);
    int columnCount() const;
    GridColumn& column(int index);
    int columnOfField(const QString& fieldName) const;
    // Applies changed column settings (titles, widths, flags, formats).
    void applyColumns();

    // The selected column, counted over all columns.
    int selectedIndex() const;
    void setSelectedIndex(int column);
    // The next visible column to the right, or the first one after the last.
    void selectNextColumn();

    // A plain data grid takes Enter as a move to the next column (done by the screen's Enter
    // rule); a grid that keeps Enter for itself turns this off.
    bool enterMovesColumn() const { return m_enterMovesColumn; }
    void setEnterMovesColumn(bool on) { m_enterMovesColumn = on; }

    void setReadOnly(bool on);
    bool isReadOnly() const;

    std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers modifiers)> OnKeyDown;

signals:
    void titleClicked(int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Typing never moves the cursor: a data grid has no search by the first letters of a cell.
    void keyboardSearch(const QString& search) override;

private:
    void followQuery(int row);
    void fitRowIndicator();
    void fitColumn(int column);
    int titleWidth(int column) const;

    QueryModel* m_model;
    bool m_enterMovesColumn = true;
    bool m_following = false;
    int m_selectedColumn = 0;
};

} // namespace velko::ui
