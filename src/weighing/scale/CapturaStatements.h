#pragma once

#include <QStringList>

// Statements of the live weighing from the rail scale.
namespace velko::captura {

// A half's weights and its lot's closing, locked until the capture's transaction ends; parameter
// ID_CARCACA_PESAGEM.
QStringList travaMeia();
// The capture record of a half; parameters ID_CARCACA_PESAGEM and BANDA.
QStringList leRegistro();
// Removes the capture record of a half; parameters ID_CARCACA_PESAGEM and BANDA.
QStringList apagaRegistro();
// Records a capture beside its half; parameters ID_CARCACA_PESAGEM, BANDA, PESO, LEITURA,
// DATA_CAPTURA and NOME_TERMINAL.
QStringList insereRegistro();
// How many halves of a lot were captured; parameter ID_LOTE_ABATE.
QStringList contaRegistros();
// The audit log's line of a captured weight corrected by hand; parameters FORM, ACTION and LOG.
QStringList registraCorrecao();

} // namespace velko::captura
