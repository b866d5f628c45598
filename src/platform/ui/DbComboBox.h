#pragma once

#include "platform/ui/DataLink.h"

#include <QComboBox>

#include <functional>

namespace velko::ui {

// A drop-down list of fixed items bound to a text field: it shows the field's text when it is
// one of the items (nothing otherwise), and the item the user picks is written into the field.
// Only the listed items can be chosen.
class DbComboBox : public QComboBox, public DataAware {
    Q_OBJECT
public:
    explicit DbComboBox(QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName) { m_link.setField(query, fieldName); }
    DataLink& dataLink() override { return m_link; }

    void setItems(const QStringList& items);
    // Items whose shown caption differs from the text written into the field (a column's title
    // for its name); captions missing at the end show the value itself.
    void setItems(const QStringList& values, const QStringList& captions);

    // Runs after the user picked an item and it was written.
    std::function<void(QObject* sender)> OnChange;

private:
    void refresh();
    void pick(int index);
    QString valueAt(int index) const;
    DataLink m_link;
};

} // namespace velko::ui
