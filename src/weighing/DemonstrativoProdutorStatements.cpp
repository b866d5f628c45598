/*
 * Selects a lot's carcasses for the producer statement, with their class, destination and
 * typification descriptions, in carcass number order.
 */
#include "weighing/DemonstrativoProdutorStatements.h"

namespace velko::demonstrativo {

QStringList carcacas() {
    // Outer joins keep carcasses that have no class, destination or typification, and NVL makes a
    // null tare or discount 0. The CONFIG_VELKO condition keeps only ORIGEM 'M' rows when
    // VERSAO_CONTROLE_ESTOQUE is 2, and all rows when it is 1.
    return {
        QStringLiteral("SELECT C.CARCACA1, C.PESO1, C.CARCACA2, C.PESO2, (C.PESO1 + C.PESO2) TOTAL,"),
        QStringLiteral("       CL.DESCRICAO CLASSE, T.DESCRICAO DESTINO, TC.DESCRICAO TIPIFICACAO,"),
        QStringLiteral("       NVL(C.TARA, 0) TARA, NVL(C.PERCENTUAL_DESCONTO_PESO, 0) DESCONTO"),
        QStringLiteral("  FROM VELKO_PEC.CARCACA_PESAGEM C, VELKO_PEC.CLASSIFICACAO_PESAGEM CL,"),
        QStringLiteral("       VELKO_PEC.TIPIFICACAO_GADO T, VELKO_PEC.TIPIFICACAO_CARCACA TC,"),
        QStringLiteral("       VELKO.CONFIG_VELKO CONF"),
        QStringLiteral(" WHERE CL.ID_CLASSIFICACAO_PESAGEM(+) = C.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("   AND T.ID_TIPIFICACAO_GADO(+) = C.ID_TIPIFICACAO_GADO"),
        QStringLiteral("   AND TC.ID_TIPIFICACAO_CARCACA(+) = C.ID_TIPIFICACAO_CARCACA"),
        QStringLiteral("   AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("   AND ((C.ORIGEM = 'M' AND CONF.VERSAO_CONTROLE_ESTOQUE = 2) OR"),
        QStringLiteral("        (CONF.VERSAO_CONTROLE_ESTOQUE = 1))"),
        QStringLiteral(" ORDER BY C.CARCACA1, C.ID_CARCACA_PESAGEM"),
    };
}

} // namespace velko::demonstrativo
