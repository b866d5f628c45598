#pragma once

#include "platform/db/core/Engine.h"
#include "platform/db/core/Variant.h"

#include <QString>

#include <deque>
#include <vector>

namespace velko::db {

// A named statement parameter with its declared type. Names compare case-insensitively.
class Param {
public:
    explicit Param(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    FieldType dataType() const { return m_dataType; }
    void setDataType(FieldType t) { m_dataType = t; }

    const Variant& value() const { return m_value; }
    void setValue(const Variant& v) { m_value = v; }
    void setAsFloat(double v);
    void setAsInteger(int v);
    void setAsString(const QString& v);
    void setAsDateTime(const QDateTime& v);
    void clear() { m_value = Variant::null(); }
    bool isNull() const { return m_value.isNullOrEmpty(); }

    // The value as sent to the engine: converted to the declared type; an empty text is Null.
    // A value that cannot take the declared type throws DbError.
    Variant boundValue() const;
    // The value a parameter without a declared type is bound with: Null for Null, Empty or an empty
    // text, 1/0 for a boolean, else the value itself.
    static Variant boundAsGiven(const Variant& v);

private:
    QString m_name;
    FieldType m_dataType = FieldType::Unknown;
    Variant m_value;
};

class Params {
public:
    int count() const { return static_cast<int>(m_items.size()); }
    Param& operator[](int i) { return m_items[static_cast<size_t>(i)]; }
    const Param& operator[](int i) const { return m_items[static_cast<size_t>(i)]; }
    // Throws DbError "Parameter 'X' not found" when absent.
    Param& paramByName(const QString& name);
    const Param& paramByName(const QString& name) const;
    Param* find(const QString& name);
    const Param* find(const QString& name) const;
    // Adds a parameter when absent; returns it.
    Param& ensure(const QString& name);
    // Makes the list exactly the given names in that order, keeping the type and value of every
    // name that was already present.
    void rebuild(const std::vector<QString>& names);
    void clear() { m_items.clear(); }

private:
    std::deque<Param> m_items; // deque: references stay valid while parameters are added
};

} // namespace velko::db
