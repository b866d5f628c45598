/*
 * Holds the SQL of the lot summary, one list element per line. cabecalho outer-joins the lot to
 * its purchase order and that order's owner, so a lot missing either still returns its row. It
 * also computes the pen dead and the sequestration carcasses as subqueries. grupos unions
 * per-class and per-destination counts and weights of the lot's carcasses.
 */
#include "weighing/ResumoLoteStatements.h"

namespace velko::resumo {

QStringList cabecalho() {
    return {
        QStringLiteral("SELECT L.SEQUENCIA, L.DATA, L.DATA_ENCERRAMENTO, L.USUARIO_ENCERRAMENTO,"),
        QStringLiteral("       L.QTDE_MORTOS_VIAGEM, L.QTDE_MORTOS_SEQUESTRO, E.NOME PRODUTOR,"),
        QStringLiteral("       (SELECT SUM(NVL(LC.QUANTIDADE_MORTO, 0)) FROM VELKO_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("         WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE) MORTOS_CURRAL,"),
        QStringLiteral("       (SELECT COUNT(CP.ID_CARCACA_PESAGEM)"),
        QStringLiteral("          FROM VELKO_PEC.CARCACA_PESAGEM CP, VELKO_PEC.PARAMETROS P"),
        QStringLiteral("         WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("           AND P.TIPIFICACAO_SEQUESTRO = CP.ID_TIPIFICACAO_GADO"),
        QStringLiteral("           AND P.CODIGO_EMPRESA = O.CODIGO_EMPRESA) MORTOS_SEQUESTRO_CARCACAS"),
        QStringLiteral("  FROM VELKO_PEC.LOTE_ABATE L, VELKO_PEC.ORDEM_COMPRA_GADO O, VELKO_VEN.ENTIDADE E"),
        QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO(+) = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND E.ID_ENTIDADE(+) = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("   AND L.ID_LOTE_ABATE = :ID_LOTE_ABATE")};
}

// Carcasses without a class or a destination make one line each, whose name (Null here) the
// program gives in the station's language; they come first in their group.
QStringList grupos() {
    // The outer joins keep carcasses with no class or destination; each group of them forms one
    // line with a null DESCRICAO and NOMEADO 0. ORDER BY 1, 6, 3 sorts by group, then unnamed
    // before named (0 before 1), then by description. So "(sem classe)" comes first among the
    // classes, and the destinations follow.
    return {
        QStringLiteral("SELECT 1 ORDEM, 'Classe de peso' GRUPO, CL.DESCRICAO DESCRICAO,"),
        QStringLiteral("       COUNT(*) QUANTIDADE, SUM(C.PESO1 + C.PESO2) PESO,"),
        QStringLiteral("       CASE WHEN CL.DESCRICAO IS NULL THEN 0 ELSE 1 END NOMEADO"),
        QStringLiteral("  FROM VELKO_PEC.CARCACA_PESAGEM C, VELKO_PEC.CLASSIFICACAO_PESAGEM CL"),
        QStringLiteral(" WHERE CL.ID_CLASSIFICACAO_PESAGEM(+) = C.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("   AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral(" GROUP BY CL.DESCRICAO"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 2 ORDEM, 'Destino' GRUPO, T.DESCRICAO DESCRICAO,"),
        QStringLiteral("       COUNT(*) QUANTIDADE, SUM(C.PESO1 + C.PESO2) PESO,"),
        QStringLiteral("       CASE WHEN T.DESCRICAO IS NULL THEN 0 ELSE 1 END NOMEADO"),
        QStringLiteral("  FROM VELKO_PEC.CARCACA_PESAGEM C, VELKO_PEC.TIPIFICACAO_GADO T"),
        QStringLiteral(" WHERE T.ID_TIPIFICACAO_GADO(+) = C.ID_TIPIFICACAO_GADO"),
        QStringLiteral("   AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral(" GROUP BY T.DESCRICAO"),
        QStringLiteral(" ORDER BY 1, 6, 3"),
    };
}

} // namespace velko::resumo
