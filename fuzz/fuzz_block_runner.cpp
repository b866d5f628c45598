// Statements and anonymous blocks run on an in-memory SQLite database with the demo plant: each
// input runs inside a transaction that is rolled back, with every parameter bound to 1. A
// statement may fail with a DbError; nothing else may happen.
#include "platform/db/core/DbError.h"
#include "platform/db/core/Params.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dialect/SqlTokenizer.h"
#include "platform/db/engines/sqlite/SqliteEngine.h"
#include "server/Server.h"

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <memory>

using velko::db::Connection;
using velko::db::DbError;

namespace {

// A statement may ask for more work than a run has time for (a join of every table with itself,
// a recursive query): it is stopped after this many steps of the engine's machine, in thousands.
constexpr int kStepLimit = 20000;
int g_steps = 0;

int countSteps(void*) {
    return ++g_steps > kStepLimit ? 1 : 0;
}

Connection& database() {
    static std::unique_ptr<Connection> connection = [] {
        velko::server::registerRoutines();
        auto c = std::make_unique<Connection>();
        c->open(QStringLiteral("sqlite::memory:"));
        velko::server::initSchema(*c);
        velko::server::seedDemo(*c, QDate(2026, 12, 15));
        if (auto* sqlite = dynamic_cast<velko::db::SqliteEngine*>(&c->engine()))
            sqlite3_progress_handler(sqlite->handle(), 1000, countSteps, nullptr);
        return c;
    }();
    return *connection;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Connection& db = database();
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    velko::db::Params params;
    for (const QString& name : velko::db::sqlParameterNames(sql))
        params.ensure(name).setValue(1);
    g_steps = 0;
    try {
        db.startTransaction();
        db.execute(sql, params);
    } catch (const DbError&) {
    }
    // COMMIT or ROLLBACK in a block ends the transaction: what is left of it goes back
    try {
        if (db.inTransaction())
            db.rollback();
    } catch (const DbError&) {
    }
    return 0;
}
