/*
 * Prepares Oracle-dialect statements for the engine and runs lists of them as one unit.
 * RepeatedStatement translates once and makes an EngineStatement for each set of positional
 * values. StatementBatch collects EngineStatements, from the connection or from a
 * RepeatedStatement. It sends them together through the engine's executeBatch under a savepoint or
 * a transaction of its own, and keeps one result per statement until clear or the next run.
 */
#include "platform/db/dataset/StatementBatch.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dialect/BlockRunner.h"
#include "platform/db/dialect/OracleTranslator.h"

#include <optional>

namespace velko::db {

RepeatedStatement::RepeatedStatement(const Connection& connection, const QString& oracleSql)
    : m_oracleSql(oracleSql) {
    // A block is refused here, before translation, since it cannot be sent as one statement.
    if (isAnonymousBlock(oracleSql))
        throw DbError(QStringLiteral("an anonymous block runs on its own, not as one statement"),
                      DbError::Category::General, oracleSql);
    m_translated = OracleTranslator::translate(oracleSql, connection.kind());
}

RepeatedStatement::RepeatedStatement(const Connection& connection, const QStringList& lines)
    : RepeatedStatement(connection, lines.join(QLatin1Char('\n'))) {}

const std::vector<QString>& RepeatedStatement::names() const {
    return m_translated->params;
}

size_t RepeatedStatement::indexOf(const QString& name) const {
    const std::vector<QString>& all = m_translated->params;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw DbError(QStringLiteral("Parameter '%1' not found").arg(name), DbError::Category::NotFound);
}

EngineStatement RepeatedStatement::with(std::vector<Variant> values) const {
    const TranslatedStatement& t = *m_translated;
    if (values.size() != t.params.size())
        throw DbError(QStringLiteral("statement has %1 parameters, %2 values given")
                          .arg(t.params.size())
                          .arg(values.size()),
                      DbError::Category::General, m_oracleSql);
    for (Variant& v : values)
        v = Param::boundAsGiven(v);
    EngineStatement statement;
    // The translator's own bound literals follow the caller's values, so the engine's parameter
    // list is values first, then boundLiterals.
    statement.sql = t.sqlFor(values);
    values.insert(values.end(), t.boundLiterals.begin(), t.boundLiterals.end());
    statement.params = std::move(values);
    return statement;
}

StatementBatch::StatementBatch(Connection& connection) : m_connection(connection) {}

int StatementBatch::add(const QString& oracleSql, const Params& params) {
    m_statements.push_back(m_connection.engineStatement(oracleSql, params));
    // The index is the statement's position, the one result() takes after run.
    return size() - 1;
}

int StatementBatch::add(const QStringList& lines, const Params& params) {
    return add(lines.join(QLatin1Char('\n')), params);
}

int StatementBatch::add(const RepeatedStatement& statement, std::vector<Variant> values) {
    m_statements.push_back(statement.with(std::move(values)));
    return size() - 1;
}

void StatementBatch::run(const std::function<void(int)>& done) {
    // Results are cleared first, so a run that throws leaves none from an earlier run.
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
    // Reached only when executeBatch returned; on a throw the savepoint or transaction is
    // destroyed without release or commit.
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
