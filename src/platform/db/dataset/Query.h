#pragma once

#include "platform/db/core/Engine.h"
#include "platform/db/core/Params.h"
#include "platform/db/core/Variant.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace velko::db {

class RowConflict;
class UpdateSql;

enum class DatasetState { Inactive, Browse, Edit, Insert };

enum class LocateOption { None = 0, CaseInsensitive = 1, PartialKey = 2 };
inline LocateOption operator|(LocateOption a, LocateOption b) {
    return static_cast<LocateOption>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool hasOption(LocateOption set, LocateOption o) {
    return (static_cast<int>(set) & static_cast<int>(o)) != 0;
}

// A statement held as lines with named parameters, its rows read into memory with a cursor,
// editing states and, optionally, cached updates written through an UpdateSql.
class Query : public QObject {
    Q_OBJECT
public:
    explicit Query(Connection* connection = nullptr, QObject* parent = nullptr);
    ~Query() override;

    Connection* connection() const { return m_connection; }
    void setConnection(Connection* c);

    // ---- statement lines (changing them closes the query, refused while cached updates are
    // pending; parameter values are kept by name)
    const QStringList& sql() const { return m_sql; }
    QString sqlText() const { return m_sql.join(QLatin1Char('\n')); }
    void setSql(const QStringList& lines);
    void setSql(const QString& text);
    void addSql(const QString& line);
    void insertSql(int index, const QString& line);
    void deleteSql(int index);
    void clearSql();

    // ---- parameters
    Params& params() { return m_params; }
    const Params& params() const { return m_params; }
    Param& paramByName(const QString& name) { return m_params.paramByName(name); }

    // ---- running
    void open();
    // Refused (DbError) while cached updates are pending: cancelUpdates drops them first.
    void close();
    // Runs a statement that returns no rows (DML or an anonymous block).
    void execSql();
    bool active() const { return m_state != DatasetState::Inactive; }
    void setActive(bool a) { a ? open() : close(); }
    long long rowsAffected() const { return m_rowsAffected; }
    // Closes and opens again with the same parameters, trying to keep the current row number.
    // Refused while cached updates are pending.
    void refresh();

    // ---- cursor
    void first();
    void next();
    void prior();
    void last();
    void moveBy(int distance);
    void setRecNo(int row);                 // 0-based
    int recNo() const { return m_current; } // 0-based; -1 without a current row
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_rows.empty(); }
    int recordCount() const { return static_cast<int>(m_rows.size()); }
    bool hasCurrentRecord() const { return m_current >= 0 && m_current < recordCount(); }
    // Moves to the first row whose fields (names separated by ';') equal the values.
    bool locate(const QString& fieldNames, const std::vector<Variant>& values,
                LocateOption options = LocateOption::None);
    bool locate(const QString& fieldName, const Variant& value, LocateOption options = LocateOption::None);

    // ---- fields
    int fieldCount() const { return static_cast<int>(m_fieldOrder.size()); }
    Field& field(int index) const {
        if (index < 0 || index >= fieldCount())
            throwFieldIndex(index);
        return *m_fieldOrder[static_cast<size_t>(index)];
    }
    Field& fieldByName(const QString& name) const; // throws DbError "Field 'X' not found"
    Field* findField(const QString& name) const;
    // Declares a field ahead of opening (persistent field): its properties and, when given, its
    // type are kept whenever the result has a column of that name.
    Field& defineField(const QString& name, FieldType type = FieldType::Unknown);
    QStringList fieldNames() const;

    // Value of a field in any row (for grids), without moving the cursor.
    Variant valueAt(int row, int fieldIndex) const { return valueRefAt(row, fieldIndex); }
    // The same without a copy: valid until rows are added or the query closes.
    const Variant& valueRefAt(int row, int fieldIndex) const {
        if (row < 0 || row >= recordCount() || fieldIndex < 0 || fieldIndex >= fieldCount())
            return nullValue();
        return cell(m_rows[static_cast<size_t>(row)], static_cast<size_t>(fieldIndex));
    }

    // ---- editing
    DatasetState state() const { return m_state; }
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void remove(); // delete the current row
    // Posts an open edit; for navigation and saving.
    void checkBrowseMode();
    // Whether the current row is being edited and any field differs from the row before edit.
    bool modified() const;

    // ---- cached updates
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool on);
    UpdateSql* updateObject() const { return m_updateObject; }
    void setUpdateObject(UpdateSql* u) { m_updateObject = u; }
    bool updatesPending() const;
    // Writes the cached changes through the update object, in the order they were made, all or
    // none. Inside the caller's transaction they are written under a savepoint and stay pending
    // until commitUpdates; outside one they are written and committed in a transaction of their
    // own and the cache becomes empty. A failure writes nothing, leaves the cache as it was and
    // propagates; only a RowConflict (the row changed or removed by somebody else meanwhile) also
    // drops that row's change, which can never be written, so the query can be refreshed or closed.
    void applyUpdates();
    // Marks the applied changes as written (the cache becomes empty).
    void commitUpdates();
    // Throws the cached changes away: edited rows get their values as read, inserted rows go,
    // deleted rows come back.
    void cancelUpdates();
    // Whether the query may be edited at all: cached updates or an update object.
    bool canModify() const { return m_cachedUpdates || m_updateObject != nullptr; }

    // ---- events (a handler may throw Abort to stop the operation)
    using Handler = std::function<void(Query&)>;
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeInsert, afterInsert, beforeEdit, afterEdit;
    Handler beforePost, afterPost, beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete, beforeScroll, afterScroll;
    Handler onNewRecord;

signals:
    // For views: the whole result changed (open, close, refresh, cancelUpdates).
    void resultReset();
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentRowChanged(int row);
    void stateChanged();

private:
    friend class Field;
    enum class RowStatus { Unmodified, Modified, Inserted, Deleted };
    // The values of every row are in one store (m_values), a row's fieldCount() of them from `at`:
    // reading a result allocates no row of its own. A row that goes (deleted, an insert cancelled)
    // leaves its place in the store unused until the query closes; a cached deletion keeps it.
    // What only an edited row needs: its values as read and the blobs written in it.
    struct RowEdit {
        std::vector<Variant> original;
        std::vector<bool> blobModified;
    };
    struct Row {
        Row() = default;
        Row(const Row& o)
            : at(o.at), changeSeq(o.changeSeq), status(o.status), order(o.order),
              edit(o.edit ? std::make_unique<RowEdit>(*o.edit) : nullptr) {}
        Row(Row&&) noexcept = default;
        Row& operator=(const Row& o) {
            if (this != &o)
                *this = Row(o);
            return *this;
        }
        Row& operator=(Row&&) noexcept = default;
        bool hasOriginal() const { return edit && !edit->original.empty(); }
        RowEdit& edits() {
            if (!edit)
                edit = std::make_unique<RowEdit>();
            return *edit;
        }
        bool blobWritten(size_t column) const {
            return edit && column < edit->blobModified.size() && edit->blobModified[column];
        }
        bool sameBlobsWritten(const Row& o) const {
            static const std::vector<bool> none;
            return (edit ? edit->blobModified : none) == (o.edit ? o.edit->blobModified : none);
        }

        size_t at = 0;
        long long changeSeq = 0;
        RowStatus status = RowStatus::Unmodified;
        // Place among the rows as read or as last committed. No change moves a row, so undoing the
        // changes puts the rows that stay or come back in this order.
        int order = 0;
        std::unique_ptr<RowEdit> edit; // only once edited: a row as read stays small
    };

    [[noreturn]] void throwFieldIndex(int index) const;
    static const Variant& nullValue();
    void reparseParams();
    void bindFields(const std::vector<ColumnInfo>& columns);
    void setCurrent(int row, bool fireScroll = true);
    void setState(DatasetState s);
    void insertRowAt(int at);
    void requireActive() const;
    Connection& requireConnection() const;
    void refusePending(const char* operation) const;
    void writeRows(const std::vector<const Row*>& rows);
    void requireBrowse(const char* operation);
    Row* currentRow();
    const Row* currentRow() const;
    void writeField(int index, const Variant& v);
    Variant& cell(const Row& row, size_t column) { return m_values[row.at + column]; }
    const Variant& cell(const Row& row, size_t column) const { return m_values[row.at + column]; }
    const Variant* rowBegin(const Row& row) const { return m_values.data() + row.at; }
    std::vector<Variant> rowValues(const Row& row) const;
    void setRowValues(const Row& row, const std::vector<Variant>& values);
    // A place in the store for a new row, every value Null.
    size_t addRowValues();
    void applyRow(const Row& row, const QStringList& statement);
    // A modified row: only its changed columns, checked against the values read.
    void applyModify(const Row& row);
    std::unique_ptr<ResultSet> executeForRow(const Row& row, const QString& text);
    [[noreturn]] void throwConflict(const Row& row, RowConflict conflict);
    // Forgets the cached change of a row that can never be written.
    void dropChange(const Row* row);
    void fire(const Handler& h) {
        if (h)
            h(*this);
    }
    std::vector<const Row*> pendingInOrder() const;
    void numberRows();

    QPointer<Connection> m_connection;
    QStringList m_sql;
    Params m_params;
    DatasetState m_state = DatasetState::Inactive;
    long long m_rowsAffected = 0;

    std::vector<std::unique_ptr<Field>> m_fields; // all fields ever defined, stable addresses
    std::vector<Field*> m_fieldOrder;             // fields of the open result, by column index

    std::vector<Variant> m_values; // of every row, see Row
    std::vector<Row> m_rows;
    std::vector<Row> m_deleted; // cached deletions, kept until commit or cancel
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    Row m_editBackup; // the row being edited and its values, as they were before edit
    std::vector<Variant> m_editBackupValues;
    int m_editRow = -1;
    long long m_changeSeq = 0;

    bool m_cachedUpdates = false;
    UpdateSql* m_updateObject = nullptr;
};

} // namespace velko::db
