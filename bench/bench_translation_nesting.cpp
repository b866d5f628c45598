// Translation of deeply nested statements for SQLite: the time grows with the statement's size
// only. Past the nesting limit the statement is refused, which costs no more than reading it.
#include "LineReporter.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dialect/OracleTranslator.h"

namespace {

using velko::db::DbError;
using velko::db::EngineKind;
using velko::db::OracleTranslator;

// SELECT ((((1)))) X FROM DUAL
QString parentheses(int depth) {
    return QStringLiteral("SELECT ") + QString(depth, QLatin1Char('(')) + QLatin1Char('1') +
           QString(depth, QLatin1Char(')')) + QStringLiteral(" X FROM DUAL");
}

// SELECT 1 + (1 + (1 + ... 1)) X FROM DUAL: every level is an operand of the one above
QString sums(int depth) {
    return QStringLiteral("SELECT ") + QStringLiteral("1 + (").repeated(depth) + QLatin1Char('1') +
           QString(depth, QLatin1Char(')')) + QStringLiteral(" X FROM DUAL");
}

template <QString (*make)(int)> void translateNested(benchmark::State& state) {
    const QString sql = make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(OracleTranslator::translateUncached(sql, EngineKind::Sqlite));
        } catch (const DbError&) {
            // deeper than the limit: refused
        }
    }
}

void BM_TranslateNestedParentheses(benchmark::State& state) {
    translateNested<parentheses>(state);
}
BENCHMARK(BM_TranslateNestedParentheses)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

void BM_TranslateNestedSums(benchmark::State& state) {
    translateNested<sums>(state);
}
BENCHMARK(BM_TranslateNestedSums)->Arg(250)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

VELKO_BENCH_MAIN()
