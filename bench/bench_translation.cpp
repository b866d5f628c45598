// Translation of Oracle statements for SQLite: the first time (tokenizing and every rewrite pass)
// and from the cache (target: under 1 µs).
#include "LineReporter.h"

#include "platform/db/dialect/OracleTranslator.h"

namespace {

using velko::db::EngineKind;
using velko::db::OracleTranslator;

// The weighing screen's list: subqueries, NVL, a server routine, a window count, CASE and an
// old-style outer join.
const QString& listStatement() {
    static const QString sql = QStringLiteral(
        "SELECT * FROM(\nSELECT C.ID_CARCACA_PESAGEM,\nE.DESCRICAO "
        "DESCRICAO_ESPECIE,\nC.CARCACA1,\nC.PESO1,\n"
        "C.CARCACA2,\nC.PESO2,\n(C.PESO1 + C.PESO2) TOTAL,\nT.SIGLA,\nT.DESCRICAO DESCRICAO_TIPIFICACAO,\n"
        "Q.DESCRICAO DESCRICAO_QUALIDADE,\nCL.DESCRICAO "
        "DESCRICAO_CLASSIFICACAO,\nC.ID_CLASSIFICACAO_PESAGEM,\n"
        "NVL((SELECT DISTINCT 1 FROM VELKO_PEC.ACERTO A, VELKO_PEC.ACERTO_LOTE AL\nWHERE A.ID_ACERTO = "
        "AL.ID_ACERTO\nAND AL.ID_LOTE_ABATE = C.ID_LOTE_ABATE\nAND A.ENCERRADO = 1),0) ACERTO_ENCERRADO,\n"
        "L.DATA_ENCERRAMENTO,\nvelko_pec.pkg_especie_gado.soma_especie_gado(L.id_ordem_compra_gado,NULL,"
        "L.id_lote_abate) total_recebidas ,\n(select sum(quantidade_morto)\nfrom velko_pec.lote_abate_curral "
        "la\n"
        "where la.id_lote_abate =  l.id_lote_abate)   quantidade_morto ,\nCOUNT(1) OVER() QTDE_PESADAS ,\n"
        "CASE WHEN  ( (T.GERA_QUARTEIO_VIRTUAL = 1 ) OR\n(NVL(TG2.GERA_QUARTEIO_VIRTUAL,0) = 1 ) ) THEN\n"
        "1  ELSE 0 END  GERA_QUARTEIO_VIRTUAL ,\nTG2.DESCRICAO DESCRICAO_DESTINO_B\n"
        "FROM VELKO_PEC.CARCACA_PESAGEM C,\nVELKO_PEC.ESPECIE_GADO E,\nVELKO_PEC.CLASSIFICACAO_PESAGEM CL,\n"
        "VELKO_PEC.QUALIDADE_CARCACA Q,\nVELKO_PEC.TIPIFICACAO_GADO T,\nVELKO_PEC.LOTE_ABATE L ,\n"
        "VELKO_PEC.TIPIFICACAO_GADO TG2\nWHERE C.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO\n"
        "AND C.ID_CLASSIFICACAO_PESAGEM = CL.ID_CLASSIFICACAO_PESAGEM\nAND C.ID_QUALIDADE_CARCACA = "
        "Q.ID_QUALIDADE_CARCACA\nAND C.ID_TIPIFICACAO_GADO = T.ID_TIPIFICACAO_GADO\n"
        "AND C.ID_TIPIFICACAO_GADO_B = TG2.ID_TIPIFICACAO_GADO(+)\nAND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE\n"
        "AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE\norder by  c.ID_CARCACA_PESAGEM\n)");
    return sql;
}

const QString& shortStatement() {
    static const QString sql =
        QStringLiteral("select RAZAO_SOCIAL NOME from VELKO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    return sql;
}

void BM_TranslateListFirstTime(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(OracleTranslator::translateUncached(listStatement(), EngineKind::Sqlite));
}
BENCHMARK(BM_TranslateListFirstTime)->Unit(benchmark::kMicrosecond);

void BM_TranslateShortFirstTime(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(OracleTranslator::translateUncached(shortStatement(), EngineKind::Sqlite));
}
BENCHMARK(BM_TranslateShortFirstTime)->Unit(benchmark::kMicrosecond);

// A statement text comes from a query's lines: a fresh copy of equal text each time, as Query
// hands it over, so the lookup hashes and compares the whole text.
void BM_TranslateListCached(benchmark::State& state) {
    OracleTranslator::translate(listStatement(), EngineKind::Sqlite);
    const QString copy(listStatement().data(), listStatement().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(OracleTranslator::translate(copy, EngineKind::Sqlite));
}
BENCHMARK(BM_TranslateListCached)->Unit(benchmark::kNanosecond);

void BM_TranslateShortCached(benchmark::State& state) {
    OracleTranslator::translate(shortStatement(), EngineKind::Sqlite);
    const QString copy(shortStatement().data(), shortStatement().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(OracleTranslator::translate(copy, EngineKind::Sqlite));
}
BENCHMARK(BM_TranslateShortCached)->Unit(benchmark::kNanosecond);

} // namespace

VELKO_BENCH_MAIN()
