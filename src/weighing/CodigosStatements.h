#pragma once

#include "weighing/CodigosCarcaca.h"

#include <QString>

namespace velko::codigos {

// Whether a code of the catalogue has a row; parameter codigo.
QString existe(Catalogo catalogo);

} // namespace velko::codigos
