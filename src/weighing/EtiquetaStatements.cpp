/*
 * Supplies the statements of the half-carcass labels: the read of what the labels print, a check
 * that a lot exists, and the lookup of a carcass by a half's number, each binding ID_LOTE_ABATE.
 */
#include "weighing/EtiquetaStatements.h"

namespace velko::etiqueta {

QStringList etiquetas() {
    // Every join but the lot's is outer, so a carcass missing its order, company, line, class,
    // typing or quality still prints, with those fields null. Half B's destination and quality
    // fall back to half A's through NVL. With stock control version 2 only origin 'M' carcasses
    // appear, while version 1 shows all.
    return {
        QStringLiteral("SELECT C.ID_CARCACA_PESAGEM, C.CARCACA1, C.PESO1, C.CARCACA2, C.PESO2,"),
        QStringLiteral(
            "       L.ID_LOTE_ABATE, L.SEQUENCIA, L.DATA, EM.RAZAO_SOCIAL PLANTA, LP.DESCRICAO LINHA,"),
        QStringLiteral(
            "       CL.DESCRICAO CLASSE, T.DESCRICAO DESTINO, NVL(TB.DESCRICAO, T.DESCRICAO) DESTINO_B,"),
        QStringLiteral("       Q.DESCRICAO QUALIDADE, NVL(QB.DESCRICAO, Q.DESCRICAO) QUALIDADE_B,"),
        QStringLiteral("       TC.DESCRICAO TIPIFICACAO"),
        QStringLiteral("  FROM VELKO_PEC.CARCACA_PESAGEM C, VELKO_PEC.LOTE_ABATE L,"),
        QStringLiteral(
            "       VELKO_PEC.ORDEM_COMPRA_GADO O, VELKO_FIS.EMPRESA EM, VELKO_PCP.LINHA_PRODUCAO LP,"),
        QStringLiteral("       VELKO_PEC.CLASSIFICACAO_PESAGEM CL, VELKO_PEC.TIPIFICACAO_GADO T,"),
        QStringLiteral("       VELKO_PEC.TIPIFICACAO_GADO TB, VELKO_PEC.QUALIDADE_CARCACA Q,"),
        QStringLiteral("       VELKO_PEC.QUALIDADE_CARCACA QB, VELKO_PEC.TIPIFICACAO_CARCACA TC,"),
        QStringLiteral("       VELKO.CONFIG_VELKO CONF"),
        QStringLiteral(" WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("   AND O.ID_ORDEM_COMPRA_GADO(+) = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   AND EM.CODIGO_EMPRESA(+) = O.CODIGO_EMPRESA"),
        QStringLiteral("   AND LP.ID_LINHA_PRODUCAO(+) = O.ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND CL.ID_CLASSIFICACAO_PESAGEM(+) = C.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("   AND T.ID_TIPIFICACAO_GADO(+) = C.ID_TIPIFICACAO_GADO"),
        QStringLiteral("   AND TB.ID_TIPIFICACAO_GADO(+) = C.ID_TIPIFICACAO_GADO_B"),
        QStringLiteral("   AND Q.ID_QUALIDADE_CARCACA(+) = C.ID_QUALIDADE_CARCACA"),
        QStringLiteral("   AND QB.ID_QUALIDADE_CARCACA(+) = C.ID_QUALIDADE_CARCACA_B"),
        QStringLiteral("   AND TC.ID_TIPIFICACAO_CARCACA(+) = C.ID_TIPIFICACAO_CARCACA"),
        QStringLiteral("   AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("   AND ((C.ORIGEM = 'M' AND CONF.VERSAO_CONTROLE_ESTOQUE = 2) OR"),
        QStringLiteral("        (CONF.VERSAO_CONTROLE_ESTOQUE = 1))"),
        QStringLiteral(" ORDER BY C.ID_CARCACA_PESAGEM"),
    };
}

QStringList lote() {
    // Returns 1 for each matching row, so callers only test whether any row came back.
    return {QStringLiteral("SELECT 1 FROM VELKO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE")};
}

QStringList carcacaPorNumero() {
    // NUMERO binds twice and matches either half, so number 7 finds the carcass holding halves 7
    // and 8. When several rows match, carcacaPorNumero reads the first one returned.
    return {QStringLiteral("SELECT ID_CARCACA_PESAGEM FROM VELKO_PEC.CARCACA_PESAGEM"),
            QStringLiteral(" WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE"),
            QStringLiteral("   AND (CARCACA1 = :NUMERO OR CARCACA2 = :NUMERO)")};
}

} // namespace velko::etiqueta
