#pragma once

#include "platform/db/core/Engine.h"

#include <QString>

namespace velko::server {

// Text of a server script built into the library's resources; a missing one throws DbError.
QString scriptText(const QString& resourcePath);

// Runs the work in one transaction of its own, or inside the caller's when one is open.
template <typename Work> void inOwnTransaction(db::Engine& engine, Work work) {
    const bool own = !engine.inTransaction();
    if (own)
        engine.begin();
    try {
        work();
        if (own)
            engine.commit();
    } catch (...) {
        if (own)
            engine.rollback();
        throw;
    }
}

} // namespace velko::server
