/*
 * Builds the SQL text for the weighing-file import. Each function returns one statement with named
 * bind parameters, either as a list of lines or as a single string. The statements cover reading
 * the company's layout, translating supplier codes, looking up age, gender and weight classes,
 * locking the lot and counting its carcasses, and storing carcasses, import records and the file
 * itself. The five translations share one table descriptor, from which dePara, deParaParametro and
 * deParaAssunto all read, so the parameter a caller binds always matches the placeholder in the
 * statement.
 */
#include "weighing/import/ImportacaoStatements.h"

#include "weighing/EnderecoStatements.h"

#include <QCoreApplication>

namespace velko::importacao {

// The "where 1 = 1" lets every real condition begin with "and"; rows are ordered by id, so a
// company with several configurations yields the oldest first.
QStringList importacaoCarcaca() {
    return {
        QStringLiteral("select i.*"),
        QStringLiteral("from velko_pec.importacao_carcaca i"),
        QStringLiteral("where 1 = 1"),
        QStringLiteral("and i.codigo_empresa = :codigo_empresa"),
        QStringLiteral("order by i.id_importacao_carcaca"),
    };
}

// Each window "max(...) over()" runs over all field rows of the configuration and repeats the same
// total on every row, counting only imported fields, since the rest contribute 0. For example,
// imported fields at csv positions 2 and 5 and a skipped one at 7 give 5 on every row.
QStringList importacaoCarcacaCampos() {
    return {
        QStringLiteral("select i.*,"),
        QStringLiteral("max(case when i.importar = 1 then i.posicao_csv else 0 end) over() "
                       "quantidade_maxima_campos_csv,"),
        QStringLiteral("max(case when i.importar = 1 then i.posicao_final else 0 end)  over() "
                       "tamanho_maximo_linha_bloco"),
        QStringLiteral("from velko_pec.importacao_carcaca_campos i"),
        QStringLiteral("where i.id_importacao_carcaca = :id_importacao_carcaca"),
        QStringLiteral("order by i.posicao_csv, i.posicao_inicial, i.id_importacao_carcaca_campos"),
    };
}

namespace {

// Describes one translation table: the table and the alias it is joined under, the supplier-code
// column, which also serves as the bind name, the translated column, and a subject phrase that
// stays untranslated until deParaAssunto.
struct DeParaTabela {
    const char* tabela;
    const char* alias;
    const char* origem;
    const char* resultado;
    const char* assunto;
};

// Idade, and any value the switch does not match, leaves the switch and gets the age table from
// the final return.
DeParaTabela tabela(Traducao traducao) {
    switch (traducao) {
    case Traducao::Especie:
        return {"velko_pec.especie_gado_integra", "e", "id_especie_gado_origem", "id_especie_gado",
                QT_TRANSLATE_NOOP("velko::ImportacaoPesagem", "para o Gênero/Espécie ")};
    case Traducao::Destino:
        return {"velko_pec.tipificacao_gado_integra", "t", "id_tipificacao_gado_origem",
                "id_tipificacao_gado", QT_TRANSLATE_NOOP("velko::ImportacaoPesagem", "para o Destino ")};
    case Traducao::TipificacaoCarcaca:
        return {"velko_pec.tipificacao_carcaca_integra", "t", "id_tipificacao_carcaca_origem",
                "id_tipificacao_carcaca",
                QT_TRANSLATE_NOOP("velko::ImportacaoPesagem", "para a Tipificação Carcaça ")};
    case Traducao::Qualidade:
        return {"velko_pec.qualidade_carcaca_integra", "q", "id_qualidade_carcaca_origem",
                "id_qualidade_carcaca", QT_TRANSLATE_NOOP("velko::ImportacaoPesagem", "para a Qualidade ")};
    case Traducao::Idade:
        break;
    }
    return {"velko_pec.idade_integra", "t", "id_idade_origem", "id_idade",
            QT_TRANSLATE_NOOP("velko::ImportacaoPesagem", "para a Idade ")};
}

} // namespace

// Joins the import configuration to the supplier by supplier code, the supplier to its integration
// row by CNPJ (fi.cnpj = f.cgc), and the translation table to that integration row. It then
// filters on the file's code and the supplier. For Especie the last lines read "and
// e.id_especie_gado_origem = :id_especie_gado_origem" and ":codigo_fornecedor".
QStringList dePara(Traducao traducao) {
    const DeParaTabela t = tabela(traducao);
    const QString a = QLatin1String(t.alias);
    return {
        QStringLiteral("select %1.%2").arg(a, QLatin1String(t.resultado)),
        QStringLiteral("from velko_pec.importacao_carcaca ic"),
        QStringLiteral(",velko_mat.fornecedor f"),
        QStringLiteral(",velko_ven.fornecedor_integracao fi"),
        QStringLiteral(",%1 %2").arg(QLatin1String(t.tabela), a),
        QStringLiteral("where %1.id_fornecedor_integracao = fi.id_fornecedor_integracao").arg(a),
        QStringLiteral("and fi.cnpj = f.cgc"),
        QStringLiteral("and f.codigo_fornecedor = ic.codigo_fornecedor"),
        QStringLiteral("and %1.%2 = :%2").arg(a, QLatin1String(t.origem)),
        QStringLiteral("and f.codigo_fornecedor = :codigo_fornecedor"),
    };
}

// The bind name is the origin column, the same text dePara puts after its colon.
QString deParaParametro(Traducao traducao) {
    return QLatin1String(tabela(traducao).origem);
}

// Translates only at call time, in the same context that QT_TRANSLATE_NOOP marked the phrases
// with, so the current language applies.
QString deParaAssunto(Traducao traducao) {
    return QCoreApplication::translate("velko::ImportacaoPesagem", tabela(traducao).assunto);
}

// Returns the age id only when that age class ends at or before the given months; an age class
// ending later gives no row.
QStringList idadeAteMeses() {
    return {
        QStringLiteral("select i.id_idade"),
        QStringLiteral("from velko_pec.idade i"),
        QStringLiteral("where i.id_idade = :p_id_idade"),
        QStringLiteral("and i.meses_fim <= :p_meses"),
    };
}

// The strict counterpart of idadeAteMeses: a row only when the class ends after the given months,
// so for any age class at most one of the two returns it.
QStringList idadeAcimaMeses() {
    return {
        QStringLiteral("select i.id_idade"),
        QStringLiteral("from velko_pec.idade i"),
        QStringLiteral("where i.id_idade = :p_id_idade"),
        QStringLiteral("and i.meses_fim > :p_meses"),
    };
}

QStringList sexoEspecie() {
    return {
        QStringLiteral("select e.sexo"),
        QStringLiteral("from velko_pec.especie_gado e"),
        QStringLiteral("where e.id_especie_gado = :id_especie_gado"),
    };
}

// Only active classes of the given species and company are returned. There is no "order by", so
// the row order is whatever the server returns.
QStringList classesPesagemEspecie() {
    // the weighing screen's classification, without its weight
    return {
        QStringLiteral("SELECT C.ID_CLASSIFICACAO_PESAGEM, C.PESO_INICIAL, C.PESO_FINAL"),
        QStringLiteral("FROM VELKO_PEC.CLASSIFICACAO_PESAGEM C"),
        QStringLiteral("WHERE ID_ESPECIE_GADO  = :ID_ESPECIE_GADO"),
        QStringLiteral("AND C.ATIVO   = 1"),
        QStringLiteral("AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

QStringList quantidadeCabecas() {
    // the lot check's own statement: the import and the lot check count alike
    return endereco::loteEsgotado();
}

// Returns one row with the highest number of each half; nvl turns a lot with no carcasses into 0
// and 0 rather than nulls.
QStringList maiorCarcaca() {
    return {
        QStringLiteral("select nvl(max(c.carcaca1),0) maior1, nvl(max(c.carcaca2),0) maior2"),
        QStringLiteral("from velko_pec.carcaca_pesagem c"),
        QStringLiteral("where c.id_lote_abate = :id_lote_abate"),
    };
}

// "for update" locks the lot row until the transaction ends, so a second import of the same lot
// waits on it; a null import flag reads as 0.
QStringList travaLote() {
    return {
        QStringLiteral("select l.id_lote_abate, l.data_encerramento, l.usuario_encerramento,"),
        QStringLiteral("nvl(l.pesagens_importadas,0) pesagens_importadas"),
        QStringLiteral("from velko_pec.lote_abate l"),
        QStringLiteral("where l.id_lote_abate = :id_lote_abate"),
        QStringLiteral("for update"),
    };
}

// Returns in one row the lot's import flag (null as 0) and the number of carcasses already stored
// for it.
QStringList situacaoImportacao() {
    return {
        QStringLiteral("select nvl(l.pesagens_importadas,0) pesagens_importadas,"),
        QStringLiteral("(select count(1) from velko_pec.carcaca_pesagem c"),
        QStringLiteral("where c.id_lote_abate = l.id_lote_abate) carcacas"),
        QStringLiteral("from velko_pec.lote_abate l"),
        QStringLiteral("where l.id_lote_abate = :id_lote_abate"),
    };
}

// ORIGEM is written as the literal 'M' rather than bound; every other column takes the parameter
// of its own name.
QStringList insereCarcaca() {
    return {
        QStringLiteral("INSERT INTO VELKO_PEC.CARCACA_PESAGEM"),
        QStringLiteral("(ID_CARCACA_PESAGEM, ID_CLASSIFICACAO_PESAGEM, CARCACA1, CARCACA2, PESO1, PESO2,"),
        QStringLiteral("ID_QUALIDADE_CARCACA, ID_QUALIDADE_CARCACA_B, ID_TIPIFICACAO_GADO, ID_LOTE_ABATE,"),
        QStringLiteral(
            "ID_ESPECIE_GADO, ID_TIPIFICACAO_CARCACA, ID_ENDERECO_ALMOXARIFADO, ORIGEM, MODIFICADO,"),
        QStringLiteral("TARA, ID_OCORRENCIA_ABATE, NOME_TERMINAL, id_idade, ID_ENDERECO_ALMOXARIFADO_B,"),
        QStringLiteral("ID_TIPIFICACAO_GADO_B)"),
        QStringLiteral("VALUES"),
        QStringLiteral(
            "(:ID_CARCACA_PESAGEM, :ID_CLASSIFICACAO_PESAGEM, :CARCACA1, :CARCACA2, :PESO1, :PESO2,"),
        QStringLiteral(
            ":ID_QUALIDADE_CARCACA, :ID_QUALIDADE_CARCACA_B, :ID_TIPIFICACAO_GADO, :ID_LOTE_ABATE,"),
        QStringLiteral(
            ":ID_ESPECIE_GADO, :ID_TIPIFICACAO_CARCACA, :ID_ENDERECO_ALMOXARIFADO, 'M', :MODIFICADO,"),
        QStringLiteral(
            ":TARA, :ID_OCORRENCIA_ABATE, :NOME_TERMINAL, :id_idade, :ID_ENDERECO_ALMOXARIFADO_B,"),
        QStringLiteral(":ID_TIPIFICACAO_GADO_B)"),
    };
}

QStringList insereImportacao() {
    return {
        QStringLiteral("insert into velko_pec.carcaca_pesagem_importacao"),
        QStringLiteral("(id_carcaca_pesagem_importacao,"),
        QStringLiteral("id_carcaca_pesagem,"),
        QStringLiteral("data_abate,"),
        QStringLiteral("sequencia_abate,"),
        QStringLiteral("id_especie,"),
        QStringLiteral("id_idade,"),
        QStringLiteral("selecionado)"),
        QStringLiteral("values"),
        QStringLiteral("(:id_carcaca_pesagem_importacao,"),
        QStringLiteral(":id_carcaca_pesagem,"),
        QStringLiteral(":data_abate,"),
        QStringLiteral(":sequencia_abate,"),
        QStringLiteral(":id_especie,"),
        QStringLiteral(":id_idade,"),
        QStringLiteral(":selecionado)"),
    };
}

// Sets the flag that travaLote and situacaoImportacao read back as pesagens_importadas.
QStringList marcaLote() {
    return {QStringLiteral(
        " update velko_pec.lote_abate set pesagens_importadas = 1 where id_lote_abate = :id_lote_abate ")};
}

// Removes every stored file row of the lot, not just one.
QStringList apagaArquivo() {
    return {
        QStringLiteral("delete from velko_pec.lote_abate_arquivo"),
        QStringLiteral("where id_lote_abate  = :id_lote_abate"),
    };
}

// Stores the file content under a new id for the lot.
QStringList insereArquivo() {
    return {
        QStringLiteral("insert into velko_pec.lote_abate_arquivo"),
        QStringLiteral("(id_lote_abate_arquivo"),
        QStringLiteral(", id_lote_abate"),
        QStringLiteral(", arquivo)"),
        QStringLiteral("values"),
        QStringLiteral("(:id_lote_abate_arquivo"),
        QStringLiteral(",:id_lote_abate"),
        QStringLiteral(",:arquivo)"),
    };
}

// Has no company or active filter, so it returns the description of every class and not only those
// classesPesagemEspecie would return.
QString descricoesClasses() {
    return QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM, DESCRICAO FROM VELKO_PEC.CLASSIFICACAO_PESAGEM");
}

// Likewise unfiltered: every destination with its description.
QString descricoesDestinos() {
    return QStringLiteral("SELECT ID_TIPIFICACAO_GADO, DESCRICAO FROM VELKO_PEC.TIPIFICACAO_GADO");
}

} // namespace velko::importacao
