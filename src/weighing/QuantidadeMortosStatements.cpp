/*
 * Holds the SQL of the dead-animal count screen, one list element per line. loteAbate reads a
 * lot's two recorded counts. modificaLoteAbate writes them back, keyed by the id the row was read
 * with. validaDados fetches the company's two dead-animal destinations, how many of the lot's
 * carcasses carry each one, and how many animals the lot received.
 */
#include "weighing/QuantidadeMortosStatements.h"

namespace velko::mortos {

QStringList loteAbate() {
    return {
        QStringLiteral("SELECT L.ID_LOTE_ABATE,"),
        QStringLiteral("NVL(L.QTDE_MORTOS_VIAGEM,0) QTDE_MORTOS_VIAGEM,"),
        QStringLiteral("NVL(L.QTDE_MORTOS_SEQUESTRO,0) QTDE_MORTOS_SEQUESTRO,"),
        QStringLiteral("NVL(L.QTDE_MORTOS_VIAGEM,0)+NVL(L.QTDE_MORTOS_SEQUESTRO,0)  TOTAL_MORTOS ,"),
        QStringLiteral("0 PESO_MORTOS_VIAGEM ,"),
        QStringLiteral("0 PESO_MORTOS_SEQUESTRO ,"),
        QStringLiteral("0 PESO_TOTAL_MORTOS ,"),
        QStringLiteral("0 CODIGO_EMPRESA  ,"),
        QStringLiteral("0 QTDE_PESADAS"),
        QStringLiteral("FROM VELKO_PEC.LOTE_ABATE L"),
        QStringLiteral("WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
    };
}

QStringList modificaLoteAbate() {
    return {
        QStringLiteral("update VELKO_PEC.LOTE_ABATE"),
        QStringLiteral("set"),
        QStringLiteral("  QTDE_MORTOS_VIAGEM = :QTDE_MORTOS_VIAGEM,"),
        QStringLiteral("  QTDE_MORTOS_SEQUESTRO = :QTDE_MORTOS_SEQUESTRO"),
        QStringLiteral("where"),
        QStringLiteral("  ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"),
    };
}

QStringList validaDados() {
    return {
        QStringLiteral("SELECT P.TIPIFICACAO_MORTOS,"),
        QStringLiteral("P.TIPIFICACAO_SEQUESTRO,"),
        QStringLiteral("(SELECT COUNT(C.ID_CARCACA_PESAGEM)"),
        QStringLiteral("FROM VELKO_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("AND C.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO) QTDE_MORTOS_SEQUESTRO,"),
        QStringLiteral("(SELECT COUNT(C.ID_CARCACA_PESAGEM)"),
        QStringLiteral("FROM VELKO_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("AND C.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS) QTDE_MORTOS_VIAGEM,"),
        QStringLiteral("(SELECT sum(nvl(quantidade_morto,0) + nvl(quantidade,0))"),
        QStringLiteral("FROM VELKO_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("WHERE LC.ID_LOTE_ABATE = :ID_LOTE_ABATE) QTDE_RECEBIDA"),
        QStringLiteral("FROM VELKO_PEC.PARAMETROS P"),
        QStringLiteral("WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

} // namespace velko::mortos
