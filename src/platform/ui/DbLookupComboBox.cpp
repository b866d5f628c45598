/*
 * A drop-down whose items come from a second list query. reload() copies each row's key into
 * m_keys and shows that row's list field, and showKey() selects the item whose key matches m_key
 * by display text. m_key comes from the bound field when there is one, otherwise from
 * setKeyValue(). A pick writes the chosen key through the link, stores it and moves the list query
 * to that row.
 */
#include "platform/ui/DbLookupComboBox.h"

#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"

namespace velko::ui {

DbLookupComboBox::DbLookupComboBox(QWidget* parent) : QComboBox(parent), m_link(this) {
    setEditable(false);
    connect(&m_link, &DataLink::changed, this, [this]() {
        // Without a bound field the link's signals leave m_key alone, so a value given through
        // setKeyValue() survives.
        if (m_link.field()) {
            m_key = m_link.value();
            showKey();
        }
    });
    connect(this, &QComboBox::activated, this, [this](int index) { pick(index); });
}

void DbLookupComboBox::setListSource(db::Query* list, const QString& keyField, const QString& listField) {
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    m_keyField = keyField;
    m_listField = listField;
    if (list) {
        connect(list, &db::Query::resultReset, this, [this]() { reload(); });
        connect(list, &db::Query::rowInserted, this, [this](int) { reload(); });
        connect(list, &db::Query::rowRemoved, this, [this](int) { reload(); });
        connect(list, &db::Query::rowChanged, this, [this](int) { reload(); });
    }
    reload();
}

void DbLookupComboBox::reload() {
    QSignalBlocker block(this);
    clear();
    m_keys.clear();
    if (m_list && m_list->active()) {
        db::Field* key = m_list->findField(m_keyField);
        db::Field* shown = m_list->findField(m_listField);
        // Both fields must be in the open result; otherwise the list stays empty and nothing can
        // be selected.
        if (key && shown && key->index() >= 0 && shown->index() >= 0) {
            for (int row = 0; row < m_list->recordCount(); ++row) {
                // Key i belongs to item i; showKey() and pick() rely on this pairing.
                m_keys.push_back(m_list->valueAt(row, key->index()));
                addItem(displayText(m_list->valueAt(row, shown->index()), shown->displayFormat));
            }
        }
    }
    showKey();
}

void DbLookupComboBox::showKey() {
    QSignalBlocker block(this);
    int found = -1;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        // Keys are compared by display text; a null or empty key selects nothing, and among
        // duplicate keys the first row wins.
        if (displayText(m_keys[i]) == displayText(m_key) && !m_key.isNullOrEmpty()) {
            found = static_cast<int>(i);
            break;
        }
    }
    setCurrentIndex(found);
}

void DbLookupComboBox::setKeyValue(const db::Variant& key) {
    m_key = key;
    showKey();
}

void DbLookupComboBox::pick(int index) {
    runGuarded([this, index]() {
        if (index < 0 || index >= static_cast<int>(m_keys.size()))
            return;
        // With a bound field, a refused change stops the whole pick, and m_key and the list row
        // stay as they were.
        if (m_link.field()) {
            if (!m_link.canModify())
                return;
            m_link.write(m_keys[static_cast<size_t>(index)]);
        }
        m_key = m_keys[static_cast<size_t>(index)];
        if (m_list)
            m_list->setRecNo(index);
        if (OnCloseUp)
            OnCloseUp(this);
    });
    // Reselects from m_key after the guarded block, which restores the box when the pick was
    // refused or threw.
    showKey();
}

} // namespace velko::ui
