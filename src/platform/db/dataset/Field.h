#pragma once

#include "platform/db/core/Engine.h"
#include "platform/db/core/Variant.h"

#include <QString>

#include <functional>

namespace velko::db {

class Query;

// A column of a query's result, reading and writing the current row. Field objects live as long
// as their query and keep their display properties across reopenings (matched by name).
class Field {
public:
    Field(Query* query, QString name) : m_query(query), m_name(std::move(name)) {}

    const QString& fieldName() const { return m_name; }
    int index() const { return m_index; }
    FieldType dataType() const { return m_type; }
    bool isBlob() const { return m_type == FieldType::Blob; }
    Query& dataset() const { return *m_query; }

    // Current value of the current row (Null without a current row). The reference holds until a
    // row is added or the query closes: a caller that keeps the value past that copies it.
    const Variant& value() const;
    // The value as read from the server (before edits of the cached row).
    Variant oldValue() const;
    // Writes the current row (the query must be in edit or insert state). A value is converted to
    // the field's type; an empty text is stored as Null. Throws DbError when it cannot convert.
    void setValue(const Variant& v);
    void clear() { setValue(Variant::null()); }

    bool isNull() const { return value().isNullOrEmpty(); }
    double asFloat() const { return value().toDouble(); }
    int asInteger() const { return value().toInt(); }
    QString asString() const { return value().toString(); }
    QDateTime asDateTime() const { return value().toDateTime(); }
    bool asBoolean() const { return value().toBool(); }
    void setAsFloat(double v) { setValue(Variant(v)); }
    void setAsInteger(int v) { setValue(Variant(v)); }
    void setAsString(const QString& v) { setValue(Variant(v)); }
    void setAsDateTime(const QDateTime& v) { setValue(Variant(v)); }

    // Whether a large-object field's content was written in the current row.
    bool blobModified() const;

    // Display properties (not used by the dataset itself).
    bool readOnly = false;
    bool visible = true;
    bool required = false;
    QString displayLabel;  // column title; empty means the field name
    QString displayFormat; // "##,###,##0.00", "000", "dd/mm/yyyy"...
    QString editMask;
    int displayWidth = 0; // characters; 0 means the type's default
    int alignment = 0;    // Qt::Alignment value; 0 means the type's default
    std::function<void(Field&)> onChange;

    QString label() const { return displayLabel.isEmpty() ? m_name : displayLabel; }

private:
    friend class Query;
    Query* m_query;
    QString m_name;
    int m_index = -1;
    FieldType m_type = FieldType::Unknown;
    bool m_typeFixed = false; // set by defineField: the declared type wins over the engine's
};

} // namespace velko::db
