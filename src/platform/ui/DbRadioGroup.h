#pragma once

#include "platform/ui/DataLink.h"

#include <QGroupBox>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace velko::ui {

// A group of radio buttons bound to a field: item i is chosen when the field holds values[i]
// (its caption when no values are given); choosing an item writes that value.
class DbRadioGroup : public QGroupBox, public DataAware {
    Q_OBJECT
public:
    explicit DbRadioGroup(QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName) { m_link.setField(query, fieldName); }
    DataLink& dataLink() override { return m_link; }

    void setItems(const QStringList& captions, const QStringList& values = {});
    const QStringList& items() const { return m_items; }
    const QStringList& values() const { return m_values; }
    void setColumns(int columns);

    // The chosen item, or -1 when the field holds none of the values.
    int itemIndex() const;
    QRadioButton* button(int index) const;

    // Post the row right after each choice.
    bool postOnChange = false;

    std::function<void(QObject* sender)> OnClick;
    std::function<void(QObject* sender)> OnChange;

private:
    void rebuild();
    void refresh();
    void choose(int index);
    QString valueOf(int index) const;

    DataLink m_link;
    QStringList m_items;
    QStringList m_values;
    int m_columns = 1;
    QGridLayout* m_layout;
    QButtonGroup* m_group;
};

} // namespace velko::ui
