#pragma once

#include <QStringList>

// Statements of the lot summary.
namespace velko::resumo {

// The lot's header, its recorded dead-animal counts and those the pens and carcasses hold until
// the closing; parameter ID_LOTE_ABATE.
QStringList cabecalho();
// The lines of the summary's listing, by weight class then by destination; parameter ID_LOTE_ABATE.
QStringList grupos();

} // namespace velko::resumo
