/*
 * Supplies the SQL of the carcass detail screen: one search with the gender class written into its
 * text, and two statements that carry bind parameters.
 */
#include "weighing/DetalheStatements.h"

namespace velko::detalhe {

QString pesquisaClassificacao(qint64 especie) {
    return QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM \"Código\", DESCRICAO \"Descrição\" "
                          "FROM VELKO_PEC.CLASSIFICACAO_PESAGEM WHERE ID_ESPECIE_GADO = %1")
        .arg(especie);
}

QStringList especie() {
    return {QStringLiteral("select descricao, ativo                "),
            QStringLiteral(" from velko_pec.especie_gado           "),
            QStringLiteral("where id_especie_gado =:id_especie_gado")};
}

QStringList classificacaoPorPeso() {
    // BETWEEN includes both bounds, so a weight equal to one class's peso_final and another's
    // peso_inicial matches both and yields two rows.
    return {QStringLiteral("SELECT C.ID_CLASSIFICACAO_PESAGEM "),
            QStringLiteral("  FROM VELKO_PEC.CLASSIFICACAO_PESAGEM C "),
            QStringLiteral(" WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO "),
            QStringLiteral("   AND :PESO BETWEEN c.peso_inicial AND c.peso_final "),
            QStringLiteral("   AND C.ATIVO = 1            ")};
}

} // namespace velko::detalhe
