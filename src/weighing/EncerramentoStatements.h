#pragma once

#include <QStringList>

// Statements of the closing and reopening of a lot's weighing.
namespace velko::encerramento {

// When the lot was released for invoicing; parameter Id_Lote_Abate.
QStringList liberacaoFaturamento();
// The server's closing and reopening of the weighing; parameters p_id_lote_abate and
// p_codigo_empresa. They commit nothing themselves: the caller's transaction holds them together
// with the quartering (outside one, each runs in a transaction of its own).
QStringList encerraPesagem();
QStringList liberaPesagem();
// The lot's settlement and its release for invoicing; parameter id_lote_abate.
QStringList acertoLote();
// Carcasses of the lot that came from a file (they have import records); parameter id_lote_abate.
QStringList carcacasImportadas();
// Carcasses of the lot with a half still weighing 0; parameter id_lote_abate.
QStringList carcacasSemPeso();
// The carcasses of the lot that the closing quarters into stock, with the quarters each has there
// already; parameter id_lote_abate.
QStringList carcacasQuarteio();
// Carcasses of the lot (or quartered for it) with quarters in stock, and how many quarters;
// parameter id_lote_abate.
QStringList carcacasEmEstoque();
QStringList quartosEmEstoque();
// Dead animals recorded in the lot's pens; parameter id_lote_abate.
QStringList mortosCurral();

} // namespace velko::encerramento
