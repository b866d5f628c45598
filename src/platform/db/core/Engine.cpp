#include "platform/db/core/Engine.h"

#include <atomic>
#include <csignal>

namespace velko::db {

namespace {

long long killAfterStatements() {
    bool ok = false;
    const long long n = qEnvironmentVariable("VELKO_TEST_KILL_AFTER_STATEMENTS").toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

void statementRan() {
    static const long long limit = killAfterStatements();
    if (limit == 0)
        return;
    static std::atomic<long long> ran{0};
    if (++ran >= limit)
        std::raise(SIGKILL);
}

std::vector<std::unique_ptr<ResultSet>> Engine::executeBatch(const std::vector<EngineStatement>& statements,
                                                             const std::function<void(size_t)>& done) {
    std::vector<std::unique_ptr<ResultSet>> results;
    results.reserve(statements.size());
    for (size_t i = 0; i < statements.size(); ++i) {
        results.push_back(execute(statements[i].sql, statements[i].params));
        if (done)
            done(i);
    }
    return results;
}

} // namespace velko::db
