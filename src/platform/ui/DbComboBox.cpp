/*
 * A fixed-item drop-down bound through DataLink. Each item carries the field text as its data and
 * the caption as its label. refresh() selects the item whose data equals the field's display text,
 * and a user pick writes that data back through the link.
 */
#include "platform/ui/DbComboBox.h"

#include "platform/db/dataset/Field.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"

namespace velko::ui {

DbComboBox::DbComboBox(QWidget* parent) : QComboBox(parent), m_link(this) {
    setEditable(false);
    connect(&m_link, &DataLink::changed, this, [this]() { refresh(); });
    connect(this, &QComboBox::activated, this, [this](int index) { pick(index); });
}

void DbComboBox::setItems(const QStringList& items) {
    setItems(items, items);
}

void DbComboBox::setItems(const QStringList& values, const QStringList& captions) {
    // Blocking signals keeps clearing and refilling from reporting index changes.
    QSignalBlocker block(this);
    clear();
    for (int i = 0; i < values.size(); ++i)
        addItem(i < captions.size() ? captions[i] : values[i], values[i]);
    refresh();
}

QString DbComboBox::valueAt(int index) const {
    return itemData(index).toString();
}

void DbComboBox::refresh() {
    QSignalBlocker block(this);
    // An exact, case-sensitive match is required; no match gives index -1, an empty box.
    setCurrentIndex(
        findData(displayText(m_link.value()), Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

void DbComboBox::pick(int index) {
    runGuarded([this, index]() {
        if (!m_link.canModify() || index < 0)
            return;
        db::Field* f = m_link.field();
        const QString chosen = valueAt(index);
        // Picking the value already held writes nothing and skips OnChange.
        if (displayText(m_link.value()) == chosen)
            return;
        m_link.write(parseFieldText(chosen, f->dataType()));
        if (OnChange)
            OnChange(this);
    });
    // Reselects from the field afterwards, also when the pick was refused or threw.
    refresh();
}

} // namespace velko::ui
