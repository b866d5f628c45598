#pragma once

#include <QStringList>

// Statements of the producer's statement of a lot.
namespace velko::demonstrativo {

// The carcass lines of the statement; parameter ID_LOTE_ABATE.
QStringList carcacas();

} // namespace velko::demonstrativo
