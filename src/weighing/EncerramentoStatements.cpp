/*
 * Supplies the statements that closing and reopening a lot's weighing run. Some read the lot's
 * invoicing release, its settlements, its dead animals and its carcass counts. Two are PL/SQL
 * blocks that call the lot package on the server. The rest list the carcasses to quarter and those
 * already in stock. Each function returns the lines of one statement, bound by id_lote_abate or by
 * the two p_ parameters.
 */
#include "weighing/EncerramentoStatements.h"

namespace velko::encerramento {

QStringList liberacaoFaturamento() {
    return {
        QStringLiteral(" SELECT l.data_liberacao_fat "),
        QStringLiteral("   FROM velko_pec.lote_abate l "),
        QStringLiteral("  WHERE l.Id_Lote_Abate = :Id_Lote_Abate "),
    };
}

QStringList encerraPesagem() {
    // A PL/SQL block returns no rows; its two bind parameters pass straight to the package
    // procedure, which does the work on the server.
    return {
        QStringLiteral(" BEGIN "),
        QStringLiteral("   velko_pec.pkg_lote_abate.encerrar_pesagem(:p_id_lote_abate, :p_codigo_empresa); "),
        QStringLiteral(" END;      "),
    };
}

QStringList liberaPesagem() {
    return {
        QStringLiteral(" BEGIN "),
        QStringLiteral("   velko_pec.pkg_lote_abate.liberar_pesagem(:p_id_lote_abate, :p_codigo_empresa); "),
        QStringLiteral(" END;      "),
    };
}

// SUM over no pen rows still yields one row, holding NULL rather than zero.
QStringList mortosCurral() {
    return {
        QStringLiteral("select sum(quantidade_morto) quantidade_morto"),
        QStringLiteral("from velko_pec.lote_abate_curral la"),
        QStringLiteral("where la.id_lote_abate = :id_lote_abate"),
    };
}

// acerto_encerrado is 1 when any settlement linked to the lot is closed, otherwise 0 through NVL.
// acertos_cancelados averages the cancelled flags: 1 means all are cancelled, 0.5 one of two, and
// 0 none or no settlement at all.
QStringList acertoLote() {
    return {
        QStringLiteral("select nvl((select distinct 1 from velko_pec.acerto a, velko_pec.acerto_lote al"),
        QStringLiteral("where a.id_acerto = al.id_acerto"),
        QStringLiteral("and al.id_lote_abate = l.id_lote_abate"),
        QStringLiteral("and a.encerrado = 1),0) acerto_encerrado,"),
        QStringLiteral("nvl((select avg(nvl(a.cancelado,0))"),
        QStringLiteral("from velko_pec.acerto a, velko_pec.acerto_lote al"),
        QStringLiteral("where a.id_acerto = al.id_acerto"),
        QStringLiteral("and al.id_lote_abate = l.id_lote_abate),0) acertos_cancelados,"),
        QStringLiteral("l.data_liberacao_fat"),
        QStringLiteral("from velko_pec.lote_abate l"),
        QStringLiteral("where l.id_lote_abate = :id_lote_abate"),
    };
}

QStringList carcacasImportadas() {
    return {
        QStringLiteral("select count(1) carcacas"),
        QStringLiteral("from velko_pec.carcaca_pesagem c"),
        QStringLiteral("where c.id_lote_abate = :id_lote_abate"),
        QStringLiteral("and exists (select 1 from velko_pec.carcaca_pesagem_importacao ci"),
        QStringLiteral("where ci.id_carcaca_pesagem = c.id_carcaca_pesagem)"),
    };
}

// A NULL half weight counts as 0 through NVL, so a carcass is counted when either half lacks a
// weight.
QStringList carcacasSemPeso() {
    return {
        QStringLiteral("select count(1) carcacas"),
        QStringLiteral("from velko_pec.carcaca_pesagem c"),
        QStringLiteral("where c.id_lote_abate = :id_lote_abate"),
        QStringLiteral("and (nvl(c.peso1,0) = 0 or nvl(c.peso2,0) = 0)"),
    };
}

// With stock control version 1 every origin passes and version 2 keeps origin 'M'. Then
// gerar_estoque_abate 'P' needs origin 'M', while 'E' needs either half's typing to have
// gera_quarteio_virtual = 1.
QStringList carcacasQuarteio() {
    return {
        QStringLiteral("select c.id_carcaca_pesagem,"),
        QStringLiteral("(select count(1) from velko_pcp.quarteio_carcaca q"),
        QStringLiteral("where q.id_carcaca_pesagem = c.id_carcaca_pesagem) quartos"),
        QStringLiteral("from velko_pec.carcaca_pesagem c,"),
        QStringLiteral("velko.config_velko conf"),
        QStringLiteral("where c.id_lote_abate = :id_lote_abate"),
        QStringLiteral("and ( (c.origem = 'M' and conf.versao_controle_estoque = 2) or"),
        QStringLiteral("(conf.versao_controle_estoque = 1) )"),
        QStringLiteral("and ( (c.origem = 'M' and conf.gerar_estoque_abate = 'P') or"),
        QStringLiteral(
            "(conf.gerar_estoque_abate = 'E' and exists (select 1 from velko_pec.tipificacao_gado t"),
        QStringLiteral("where t.gera_quarteio_virtual = 1"),
        QStringLiteral("and t.id_tipificacao_gado in (c.id_tipificacao_gado, c.id_tipificacao_gado_b))) )"),
        QStringLiteral("order by c.id_carcaca_pesagem"),
    };
}

// id_lote_abate binds twice: a quarter counts when it is recorded against the lot or belongs to
// one of its carcasses. DISTINCT keeps one row per carcass.
QStringList carcacasEmEstoque() {
    return {
        QStringLiteral("select distinct q.id_carcaca_pesagem"),
        QStringLiteral("from velko_pcp.quarteio_carcaca q"),
        QStringLiteral("where q.id_lote_abate = :id_lote_abate"),
        QStringLiteral("or q.id_carcaca_pesagem in (select c.id_carcaca_pesagem"),
        QStringLiteral("from velko_pec.carcaca_pesagem c"),
        QStringLiteral("where c.id_lote_abate = :id_lote_abate)"),
        QStringLiteral("order by q.id_carcaca_pesagem"),
    };
}

// Same two conditions as carcacasEmEstoque, so two carcasses with four quarters each return 8.
QStringList quartosEmEstoque() {
    return {
        QStringLiteral("select count(1) quartos"),
        QStringLiteral("from velko_pcp.quarteio_carcaca q"),
        QStringLiteral("where q.id_lote_abate = :id_lote_abate"),
        QStringLiteral("or q.id_carcaca_pesagem in (select c.id_carcaca_pesagem"),
        QStringLiteral("from velko_pec.carcaca_pesagem c"),
        QStringLiteral("where c.id_lote_abate = :id_lote_abate)"),
    };
}

} // namespace velko::encerramento
