/*
 * Builds the named list of every SQL statement the weighing module writes by calling each
 * statement function directly, and looks one up by name. Names are the namespace and function,
 * with a third part for the catalogue, table or translation variant an entry was built with.
 * Functions that return one QString are wrapped into a one-line QStringList, so every entry has
 * the same shape. Statements that embed values are built with fixed ones: company "1", class 1 and
 * the given slaughter day. The list is rebuilt on every call, and declaracao scans it from the
 * start.
 */
#include "weighing/CatalogoDeclaracoes.h"

#include "weighing/CodigosStatements.h"
#include "weighing/ConfiguracaoStatements.h"
#include "weighing/DemonstrativoProdutorStatements.h"
#include "weighing/DetalheStatements.h"
#include "weighing/EncerramentoStatements.h"
#include "weighing/EnderecoStatements.h"
#include "weighing/EtiquetaStatements.h"
#include "weighing/PesagemStatements.h"
#include "weighing/QuantidadeMortosStatements.h"
#include "weighing/ResumoLoteStatements.h"
#include "weighing/import/ImportacaoStatements.h"
#include "weighing/scale/CapturaStatements.h"

namespace velko::catalogo {

// Nothing is cached: each call runs every statement function again with the day given, so the list
// always carries the current text of the statement files. The cost is building all the entries
// even when one is wanted.
std::vector<Declaracao> declaracoes(const QDate& diaAbate) {
    // Wraps statements returned as a single QString, so they sit beside the multi-line ones that
    // already come as QStringList. Each wrapped entry then has exactly one line.
    const auto um = [](const QString& line) { return QStringList{line}; };
    // Company written as text into the address search, matching what EnderecoDisponivel writes for
    // a company whose number formats as 1. It is not read from the database here.
    const QString empresa = QStringLiteral("1");
    // Same dd/MM/yyyy format EnderecoDisponivel uses: day and month with two digits, year with
    // four, separated by slashes. This way the listed statement has the text the program would
    // send for that day.
    const QString dia = diaAbate.toString(QStringLiteral("dd/MM/yyyy"));
    // Built once and used twice: as its own entry and as the inner query given to
    // enderecoDisponivel. The two entries therefore carry the same embedded search text.
    const QString disponiveis = endereco::enderecosDisponiveis(empresa, dia);
    // Built once with 1 and passed to configuracao::enderecoPadrao, so that derived entry contains
    // the same search as the pesquisaEnderecoPadrao entry.
    const QString enderecoPadrao = configuracao::pesquisaEnderecoPadrao(1);
    using codigos::Catalogo;
    using importacao::Traducao;
    // The entries are grouped by namespace only for reading. declaracao returns the first entry
    // whose name matches, so a name written twice would hide the later entry and its statement
    // could never be found by name.
    return {
        {QStringLiteral("pesagem.mainTable"), pesagem::mainTable()},
        {QStringLiteral("pesagem.empresa"), pesagem::empresa()},
        {QStringLiteral("pesagem.classificacaoPesagem"), pesagem::classificacaoPesagem()},
        {QStringLiteral("pesagem.total"), pesagem::total()},
        {QStringLiteral("pesagem.parametro"), pesagem::parametro()},
        {QStringLiteral("pesagem.loteAbate"), pesagem::loteAbate()},
        {QStringLiteral("pesagem.dataAbateDoLote"), pesagem::dataAbateDoLote()},
        {QStringLiteral("pesagem.empresaDoLote"), pesagem::empresaDoLote()},
        {QStringLiteral("pesagem.modificaCarcaca"), pesagem::modificaCarcaca()},
        {QStringLiteral("pesagem.excluiCarcaca"), pesagem::excluiCarcaca()},
        {QStringLiteral("pesagem.geraQuarteio"), pesagem::geraQuarteio()},
        {QStringLiteral("pesagem.estornaQuarteio"), pesagem::estornaQuarteio()},
        {QStringLiteral("pesagem.desfazImportacao"), pesagem::desfazImportacao()},
        {QStringLiteral("pesagem.importacaoCarcaca"), pesagem::importacaoCarcaca()},
        {QStringLiteral("pesagem.modificaImportacaoCarcaca"), pesagem::modificaImportacaoCarcaca()},
        {QStringLiteral("pesagem.pesquisaCatalogo.especieAtiva"),
         um(pesagem::pesquisaCatalogo("VELKO_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO", "WHERE ativo = 1"))},
        {QStringLiteral("pesagem.pesquisaCatalogo.especie"),
         um(pesagem::pesquisaCatalogo("VELKO_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO"))},
        {QStringLiteral("pesagem.pesquisaCatalogo.tipificacaoGado"),
         um(pesagem::pesquisaCatalogo("VELKO_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO"))},
        {QStringLiteral("pesagem.pesquisaCatalogo.tipificacaoCarcaca"),
         um(pesagem::pesquisaCatalogo("VELKO_PEC.TIPIFICACAO_CARCACA", "ID_TIPIFICACAO_CARCACA"))},
        {QStringLiteral("pesagem.pesquisaCatalogo.qualidadeCarcaca"),
         um(pesagem::pesquisaCatalogo("VELKO_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA"))},
        {QStringLiteral("pesagem.pesquisaCatalogo.idade"),
         um(pesagem::pesquisaCatalogo("VELKO_PEC.IDADE", "CODIGO_IDADE"))},
        {QStringLiteral("pesagem.pesquisaCatalogo.ocorrenciaAbate"),
         um(pesagem::pesquisaCatalogo("VELKO_PEC.OCORRENCIA_ABATE", "ID_OCORRENCIA_ABATE",
                                      "ORDER BY DESCRICAO", "ID"))},
        {QStringLiteral("pesagem.ultimoNumero"), pesagem::ultimoNumero()},
        {QStringLiteral("pesagem.horariosLote"), pesagem::horariosLote()},
        {QStringLiteral("pesagem.insereCarcacaGerada"), pesagem::insereCarcacaGerada()},
        {QStringLiteral("pesagem.atualizaRegistroAbate"), pesagem::atualizaRegistroAbate()},
        {QStringLiteral("pesagem.sequenciaCarcaca"), um(pesagem::sequenciaCarcaca())},
        {QStringLiteral("pesagem.especieGerar"), pesagem::especieGerar()},
        {QStringLiteral("pesagem.parametroBalanca"), pesagem::parametroBalanca()},
        {QStringLiteral("pesagem.encerramentoLote"), pesagem::encerramentoLote()},
        {QStringLiteral("pesagem.pesquisaLote"), um(pesagem::pesquisaLote(dia, QStringLiteral("1")))},

        {QStringLiteral("codigos.existe.especie"), um(codigos::existe(Catalogo::Especie))},
        {QStringLiteral("codigos.existe.destino"), um(codigos::existe(Catalogo::Destino))},
        {QStringLiteral("codigos.existe.tipificacaoCarcaca"),
         um(codigos::existe(Catalogo::TipificacaoCarcaca))},
        {QStringLiteral("codigos.existe.qualidade"), um(codigos::existe(Catalogo::Qualidade))},
        {QStringLiteral("codigos.existe.ocorrencia"), um(codigos::existe(Catalogo::Ocorrencia))},
        {QStringLiteral("codigos.existe.classificacaoPesagem"),
         um(codigos::existe(Catalogo::ClassificacaoPesagem))},

        {QStringLiteral("endereco.loteEsgotado"), endereco::loteEsgotado()},
        {QStringLiteral("endereco.camaraEndereco"), endereco::camaraEndereco()},
        {QStringLiteral("endereco.bloqueioEndereco"), endereco::bloqueioEndereco()},
        {QStringLiteral("endereco.situacaoEndereco"), endereco::situacaoEndereco()},
        {QStringLiteral("endereco.produtoEspecie"), endereco::produtoEspecie()},
        {QStringLiteral("endereco.misturaProdutos"), endereco::misturaProdutos()},
        {QStringLiteral("endereco.enderecosDisponiveis"), um(disponiveis)},
        {QStringLiteral("endereco.ocupacaoCamara"), endereco::ocupacaoCamara()},
        {QStringLiteral("endereco.enderecoDisponivel"), um(endereco::enderecoDisponivel(disponiveis))},

        {QStringLiteral("encerramento.liberacaoFaturamento"), encerramento::liberacaoFaturamento()},
        {QStringLiteral("encerramento.encerraPesagem"), encerramento::encerraPesagem()},
        {QStringLiteral("encerramento.liberaPesagem"), encerramento::liberaPesagem()},
        {QStringLiteral("encerramento.acertoLote"), encerramento::acertoLote()},
        {QStringLiteral("encerramento.carcacasImportadas"), encerramento::carcacasImportadas()},
        {QStringLiteral("encerramento.carcacasSemPeso"), encerramento::carcacasSemPeso()},
        {QStringLiteral("encerramento.carcacasQuarteio"), encerramento::carcacasQuarteio()},
        {QStringLiteral("encerramento.carcacasEmEstoque"), encerramento::carcacasEmEstoque()},
        {QStringLiteral("encerramento.quartosEmEstoque"), encerramento::quartosEmEstoque()},
        {QStringLiteral("encerramento.mortosCurral"), encerramento::mortosCurral()},

        {QStringLiteral("mortos.loteAbate"), mortos::loteAbate()},
        {QStringLiteral("mortos.modificaLoteAbate"), mortos::modificaLoteAbate()},
        {QStringLiteral("mortos.validaDados"), mortos::validaDados()},

        {QStringLiteral("importacao.importacaoCarcaca"), importacao::importacaoCarcaca()},
        {QStringLiteral("importacao.importacaoCarcacaCampos"), importacao::importacaoCarcacaCampos()},
        {QStringLiteral("importacao.dePara.especie"), importacao::dePara(Traducao::Especie)},
        {QStringLiteral("importacao.dePara.destino"), importacao::dePara(Traducao::Destino)},
        {QStringLiteral("importacao.dePara.tipificacaoCarcaca"),
         importacao::dePara(Traducao::TipificacaoCarcaca)},
        {QStringLiteral("importacao.dePara.qualidade"), importacao::dePara(Traducao::Qualidade)},
        {QStringLiteral("importacao.dePara.idade"), importacao::dePara(Traducao::Idade)},
        {QStringLiteral("importacao.idadeAteMeses"), importacao::idadeAteMeses()},
        {QStringLiteral("importacao.idadeAcimaMeses"), importacao::idadeAcimaMeses()},
        {QStringLiteral("importacao.sexoEspecie"), importacao::sexoEspecie()},
        {QStringLiteral("importacao.classesPesagemEspecie"), importacao::classesPesagemEspecie()},
        {QStringLiteral("importacao.quantidadeCabecas"), importacao::quantidadeCabecas()},
        {QStringLiteral("importacao.maiorCarcaca"), importacao::maiorCarcaca()},
        {QStringLiteral("importacao.travaLote"), importacao::travaLote()},
        {QStringLiteral("importacao.situacaoImportacao"), importacao::situacaoImportacao()},
        {QStringLiteral("importacao.insereCarcaca"), importacao::insereCarcaca()},
        {QStringLiteral("importacao.insereImportacao"), importacao::insereImportacao()},
        {QStringLiteral("importacao.marcaLote"), importacao::marcaLote()},
        {QStringLiteral("importacao.apagaArquivo"), importacao::apagaArquivo()},
        {QStringLiteral("importacao.insereArquivo"), importacao::insereArquivo()},
        {QStringLiteral("importacao.descricoesClasses"), um(importacao::descricoesClasses())},
        {QStringLiteral("importacao.descricoesDestinos"), um(importacao::descricoesDestinos())},

        {QStringLiteral("configuracao.pesquisaFornecedor"), um(configuracao::pesquisaFornecedor())},
        {QStringLiteral("configuracao.importacaoCarcacaCampos"), configuracao::importacaoCarcacaCampos()},
        {QStringLiteral("configuracao.modificaImportacaoCarcacaCampos"),
         configuracao::modificaImportacaoCarcacaCampos()},
        {QStringLiteral("configuracao.pesquisaEnderecoPadrao"), um(enderecoPadrao)},
        {QStringLiteral("configuracao.enderecoPadrao"), configuracao::enderecoPadrao(enderecoPadrao)},
        {QStringLiteral("configuracao.especie"), configuracao::especie()},
        {QStringLiteral("configuracao.idade"), configuracao::idade()},

        {QStringLiteral("detalhe.pesquisaClassificacao"), um(detalhe::pesquisaClassificacao(1))},
        {QStringLiteral("detalhe.especie"), detalhe::especie()},
        {QStringLiteral("detalhe.classificacaoPorPeso"), detalhe::classificacaoPorPeso()},

        {QStringLiteral("resumo.cabecalho"), resumo::cabecalho()},
        {QStringLiteral("resumo.grupos"), resumo::grupos()},

        {QStringLiteral("demonstrativo.carcacas"), demonstrativo::carcacas()},

        {QStringLiteral("etiqueta.etiquetas"), etiqueta::etiquetas()},
        {QStringLiteral("etiqueta.lote"), etiqueta::lote()},
        {QStringLiteral("etiqueta.carcacaPorNumero"), etiqueta::carcacaPorNumero()},

        {QStringLiteral("captura.travaMeia"), captura::travaMeia()},
        {QStringLiteral("captura.leRegistro"), captura::leRegistro()},
        {QStringLiteral("captura.apagaRegistro"), captura::apagaRegistro()},
        {QStringLiteral("captura.insereRegistro"), captura::insereRegistro()},
        {QStringLiteral("captura.contaRegistros"), captura::contaRegistros()},
        {QStringLiteral("captura.registraCorrecao"), captura::registraCorrecao()},
    };
}

// Builds the full list for diaAbate and compares names with exact, case-sensitive QString
// equality. A name differing only in case, or missing the variant part, finds nothing.
QStringList declaracao(const QString& nome, const QDate& diaAbate) {
    // Stops at the first match, so lookup order is the order the entries are written in
    // declaracoes.
    for (const Declaracao& d : declaracoes(diaAbate))
        if (d.nome == nome)
            return d.linhas;
    // An unknown name yields an empty QStringList, the same as an entry with no lines, so callers
    // cannot tell the two apart from the result alone.
    return {};
}

} // namespace velko::catalogo
