#pragma once

#include "platform/ui/DataLink.h"

#include <QCheckBox>

#include <functional>

namespace velko::ui {

// A check box bound to a field: ticked when the field holds valueChecked; a click writes
// valueChecked or valueUnchecked into the field. No value reads as unticked.
class DbCheckBox : public QCheckBox, public DataAware {
    Q_OBJECT
public:
    explicit DbCheckBox(QWidget* parent = nullptr);
    explicit DbCheckBox(const QString& caption, QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName) { m_link.setField(query, fieldName); }
    DataLink& dataLink() override { return m_link; }

    QString valueChecked = QStringLiteral("1");
    QString valueUnchecked = QStringLiteral("0");
    // Post the row right after each change.
    bool postOnChange = false;

    std::function<void(QObject* sender)> OnClick;

protected:
    void nextCheckState() override;

private:
    void refresh();
    DataLink m_link;
};

} // namespace velko::ui
