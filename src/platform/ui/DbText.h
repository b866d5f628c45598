#pragma once

#include "platform/ui/DataLink.h"

#include <QLabel>

namespace velko::ui {

// A label showing a field's display text.
class DbText : public QLabel, public DataAware {
    Q_OBJECT
public:
    explicit DbText(QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName) { m_link.setField(query, fieldName); }
    DataLink& dataLink() override { return m_link; }

private:
    void refresh();
    DataLink m_link;
};

} // namespace velko::ui
