/*
 * A table view over a QueryModel that keeps its current cell and the query's current row in step
 * in both directions. followQuery() moves the view to the query's row while m_following is set.
 * currentChanged() moves the query when the user changes rows and, when that is refused, goes back
 * to the query's row. applyColumns() sets visibility and widths after a model reset or
 * setColumns(). m_selectedColumn remembers the column while no cell is current, so moving rows
 * keeps the column.
 */
#include "platform/ui/DbGrid.h"

#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/QueryModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

namespace velko::ui {

DbGrid::DbGrid(QWidget* parent) : QTableView(parent), m_model(new QueryModel(this)) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets typing open a cell editor directly.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    // The row height follows the font plus a small margin.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    fitRowIndicator();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { emit titleClicked(column); });
    connect(m_model, &QueryModel::currentRowChanged, this, [this](int row) { followQuery(row); });
    // A reset can change the columns and the row count, so widths, visibility and the indicator
    // width are applied again.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this]() {
        applyColumns();
        fitRowIndicator();
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this]() { fitRowIndicator(); });
}

int DbGrid::titleWidth(int column) const {
    return horizontalHeader()->fontMetrics().horizontalAdvance(
               m_model->headerData(column, Qt::Horizontal).toString()) +
           2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
}

void DbGrid::fitColumn(int column) {
    // As wide as its title and the rows in view, within reason: a long text is cut, not the grid.
    const int title = titleWidth(column);
    // Example: title 60 px and an average character of 7 px give a cap of 280 px; contents wanting
    // 400 px get 280.
    const int cap = std::max(title, fontMetrics().averageCharWidth() * 40);
    setColumnWidth(column, std::min(std::max(title, sizeHintForColumn(column)), cap));
}

void DbGrid::fitRowIndicator() {
    // The row indicator shows the row numbers: wide enough for the largest one.
    const int digits = static_cast<int>(QString::number(std::max(9, m_model->rowCount())).size());
    verticalHeader()->setFixedWidth(
        verticalHeader()->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))) + 10);
}

void DbGrid::setQuery(db::Query* query) {
    m_model->setQuery(query);
    // Selects the query's row at once; a null or inactive query clears the current cell.
    followQuery(query && query->active() ? query->recNo() : -1);
}

db::Query* DbGrid::query() const {
    return m_model->query();
}

void DbGrid::setColumns(const std::vector<GridColumn>& columns) {
    m_model->setColumns(columns);
    applyColumns();
    if (db::Query* q = query(); q && q->active())
        followQuery(q->recNo());
}

int DbGrid::columnCount() const {
    return m_model->columnCount();
}

GridColumn& DbGrid::column(int index) {
    return m_model->column(index);
}

int DbGrid::columnOfField(const QString& fieldName) const {
    const auto& columns = m_model->columns();
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void DbGrid::applyColumns() {
    const int n = columnCount();
    for (int i = 0; i < n; ++i) {
        const GridColumn& c = m_model->columns()[static_cast<size_t>(i)];
        db::Field* f = m_model->fieldOf(i);
        // The field's own visible flag hides a column only when the grid shows one column per
        // field; fixed columns decide by their own flag.
        setColumnHidden(i, !c.visible || (f && !f->visible && !m_model->hasFixedColumns()));
        // Width order: the column's explicit width, then the field's display width in average
        // characters (never narrower than the title), then a fit to contents for visible,
        // non-stretching columns.
        if (c.width > 0)
            setColumnWidth(i, c.width);
        else if (f && f->displayWidth > 0)
            setColumnWidth(i,
                           std::max(f->displayWidth * fontMetrics().averageCharWidth() + 8, titleWidth(i)));
        else if (f && !isColumnHidden(i) && horizontalHeader()->sectionResizeMode(i) != QHeaderView::Stretch)
            fitColumn(i);
    }
    m_model->columnsChanged();
}

int DbGrid::selectedIndex() const {
    const QModelIndex current = currentIndex();
    // With no current cell the remembered column is reported.
    return current.isValid() ? current.column() : m_selectedColumn;
}

void DbGrid::setSelectedIndex(int column) {
    if (column < 0 || column >= columnCount())
        return;
    m_selectedColumn = column;
    const QModelIndex current = currentIndex();
    // Keeps the row and moves only the column; with no current cell the choice waits for the next
    // followQuery().
    if (current.isValid())
        setCurrentIndex(m_model->index(current.row(), column));
}

void DbGrid::selectNextColumn() {
    const int n = columnCount();
    if (n == 0)
        return;
    const int from = selectedIndex();
    for (int step = 1; step <= n; ++step) {
        // Wraps around: with 5 columns and column 4 selected, it tries 0, 1, 2 and so on. If every
        // other column is hidden, the last step lands on the starting column itself.
        const int c = (from + step) % n;
        if (!isColumnHidden(c)) {
            // Past the last visible column the selection starts again at the first one.
            setSelectedIndex(c);
            return;
        }
    }
}

void DbGrid::setReadOnly(bool on) {
    m_model->setReadOnly(on);
}

bool DbGrid::isReadOnly() const {
    return m_model->isReadOnly();
}

void DbGrid::followQuery(int row) {
    // The flag keeps currentChanged() from calling setRecNo back while the view moves to the
    // query's row.
    m_following = true;
    if (row < 0 || row >= m_model->rowCount()) {
        selectionModel()->clearCurrentIndex();
    } else {
        // The remembered column is clamped to the columns that exist now.
        const QModelIndex target = m_model->index(row, std::clamp(selectedIndex(), 0, columnCount() - 1));
        setCurrentIndex(target);
    }
    m_following = false;
}

void DbGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Remembered on every move, including moves made by followQuery().
    if (current.isValid())
        m_selectedColumn = current.column();
    db::Query* q = query();
    // Nothing to pass on when the view moved because of the query, either through its own flag or
    // the model's, or stayed on the query's row.
    if (m_following || m_model->followingQuery() || !current.isValid() || !q || !q->active() ||
        current.row() == q->recNo())
        return;
    // The user moved to another row: the query follows, posting its edit. When the post is
    // refused the grid goes back to the query's row.
    const bool moved = runGuarded([q, &current]() { q->setRecNo(current.row()); });
    // Deferred to the event loop, so the view finishes its current-cell change before being set
    // back.
    if (!moved)
        QTimer::singleShot(0, this, [this]() {
            if (db::Query* q = query(); q && q->active())
                followQuery(q->recNo());
        });
}

void DbGrid::keyPressEvent(QKeyEvent* e) {
    if (OnKeyDown) {
        int key = e->key();
        runGuarded([this, &key, e]() { OnKeyDown(this, key, e->modifiers()); });
        // A handler that sets key to 0 swallows the keystroke.
        if (key == 0)
            return;
    }
    QTableView::keyPressEvent(e);
}

void DbGrid::keyboardSearch(const QString&) {}

} // namespace velko::ui
