#pragma once

#include <QString>
#include <QStringList>

// Statements of the weighing file import, line by line.
namespace velko::importacao {

// The company's import configuration; parameter codigo_empresa.
QStringList importacaoCarcaca();
// Its field rows, with the highest imported field number and final position; parameter
// id_importacao_carcaca.
QStringList importacaoCarcacaCampos();

// The five supplier code translations.
enum class Traducao { Especie, Destino, TipificacaoCarcaca, Qualidade, Idade };
// Parameters: the origin column's name (origemParametro) and codigo_fornecedor.
QStringList dePara(Traducao traducao);
QString deParaParametro(Traducao traducao);
// The subject the translation's failure message names ("para o Destino ").
QString deParaAssunto(Traducao traducao);

// Reclassification: parameters p_id_idade, p_meses; and the species' sex, id_especie_gado.
QStringList idadeAteMeses();
QStringList idadeAcimaMeses();
QStringList sexoEspecie();

// The active weighing classes of a gender for a company, read once per import and matched by
// weight in memory; parameters ID_ESPECIE_GADO, CODIGO_EMPRESA.
QStringList classesPesagemEspecie();

// Received and weighed heads of a lot; parameter ID_LOTE_ABATE.
QStringList quantidadeCabecas();
// The lot's highest half-carcass number; parameter id_lote_abate.
QStringList maiorCarcaca();
// Locks the lot row until the transaction ends (an import's storing, a generated series), so that
// one station at a time numbers and counts the lot's carcasses; reads whether the lot is closed (when
// and by whom) and whether its weighings were imported.
// Parameter id_lote_abate.
QStringList travaLote();
// The lot's import mark and its number of carcasses; parameter id_lote_abate.
QStringList situacaoImportacao();

// Storing: carcass row, import record, the lot mark, the stored copy of the file. The carcass takes
// its key from its sequence as it is inserted, and its import record takes that key and one of its own.
QStringList insereCarcaca();
QStringList insereImportacao();
QStringList marcaLote();
QStringList apagaArquivo();
QStringList insereArquivo();
// Every weight class and every destination with its description, for the file check's summary.
QString descricoesClasses();
QString descricoesDestinos();

} // namespace velko::importacao
