#pragma once

#include "platform/db/core/Variant.h"
#include "platform/db/dataset/Query.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace velko::ui {

// Ties a control to one field of a query: what the control shows and where its changes go. It
// follows the query's current row, or a fixed row (the panels of a repeating-panel grid).
class DataLink : public QObject {
    Q_OBJECT
public:
    explicit DataLink(QObject* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName);
    db::Query* query() const { return m_query; }
    const QString& fieldName() const { return m_fieldName; }
    // The field in the query's open result, or none.
    db::Field* field() const;

    // -1 (the default) follows the current row.
    void setRow(int row);
    int row() const { return m_row; }
    int effectiveRow() const;

    db::Variant value() const;
    // The field's display format, for showing the value.
    QString displayFormat() const;
    // Whether the value may be changed through the control now.
    bool canModify() const;
    // Whether the query is editing the row this link shows.
    bool editing() const;

    // Makes the link's row current (fixed rows) and puts the query into edit state.
    void edit();
    // edit(), then writes the value into the field.
    void write(const db::Variant& value);

signals:
    // Something the control shows may have changed: another row, new values, another state.
    void changed();

private:
    QPointer<db::Query> m_query;
    QString m_fieldName;
    int m_row = -1;
};

// Controls bound through a DataLink; the repeating-panel grid finds them by this.
class DataAware {
public:
    virtual ~DataAware() = default;
    virtual DataLink& dataLink() = 0;
};

} // namespace velko::ui
