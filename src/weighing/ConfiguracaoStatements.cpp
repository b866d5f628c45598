/*
 * SQL texts for the import configuration screen, returned either as one string or as a list of
 * lines, with named parameters left for the caller to bind.
 */
#include "weighing/ConfiguracaoStatements.h"

namespace velko::configuracao {

QString pesquisaFornecedor() {
    return QStringLiteral("SELECT codigo_fornecedor \"Código\", razao_social \"Razão Social\" "
                          "FROM VELKO_MAT.FORNECEDOR");
}

// Ordered by CSV position, then start position, with the field id last so that fields sharing both
// positions keep a fixed order.
QStringList importacaoCarcacaCampos() {
    return {QStringLiteral("select *"), QStringLiteral("from velko_pec.importacao_carcaca_campos i"),
            QStringLiteral("WHERE i.id_importacao_carcaca = :id_importacao_carcaca"),
            QStringLiteral("order by i.posicao_csv, i.posicao_inicial, i.id_importacao_carcaca_campos")};
}

// The key column itself is set too: the row is found by old_id_importacao_carcaca_campos, so a
// changed id is written in place.
QStringList modificaImportacaoCarcacaCampos() {
    return {QStringLiteral("update velko_pec.importacao_carcaca_campos"),
            QStringLiteral("   set id_importacao_carcaca_campos = :id_importacao_carcaca_campos,"),
            QStringLiteral("       id_importacao_carcaca = :id_importacao_carcaca,"),
            QStringLiteral("       importar = :importar,"),
            QStringLiteral("       nome_campo = :nome_campo,"),
            QStringLiteral("       posicao_csv = :posicao_csv,"),
            QStringLiteral("       posicao_inicial = :posicao_inicial,"),
            QStringLiteral("       posicao_final = :posicao_final"),
            QStringLiteral(" where id_importacao_carcaca_campos = :old_id_importacao_carcaca_campos")};
}

// The company is written into the text as a quoted literal, not bound. Only active addresses of
// active rooms of the listed types are returned, in storage-sequence order.
QString pesquisaEnderecoPadrao(qint64 empresa) {
    return QStringLiteral("SELECT E.ID_ENDERECO_ALMOXARIFADO \"Código\", E.DESCRICAO \"Descrição\" "
                          "FROM VELKO_MAT.ENDERECO_ALMOXARIFADO E, VELKO_MAT.V_ALMOXARIFADO A, "
                          "VELKO_MAT.CAMARA CAMARA "
                          "WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO "
                          "AND CAMARA.ID_CAMARA = E.ID_CAMARA "
                          "AND CAMARA.TIPO_CAMARA IN('C','S') "
                          "AND A.CODIGO_EMPRESA = '%1' "
                          "AND E.ATIVO = 1 "
                          "AND CAMARA.ATIVO = 1 "
                          "ORDER BY camara.sequencia_armazenagem")
        .arg(empresa);
}

// Wraps the search as a subquery and filters on its quoted alias "Código", so the alias there and
// here must stay spelled alike.
QStringList enderecoPadrao(const QString& pesquisaEnderecoPadrao) {
    return {QStringLiteral("select tmp.* from ("), pesquisaEnderecoPadrao,
            QStringLiteral(") tmp where tmp.\"Código\" = :codigo")};
}

QStringList especie() {
    return {QStringLiteral("select descricao, ativo"), QStringLiteral("from velko_pec.especie_gado"),
            QStringLiteral("where id_especie_gado =:id_especie_gado")};
}

QStringList idade() {
    return {QStringLiteral("select id_idade, codigo_idade, descricao"),
            QStringLiteral("from velko_pec.idade"), QStringLiteral("where codigo_idade =:codigo_idade")};
}

} // namespace velko::configuracao
