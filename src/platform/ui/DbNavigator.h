#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QToolButton;

namespace velko::db {
class Query;
}

namespace velko::ui {

// A row of small buttons that move through and edit the rows of a query.
class DbNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh, ButtonCount };

    explicit DbNavigator(QWidget* parent = nullptr);

    void setQuery(db::Query* query);
    db::Query* query() const { return m_query; }

    // Shows only the given buttons.
    void setVisibleButtons(std::initializer_list<Button> buttons);
    QToolButton* button(Button b) const { return m_buttons[b]; }

    // Ask before deleting a row.
    bool confirmDelete = true;
    // The insert button adds the new row after the last one instead of before the current one.
    bool insertAppends = false;

private:
    void press(Button b);
    void refresh();

    QPointer<db::Query> m_query;
    std::array<QToolButton*, ButtonCount> m_buttons{};
};

} // namespace velko::ui
