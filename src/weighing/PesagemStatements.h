#pragma once

#include <QString>
#include <QStringList>

// Statements of the weighing screen that its companion screens use too, line by line.
namespace velko::pesagem {

// The list of the lot's carcasses; parameter ID_LOTE_ABATE.
QStringList mainTable();
// The production lines the user may work with, the current company's first.
QStringList empresa();
// The weight class of a carcass; parameters ID_ESPECIE_GADO, PESO, CODIGO_EMPRESA.
QStringList classificacaoPesagem();
// Head count, total and mean weight of a lot; parameter ID_LOTE_ABATE.
QStringList total();
// The company's weighing parameters; parameter codigo_empresa.
QStringList parametro();
// The lot's header; parameter id_lote_abate.
QStringList loteAbate();
// The slaughter date of a lot with a slaughter schedule; parameter id_lote_abate.
QStringList dataAbateDoLote();
// The company of a lot: the company of its purchase order.
QStringList empresaDoLote();
// Writing a corrected carcass of the list, and deleting one; parameters from the row.
QStringList modificaCarcaca();
QStringList excluiCarcaca();
// Quartering of one carcass into stock, and its reversal; parameter p_id_carcaca_pesagem. They
// commit nothing themselves: inside a transaction they belong to it.
QStringList geraQuarteio();
QStringList estornaQuarteio();
// Removes the carcasses that imports brought into the lot (the others stay), their slaughter and
// import records, the stored copy of the file and the lot's import mark; commits nothing itself.
// Parameter id_lote_abate.
QStringList desfazImportacao();
// The company's import configuration with the descriptions of its codes; parameter CODIGO_EMPRESA.
QStringList importacaoCarcaca();
// Writing the configuration back; parameters from the row.
QStringList modificaImportacaoCarcaca();
// The search of a catalogue: its key titled "Código" (or keyTitle) and its description titled
// "Descrição", then an optional condition or order. Every part comes from the program.
QString pesquisaCatalogo(const char* table, const char* key, const char* rest = "",
                         const char* keyTitle = "Código");
// The lot's highest half-carcass numbers; parameter id_lote_abate.
QStringList ultimoNumero();
// The lot's weighing start and end; parameters data_inicio, data_fim, id_lote_abate.
QStringList horariosLote();
// A generated carcass and its slaughter record; parameters named after the columns.
QStringList insereCarcacaGerada();
QStringList atualizaRegistroAbate();
// The next carcass id of a generated head.
QString sequenciaCarcaca();
// The species typed in the series: its name and whether it is active; parameter id_especie_gado.
QStringList especieGerar();
// The station's scale parameters; parameters codigo_empresa, estacao.
QStringList parametroBalanca();
// When the lot was closed (null while open); parameter id_lote_abate.
QStringList encerramentoLote();
// The search of the lots of a slaughter day on a production line. Both values come from the
// program: the day as it formats it (dd/MM/yyyy) and the line's key as read (or NULL).
QString pesquisaLote(const QString& dia, const QString& linha);

} // namespace velko::pesagem
