#include "platform/db/dataset/StatementBatch.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"

#include <optional>

namespace velko::db {

StatementBatch::StatementBatch(Connection& connection) : m_connection(connection) {}

int StatementBatch::add(const QString& oracleSql, const Params& params) {
    m_statements.push_back(m_connection.engineStatement(oracleSql, params));
    return size() - 1;
}

int StatementBatch::add(const QStringList& lines, const Params& params) {
    return add(lines.join(QLatin1Char('\n')), params);
}

void StatementBatch::run(const std::function<void(int)>& done) {
    m_results.clear();
    if (m_statements.empty())
        return;
    std::optional<Transaction> own;
    std::optional<Savepoint> savepoint;
    if (m_connection.inTransaction())
        savepoint.emplace(m_connection);
    else
        own.emplace(m_connection);
    std::function<void(size_t)> finished;
    if (done)
        finished = [&done](size_t i) { done(static_cast<int>(i) + 1); };
    try {
        m_results = m_connection.engine().executeBatch(m_statements, finished);
    } catch (const DbError& error) {
        throw m_connection.explained(error);
    }
    if (savepoint)
        savepoint->release();
    else
        own->commit();
}

ResultSet& StatementBatch::result(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_results.size())
        throw DbError(QStringLiteral("statement %1 of the batch has no result").arg(i));
    return *m_results[static_cast<size_t>(i)];
}

void StatementBatch::clear() {
    m_statements.clear();
    m_results.clear();
}

} // namespace velko::db
