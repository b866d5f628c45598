#pragma once

#include <QStringList>

// Statements of the half-carcass labels.
namespace velko::etiqueta {

// What the labels of a lot's halves print; parameter ID_LOTE_ABATE.
QStringList etiquetas();
// Whether a lot exists; parameter ID_LOTE_ABATE.
QStringList lote();
// The carcass of a lot that holds a half's number; parameters ID_LOTE_ABATE and NUMERO.
QStringList carcacaPorNumero();

} // namespace velko::etiqueta
