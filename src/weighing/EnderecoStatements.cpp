/*
 * Supplies the statements that check a lot and a storage address before carcasses are generated:
 * the heads the lot has left, and the address's room, block, occupancy and product mix. It also
 * builds the list of addresses open for a slaughter day. Most functions return lines with bind
 * parameters. enderecosDisponiveis writes its two values into a single text, which
 * enderecoDisponivel wraps to pick one address from it.
 */
#include "weighing/EnderecoStatements.h"

namespace velko::endereco {

QStringList loteEsgotado() {
    // PESADAS counts the lot's rows that joined a carcass; the outer join gives a lot without
    // carcasses one row with a NULL id, which NVL and DECODE turn into 0. CABECAS sums, over every
    // item received for the lot's purchase order, the pen quantities of that item in this lot.
    return {
        QStringLiteral("SELECT SUM(DECODE(NVL(C.ID_CARCACA_PESAGEM,0),0,0,1 ))  PESADAS,"),
        QStringLiteral("(SELECT SUM((SELECT SUM(LC.QUANTIDADE) FROM VELKO_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("WHERE LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE))"),
        QStringLiteral("FROM VELKO_PEC.ITEM_RECEBIMENTO_GADO IR,"),
        QStringLiteral("VELKO_PEC.RECEBIMENTO_GADO RE"),
        QStringLiteral("WHERE IR.ID_RECEBIMENTO_GADO = RE.ID_RECEBIMENTO_GADO"),
        QStringLiteral("AND RE.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) CABECAS"),
        QStringLiteral("FROM VELKO_PEC.CARCACA_PESAGEM C,"),
        QStringLiteral("VELKO_PEC.CLASSIFICACAO_PESAGEM CL,"),
        QStringLiteral("VELKO_PEC.ESPECIE_GADO E,"),
        QStringLiteral("VELKO_PEC.LOTE_ABATE L"),
        QStringLiteral("WHERE C.ID_LOTE_ABATE (+) = L.ID_LOTE_ABATE"),
        QStringLiteral("AND CL.ID_CLASSIFICACAO_PESAGEM(+) = C.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("AND E.ID_ESPECIE_GADO(+) = CL.ID_ESPECIE_GADO"),
        QStringLiteral("AND L.ID_LOTE_ABATE =  :ID_LOTE_ABATE"),
        QStringLiteral("GROUP BY L.ID_LOTE_ABATE,"),
        QStringLiteral("L.ID_ORDEM_COMPRA_GADO"),
    };
}

QStringList camaraEndereco() {
    // Inner join: an address without a room returns no row.
    return {
        QStringLiteral("select c.descricao"),
        QStringLiteral(",   c.tipo_camara"),
        QStringLiteral(",   c.ativo"),
        QStringLiteral("from velko_mat.endereco_almoxarifado e"),
        QStringLiteral("inner join velko_mat.camara c"),
        QStringLiteral("on e.id_camara = c.id_camara"),
        QStringLiteral("where e.id_endereco_almoxarifado = :id_endereco_almoxarifado"),
    };
}

QStringList bloqueioEndereco() {
    // The inner query orders the address's block records newest first, and ROWNUM = 1 is applied
    // outside it, so the single row kept is the latest block. The address must itself be in
    // situation 'B', or nothing returns.
    return {
        QStringLiteral("select tmp.descricao,tmp.motivo_bloqueio,tmp.data,tmp.tipo"),
        QStringLiteral("from( select mb.descricao ,h.tipo,h.data,h.usuario,h.observacao motivo_bloqueio"),
        QStringLiteral("from velko_mat.endereco_almoxarifado e"),
        QStringLiteral("inner join velko_mat.historico_bloqueio_endereco h"),
        QStringLiteral("on e.id_endereco_almoxarifado = h.id_endereco_almoxarifado"),
        QStringLiteral("inner join velko_mat.motivo_bloqueio_endereco mb"),
        QStringLiteral("on h.id_motivo_bloqueio_endereco = mb.id_motivo_bloqueio_endereco"),
        QStringLiteral("where h.tipo     = 'B'"),
        QStringLiteral("and e.situacao = 'B'"),
        QStringLiteral("and e.id_endereco_almoxarifado = :id_endereco_almoxarifado"),
        QStringLiteral("order by data desc"),
        QStringLiteral(")tmp"),
        QStringLiteral("where rownum = 1"),
    };
}

QStringList situacaoEndereco() {
    // QUANTIDADE_ENDERECADA counts carcasses with either half at the address, and free positions
    // are NUMERO_POSICOES minus it, e.g. 10 positions and 7 carcasses give 3. An inactive address
    // returns no row. A missing storage mode reads as 'C' and a missing mixing setting as allowed
    // (1).
    return {
        QStringLiteral("SELECT X.*,"),
        QStringLiteral("X.NUMERO_POSICOES - X.QUANTIDADE_ENDERECADA NUMERO_POSICOES_DISPONIVEL"),
        QStringLiteral("FROM(SELECT E.ID_CAMARA,"),
        QStringLiteral("E.DESCRICAO,"),
        QStringLiteral("'('||E.DESCRICAO||')' ENDERECO,"),
        QStringLiteral("E.ALOCADO,"),
        QStringLiteral("E.TIPO_ENDERECO,"),
        QStringLiteral("E.CODIGO_ALMOXARIFADO,"),
        QStringLiteral("E.NUMERO_POSICOES,"),
        QStringLiteral("(SELECT COUNT(1)"),
        QStringLiteral("FROM VELKO_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("LEFT JOIN VELKO_PEC.REGISTRO_ABATE R"),
        QStringLiteral("ON C.ID_CARCACA_PESAGEM = R.ID_CARCACA_PESAGEM"),
        QStringLiteral("WHERE (C.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO OR"),
        QStringLiteral("C.ID_ENDERECO_ALMOXARIFADO_B = E.ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral(")"),
        QStringLiteral(") QUANTIDADE_ENDERECADA ,"),
        QStringLiteral("NVL(E.MODO_ARMAZENAGEM,'C')MODO_ARMAZENAGEM,"),
        QStringLiteral("NVL(E.PERMITE_MISTURAR_PRODUTOS,1)PERMITE_MISTURAR_PRODUTOS"),
        QStringLiteral("FROM VELKO_MAT.ENDERECO_ALMOXARIFADO E"),
        QStringLiteral("WHERE E.ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("AND E.ATIVO                    = 1)X"),
    };
}

QStringList produtoEspecie() {
    // The left join keeps a gender class with no product, which then reads SEQUENCIAL_PRODUTO 0;
    // the description joins id and name, e.g. id 3 gives '3 - ' followed by its description.
    return {
        QStringLiteral("SELECT NVL(PR.SEQUENCIAL_PRODUTO,0)SEQUENCIAL_PRODUTO"),
        QStringLiteral(",   EG.ID_ESPECIE_GADO||' - '||EG.DESCRICAO DESCRICAO_ESPECIE_GADO"),
        QStringLiteral("FROM VELKO_PEC.ESPECIE_GADO EG"),
        QStringLiteral("LEFT JOIN VELKO_VEN.PRODUTO      PR"),
        QStringLiteral("ON EG.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"),
        QStringLiteral("WHERE EG.ID_ESPECIE_GADO   = :ID_ESPECIE_GADO"),
    };
}

QStringList misturaProdutos() {
    // Only an address whose PERMITE_MISTURAR_PRODUTOS is exactly 0 can return rows; a NULL setting
    // matches nothing here, unlike situacaoEndereco, which reads NULL as 1. It groups the
    // address's carcasses not yet written off by their class's product. It keeps the products that
    // differ from the one of ID_ESPECIE_GADO, which reads 0 when that class has no product, so
    // every stored product then returns.
    return {
        QStringLiteral("SELECT TMP.SEQUENCIAL_PRODUTO"),
        QStringLiteral(",    TMP.CODIGO_PRODUTO"),
        QStringLiteral(",    TMP.DESCRICAO"),
        QStringLiteral(",    TMP.QUANTIDADE_ENDERECADA"),
        QStringLiteral(",    TMP.SEQUENCIAL_PRODUTO_LEITURA"),
        QStringLiteral("FROM(SELECT P.SEQUENCIAL_PRODUTO"),
        QStringLiteral(",   P.CODIGO_PRODUTO"),
        QStringLiteral(",   P.DESCRICAO"),
        QStringLiteral(",   (SELECT COUNT(1)"),
        QStringLiteral("FROM VELKO_PEC.CARCACA_PESAGEM CP"),
        QStringLiteral(",   VELKO_PEC.REGISTRO_ABATE R"),
        QStringLiteral("WHERE R.ID_CARCACA_PESAGEM = CP.ID_CARCACA_PESAGEM"),
        QStringLiteral("AND (CP.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO OR"),
        QStringLiteral("CP.ID_ENDERECO_ALMOXARIFADO_B = E.ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral(")"),
        QStringLiteral(") QUANTIDADE_ENDERECADA"),
        QStringLiteral(",   nvl((SELECT PR.SEQUENCIAL_PRODUTO"),
        QStringLiteral("FROM VELKO_PEC.ESPECIE_GADO EG"),
        QStringLiteral("INNER JOIN VELKO_VEN.PRODUTO      PR"),
        QStringLiteral("ON EG.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"),
        QStringLiteral("WHERE EG.ID_ESPECIE_GADO   = :ID_ESPECIE_GADO"),
        QStringLiteral("),0)SEQUENCIAL_PRODUTO_LEITURA"),
        QStringLiteral("FROM VELKO_MAT.ENDERECO_ALMOXARIFADO E"),
        QStringLiteral("INNER JOIN VELKO_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("ON (C.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO OR"),
        QStringLiteral("C.ID_ENDERECO_ALMOXARIFADO_B= E.ID_ENDERECO_ALMOXARIFADO )"),
        QStringLiteral("INNER JOIN VELKO_PEC.ESPECIE_GADO G"),
        QStringLiteral("ON C.ID_ESPECIE_GADO = G.ID_ESPECIE_GADO"),
        QStringLiteral("INNER JOIN VELKO_VEN.PRODUTO P"),
        QStringLiteral("ON G.SEQUENCIAL_PRODUTO   = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("WHERE E.ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("AND C.DATA_BAIXA              IS NULL"),
        QStringLiteral("AND E.PERMITE_MISTURAR_PRODUTOS  = 0"),
        QStringLiteral("GROUP BY P.SEQUENCIAL_PRODUTO"),
        QStringLiteral(",   P.CODIGO_PRODUTO"),
        QStringLiteral(",   P.DESCRICAO"),
        QStringLiteral(",   E.ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral(")TMP"),
        QStringLiteral("WHERE TMP.SEQUENCIAL_PRODUTO <> TMP.SEQUENCIAL_PRODUTO_LEITURA"),
    };
}

QString enderecosDisponiveis(const QString& empresa, const QString& dataAbate) {
    // dataAbate is copied because QString::replace changes the string it is called on. Each single
    // quote is doubled and the whole is wrapped in quotes, so x'y becomes the SQL literal 'x''y'.
    // empresa is appended to the text as given.
    QString dia = dataAbate;
    const QString d =
        QLatin1Char('\'') + dia.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    // A room is kept only if its type is C or S, it is active, and its capacity exceeds the
    // carcasses registered at its addresses for that day. It must also either have been released
    // (liberada = 1) at its latest opening on any other day, or have no opening record for a day
    // other than this one. Rows follow the room's storage sequence.
    const QStringList lines = {
        QStringLiteral("SELECT E.ID_ENDERECO_ALMOXARIFADO \"Código\","),
        QStringLiteral("E.DESCRICAO \"Descrição\""),
        QStringLiteral("FROM VELKO_MAT.ENDERECO_ALMOXARIFADO E,"),
        QStringLiteral("VELKO_MAT.V_ALMOXARIFADO A,"),
        QStringLiteral("VELKO_MAT.CAMARA CAMARA"),
        QStringLiteral("WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"),
        QStringLiteral("AND CAMARA.ID_CAMARA = E.ID_CAMARA"),
        QStringLiteral("AND CAMARA.TIPO_CAMARA IN ('C','S')"),
        QStringLiteral("AND A.CODIGO_EMPRESA = ") + empresa,
        QStringLiteral("AND EXISTS (select 1 from velko_mat.camara ca"),
        QStringLiteral("where ca.id_camara = camara.id_camara"),
        QStringLiteral("and ca.capacidade >(select count(1)"),
        QStringLiteral("from velko_mat.endereco_almoxarifado endereco,"),
        QStringLiteral("velko_pec.registro_abate r"),
        QStringLiteral("where endereco.id_camara = ca.id_camara"),
        QStringLiteral("and r.id_endereco_almoxarifado = endereco.id_endereco_almoxarifado"),
        QStringLiteral("and r.data_abate =") + d + QStringLiteral(")"),
        QStringLiteral("and ca.id_camara = e.id_camara )"),
        QStringLiteral("AND ( ( EXISTS (SELECT 1"),
        QStringLiteral("FROM VELKO_PEC.HISTORICO_ABERTURA_CAMARA C"),
        QStringLiteral("WHERE c.id_camara   = camara.id_camara"),
        QStringLiteral("and c.liberada    = 1"),
        QStringLiteral("and c.data_abate  = (select max(c2.data_abate)"),
        QStringLiteral("from VELKO_PEC.HISTORICO_ABERTURA_CAMARA C2"),
        QStringLiteral("WHERE camara.id_camara = c2.id_camara"),
        QStringLiteral("and c2.data_abate <>") + d + QStringLiteral(")"),
        QStringLiteral(")  ) OR"),
        QStringLiteral("NOT EXISTS ( SELECT 1"),
        QStringLiteral("FROM VELKO_PEC.HISTORICO_ABERTURA_CAMARA C"),
        QStringLiteral("WHERE c.id_camara   = camara.id_camara"),
        QStringLiteral("AND C.DATA_ABATE <>") + d + QStringLiteral(") )"),
        QStringLiteral("AND E.ATIVO = 1"),
        QStringLiteral("AND CAMARA.ATIVO = 1"),
        QStringLiteral("order by camara.sequencia_armazenagem"),
    };
    // One newline-joined text, which enderecoDisponivel embeds as a subquery.
    return lines.join(QLatin1Char('\n'));
}

QStringList ocupacaoCamara() {
    // Binds data_abate instead of writing it in, and returns one address's room capacity with that
    // day's stored count. For example, capacity 40 and 40 armazenadas is a room that the capacity
    // test in enderecosDisponiveis would leave out.
    return {
        QStringLiteral("select ca.capacidade,"),
        QStringLiteral("(select count(1)"),
        QStringLiteral("from velko_mat.endereco_almoxarifado endereco,"),
        QStringLiteral("velko_pec.registro_abate r"),
        QStringLiteral("where endereco.id_camara = ca.id_camara"),
        QStringLiteral("and r.id_endereco_almoxarifado = endereco.id_endereco_almoxarifado"),
        QStringLiteral("and r.data_abate = :data_abate) armazenadas"),
        QStringLiteral("from velko_mat.endereco_almoxarifado e"),
        QStringLiteral("inner join velko_mat.camara ca"),
        QStringLiteral("on e.id_camara = ca.id_camara"),
        QStringLiteral("where e.id_endereco_almoxarifado = :id_endereco_almoxarifado"),
    };
}

QString enderecoDisponivel(const QString& enderecosDisponiveis) {
    // The list's "Código" alias is the column filtered on, so the wrapped text must keep that
    // alias; the result is the address's row when it is among those available, otherwise no row.
    return QStringLiteral(" select tmp.* from (  ") + enderecosDisponiveis +
           QStringLiteral(" ) tmp where tmp.\"Código\" =  :ID_ENDERECO_ALMOXARIFADO");
}

} // namespace velko::endereco
