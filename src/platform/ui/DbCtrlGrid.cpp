/*
 * Shows a query as a scrolled column of equal panels. rebuild() creates the panels through the
 * factory and watches their events. rebind() points every data-aware child at row m_top plus the
 * panel's index, hides panels past the last row and highlights the current row's panel. follow()
 * moves the window so a given row stays in view, the scroll bar sets m_top directly, and a focus
 * or click in a panel moves the query to that row. m_following keeps rebind's own focus shifts
 * from moving the query.
 */
#include "platform/ui/DbCtrlGrid.h"

#include "platform/db/dataset/Query.h"
#include "platform/ui/DataLink.h"
#include "platform/ui/ExceptionGuard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace velko::ui {

DbCtrlGrid::DbCtrlGrid(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    m_column = new QWidget(this);
    auto* panels = new QVBoxLayout(m_column);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(0);
    layout->addWidget(m_column, 1);
    m_scroll = new QScrollBar(Qt::Vertical, this);
    layout->addWidget(m_scroll);
    // User scrolling sets the top row and rebinds; follow() blocks this signal while it sets the
    // value itself.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int top) {
        m_top = top;
        rebind();
    });
    rebuild();
}

void DbCtrlGrid::setQuery(db::Query* query) {
    if (m_query)
        disconnect(m_query, nullptr, this, nullptr);
    m_query = query;
    if (query) {
        // Each structural change of the query re-runs follow() with the current row, so the scroll
        // range and the window stay valid.
        connect(query, &db::Query::resultReset, this, [this]() { follow(m_query ? m_query->recNo() : -1); });
        connect(query, &db::Query::rowInserted, this, [this](int) { follow(m_query->recNo()); });
        connect(query, &db::Query::rowRemoved, this, [this](int) { follow(m_query->recNo()); });
        connect(query, &db::Query::currentRowChanged, this, [this](int row) { follow(row); });
        // A state change only rebinds, refreshing links and highlight; the window stays where it
        // is.
        connect(query, &db::Query::stateChanged, this, [this]() { rebind(); });
    }
    follow(query && query->active() ? query->recNo() : -1);
}

void DbCtrlGrid::setRowCount(int panels) {
    // At least one panel is always kept.
    m_panelCount = std::max(1, panels);
    rebuild();
}

void DbCtrlGrid::setPanelHeight(int pixels) {
    m_panelHeight = std::max(1, pixels);
    for (QWidget* p : m_panels)
        p->setFixedHeight(m_panelHeight);
}

void DbCtrlGrid::setPanelFactory(std::function<void(QWidget* panel)> factory) {
    m_factory = std::move(factory);
    rebuild();
}

void DbCtrlGrid::rebuild() {
    // Deleting a panel also deletes the controls the factory put into it.
    for (QWidget* p : m_panels)
        delete p;
    m_panels.clear();
    auto* layout = static_cast<QVBoxLayout*>(m_column->layout());
    // Removes every old layout item, including the trailing stretch added by the previous rebuild.
    while (layout->count() > 0)
        delete layout->takeAt(0);
    for (int i = 0; i < m_panelCount; ++i) {
        auto* p = new QFrame(m_column);
        p->setObjectName(QStringLiteral("Panel%1").arg(i));
        p->setFixedHeight(m_panelHeight);
        p->setAutoFillBackground(true);
        p->setFrameShape(QFrame::NoFrame);
        if (m_factory)
            m_factory(p);
        // Filters go in after the factory ran, so exactly the children present at that moment are
        // watched.
        adopt(p);
        layout->addWidget(p);
        m_panels.push_back(p);
    }
    // The stretch keeps the panels at the top when the column is taller than they are.
    layout->addStretch(1);
    rebind();
}

void DbCtrlGrid::adopt(QWidget* panel) {
    panel->installEventFilter(this);
    for (QWidget* w : panel->findChildren<QWidget*>())
        w->installEventFilter(this);
}

int DbCtrlGrid::panelOf(QObject* object) const {
    // Walks up the parent chain, so a nested control maps to the panel that contains it.
    for (QObject* o = object; o; o = o->parent()) {
        for (size_t i = 0; i < m_panels.size(); ++i)
            if (m_panels[i] == o)
                return static_cast<int>(i);
    }
    return -1;
}

QWidget* DbCtrlGrid::currentPanel() const {
    if (!m_query || !m_query->active() || m_query->recNo() < 0)
        return nullptr;
    // Example: recNo 12 and m_top 10 give panel 2; with 8 panels, recNo 18 lies past the last one
    // and gives none.
    const int index = m_query->recNo() - m_top;
    return index >= 0 && index < rowCount() ? m_panels[static_cast<size_t>(index)] : nullptr;
}

void DbCtrlGrid::follow(int row) {
    const int count = m_query && m_query->active() ? m_query->recordCount() : 0;
    m_scroll->blockSignals(true);
    // The range ends at the last top row that still fills every panel: 20 rows and 8 panels give 0
    // to 12.
    m_scroll->setRange(0, std::max(0, count - rowCount()));
    m_scroll->setPageStep(rowCount());
    int top = m_top;
    // The window moves only as far as needed. Example: top 0 with 8 panels and row 10 gives top 3;
    // row 1 with top 5 gives top 1.
    if (row >= 0 && row < top)
        top = row;
    else if (row >= top + rowCount())
        top = row - rowCount() + 1;
    // Clamping also pulls the window back after rows were removed; a negative row keeps the old
    // top and is only clamped.
    top = std::clamp(top, 0, std::max(0, count - rowCount()));
    m_scroll->setValue(top);
    m_scroll->blockSignals(false);
    m_top = top;
    rebind();
}

void DbCtrlGrid::scrollTo(int top) {
    m_scroll->setValue(top);
}

void DbCtrlGrid::rebind() {
    // Hiding a focused control moves the focus into another panel; that is no choice of a row.
    const bool wasFollowing = m_following;
    // Hiding controls can move the focus and reach eventFilter; restoring the earlier value keeps
    // a nested call from clearing the flag too soon.
    m_following = true;
    const int count = m_query && m_query->active() ? m_query->recordCount() : 0;
    QWidget* current = currentPanel();
    for (size_t i = 0; i < m_panels.size(); ++i) {
        QWidget* p = m_panels[i];
        const int row = m_top + static_cast<int>(i);
        // Every data-aware control, however deeply nested, gets its panel's row.
        for (QWidget* w : p->findChildren<QWidget*>())
            if (auto* aware = dynamic_cast<DataAware*>(w))
                aware->dataLink().setRow(row);
        // Panels past the last row show nothing.
        for (QWidget* w : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            w->setVisible(row < count);
        QPalette palette = p->palette();
        // The current row's panel gets a lightened highlight colour; the others take the column's
        // own background.
        palette.setColor(QPalette::Window, p == current ? palette.color(QPalette::Highlight).lighter(170)
                                                        : m_column->palette().color(QPalette::Window));
        p->setPalette(palette);
    }
    m_following = wasFollowing;
}

bool DbCtrlGrid::eventFilter(QObject* watched, QEvent* event) {
    // Working in a panel makes its row the current one.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        const int index = panelOf(watched);
        // m_following blocks moves caused by rebind's visibility changes.
        if (index >= 0 && !m_following && m_query && m_query->active()) {
            const int row = m_top + index;
            // Panels past the last row and the current row's panel leave the query where it is.
            if (row < m_query->recordCount() && row != m_query->recNo())
                runGuarded([this, row]() { m_query->setRecNo(row); });
        }
    }
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // One row per wheel event whatever the delta's size; the scroll bar clamps the value to
        // its range and emits valueChanged. Returning true keeps the panel controls from handling
        // the wheel themselves.
        scrollTo(m_top + (wheel->angleDelta().y() < 0 ? 1 : -1));
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace velko::ui
