/*
 * Shows one radio button per caption in a grid and keeps the checked one in step with a field
 * through a DataLink. refresh checks the item whose value matches the field's display text. choose
 * runs on a click: it writes that item's value into the field, posts the row when asked to, then
 * calls OnClick, and calls OnChange when the field now holds a different item.
 */
#include "platform/ui/DbRadioGroup.h"

#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace velko::ui {

DbRadioGroup::DbRadioGroup(QWidget* parent)
    : QGroupBox(parent), m_link(this), m_layout(new QGridLayout(this)), m_group(new QButtonGroup(this)) {
    m_group->setExclusive(false); // no item chosen must be possible
    connect(&m_link, &DataLink::changed, this, [this]() { refresh(); });
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { choose(id); });
}

void DbRadioGroup::setItems(const QStringList& captions, const QStringList& values) {
    m_items = captions;
    m_values = values;
    rebuild();
}

void DbRadioGroup::setColumns(int columns) {
    m_columns = std::max(1, columns);
    rebuild();
}

void DbRadioGroup::rebuild() {
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    // Items fill column by column: 5 items in 2 columns give perColumn 3, so items 0 to 2 go in
    // column 0 and items 3 and 4 in column 1; with no items the loop does not run.
    const int perColumn = (static_cast<int>(m_items.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_items.size(); ++i) {
        auto* b = new QRadioButton(m_items[i], this);
        b->setAutoExclusive(false);
        m_group->addButton(b, i);
        m_layout->addWidget(b, perColumn ? i % perColumn : 0, perColumn ? i / perColumn : 0);
    }
    refresh();
}

QString DbRadioGroup::valueOf(int index) const {
    // Items past the end of m_values fall back to their caption.
    return index < m_values.size() ? m_values[index] : m_items.value(index);
}

int DbRadioGroup::itemIndex() const {
    const QString current = displayText(m_link.value());
    for (int i = 0; i < m_items.size(); ++i)
        if (valueOf(i) == current)
            return i;
    return -1;
}

QRadioButton* DbRadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

void DbRadioGroup::refresh() {
    // Unchecks every button when the field matches no item; the group is not exclusive, so the
    // checks must be set one by one.
    const int chosen = itemIndex();
    for (QAbstractButton* b : m_group->buttons())
        b->setChecked(m_group->id(b) == chosen);
}

// Clicking the item already chosen writes nothing, but the click still unchecks it in the
// non-exclusive group, and refresh puts the check back. OnChange runs only when the field really
// took the new value.
void DbRadioGroup::choose(int index) {
    runGuarded([this, index]() {
        const int before = itemIndex();
        if (index != before && m_link.canModify()) {
            db::Field* f = m_link.field();
            m_link.write(parseFieldText(valueOf(index), f->dataType()));
            if (postOnChange)
                m_link.query()->post();
        }
        refresh();
        if (OnClick)
            OnClick(this);
        if (index != before && itemIndex() == index && OnChange)
            OnChange(this);
    });
    refresh();
}

} // namespace velko::ui
