/*
 * Holds the SQL of the weighing screens and of carcass generation, each statement as a function
 * returning its lines as a QStringList, or as one QString. The list lines carry no separators
 * between them, so they must be joined with a space or a newline: "...ACERTO_LOTE AL" followed by
 * "WHERE ..." would otherwise fuse into one word. Values are bound by name (:ID_LOTE_ABATE and the
 * like), except in pesquisaCatalogo and pesquisaLote, which splice text in with arg. The
 * statements use Oracle features: NVL, DECODE, (+) outer joins, DUAL, sequences and anonymous
 * PL/SQL blocks.
 */
#include "weighing/PesagemStatements.h"

namespace velko::pesagem {

// One row per carcass of :ID_LOTE_ABATE, joined to its species, weight class, quality,
// typification, lot and purchase order. Destination B (TG2) is an outer join, so a carcass without
// one still appears with a null DESCRICAO_DESTINO_B. TOTAL is null when either half weight is
// null.
QStringList mainTable() {
    // ACERTO_ENCERRADO is 1 when any settlement linked to the lot is closed, otherwise 0.
    // ACERTOS_CANCELADOS averages the cancel flags with null read as 0: two settlements with one
    // cancelled give 0.5, and no settlement gives 0. The four dead-animal columns count and weigh
    // the lot's carcasses whose typification matches the company's TIPIFICACAO_MORTOS or
    // TIPIFICACAO_SEQUESTRO parameter. QTDE_PESADAS repeats the same row count on every row. The
    // CONF test shows only origin 'M' carcasses under stock control version 2, and every carcass
    // under version 1.
    return {
        QStringLiteral("SELECT * FROM("),
        QStringLiteral("SELECT C.ID_CARCACA_PESAGEM,"),
        QStringLiteral("E.DESCRICAO DESCRICAO_ESPECIE,"),
        QStringLiteral("C.CARCACA1,"),
        QStringLiteral("C.PESO1,"),
        QStringLiteral("C.CARCACA2,"),
        QStringLiteral("C.PESO2,"),
        QStringLiteral("(C.PESO1 + C.PESO2) TOTAL,"),
        QStringLiteral("T.SIGLA,"),
        QStringLiteral("T.DESCRICAO DESCRICAO_TIPIFICACAO,"),
        QStringLiteral("Q.DESCRICAO DESCRICAO_QUALIDADE,"),
        QStringLiteral("CL.DESCRICAO DESCRICAO_CLASSIFICACAO,"),
        QStringLiteral("C.ID_CLASSIFICACAO_PESAGEM,"),
        QStringLiteral("C.ID_QUALIDADE_CARCACA,"),
        QStringLiteral("C.ID_TIPIFICACAO_GADO,"),
        QStringLiteral("C.ID_LOTE_ABATE,"),
        QStringLiteral("C.ID_ESPECIE_GADO,"),
        QStringLiteral("NVL((SELECT DISTINCT 1 FROM VELKO_PEC.ACERTO A, VELKO_PEC.ACERTO_LOTE AL"),
        QStringLiteral("WHERE A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("AND AL.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
        QStringLiteral("AND A.ENCERRADO = 1),0) ACERTO_ENCERRADO,"),
        QStringLiteral("NVL((SELECT AVG(NVL(A.CANCELADO,0))"),
        QStringLiteral("FROM VELKO_PEC.ACERTO A"),
        QStringLiteral(",VELKO_PEC.ACERTO_LOTE AL"),
        QStringLiteral("WHERE A.ID_ACERTO = AL.ID_ACERTO"),
        QStringLiteral("AND AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE),0) ACERTOS_CANCELADOS,"),
        QStringLiteral("L.DATA_ENCERRAMENTO,"),
        QStringLiteral("L.USUARIO_ENCERRAMENTO ,"),
        QStringLiteral("C.PERCENTUAL_DESCONTO_PESO  ,"),
        QStringLiteral("C.ORIGEM,"),
        QStringLiteral("C.LIBERADO_ENTRADA,"),
        // the carcass came from a file: its weights are those of the scale
        QStringLiteral("(SELECT COUNT(1) FROM VELKO_PEC.CARCACA_PESAGEM_IMPORTACAO CI"),
        QStringLiteral("WHERE CI.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM) IMPORTADA,"),
        QStringLiteral("velko_pec.pkg_especie_gado.soma_especie_gado(L.id_ordem_compra_gado,NULL,L.id_lote_"
                       "abate) total_recebidas ,"),
        QStringLiteral("(SELECT COUNT(CP.ID_CARCACA_PESAGEM)"),
        QStringLiteral("FROM VELKO_PEC.CARCACA_PESAGEM CP ,"),
        QStringLiteral("VELKO_PEC.PARAMETROS P"),
        QStringLiteral("WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("AND P.TIPIFICACAO_MORTOS = CP.ID_TIPIFICACAO_GADO"),
        QStringLiteral("AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) QUANTIDADE_MORTOS_VIAGEM ,"),
        QStringLiteral("(SELECT SUM(CP.PESO1 + CP.PESO2)"),
        QStringLiteral("FROM VELKO_PEC.CARCACA_PESAGEM CP ,"),
        QStringLiteral("VELKO_PEC.PARAMETROS P"),
        QStringLiteral("WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("AND P.TIPIFICACAO_MORTOS = CP.ID_TIPIFICACAO_GADO"),
        QStringLiteral("AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) PESO_MORTOS_VIAGEM ,"),
        QStringLiteral("(SELECT COUNT(CP.ID_CARCACA_PESAGEM)"),
        QStringLiteral("FROM VELKO_PEC.CARCACA_PESAGEM CP ,"),
        QStringLiteral("VELKO_PEC.PARAMETROS P"),
        QStringLiteral("WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("AND P.TIPIFICACAO_SEQUESTRO = CP.ID_TIPIFICACAO_GADO"),
        QStringLiteral("AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) QUANTIDADE_MORTOS_SEQUESTRO ,"),
        QStringLiteral("(SELECT SUM(CP.PESO1 + CP.PESO2)"),
        QStringLiteral("FROM VELKO_PEC.CARCACA_PESAGEM CP ,"),
        QStringLiteral("VELKO_PEC.PARAMETROS P"),
        QStringLiteral("WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("AND P.TIPIFICACAO_SEQUESTRO = CP.ID_TIPIFICACAO_GADO"),
        QStringLiteral("AND P.CODIGO_EMPRESA    = O.CODIGO_EMPRESA) PESO_MORTOS_SEQUESTRO ,"),
        QStringLiteral("(select sum(quantidade_morto)"),
        QStringLiteral("from velko_pec.lote_abate_curral la"),
        QStringLiteral("where la.id_lote_abate =  l.id_lote_abate)   quantidade_morto ,"),
        QStringLiteral("COUNT(1) OVER() QTDE_PESADAS ,"),
        QStringLiteral("CASE WHEN  ( (T.GERA_QUARTEIO_VIRTUAL = 1 ) OR"),
        QStringLiteral("(NVL(TG2.GERA_QUARTEIO_VIRTUAL,0) = 1 ) ) THEN"),
        QStringLiteral("1  ELSE 0 END  GERA_QUARTEIO_VIRTUAL ,"),
        QStringLiteral("TG2.DESCRICAO DESCRICAO_DESTINO_B"),
        QStringLiteral("FROM VELKO_PEC.CARCACA_PESAGEM C,"),
        QStringLiteral("VELKO_PEC.ESPECIE_GADO E,"),
        QStringLiteral("VELKO_PEC.CLASSIFICACAO_PESAGEM CL,"),
        QStringLiteral("VELKO_PEC.QUALIDADE_CARCACA Q,"),
        QStringLiteral("VELKO_PEC.TIPIFICACAO_GADO T,"),
        QStringLiteral("VELKO_PEC.LOTE_ABATE L ,"),
        QStringLiteral("VELKO.CONFIG_VELKO CONF ,"),
        QStringLiteral("VELKO_PEC.ORDEM_COMPRA_GADO O ,"),
        QStringLiteral("VELKO_PEC.TIPIFICACAO_GADO TG2"),
        QStringLiteral("WHERE C.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO"),
        QStringLiteral("AND C.ID_CLASSIFICACAO_PESAGEM = CL.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("AND C.ID_QUALIDADE_CARCACA = Q.ID_QUALIDADE_CARCACA"),
        QStringLiteral("AND C.ID_TIPIFICACAO_GADO = T.ID_TIPIFICACAO_GADO"),
        QStringLiteral("AND C.ID_TIPIFICACAO_GADO_B = TG2.ID_TIPIFICACAO_GADO(+)"),
        QStringLiteral("AND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral("AND ( (C.ORIGEM = 'M' AND CONF.VERSAO_CONTROLE_ESTOQUE = 2) OR"),
        QStringLiteral("(CONF.VERSAO_CONTROLE_ESTOQUE = 1) )"),
        QStringLiteral("order by  c.ID_CARCACA_PESAGEM"),
        QStringLiteral(")"),
    };
}

// Active production lines of process type 'M' in companies for which PERMISSAO_EMPRESA returns 1.
// campo_ordem is 1 for the company that Get_Empresa returns and 2 for the others, so that
// company's lines come first, each group ordered by description.
QStringList empresa() {
    return {
        QStringLiteral("select /*PRG#3281*/ * from("),
        QStringLiteral("select l.id_linha_producao,"),
        QStringLiteral("l.codigo_empresa,"),
        QStringLiteral("l.descricao descricao,"),
        QStringLiteral("decode(l.codigo_empresa, VELKO.PKG_VELKO.Get_Empresa, 1, 2) campo_ordem,"),
        QStringLiteral("l.codigo_almoxarifado_producao,"),
        QStringLiteral("l.id_endereco_almoxarifado,"),
        QStringLiteral("l.utiliza_plano_armazenagem"),
        QStringLiteral("from velko_pcp.linha_producao l,"),
        QStringLiteral("velko_fis.empresa e"),
        QStringLiteral("where l.codigo_empresa = e.codigo_empresa"),
        QStringLiteral("AND L.ATIVA=1"),
        QStringLiteral("AND VELKO.PERMISSAO_EMPRESA( e.codigo_empresa) = 1"),
        QStringLiteral("and l.tipo_processo = 'M'"),
        QStringLiteral(")order by campo_ordem, descricao"),
    };
}

// Active weight classes of one species and company whose range holds :PESO. BETWEEN includes both
// ends, so a weight equal to one class's peso_final and another's peso_inicial matches both.
QStringList classificacaoPesagem() {
    return {
        QStringLiteral("SELECT C.ID_CLASSIFICACAO_PESAGEM,"),
        QStringLiteral("C.DESCRICAO"),
        QStringLiteral("FROM VELKO_PEC.CLASSIFICACAO_PESAGEM C"),
        QStringLiteral("WHERE ID_ESPECIE_GADO  = :ID_ESPECIE_GADO"),
        QStringLiteral("AND :PESO            BETWEEN c.peso_inicial AND c.peso_final"),
        QStringLiteral("AND C.ATIVO   = 1"),
        QStringLiteral("AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

// The window sums and counts give the same values on every carcass row of the lot, and DISTINCT
// folds those rows into one. An empty lot gives no row at all, not a row of zeros. media_peso is
// rounded to a whole number.
QStringList total() {
    return {
        QStringLiteral("SELECT * FROM("),
        QStringLiteral("SELECT distinct(sum((C.PESO1 + C.PESO2)) OVER()) PESO_TOTAL,"),
        QStringLiteral("COUNT(1) OVER() TOTAL_CABECAS,"),
        QStringLiteral("round(avg(c.peso1 + c.peso2) over()) media_peso"),
        QStringLiteral("FROM VELKO_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral(")"),
    };
}

// Parameters of one company; informar_animais_mortos comes back as 0 when null, and
// tara_pesagem_carcaca carries the company's carcass tare.
QStringList parametro() {
    return {
        QStringLiteral("select p.codigo_almoxarifado_padrao,"),
        QStringLiteral("p.codigo_tipo_movimentacao,"),
        QStringLiteral("p.utiliza_end_class_final ,"),
        QStringLiteral("p.perc_desconto_acerto_preco ,"),
        QStringLiteral("p.utiliza_desconto_default_preco,"),
        QStringLiteral("nvl(p.informar_animais_mortos,0) informar_animais_mortos ,"),
        QStringLiteral("p.utiliza_desclassificacao_banda,"),
        QStringLiteral("p.tara_pesagem_carcaca"),
        QStringLiteral("from velko_pec.parametros p"),
        QStringLiteral("where p.codigo_empresa = :codigo_empresa"),
    };
}

// Header data of one lot. The inner joins to the purchase order and the owner entity drop the row
// when either is missing. nome_pecuarista is the owner id and name joined as "id - nome", and
// pesagens_importadas is 0 when null.
QStringList loteAbate() {
    return {
        QStringLiteral("select l.sequencia lote"),
        QStringLiteral(",l.data"),
        QStringLiteral(",o.id_entidade_proprietario||' - '||e.nome nome_pecuarista"),
        QStringLiteral(",l.id_lote_abate"),
        QStringLiteral(",nvl(l.pesagens_importadas,0) pesagens_importadas"),
        QStringLiteral(",l.data_encerramento"),
        QStringLiteral("from velko_pec.lote_abate l"),
        QStringLiteral(",velko_pec.ordem_compra_gado o"),
        QStringLiteral(",velko_ven.entidade e"),
        QStringLiteral("where l.id_ordem_compra_gado = o.id_ordem_compra_gado"),
        QStringLiteral("and o.id_entidade_proprietario = e.id_entidade"),
        QStringLiteral("and l.id_lote_abate = :id_lote_abate"),
    };
}

// The lot's date, repeated once per pen record of the lot; a lot without pen records returns no
// row.
QStringList dataAbateDoLote() {
    return {
        QStringLiteral("select la.data data_abate"),
        QStringLiteral("from velko_pec.lote_abate_curral lc ,"),
        QStringLiteral("velko_pec.lote_abate la  ,"),
        QStringLiteral("velko_pec.ordem_compra_gado oc"),
        QStringLiteral("WHERE la.id_lote_Abate        = :id_lote_abate"),
        QStringLiteral("and la.id_lote_abate        = lc.id_lote_abate"),
        QStringLiteral("and oc.id_ordem_compra_gado = la.id_ordem_compra_gado"),
    };
}

// The company of a lot, reached through its purchase order.
QStringList empresaDoLote() {
    return {
        QStringLiteral("select oc.codigo_empresa"),
        QStringLiteral("from velko_pec.lote_abate la ,"),
        QStringLiteral("velko_pec.ordem_compra_gado oc"),
        QStringLiteral("where la.id_lote_abate = :id_lote_abate"),
        QStringLiteral("and oc.id_ordem_compra_gado = la.id_ordem_compra_gado"),
    };
}

// Rewrites one carcass, found by its old id. ID_LOTE_ABATE is among the bound columns, so the row
// can be moved to another lot. ORIGEM, the tare, addresses, destination B and the terminal are
// left as they were.
QStringList modificaCarcaca() {
    return {
        QStringLiteral("update VELKO_PEC.CARCACA_PESAGEM"),
        QStringLiteral("set"),
        QStringLiteral("CARCACA1 = :CARCACA1,"),
        QStringLiteral("PESO1 = :PESO1,"),
        QStringLiteral("CARCACA2 = :CARCACA2,"),
        QStringLiteral("PESO2 = :PESO2,"),
        QStringLiteral("ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM,"),
        QStringLiteral("ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA,"),
        QStringLiteral("ID_TIPIFICACAO_GADO = :ID_TIPIFICACAO_GADO,"),
        QStringLiteral("ID_LOTE_ABATE = :ID_LOTE_ABATE,"),
        QStringLiteral("ID_ESPECIE_GADO = :ID_ESPECIE_GADO,"),
        QStringLiteral("PERCENTUAL_DESCONTO_PESO = :PERCENTUAL_DESCONTO_PESO"),
        QStringLiteral("where"),
        QStringLiteral("ID_CARCACA_PESAGEM = :OLD_ID_CARCACA_PESAGEM"),
    };
}

// Deletes only the carcass row; its slaughter and import records are not touched by this
// statement.
QStringList excluiCarcaca() {
    return {
        QStringLiteral("delete from VELKO_PEC.CARCACA_PESAGEM"),
        QStringLiteral("where"),
        QStringLiteral("ID_CARCACA_PESAGEM = :OLD_ID_CARCACA_PESAGEM"),
    };
}

// An anonymous PL/SQL block that calls the package procedure with the carcass id and a fixed 0;
// estornaQuarteio below has the same shape for the reverse call.
QStringList geraQuarteio() {
    return {
        QStringLiteral(" BEGIN "),
        QStringLiteral("   velko_pcp.pkg_quarteio.gera_quarteio_pesagem_carcaca(:p_id_carcaca_pesagem, 0); "),
        QStringLiteral(" END;      "),
    };
}

QStringList estornaQuarteio() {
    return {
        QStringLiteral(" BEGIN "),
        QStringLiteral("   velko_pcp.pkg_quarteio.estorna_quart_pesagem_carcaca(:p_id_carcaca_pesagem, 0); "),
        QStringLiteral(" END;      "),
    };
}

// The deletes run from the leaves up: history items and slaughter records first, then the
// carcasses. All of them find their rows through the import records, so those records may only go
// after the carcasses, or the later selections would find nothing. The orphan delete covers import
// records of every lot, not only this one. Last, the lot's stored file goes and its
// pesagens_importadas is reset to 0.
QStringList desfazImportacao() {
    // Only the carcasses that an import brought (their import records say which) go, with their
    // slaughter records, their import records and the stored copy of the file.
    return {
        QStringLiteral(" begin "),
        QStringLiteral(
            "   delete from velko_pec.historico_abertura_camara_item i where i.id_registro_abate in "
            "(select ra.id_registro_abate from velko_pec.registro_abate ra where "
            "ra.id_carcaca_pesagem in (select ci.id_carcaca_pesagem from "
            "velko_pec.carcaca_pesagem_importacao ci, velko_pec.carcaca_pesagem c where "
            "c.id_carcaca_pesagem = ci.id_carcaca_pesagem and c.id_lote_abate = :id_lote_abate));  "),
        QStringLiteral("   delete from velko_pec.registro_abate where id_carcaca_pesagem in (select "
                       "ci.id_carcaca_pesagem from velko_pec.carcaca_pesagem_importacao ci, "
                       "velko_pec.carcaca_pesagem c where c.id_carcaca_pesagem = ci.id_carcaca_pesagem and "
                       "c.id_lote_abate = :id_lote_abate); "),
        QStringLiteral("   delete from velko_pec.carcaca_pesagem where id_carcaca_pesagem in (select "
                       "ci.id_carcaca_pesagem from velko_pec.carcaca_pesagem_importacao ci, "
                       "velko_pec.carcaca_pesagem c where c.id_carcaca_pesagem = ci.id_carcaca_pesagem and "
                       "c.id_lote_abate = :id_lote_abate); "),
        // an import record without its carcass tells nothing any more
        QStringLiteral(
            "   delete from velko_pec.carcaca_pesagem_importacao ci where not exists (select 1 from "
            "velko_pec.carcaca_pesagem c where c.id_carcaca_pesagem = ci.id_carcaca_pesagem); "),
        QStringLiteral("   delete from velko_pec.lote_abate_arquivo where id_lote_abate = :id_lote_abate; "),
        QStringLiteral(" update velko_pec.lote_abate set pesagens_importadas = 0 where id_lote_abate = "
                       ":id_lote_abate; "),
        QStringLiteral(" end;"),
    };
}

// Import profiles of one company in id order. Every lookup is a left join, so a profile with unset
// defaults still appears, with null descriptions. The idade and especie_gado tables are joined
// several times under separate aliases, one per profile column.
QStringList importacaoCarcaca() {
    return {
        QStringLiteral("select i.*,"),
        QStringLiteral("       esp.descricao descricao_especie,"),
        QStringLiteral("       dest.descricao descricao_destino,"),
        QStringLiteral("       tip.descricao descricao_tipificacao,"),
        QStringLiteral("       qual.descricao descricao_qualidade,"),
        QStringLiteral("       ida.codigo_idade codigo_idade,"),
        QStringLiteral("       ida.descricao descricao_idade,"),
        QStringLiteral("       ende.busca codigo_endereco,"),
        QStringLiteral("       ende.descricao descricao_endereco,"),
        QStringLiteral("       forn.razao_social razao_social_fornecedor,"),
        QStringLiteral("       reb.descricao descricao_idade_rebaixa,"),
        QStringLiteral("       reb.codigo_idade codigo_idade_rebaixa,"),
        QStringLiteral("       fem.descricao descricao_especie_femea,"),
        QStringLiteral("       mac.descricao descricao_especie_macho,"),
        QStringLiteral("       femo.descricao descricao_femea_origem,"),
        QStringLiteral("       maco.descricao descricao_macho_origem"),
        QStringLiteral("from velko_pec.importacao_carcaca i"),
        QStringLiteral("left join velko_pec.especie_gado esp on esp.id_especie_gado = i.id_especie_padrao"),
        QStringLiteral("left join velko_pec.tipificacao_gado dest on dest.id_tipificacao_gado = "
                       "i.id_tipificacao_gado_padrao"),
        QStringLiteral("left join velko_pec.tipificacao_carcaca tip on tip.id_tipificacao_carcaca = "
                       "i.id_tipificacao_carcaca_padrao"),
        QStringLiteral("left join velko_pec.qualidade_carcaca qual on qual.id_qualidade_carcaca = "
                       "i.id_qualidade_padrao"),
        QStringLiteral("left join velko_pec.idade ida on ida.id_idade = i.id_idade_padrao"),
        QStringLiteral("left join velko_mat.endereco_almoxarifado ende on ende.id_endereco_almoxarifado = "
                       "i.id_endereco_padrao"),
        QStringLiteral("left join velko_mat.fornecedor forn on forn.codigo_fornecedor = i.codigo_fornecedor"),
        QStringLiteral("left join velko_pec.idade reb on reb.id_idade = i.id_idade"),
        QStringLiteral("left join velko_pec.especie_gado fem on fem.id_especie_gado = i.id_especie_femea"),
        QStringLiteral("left join velko_pec.especie_gado mac on mac.id_especie_gado = i.id_especie_macho"),
        QStringLiteral("left join velko_pec.especie_gado femo on femo.id_especie_gado = "
                       "i.id_especie_femea_rec_idade"),
        QStringLiteral("left join velko_pec.especie_gado maco on maco.id_especie_gado = "
                       "i.id_especie_macho_rec_idade"),
        QStringLiteral("where i.codigo_empresa = :CODIGO_EMPRESA"),
        QStringLiteral("order by i.id_importacao_carcaca"),
    };
}

// The key itself is among the assigned columns and the row is found by :old_id_importacao_carcaca,
// so one call can renumber a profile.
QStringList modificaImportacaoCarcaca() {
    return {
        QStringLiteral("update velko_pec.importacao_carcaca"),
        QStringLiteral("   set id_importacao_carcaca = :id_importacao_carcaca,"),
        QStringLiteral("       formato_arquivo = :formato_arquivo,"),
        QStringLiteral("       codigo_fornecedor = :codigo_fornecedor,"),
        QStringLiteral("       id_especie_padrao = :id_especie_padrao,"),
        QStringLiteral("       id_tipificacao_gado_padrao = :id_tipificacao_gado_padrao,"),
        QStringLiteral("       id_tipificacao_carcaca_padrao = :id_tipificacao_carcaca_padrao,"),
        QStringLiteral("       id_qualidade_padrao = :id_qualidade_padrao,"),
        QStringLiteral("       id_idade_padrao = :id_idade_padrao,"),
        QStringLiteral("       id_endereco_padrao = :id_endereco_padrao,"),
        QStringLiteral("       VALIDAR_QUANTIDADE_CABECAS = :VALIDAR_QUANTIDADE_CABECAS,"),
        QStringLiteral("       idade_meses_abaixo = :idade_meses_abaixo,"),
        QStringLiteral("       id_idade = :id_idade,"),
        QStringLiteral("       femea_meses_acima = :femea_meses_acima,"),
        QStringLiteral("       macho_meses_acima = :macho_meses_acima,"),
        QStringLiteral("       id_especie_femea = :id_especie_femea,"),
        QStringLiteral("       id_especie_macho = :id_especie_macho,"),
        QStringLiteral("       id_especie_femea_rec_idade = :id_especie_femea_rec_idade,"),
        QStringLiteral("       id_especie_macho_rec_idade = :id_especie_macho_rec_idade,"),
        QStringLiteral("       peso_maximo_banda = :peso_maximo_banda"),
        QStringLiteral("where id_importacao_carcaca = :old_id_importacao_carcaca"),
    };
}

// Builds SELECT key "keyTitle", DESCRICAO "Descrição" FROM table, followed by rest when rest has
// any text. For example ("VELKO_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO", "WHERE ATIVO = 1", "Código")
// gives SELECT ID_ESPECIE_GADO "Código", DESCRICAO "Descrição" FROM VELKO_PEC.ESPECIE_GADO WHERE
// ATIVO = 1.
QString pesquisaCatalogo(const char* table, const char* key, const char* rest, const char* keyTitle) {
    // table and key are read as Latin-1 and the title as UTF-8, so only the title may carry
    // accented letters.
    QString sql = QStringLiteral("SELECT %1 \"%2\", DESCRICAO \"Descrição\" FROM %3")
                      .arg(QLatin1String(key), QString::fromUtf8(keyTitle), QLatin1String(table));
    // rest is dereferenced, so it must point to a string; one that starts with its terminator adds
    // nothing.
    if (*rest)
        sql += QLatin1Char(' ') + QLatin1String(rest);
    return sql;
}

// Being an aggregate without GROUP BY, it always returns exactly one row: for an empty lot
// quantidade is 0 and the four maxima and minima are null. ultima_carcaca1 and ultima_carcaca2 are
// the highest half-A and half-B numbers stored in the lot.
QStringList ultimoNumero() {
    return {
        QStringLiteral(" select * from( "),
        QStringLiteral(
            " select count(*) quantidade, min(id_carcaca_pesagem) primeira, max(id_carcaca_pesagem) "
            "ultima, "),
        QStringLiteral("        max(carcaca1) ultima_carcaca1, max(carcaca2) ultima_carcaca2 "),
        QStringLiteral("   from velko_pec.carcaca_pesagem where id_lote_abate = :id_lote_abate )"),
    };
}

// Overwrites both the start and the end of the lot's weighing in one statement.
QStringList horariosLote() {
    return {
        QStringLiteral(" update velko_pec.lote_abate "),
        QStringLiteral("    set data_inicio = :data_inicio, "),
        QStringLiteral("        data_fim = :data_fim "),
        QStringLiteral("  where id_lote_abate = :id_lote_abate "),
    };
}

// Inserts one generated carcass. The column list and the VALUES list must stay in the same order,
// 19 columns against 18 binds plus the literal 'M'. ORIGEM is fixed at 'M', so mainTable shows
// these rows under both stock control versions. The id is bound by the caller, not taken from a
// column default.
QStringList insereCarcacaGerada() {
    return {
        QStringLiteral("INSERT INTO VELKO_PEC.CARCACA_PESAGEM "),
        QStringLiteral(
            "(ID_CARCACA_PESAGEM, ID_CLASSIFICACAO_PESAGEM, CARCACA1, CARCACA2, PESO1, PESO2, "
            "ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_LOTE_ABATE, ID_ESPECIE_GADO, "
            "ID_TIPIFICACAO_CARCACA, ID_ENDERECO_ALMOXARIFADO, ORIGEM, MODIFICADO, TARA, "
            "ID_OCORRENCIA_ABATE, NOME_TERMINAL, ID_ENDERECO_ALMOXARIFADO_B, ID_TIPIFICACAO_GADO_B)"),
        QStringLiteral("VALUES ("),
        QStringLiteral(":ID_CARCACA_PESAGEM,"),
        QStringLiteral(":ID_CLASSIFICACAO_PESAGEM,"),
        QStringLiteral(":CARCACA1,"),
        QStringLiteral(":CARCACA2,"),
        QStringLiteral(":PESO1,"),
        QStringLiteral(":PESO2,"),
        QStringLiteral(":ID_QUALIDADE_CARCACA,"),
        QStringLiteral(":ID_TIPIFICACAO_GADO,"),
        QStringLiteral(":ID_LOTE_ABATE,"),
        QStringLiteral(":ID_ESPECIE_GADO,"),
        QStringLiteral(":ID_TIPIFICACAO_CARCACA,"),
        QStringLiteral(":ID_ENDERECO_ALMOXARIFADO,"),
        QStringLiteral(" 'M', "),
        QStringLiteral(":MODIFICADO,"),
        QStringLiteral(":TARA,"),
        QStringLiteral(":ID_OCORRENCIA_ABATE,"),
        QStringLiteral(":NOME_TERMINAL,"),
        QStringLiteral(":ID_ENDERECO_ALMOXARIFADO_B,"),
        QStringLiteral(":ID_TIPIFICACAO_GADO_B"),
        QStringLiteral(")"),
    };
}

// Updates every slaughter record of the carcass, or none when it has none. Both half timestamps
// take the server's SYSDATE, not a time from the client.
QStringList atualizaRegistroAbate() {
    return {
        QStringLiteral("UPDATE  VELKO_PEC.REGISTRO_ABATE   "),
        QStringLiteral("  SET  ID_QUALIDADE = :ID_QUALIDADE "),
        QStringLiteral("      ,ID_TIPIFICACAO = :ID_TIPIFICACAO "),
        QStringLiteral("      ,ID_TIPIFICACAO_B = :ID_TIPIFICACAO_B "),
        QStringLiteral("      ,ID_ENDERECO_ALMOXARIFADO       = :ID_ENDERECO_ALMOXARIFADO   "),
        QStringLiteral("      ,ID_ENDERECO_ALMOXARIFADO_B     = :ID_ENDERECO_ALMOXARIFADO_B   "),
        QStringLiteral("      ,ID_ESPECIE           = :ID_ESPECIE   "),
        QStringLiteral("      ,DATA_PESAGEM_BANDA_A = SYSDATE "),
        QStringLiteral("      ,DATA_PESAGEM_BANDA_B = SYSDATE "),
        QStringLiteral("   WHERE  ID_CARCACA_PESAGEM   = :ID_CARCACA_PESAGEM "),
    };
}

// Each call draws a new value from the Oracle sequence. The draw is not undone by a rollback, so
// numbers lost to a failed insert leave gaps.
QString sequenciaCarcaca() {
    return QStringLiteral("SELECT VELKO_PEC.SQ_CARCACA_PESAGEM.NEXTVAL SEQUENCIAL FROM DUAL");
}

// The description and ativo flag of one species; an unknown id gives no row.
QStringList especieGerar() {
    return {QStringLiteral("select descricao, ativo                "),
            QStringLiteral(" from velko_pec.especie_gado           "),
            QStringLiteral("where id_especie_gado =:id_especie_gado")};
}

// All columns of one company's parameters for one station; with SELECT * the column order follows
// the table.
QStringList parametroBalanca() {
    return {QStringLiteral("SELECT * "), QStringLiteral("  FROM velko_pcp.parametro_balanca p "),
            QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa "),
            QStringLiteral("   AND p.estacao        = :estacao  ")};
}

// The lot's closing date, the same column that mainTable and loteAbate read.
QStringList encerramentoLote() {
    return {QStringLiteral(" Select l.data_encerramento "), QStringLiteral("   from velko_pec.lote_abate l "),
            QStringLiteral("  where l.id_lote_abate = :id_lote_abate ")};
}

// dia goes between quotes and is compared with L.DATA, so its text must be in a form the database
// converts to that column's date. linha goes in unquoted, so it must be the text of a number.
// "Cabeças" sums the received quantities over the lot's pen records, with one row per lot and
// owner name.
QString pesquisaLote(const QString& dia, const QString& linha) {
    return QStringLiteral(
               "SELECT L.ID_LOTE_ABATE \"Número\", L.ID_ORDEM_COMPRA_GADO \"Ordem Compra\", "
               "L.NUMERO_LOTE \"Lote\", L.SEQUENCIA \"Sequência\", SUM(I.QUANTIDADE) \"Cabeças\", "
               "P.NOME \"Pecuarista\" "
               "FROM VELKO_PEC.LOTE_ABATE            L,"
               "VELKO_PEC.ITEM_RECEBIMENTO_GADO I,"
               "VELKO_PEC.RECEBIMENTO_GADO      R,"
               "VELKO_PEC.ORDEM_COMPRA_GADO     O,"
               "VELKO_VEN.ENTIDADE              P,"
               "VELKO_PEC.LOTE_ABATE_CURRAL     LC "
               "WHERE L.ID_LOTE_ABATE = LC.ID_LOTE_ABATE "
               "AND L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO "
               "AND LC.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO "
               "AND I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO "
               "AND R.ID_ENTIDADE_PROPRIETARIO = P.ID_ENTIDADE "
               "AND L.DATA = '%1' "
               "AND O.ID_LINHA_PRODUCAO = %2 "
               "GROUP BY L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO, L.NUMERO_LOTE, L.SEQUENCIA, P.NOME")
        .arg(dia, linha);
}

} // namespace velko::pesagem
