#pragma once

#include "platform/db/core/Engine.h"
#include "platform/db/core/Params.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace velko::db {

class Connection;
struct TranslatedStatement;

// One Oracle-dialect statement to add to batches many times with other values: translated once,
// its values given by position, in the order of names(), as a Param would send them (an empty
// text is Null, a boolean 1 or 0).
class RepeatedStatement {
public:
    // Throws DbError for an anonymous block or a statement that cannot be translated.
    RepeatedStatement(const Connection& connection, const QString& oracleSql);
    RepeatedStatement(const Connection& connection, const QStringList& lines);

    // The distinct parameter names, upper case, in the engine's order.
    const std::vector<QString>& names() const;
    // Position of a parameter (any case); throws DbError "Parameter 'X' not found" when absent.
    size_t indexOf(const QString& name) const;
    // The engine's form with these values (one per name). Throws DbError when the count differs.
    EngineStatement with(std::vector<Variant> values) const;

private:
    QString m_oracleSql;
    std::shared_ptr<const TranslatedStatement> m_translated;
};

// Statements run together on one connection, all or nothing: inside the connection's transaction
// under a savepoint (a failure leaves that transaction as it was before the batch), otherwise in a
// transaction of its own. On a server the statements go out without waiting for each answer, so a
// batch of many small writes costs a few round trips instead of one each. Parameters are taken as
// they are when a statement is added; a statement cannot use what an earlier one of the same batch
// returns (it can use what it wrote, and a sequence's CURRVAL).
class StatementBatch {
public:
    explicit StatementBatch(Connection& connection);

    // Adds an Oracle-dialect statement (not an anonymous block); returns its index. Throws DbError
    // when a parameter has no value.
    int add(const QString& oracleSql, const Params& params = {});
    int add(const QStringList& lines, const Params& params = {});
    int add(const RepeatedStatement& statement, std::vector<Variant> values);
    int size() const { return static_cast<int>(m_statements.size()); }
    bool isEmpty() const { return m_statements.empty(); }

    // Runs every statement added, in order. A failure throws the DbError of the statement that
    // failed and leaves nothing of the batch. done(n) is told how many statements have finished.
    void run(const std::function<void(int)>& done = {});

    // After run: the rows or the count of changed rows of statement i.
    ResultSet& result(int i) const;
    // Forgets the statements and results, for the next batch on the same connection.
    void clear();

private:
    Connection& m_connection;
    std::vector<EngineStatement> m_statements;
    std::vector<std::unique_ptr<ResultSet>> m_results;
};

} // namespace velko::db
