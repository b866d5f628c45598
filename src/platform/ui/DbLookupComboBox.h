#pragma once

#include "platform/ui/DataLink.h"

#include <QComboBox>
#include <QPointer>

#include <functional>

namespace velko::ui {

// A drop-down list over the rows of a second query (the list): it shows the list field and keeps
// the key field of the chosen row. Picking a row makes it the list's current row and, when the
// control is bound to a field, writes the key into that field.
class DbLookupComboBox : public QComboBox, public DataAware {
    Q_OBJECT
public:
    explicit DbLookupComboBox(QWidget* parent = nullptr);

    void setListSource(db::Query* list, const QString& keyField, const QString& listField);
    db::Query* listSource() const { return m_list; }
    // Optional: the field that takes the key.
    void setField(db::Query* query, const QString& fieldName) { m_link.setField(query, fieldName); }
    DataLink& dataLink() override { return m_link; }

    db::Variant keyValue() const { return m_key; }
    // Shows the row whose key equals the value (nothing when none does).
    void setKeyValue(const db::Variant& key);

    // Runs when the user picked a row from the list.
    std::function<void(QObject* sender)> OnCloseUp;

private:
    void reload();
    void showKey();
    void pick(int index);

    DataLink m_link;
    QPointer<db::Query> m_list;
    QString m_keyField;
    QString m_listField;
    std::vector<db::Variant> m_keys;
    db::Variant m_key;
};

} // namespace velko::ui
