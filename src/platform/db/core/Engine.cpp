/*
 * Supplies the engine-independent parts of the database layer: a default row copy, a result held
 * whole in memory, the per-statement test hook, and default batch and sequence drawing built on
 * execute. executeBatch copies each statement's result with readWhole, so the engine's own result
 * is released before the next statement runs. statementRan, which every engine calls after each
 * statement, first calls the observer from setStatementObserver, then counts statements for the
 * kill and stop environment variables.
 */
#include "platform/db/core/Engine.h"

#include "platform/db/core/DbError.h"

#include <atomic>
#include <csignal>

namespace velko::db {

namespace {

// Unset, non-numeric, zero or negative values all give 0, which turns that test hook off.
long long countFrom(const char* variable) {
    bool ok = false;
    const long long n = qEnvironmentVariable(variable).toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

void ResultSet::appendRow(std::vector<Variant>& into) const {
    const int n = static_cast<int>(columns().size());
    for (int c = 0; c < n; ++c)
        into.push_back(value(c));
}

namespace {

// A result read whole, so that the engine's own (and the prepared statement it holds) goes back at
// once: a batch keeps every statement's result until its caller reads them.
class ReadResult final : public ResultSet {
public:
    // Copies columns and rowsAffected first, then drains every row into one flat vector; a
    // positive hint sizes it up front. With no columns the loop never runs, so m_rows stays 0.
    explicit ReadResult(ResultSet& from) : m_columns(from.columns()), m_rowsAffected(from.rowsAffected()) {
        const size_t n = m_columns.size();
        if (const long long hint = from.rowCountHint(); hint > 0)
            m_values.reserve(static_cast<size_t>(hint) * n);
        while (n > 0 && from.next()) {
            from.appendRow(m_values);
            ++m_rows;
        }
    }
    const std::vector<ColumnInfo>& columns() const override { return m_columns; }
    bool next() override { return ++m_row < m_rows; }
    Variant value(int column) const override {
        // Row r, column c sits at r * columnCount + c: with 4 columns, row 2 column 1 is element
        // 9. m_row starts at -1, so next() must be called before the first value.
        return m_values[static_cast<size_t>(m_row) * m_columns.size() + static_cast<size_t>(column)];
    }
    void appendRow(std::vector<Variant>& into) const override {
        const auto from = m_values.begin() + static_cast<long>(static_cast<size_t>(m_row) * m_columns.size());
        into.insert(into.end(), from, from + static_cast<long>(m_columns.size()));
    }
    long long rowCountHint() const override { return m_rows; }
    long long rowsAffected() const override { return m_rowsAffected; }

private:
    std::vector<ColumnInfo> m_columns;
    std::vector<Variant> m_values;
    long long m_rowsAffected = 0;
    long long m_rows = 0;
    long long m_row = -1;
};

} // namespace

namespace {
// A function-local static exists before any engine calls it, whatever the order of static
// initialisation.
std::function<void()>& statementObserver() {
    static std::function<void()> observer;
    return observer;
}
} // namespace

void setStatementObserver(std::function<void()> observer) {
    statementObserver() = std::move(observer);
}

std::unique_ptr<ResultSet> readWhole(ResultSet& from) {
    return std::make_unique<ReadResult>(from);
}

void statementRan() {
    if (const std::function<void()>& observer = statementObserver())
        observer();
    // Read once, on the first statement of the process; later changes to the environment are not
    // seen.
    static const long long killAt = countFrom("VELKO_TEST_KILL_AFTER_STATEMENTS");
    static const long long stopAt = countFrom("VELKO_TEST_STOP_AFTER_STATEMENTS");
    if (killAt == 0 && stopAt == 0)
        return;
    static std::atomic<long long> ran{0};
    const long long n = ++ran;
    // Kill fires at the N-th statement or any later one; stop fires only at exactly the N-th.
    if (killAt > 0 && n >= killAt)
        std::raise(SIGKILL);
    // The process waits, stopped, for the test to do something to the server, then goes on.
    if (n == stopAt)
        std::raise(SIGSTOP);
}

std::vector<std::unique_ptr<ResultSet>> Engine::executeBatch(const std::vector<EngineStatement>& statements,
                                                             const std::function<void(size_t)>& done) {
    std::vector<std::unique_ptr<ResultSet>> results;
    results.reserve(statements.size());
    // Results live only in this local vector: if execute or readWhole throws, they are dropped and
    // the DbError reaches the caller, with the earlier statements already run.
    for (size_t i = 0; i < statements.size(); ++i) {
        const std::unique_ptr<ResultSet> result = execute(statements[i].sql, statements[i].params);
        results.push_back(readWhole(*result));
        if (done)
            done(i);
    }
    return results;
}

std::vector<double> Engine::nextValues(const QString& sequence, int count) {
    std::vector<double> values;
    if (count <= 0)
        return values;
    values.reserve(static_cast<size_t>(count));
    // One round trip for all values; the name is lower-cased because PostgreSQL folds unquoted
    // names, and the count is cast to integer inside the statement.
    if (kind() == EngineKind::Postgres) {
        // The series' rows are drawn one after the other, in the series' order.
        const std::unique_ptr<ResultSet> rows =
            execute(QStringLiteral("SELECT nextval($1::regclass) FROM generate_series(1, $2::integer)"),
                    {Variant(sequence.toLower()), Variant(double(count))});
        while (rows->next())
            values.push_back(rows->value(0).toDouble());
        return values;
    }
    // One NEXTVAL after the other, as the translated statements draw them.
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<ResultSet> row =
            execute(QStringLiteral("SELECT VELKO_NEXTVAL(?1)"), {Variant(sequence.toUpper())});
        // No row back means the function gave nothing for that name, reported as NotFound.
        if (!row->next())
            throw DbError(QStringLiteral("sequence %1 gave no value").arg(sequence),
                          DbError::Category::NotFound);
        values.push_back(row->value(0).toDouble());
    }
    return values;
}

} // namespace velko::db
