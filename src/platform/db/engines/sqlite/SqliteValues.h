#pragma once

#include "platform/db/core/Engine.h"
#include "platform/db/core/Variant.h"

#include <optional>
#include <vector>

struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

namespace velko::db::sqlite {

// How values cross the sqlite3 C API, in one place. Stored forms: a whole number that fits an
// integer exactly is an INTEGER, any other number a REAL; a date is the text
// 'yyyy-mm-dd hh:mm:ss'; a Boolean is 1 or 0; Oracle's empty text is Null.

// The integer a number is stored as, when it is whole and exact in an integer.
std::optional<long long> storedInteger(double value);

// Binds a value to parameter `index` (1-based) of a statement.
void bindValue(sqlite3_stmt* stmt, int index, const Variant& value);
// Sets the result of a SQL function (a server routine) to a value.
void resultValue(sqlite3_context* ctx, const Variant& value);
// Value of a column or a function argument. A text is read as the declared type asks: a date in
// the stored form for DateTime and Unknown columns, a number for Number columns.
Variant valueOf(sqlite3_value* value, FieldType declared);

// Reads the values of one result column by its declared type. The last date read is kept: the rows
// of one result mostly repeat a few dates, and building a date costs more than comparing its text.
class ColumnReader {
public:
    explicit ColumnReader(FieldType declared) : m_declared(declared) {}
    FieldType declared() const { return m_declared; }
    Variant read(sqlite3_value* value);
    // The same appended to a row's values, built in place.
    void append(sqlite3_value* value, std::vector<Variant>& into);

private:
    Variant readText(const unsigned char* text, int n);

    FieldType m_declared;
    char m_lastDateText[19] = {};
    Variant m_lastDate; // empty until a date was read
};

} // namespace velko::db::sqlite
