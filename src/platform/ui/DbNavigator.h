#pragma once

#include <QKeySequence>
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
    // The keys a screen gives a button (the buttons take no focus): named in its tooltip.
    void setKeys(Button b, const QKeySequence& keys);

    // Ask before deleting a row.
    bool confirmDelete = true;
    // The insert button adds the new row after the last one instead of before the current one.
    bool insertAppends = false;

protected:
    void changeEvent(QEvent* event) override;

private:
    void press(Button b);
    void refresh();
    void retranslateUi();

    QPointer<db::Query> m_query;
    std::array<QToolButton*, ButtonCount> m_buttons{};
    std::array<QKeySequence, ButtonCount> m_keys{};
};

} // namespace velko::ui
