#pragma once

#include <QFrame>
#include <QPointer>

#include <functional>
#include <vector>

class QScrollBar;

namespace velko::db {
class Query;
}

namespace velko::ui {

// A repeating-panel grid: a column of panels, one per row of a query, each holding the same data
// controls. The factory builds the controls of one panel, bound to the query as usual; the grid
// points the controls of each panel at that panel's row. The current row's panel is highlighted,
// and working in a panel makes its row current.
class DbCtrlGrid : public QFrame {
    Q_OBJECT
public:
    explicit DbCtrlGrid(QWidget* parent = nullptr);

    void setQuery(db::Query* query);
    db::Query* query() const { return m_query; }

    // Panels shown at once (8 by default) and the height of each.
    void setRowCount(int panels);
    int rowCount() const { return static_cast<int>(m_panels.size()); }
    void setPanelHeight(int pixels);

    // Builds the controls of one panel; called once for each panel.
    void setPanelFactory(std::function<void(QWidget* panel)> factory);

    QWidget* panel(int index) const { return m_panels[static_cast<size_t>(index)]; }
    // Row shown by the first panel.
    int topRow() const { return m_top; }
    // The panel that shows the current row, or none.
    QWidget* currentPanel() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void rebind();
    void scrollTo(int top);
    void follow(int row);
    int panelOf(QObject* object) const;
    void adopt(QWidget* panel);

    QPointer<db::Query> m_query;
    std::function<void(QWidget*)> m_factory;
    std::vector<QWidget*> m_panels;
    QWidget* m_column;
    QScrollBar* m_scroll;
    int m_panelCount = 8;
    int m_panelHeight = 24;
    int m_top = 0;
    bool m_following = false; // passing on a change of the query: no moving it meanwhile
};

} // namespace velko::ui
