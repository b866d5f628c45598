#pragma once

#include <QStringList>

// Statements of the dead-animal count of a lot.
namespace velko::mortos {

// The lot's two counts and the placeholders the caller fills; parameter ID_LOTE_ABATE.
QStringList loteAbate();
// Writes the two counts; parameters from the row.
QStringList modificaLoteAbate();
// The company's destinations for dead animals, the lot's carcasses with each of them and the
// animals received; parameters ID_LOTE_ABATE and CODIGO_EMPRESA.
QStringList validaDados();

} // namespace velko::mortos
