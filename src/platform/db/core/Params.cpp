/*
 * Keeps a statement's named parameters and converts each value for binding. Params finds entries
 * by case-insensitive name, and paramByName, ensure and rebuild all go through find. Each Param
 * pairs a declared type with a value, and boundValue converts the value to that type, using
 * boundAsGiven for Unknown or any type not handled in its switch.
 */
#include "platform/db/core/Params.h"

#include "platform/db/core/DbError.h"

namespace velko::db {

void Param::setAsFloat(double v) {
    m_dataType = FieldType::Number;
    m_value = v;
}

void Param::setAsInteger(int v) {
    m_dataType = FieldType::Number;
    m_value = v;
}

void Param::setAsString(const QString& v) {
    m_dataType = FieldType::Text;
    m_value = v;
}

void Param::setAsDateTime(const QDateTime& v) {
    m_dataType = FieldType::DateTime;
    m_value = v;
}

// An empty text counts as no value, so '' binds as Null just like Null and Empty.
Variant Param::boundAsGiven(const Variant& v) {
    if (v.isNullOrEmpty() || (v.isText() && v.toString().isEmpty()))
        return Variant::null();
    return v.isBoolean() ? Variant(v.toBool() ? 1 : 0) : v;
}

Variant Param::boundValue() const {
    if (m_value.isNullOrEmpty())
        return Variant::null();
    if (m_value.isText() && m_value.toString().isEmpty())
        return Variant::null();
    bool ok = true;
    // Texts are read with a point as decimal separator, so '12.5' binds as 12.5 and 'abc' throws;
    // a date binds as its day number.
    switch (m_dataType) {
    case FieldType::Number:
        if (m_value.isNumber())
            return m_value;
        {
            const double d = m_value.toDouble(&ok);
            if (!ok)
                throw DbError(QStringLiteral("'%1' is not a valid number for parameter '%2'")
                                  .arg(m_value.toString(), m_name));
            return d;
        }
    case FieldType::Text:
        return m_value.isText() ? m_value : Variant(m_value.toString());
    case FieldType::DateTime:
        // A text binds as 'dd/mm/yyyy' or ISO, so '05/03/2024' is 5 March; a number is a day
        // number, 1.5 giving 31/12/1899 12:00.
        if (m_value.isDateTime())
            return m_value;
        {
            const QDateTime dt = m_value.toDateTime(&ok);
            if (!ok)
                throw DbError(QStringLiteral("'%1' is not a valid date for parameter '%2'")
                                  .arg(m_value.toString(), m_name));
            return dt;
        }
    default:
        return boundAsGiven(m_value);
    }
}

Param* Params::find(const QString& name) {
    for (auto& p : m_items)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param* Params::find(const QString& name) const {
    return const_cast<Params*>(this)->find(name);
}

Param& Params::paramByName(const QString& name) {
    if (Param* p = find(name))
        return *p;
    throw DbError(QStringLiteral("Parameter '%1' not found").arg(name), DbError::Category::NotFound);
}

const Param& Params::paramByName(const QString& name) const {
    return const_cast<Params*>(this)->paramByName(name);
}

Param& Params::ensure(const QString& name) {
    if (Param* p = find(name))
        return *p;
    m_items.emplace_back(name);
    return m_items.back();
}

// Lookups run against the old list while the new one is built; the new entry takes its spelling
// from names, and a name given twice gets two entries.
void Params::rebuild(const std::vector<QString>& names) {
    std::deque<Param> next;
    for (const QString& n : names) {
        if (const Param* old = find(n)) {
            Param p(n);
            p.setDataType(old->dataType());
            p.setValue(old->value());
            next.push_back(p);
        } else {
            next.emplace_back(n);
        }
    }
    m_items = std::move(next);
}

} // namespace velko::db
