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

} // namespace velko::db
