#pragma once

#include <QStringList>

// Statements of the closing and reopening of a lot's weighing.
namespace velko::encerramento {

// When the lot was released for invoicing; parameter Id_Lote_Abate.
QStringList liberacaoFaturamento();
// The server's closing and reopening of the weighing, each committing itself; parameters
// p_id_lote_abate and p_codigo_empresa.
QStringList encerraPesagem();
QStringList liberaPesagem();
// Dead animals recorded in the lot's pens; parameter id_lote_abate.
QStringList mortosCurral();

} // namespace velko::encerramento
