// Tokenizer and translator for both engines: any text either translates or is refused with a
// DbError, the same way every time; nothing else may happen (no crash, no other exception, no
// undefined behaviour, no unbounded time or memory).
#include "platform/db/core/DbError.h"
#include "platform/db/dialect/OracleTranslator.h"
#include "platform/db/dialect/SqlTokenizer.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using velko::db::DbError;
using velko::db::EngineKind;
using velko::db::OracleTranslator;

namespace {

void translateBoth(const QString& sql) {
    for (EngineKind engine : {EngineKind::Sqlite, EngineKind::Postgres}) {
        QString first;
        bool refused = false;
        try {
            first = OracleTranslator::translateUncached(sql, engine).sql;
        } catch (const DbError&) {
            refused = true;
        }
        // the cached path gives what the uncached one gave
        try {
            const QString again = OracleTranslator::translate(sql, engine)->sql;
            if (refused || again != first)
                std::abort();
        } catch (const DbError&) {
            if (!refused)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    velko::db::sqlParameterNames(sql); // never throws
    try {
        velko::db::tokenizeSql(sql);
    } catch (const DbError&) {
    }
    translateBoth(sql);
    return 0;
}
