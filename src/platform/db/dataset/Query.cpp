/*
 * Runs an Oracle-dialect statement through its Connection, stores the result in the flat store
 * m_values (each Row keeps its offset in `at` and owns m_fieldOrder.size() cells), and moves a
 * cursor over m_rows. Edits go through edit or insert, writeField and post; without cached updates
 * and with an update object, post writes at once. Otherwise rows carry a status and a change
 * sequence until applyUpdates writes them in change order, inside a Savepoint or its own
 * Transaction, or cancelUpdates restores them from their saved originals. Deleted rows move to
 * m_deleted, and Field objects outlive reopenings, matched by name.
 */
#include "platform/db/dataset/Query.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/RowConflict.h"
#include "platform/db/dataset/RowUpdate.h"
#include "platform/db/dataset/UpdateSql.h"
#include "platform/db/dialect/BlockRunner.h"
#include "platform/db/dialect/SqlTokenizer.h"

#include <algorithm>

namespace velko::db {

namespace {

// True when the text holds nothing but blanks and comments.
bool onlyComments(const QString& text) {
    // An update statement made only of blanks and comments (or empty) is skipped by applyRow and
    // applyModify, so such a statement means that this kind of change writes nothing.
    for (const SqlToken& t : tokenizeSql(text))
        if (t.kind != SqlToken::Kind::Whitespace && t.kind != SqlToken::Kind::Comment)
            return false;
    return true;
}

bool sameText(const Variant& a, const Variant& b, bool caseInsensitive, bool partial) {
    const QString x = a.toString();
    const QString y = b.toString();
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Partial means the value starts with the wanted text: the value "Silvana" matches "Silva".
    return partial ? x.startsWith(y, cs) : x.compare(y, cs) == 0;
}

bool matches(const Variant& value, const Variant& wanted, LocateOption options) {
    // Null and empty only match each other: a Null never matches any value.
    if (wanted.isNullOrEmpty() || value.isNullOrEmpty())
        return wanted.isNullOrEmpty() && value.isNullOrEmpty();
    if (value.isNumber() && !wanted.isText())
        return value.toDouble() == wanted.toDouble();
    // Text is parsed for a number column: "12" matches 12.0, while "abc" matches no number.
    if (value.isNumber() && wanted.isText()) {
        bool ok = false;
        const double d = wanted.toDouble(&ok);
        return ok && d == value.toDouble();
    }
    // A date column wanted by a text falls through to the text comparison below.
    if (value.isDateTime() && !wanted.isText())
        return value.toDateTime() == wanted.toDateTime();
    return sameText(value, wanted, hasOption(options, LocateOption::CaseInsensitive),
                    hasOption(options, LocateOption::PartialKey));
}

// A value as the field's type keeps it; an empty text is Null.
Variant convertForField(const Variant& v, FieldType type, const QString& fieldName) {
    if (v.isNullOrEmpty())
        return Variant::null();
    if (v.isText() && v.toString().isEmpty())
        return Variant::null();
    bool ok = true;
    switch (type) {
    case FieldType::Number: {
        if (v.isNumber())
            return v;
        const double d = v.toDouble(&ok);
        if (!ok)
            throw DbError(QStringLiteral("'%1' is not a valid floating point value for field '%2'")
                              .arg(v.toString(), fieldName));
        return d;
    }
    case FieldType::Text:
        return v.isText() ? v : Variant(v.toString());
    case FieldType::DateTime: {
        if (v.isDateTime())
            return v;
        const QDateTime dt = v.toDateTime(&ok);
        if (!ok)
            throw DbError(
                QStringLiteral("'%1' is not a valid date for field '%2'").arg(v.toString(), fieldName));
        return dt;
    }
    case FieldType::Blob:
        return v.isBytes() ? v : Variant(v.toBytes());
    case FieldType::Unknown:
        break;
    }
    return v;
}

// Boolean maps to Number. Null and any other type give Unknown, which keeps a column unresolved in
// open until a row brings a non-null value.
FieldType typeOfValue(const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Number:
    case Variant::Type::Boolean:
        return FieldType::Number;
    case Variant::Type::Text:
        return FieldType::Text;
    case Variant::Type::DateTime:
        return FieldType::DateTime;
    case Variant::Type::Bytes:
        return FieldType::Blob;
    default:
        return FieldType::Unknown;
    }
}

} // namespace

Query::Query(Connection* connection, QObject* parent) : QObject(parent) {
    // What a result of thousands of rows holds per row besides its values.
    static_assert(sizeof(Row) <= 32);
    setConnection(connection);
}

Query::~Query() {
    // Removes the pointer from the connection so that the connection's close or destruction never
    // reaches a destroyed query.
    if (m_connection)
        m_connection->unregisterDataset(this);
}

void Query::setConnection(Connection* c) {
    if (m_connection == c)
        return;
    // Closing can throw on pending cached updates, and a throw leaves the old connection in place.
    if (active())
        close();
    if (m_connection)
        m_connection->unregisterDataset(this);
    m_connection = c;
    if (c)
        c->registerDataset(this);
}

// ---- statement ----------------------------------------------------------------------------

void Query::setSql(const QStringList& lines) {
    // Closing first throws on pending updates before the text changes; the parameter list is
    // rebuilt from the names the new text uses.
    close();
    m_sql = lines;
    reparseParams();
}

void Query::setSql(const QString& text) {
    setSql(text.split(QLatin1Char('\n')));
}

void Query::addSql(const QString& line) {
    close();
    m_sql.append(line);
    reparseParams();
}

void Query::insertSql(int index, const QString& line) {
    close();
    // The index is clamped: -5 inserts at the top, and any index past the end appends.
    m_sql.insert(std::clamp(index, 0, static_cast<int>(m_sql.size())), line);
    reparseParams();
}

void Query::deleteSql(int index) {
    close();
    // An index out of range removes nothing, but the query is still closed and its parameters
    // rebuilt.
    if (index >= 0 && index < m_sql.size())
        m_sql.removeAt(index);
    reparseParams();
}

void Query::clearSql() {
    setSql(QStringList());
}

void Query::reparseParams() {
    m_params.rebuild(sqlParameterNames(sqlText()));
}

// ---- running ------------------------------------------------------------------------------

void Query::open() {
    // Opening an active query does nothing, so a changed statement needs a close first (setSql and
    // its kin do it).
    if (active())
        return;
    Connection& connection = requireConnection();
    fire(beforeOpen);
    auto rs = connection.execute(sqlText(), m_params);
    bindFields(rs->columns());
    m_rows.clear();
    m_deleted.clear();
    m_values.clear();
    const size_t n = m_fieldOrder.size();
    // The hint only reserves space; rows are still read until next() says the result is done.
    if (const long long hint = rs->rowCountHint(); hint > 0) {
        m_rows.reserve(static_cast<size_t>(hint));
        m_values.reserve(static_cast<size_t>(hint) * n);
    }
    std::vector<bool> unresolved(n);
    size_t toResolve = 0;
    for (size_t i = 0; i < n; ++i)
        if ((unresolved[i] = m_fieldOrder[i]->m_type == FieldType::Unknown))
            ++toResolve;
    // A file that fails half-way through its rows is told as any other failure of the statement.
    const auto next = [&connection, &rs]() {
        try {
            return rs->next();
        } catch (const DbError& error) {
            throw connection.explained(error);
        }
    };
    while (next()) {
        Row& row = m_rows.emplace_back();
        // at is the store size before the row's cells are appended, and order is the read
        // position, which cancelUpdates uses to put deleted rows back in place.
        row.at = m_values.size();
        row.order = static_cast<int>(m_rows.size()) - 1;
        rs->appendRow(m_values);
        if (toResolve) {
            // Columns without a declared type take the type of their first value.
            for (size_t i = 0; i < n; ++i) {
                // A column with no declared type whose rows read NULL then 5 becomes Number at the
                // second row; a column Null in every row stays Unknown.
                if (unresolved[i] && !cell(row, i).isNullOrEmpty()) {
                    m_fieldOrder[i]->m_type = typeOfValue(cell(row, i));
                    unresolved[i] = false;
                    --toResolve;
                }
            }
        }
    }
    m_rowsAffected = 0; // a result changes no rows: the count of an earlier statement is gone
    m_state = DatasetState::Browse;
    // After opening, the cursor sits on the first row, or on -1 with eof set when the result is
    // empty.
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    m_editRow = -1;
    emit resultReset();
    emit stateChanged();
    emit currentRowChanged(m_current);
    fire(afterOpen);
    fire(afterScroll);
}

void Query::bindFields(const std::vector<ColumnInfo>& columns) {
    m_fieldOrder.clear();
    QStringList taken;
    for (const ColumnInfo& c : columns) {
        // A name given twice (select a.*, b.*) gets a suffix, as the first one keeps the plain name.
        QString name = c.name;
        // Matching ignores case, so columns ID, id and ID become ID, id_1 and ID_2.
        for (int k = 1; taken.contains(name, Qt::CaseInsensitive); ++k)
            name = c.name + QLatin1Char('_') + QString::number(k);
        taken.append(name);
        Field* f = nullptr;
        // A Field already known by that name is reused, keeping its display properties and
        // onChange.
        for (auto& existing : m_fields) {
            if (existing->m_name.compare(name, Qt::CaseInsensitive) == 0) {
                f = existing.get();
                break;
            }
        }
        if (!f) {
            m_fields.push_back(std::make_unique<Field>(this, name));
            f = m_fields.back().get();
        }
        f->m_index = static_cast<int>(m_fieldOrder.size());
        // A type fixed by defineField wins, unless it is Unknown, in which case the engine's type
        // is taken.
        if (!f->m_typeFixed || f->m_type == FieldType::Unknown)
            f->m_type = c.type;
        m_fieldOrder.push_back(f);
    }
    // Fields not in this result get index -1, which Field treats as having no value.
    for (auto& f : m_fields)
        if (std::find(m_fieldOrder.begin(), m_fieldOrder.end(), f.get()) == m_fieldOrder.end())
            f->m_index = -1;
}

void Query::close() {
    if (!active())
        return;
    // Throws before any hook or state change, so a refused close leaves the dataset untouched.
    refusePending("closing");
    fire(beforeClose);
    m_rows.clear();
    m_deleted.clear();
    m_values.clear();
    m_editBackupValues.clear();
    m_state = DatasetState::Inactive;
    m_current = -1;
    m_editRow = -1;
    m_bof = m_eof = true;
    emit resultReset();
    emit stateChanged();
    fire(afterClose);
}

void Query::execSql() {
    // Runs without opening a result or changing state; only the affected-row count is kept.
    auto rs = requireConnection().execute(sqlText(), m_params);
    m_rowsAffected = rs->rowsAffected();
}

void Query::refresh() {
    const int row = m_current;
    refusePending("refreshing");
    close();
    open();
    // The position is restored clamped: row 7 with only 5 rows after reopening becomes row 4, and
    // row 0 needs nothing since open starts there.
    if (row > 0 && !m_rows.empty())
        setRecNo(std::min(row, recordCount() - 1));
}

// ---- cursor -------------------------------------------------------------------------------

Connection& Query::requireConnection() const {
    if (!m_connection)
        throw DbError(QStringLiteral("%1: no database connection").arg(objectName()),
                      DbError::Category::Connection);
    return *m_connection;
}

// Cached changes go only by cancelUpdates: closing, refreshing or another statement never drops them.
void Query::refusePending(const char* operation) const {
    if (active() && updatesPending())
        throw DbError(QStringLiteral("%1: cached updates are pending; apply or cancel them before %2")
                          .arg(objectName(), QLatin1String(operation)));
}

void Query::requireActive() const {
    if (!active())
        throw DbError(
            QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(objectName()));
}

void Query::setCurrent(int row, bool fireScroll) {
    if (fireScroll)
        fire(beforeScroll);
    m_current = row;
    emit currentRowChanged(row);
    if (fireScroll)
        fire(afterScroll);
}

void Query::first() {
    // checkBrowseMode posts an edit in progress before the cursor moves; the same holds for the
    // other moves.
    requireActive();
    checkBrowseMode();
    setCurrent(m_rows.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.empty();
}

void Query::last() {
    requireActive();
    checkBrowseMode();
    // On an empty result recordCount() - 1 is -1, so the cursor stays on no row with bof and eof
    // both set.
    setCurrent(recordCount() - 1);
    m_eof = true;
    m_bof = m_rows.empty();
}

void Query::next() {
    requireActive();
    checkBrowseMode();
    if (m_current + 1 < recordCount()) {
        setCurrent(m_current + 1);
        m_bof = false;
        m_eof = false;
    } else {
        // At the last row only eof is set: the cursor stays where it is.
        m_eof = true;
    }
}

void Query::prior() {
    requireActive();
    checkBrowseMode();
    if (m_current > 0) {
        setCurrent(m_current - 1);
        m_bof = false;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void Query::moveBy(int distance) {
    requireActive();
    if (distance == 0 || m_rows.empty())
        return;
    // Clamped to the rows: current 2 moved by -10 lands on row 0.
    setRecNo(std::clamp(m_current + distance, 0, recordCount() - 1));
}

void Query::setRecNo(int row) {
    requireActive();
    checkBrowseMode();
    if (m_rows.empty())
        return;
    row = std::clamp(row, 0, recordCount() - 1);
    if (row != m_current)
        setCurrent(row);
    m_bof = row == 0;
    // eof is cleared even on the last row; only next past the end sets it.
    m_eof = false;
}

bool Query::locate(const QString& fieldNames, const std::vector<Variant>& values, LocateOption options) {
    requireActive();
    checkBrowseMode();
    std::vector<int> columns;
    // Names are separated by ';' with blanks trimmed, as in "NAME; CITY" with two values. An
    // unknown name throws from fieldByName, and a count mismatch throws.
    for (const QString& name : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        columns.push_back(fieldByName(name.trimmed()).index());
    if (columns.size() != values.size())
        throw DbError(
            QStringLiteral("locate: %1 fields but %2 values").arg(columns.size()).arg(values.size()));
    // The search always starts at the first row, and the first full match becomes current; when
    // nothing matches, the cursor and flags stay as they were.
    for (int r = 0; r < recordCount(); ++r) {
        const Row& row = m_rows[static_cast<size_t>(r)];
        bool all = true;
        for (size_t k = 0; k < columns.size() && all; ++k)
            all = matches(cell(row, static_cast<size_t>(columns[k])), values[k], options);
        if (all) {
            if (r != m_current)
                setCurrent(r);
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

bool Query::locate(const QString& fieldName, const Variant& value, LocateOption options) {
    return locate(fieldName, std::vector<Variant>{value}, options);
}

// ---- fields -------------------------------------------------------------------------------

void Query::throwFieldIndex(int index) const {
    throw DbError(QStringLiteral("%1: field index %2 out of range").arg(objectName()).arg(index));
}

// Only fields of the current result are searched; defineField looks at every known field.
Field* Query::findField(const QString& name) const {
    for (Field* f : m_fieldOrder)
        if (f->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

Field& Query::fieldByName(const QString& name) const {
    if (Field* f = findField(name))
        return *f;
    throw DbError(QStringLiteral("%1: Field '%2' not found").arg(objectName(), name),
                  DbError::Category::NotFound);
}

// Defining with Unknown leaves an existing field's type as it was. A new field takes no index
// until a result column of that name binds it.
Field& Query::defineField(const QString& name, FieldType type) {
    for (auto& f : m_fields) {
        if (f->m_name.compare(name, Qt::CaseInsensitive) == 0) {
            if (type != FieldType::Unknown) {
                f->m_type = type;
                f->m_typeFixed = true;
            }
            return *f;
        }
    }
    m_fields.push_back(std::make_unique<Field>(this, name));
    Field& f = *m_fields.back();
    f.m_type = type;
    f.m_typeFixed = type != FieldType::Unknown;
    return f;
}

QStringList Query::fieldNames() const {
    QStringList names;
    for (Field* f : m_fieldOrder)
        names.append(f->m_name);
    return names;
}

const Variant& Query::nullValue() {
    static const Variant none = Variant::null();
    return none;
}

std::vector<Variant> Query::rowValues(const Row& row) const {
    const Variant* begin = rowBegin(row);
    return std::vector<Variant>(begin, begin + m_fieldOrder.size());
}

void Query::setRowValues(const Row& row, const std::vector<Variant>& values) {
    // Expects exactly one value per field of the current result, written at the row's offset.
    std::copy(values.begin(), values.end(), m_values.begin() + static_cast<long>(row.at));
}

size_t Query::addRowValues() {
    // New cells always go to the end of the store, whatever the row's position in m_rows; the
    // cells of a removed row stay in the store until close or open clears it.
    const size_t at = m_values.size();
    m_values.resize(at + m_fieldOrder.size(), Variant::null());
    return at;
}

Query::Row* Query::currentRow() {
    return hasCurrentRecord() ? &m_rows[static_cast<size_t>(m_current)] : nullptr;
}

const Query::Row* Query::currentRow() const {
    return hasCurrentRecord() ? &m_rows[static_cast<size_t>(m_current)] : nullptr;
}

void Query::writeField(int index, const Variant& v) {
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert)
        throw DbError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(objectName()));
    Field& f = field(index);
    // Writes the row being edited (m_editRow), not necessarily the current one.
    Row& row = m_rows[static_cast<size_t>(m_editRow)];
    cell(row, static_cast<size_t>(index)) = convertForField(v, f.m_type, f.m_name);
    // A blob write is marked even when the bytes equal the old ones; the flag vector is sized on
    // first use.
    if (f.m_type == FieldType::Blob) {
        std::vector<bool>& written = row.edits().blobModified;
        written.resize(m_fieldOrder.size());
        written[static_cast<size_t>(index)] = true;
    }
    emit rowChanged(m_editRow);
    if (f.onChange)
        f.onChange(f);
}

// ---- editing ------------------------------------------------------------------------------

void Query::setState(DatasetState s) {
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

void Query::edit() {
    requireActive();
    // Calling edit while editing or inserting does nothing, and with no current row it appends a
    // new row instead.
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert)
        return;
    if (!canModify())
        throw DbError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(objectName()));
    if (!hasCurrentRecord()) {
        append();
        return;
    }
    fire(beforeEdit);
    m_editRow = m_current;
    Row& row = m_rows[static_cast<size_t>(m_current)];
    m_editBackup = row;
    m_editBackupValues = rowValues(row);
    // The original is saved only once, so a row edited twice before applying keeps the values
    // first read from the server.
    if (row.status == RowStatus::Unmodified && !row.hasOriginal())
        row.edits().original =
            m_editBackupValues; // values as read, for OLD_ parameters and Field::oldValue()
    setState(DatasetState::Edit);
    fire(afterEdit);
}

void Query::insert() {
    insertRowAt(-1);
}

void Query::append() {
    insertRowAt(recordCount());
}

// A new row before the current one (at < 0) or at the given place, in insert state.
void Query::insertRowAt(int at) {
    requireActive();
    if (!canModify())
        throw DbError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(objectName()));
    checkBrowseMode();
    fire(beforeInsert);
    // A negative place means before the current row, or at the end when there is none.
    if (at < 0)
        at = hasCurrentRecord() ? m_current : recordCount();
    Row row;
    row.at = addRowValues();
    row.status = RowStatus::Inserted;
    m_rows.insert(m_rows.begin() + at, std::move(row));
    m_editRow = at;
    emit rowInserted(at);
    m_current = at;
    emit currentRowChanged(at);
    m_bof = m_eof = false;
    setState(DatasetState::Insert);
    fire(onNewRecord);
    fire(afterInsert);
}

bool Query::modified() const {
    if (m_state == DatasetState::Edit) {
        const Row& row = m_rows[static_cast<size_t>(m_editRow)];
        return !std::equal(m_editBackupValues.begin(), m_editBackupValues.end(), rowBegin(row)) ||
               !row.sameBlobsWritten(m_editBackup);
    }
    // An inserted row counts as modified once any cell holds a non-null value; post writes an
    // inserted row either way.
    if (m_state == DatasetState::Insert) {
        const Variant* values = rowBegin(m_rows[static_cast<size_t>(m_editRow)]);
        return std::any_of(values, values + m_fieldOrder.size(),
                           [](const Variant& v) { return !v.isNullOrEmpty(); });
    }
    return false;
}

void Query::post() {
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert)
        return;
    fire(beforePost);
    Row& row = m_rows[static_cast<size_t>(m_editRow)];
    const bool inserting = m_state == DatasetState::Insert;
    if (inserting || modified()) {
        if (!inserting && row.status == RowStatus::Unmodified)
            row.status = RowStatus::Modified;
        // The change sequence decides the order in which applyUpdates writes the rows.
        row.changeSeq = ++m_changeSeq;
        // If the immediate write throws, the dataset stays in edit or insert state with the row as
        // typed, because the state change comes after.
        if (!m_cachedUpdates && m_updateObject) {
            // Without a cache the change goes to the server at once.
            if (inserting)
                applyRow(row, m_updateObject->insertSql);
            else
                applyModify(row);
            row.status = RowStatus::Unmodified;
            row.edit.reset();
        }
    }
    const int posted = m_editRow;
    m_editRow = -1;
    setState(DatasetState::Browse);
    emit rowChanged(posted);
    fire(afterPost);
}

void Query::cancel() {
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert)
        return;
    fire(beforeCancel);
    const int row = m_editRow;
    // A cancelled insert removes its row, and the cursor goes to the same index or to the new last
    // row.
    if (m_state == DatasetState::Insert) {
        m_rows.erase(m_rows.begin() + row);
        m_editRow = -1;
        emit rowRemoved(row);
        m_current = std::min(row, recordCount() - 1);
        m_eof = m_rows.empty();
        emit currentRowChanged(m_current);
    } else {
        Row& edited = m_rows[static_cast<size_t>(row)];
        // The saved Row brings back the status and the saved originals, and the saved values bring
        // back the cells.
        edited = m_editBackup;
        setRowValues(edited, m_editBackupValues);
        m_editRow = -1;
        emit rowChanged(row);
    }
    setState(DatasetState::Browse);
    fire(afterCancel);
}

void Query::checkBrowseMode() {
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert)
        post();
}

void Query::remove() {
    requireActive();
    if (m_state == DatasetState::Insert) {
        cancel();
        return;
    }
    if (!hasCurrentRecord())
        throw DbError(
            QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(objectName()));
    if (!canModify())
        throw DbError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(objectName()));
    // An edit in progress is dropped first, so the deleted row keeps the values it had before that
    // edit.
    if (m_state == DatasetState::Edit)
        cancel(); // the row goes anyway
    fire(beforeDelete);
    const int at = m_current;
    Row& row = m_rows[static_cast<size_t>(at)];
    if (m_cachedUpdates) {
        // With a cache, a row inserted and not yet applied just vanishes; any other row waits in
        // m_deleted with its read values for OLD_ parameters and for cancelUpdates.
        if (row.status != RowStatus::Inserted) {
            Row gone = row; // its values stay where they are in the store
            if (!gone.hasOriginal())
                gone.edits().original = rowValues(row);
            gone.status = RowStatus::Deleted;
            gone.changeSeq = ++m_changeSeq;
            m_deleted.push_back(std::move(gone));
        }
    } else {
        // Without a cache, the delete statement runs before the row leaves the list, so a failure
        // keeps it.
        applyRow(row, m_updateObject->deleteSql);
    }
    m_rows.erase(m_rows.begin() + at);
    emit rowRemoved(at);
    m_current = std::min(at, recordCount() - 1);
    m_eof = m_rows.empty();
    emit currentRowChanged(m_current);
    fire(afterDelete);
    fire(afterScroll);
}

// ---- cached updates -----------------------------------------------------------------------

void Query::setCachedUpdates(bool on) {
    if (on == m_cachedUpdates)
        return;
    // Turning the cache off with changes pending throws, so no change is silently lost.
    if (!on && updatesPending())
        throw DbError(QStringLiteral("%1: cached updates are pending").arg(objectName()));
    m_cachedUpdates = on;
    numberRows(); // rows written at once meanwhile are rows as committed
}

bool Query::updatesPending() const {
    if (!m_deleted.empty())
        return true;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        // A row being inserted is not counted until it is posted; the same rule holds in
        // pendingInOrder and commitUpdates.
        if (m_state == DatasetState::Insert && static_cast<int>(i) == m_editRow)
            continue; // not posted yet
        if (m_rows[i].status != RowStatus::Unmodified)
            return true;
    }
    return false;
}

std::vector<const Query::Row*> Query::pendingInOrder() const {
    std::vector<const Row*> pending;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_state == DatasetState::Insert && static_cast<int>(i) == m_editRow)
            continue;
        if (m_rows[i].status != RowStatus::Unmodified)
            pending.push_back(&m_rows[i]);
    }
    for (const Row& r : m_deleted)
        pending.push_back(&r);
    // Rows are written in the order they were changed, not their place: a row modified first (seq
    // 1), another deleted (seq 2) and a new row (seq 3) run as update, delete, insert.
    std::sort(pending.begin(), pending.end(),
              [](const Row* a, const Row* b) { return a->changeSeq < b->changeSeq; });
    return pending;
}

void Query::applyUpdates() {
    requireActive();
    checkBrowseMode();
    // Without an update object, pending changes throw and an empty cache simply returns.
    if (!m_updateObject) {
        if (updatesPending())
            throw DbError(
                QStringLiteral("%1: no update object to apply the cached changes").arg(objectName()));
        return;
    }
    const std::vector<const Row*> pending = pendingInOrder();
    if (pending.empty())
        return;
    Connection& connection = requireConnection();
    if (connection.inTransaction()) {
        // The caller's transaction decides: the changes stay pending until commitUpdates, and a
        // failure takes back only what this call wrote.
        Savepoint savepoint(connection);
        writeRows(pending);
        savepoint.release();
        return;
    }
    // All or nothing, and once committed nothing is pending: a second call cannot write a row twice.
    Transaction transaction(connection);
    writeRows(pending);
    transaction.commit();
    commitUpdates();
}

// Stops at the first failure. A RowConflict drops only that row's change, while any other error
// leaves every row pending.
void Query::writeRows(const std::vector<const Row*>& rows) {
    for (const Row* row : rows) {
        try {
            switch (row->status) {
            case RowStatus::Modified:
                applyModify(*row);
                break;
            case RowStatus::Inserted:
                applyRow(*row, m_updateObject->insertSql);
                break;
            case RowStatus::Deleted:
                applyRow(*row, m_updateObject->deleteSql);
                break;
            case RowStatus::Unmodified:
                break;
            }
        } catch (const RowConflict&) {
            // The caller's guard takes back what this apply wrote; the other rows stay pending.
            dropChange(row);
            throw;
        }
    }
}

// A modified row gets its read values back. An inserted row stays in the list as an unmodified
// row.
void Query::dropChange(const Row* row) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (&m_rows[i] != row)
            continue;
        Row& r = m_rows[i];
        if (r.hasOriginal())
            setRowValues(r, r.edit->original);
        r.edit.reset();
        r.status = RowStatus::Unmodified;
        emit rowChanged(static_cast<int>(i));
        return;
    }
    // A deletion of a row that is gone already: it stays out of the list.
    for (auto it = m_deleted.begin(); it != m_deleted.end(); ++it)
        if (&*it == row) {
            m_deleted.erase(it);
            return;
        }
}

void Query::commitUpdates() {
    // Statuses are reset only after the writes succeeded; numberRows then makes the current
    // positions the order that cancelUpdates restores.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_state == DatasetState::Insert && static_cast<int>(i) == m_editRow)
            continue;
        Row& r = m_rows[i];
        r.status = RowStatus::Unmodified;
        r.edit.reset();
    }
    m_deleted.clear();
    numberRows();
}

void Query::numberRows() {
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].order = static_cast<int>(i);
}

void Query::cancelUpdates() {
    if (!active())
        return;
    // The edit in progress is dropped first, so a half-typed insert is removed as well.
    cancel();
    // Walking backwards keeps the indices of rows not yet visited valid while inserted rows are
    // erased.
    for (size_t i = m_rows.size(); i-- > 0;) {
        Row& r = m_rows[i];
        if (r.status == RowStatus::Inserted) {
            m_rows.erase(m_rows.begin() + static_cast<long>(i));
        } else if (r.status == RowStatus::Modified) {
            setRowValues(r, r.edit->original);
            r.edit.reset();
            r.status = RowStatus::Unmodified;
        }
    }
    // Deleted rows come back where they were among the others.
    for (Row& r : m_deleted) {
        setRowValues(r, r.edit->original);
        r.edit.reset();
        r.status = RowStatus::Unmodified;
        m_rows.push_back(std::move(r));
    }
    // Rows read at orders 0, 1 and 2 with row 1 deleted are [0, 2] plus [1]; appending gives [0,
    // 2, 1] and the stable sort gives [0, 1, 2].
    if (!m_deleted.empty())
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const Row& a, const Row& b) { return a.order < b.order; });
    m_deleted.clear();
    m_current = m_rows.empty() ? -1 : std::clamp(m_current, 0, recordCount() - 1);
    m_eof = m_rows.empty();
    emit resultReset();
    emit currentRowChanged(m_current);
}

std::unique_ptr<ResultSet> Query::executeForRow(const Row& row, const QString& text) {
    Connection& connection = requireConnection();
    Params params;
    // A parameter OLD_NAME takes NAME's read value when the row was edited, and its current value
    // otherwise. If no field NAME exists, a field literally named OLD_NAME is used, and each value
    // carries its field's type.
    for (const QString& name : sqlParameterNames(text)) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString fieldName = old ? name.mid(4) : name;
        const Field* f = findField(fieldName);
        if (!f && old) // a field whose own name starts with OLD_
            f = findField(name);
        if (!f)
            throw DbError(QStringLiteral("%1: Field '%2' not found for the update parameter '%3'")
                              .arg(objectName(), fieldName, name),
                          DbError::Category::NotFound, text);
        const size_t i = static_cast<size_t>(f->m_index);
        const Variant& value = old && row.hasOriginal() ? row.edit->original[i] : cell(row, i);
        Param& p = params.ensure(name);
        p.setDataType(f->m_type);
        p.setValue(value);
    }
    return connection.execute(text, params);
}

void Query::applyRow(const Row& row, const QStringList& statement) {
    const QString text = statement.join(QLatin1Char('\n'));
    if (onlyComments(text))
        return;
    auto rs = executeForRow(row, text);
    // Blocks skip the count check because they report zero rows affected.
    if (isAnonymousBlock(text) || rs->rowsAffected() != 0)
        return;
    // An update or delete that finds no row means somebody else removed it meanwhile.
    if (row.status == RowStatus::Inserted)
        throw DbError(QStringLiteral("%1: Insert failed: the statement wrote no row").arg(objectName()),
                      DbError::Category::NotFound, text);
    throwConflict(row,
                  RowConflict(RowConflict::Kind::Removed,
                              QStringLiteral("%1: the record was removed by another user").arg(objectName()),
                              text));
}

void Query::applyModify(const Row& row) {
    const QStringList& statement = m_updateObject->modifySql;
    const QString text = statement.join(QLatin1Char('\n'));
    if (onlyComments(text))
        return;
    const std::optional<ModifyStatement> modify =
        m_updateObject->changedColumnsOnly ? ModifyStatement::parse(text) : std::nullopt;
    // Without changedColumnsOnly, a statement ModifyStatement cannot parse, or saved originals,
    // the whole statement runs as written.
    if (!modify || !row.hasOriginal()) {
        applyRow(row, statement);
        return;
    }
    const std::vector<Variant>& original = row.edit->original;
    std::vector<size_t> written, checked;
    std::vector<bool> nullRead;
    // With assignments NAME, CITY and PHOTO, where NAME changed, CITY is listed in checkedFields
    // and PHOTO is a blob written anew, this gives written [0, 2] and checked [0, 1], with
    // nullRead for NAME's and CITY's originals. Blobs are never checked.
    for (size_t a = 0; a < modify->assignments.size(); ++a) {
        const Field* f = findField(modify->assignments[a].param);
        if (!f) {
            applyRow(row, statement); // reports the missing field
            return;
        }
        const size_t i = static_cast<size_t>(f->m_index);
        const bool blob = f->m_type == FieldType::Blob;
        const bool changed = cell(row, i) != original[i] || (blob && row.blobWritten(i));
        if (changed)
            written.push_back(a);
        if (!blob && (changed || m_updateObject->checkedFields.contains(f->m_name, Qt::CaseInsensitive))) {
            checked.push_back(a);
            nullRead.push_back(original[i].isNullOrEmpty());
        }
    }
    if (written.empty())
        return; // nothing of what the statement writes was changed
    const QString update = modify->update(written, checked, nullRead);
    if (executeForRow(row, update)->rowsAffected() != 0)
        return;

    // Nothing matched: the row is gone, or a checked column no longer holds what was read.
    auto now = executeForRow(row, modify->select(checked));
    if (!now->next())
        throwConflict(
            row, RowConflict(RowConflict::Kind::Removed,
                             QStringLiteral("%1: the record was removed by another user").arg(objectName()),
                             update));
    RowConflict conflict(RowConflict::Kind::Changed,
                         QStringLiteral("%1: the record was changed by another user").arg(objectName()),
                         update);
    // Each read-back value is converted to the field's type before comparing, and only columns
    // that differ from the read value are listed, with the read, current and typed values.
    for (size_t n = 0; n < checked.size(); ++n) {
        const Field* f = findField(modify->assignments[checked[n]].param);
        const size_t i = static_cast<size_t>(f->m_index);
        const Variant current = convertForField(now->value(static_cast<int>(n)), f->m_type, f->m_name);
        if (current != original[i])
            conflict.changedColumns.push_back({f->m_name.toUpper(), original[i], current, cell(row, i)});
    }
    throwConflict(row, std::move(conflict));
}

// Fills the field names in result order, the row as typed and the row as read; a row without saved
// originals (an inserted one) gives its typed values for both.
void Query::throwConflict(const Row& row, RowConflict conflict) {
    for (const Field* f : m_fieldOrder)
        conflict.fields.append(f->m_name.toUpper());
    conflict.typedRow = rowValues(row);
    conflict.readRow = row.hasOriginal() ? row.edit->original : conflict.typedRow;
    throw conflict;
}

} // namespace velko::db
