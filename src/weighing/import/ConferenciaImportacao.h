#pragma once

#include "weighing/import/ImportacaoPesagem.h"

#include <vector>

namespace velko::db {
class Connection;
}

namespace velko {

// Refuses, before a file is read, a configuration the import must not use: a mapping the import
// cannot read (the check of the layout screen), a default code that does not exist, or a default
// storage address that cannot take carcasses of the lot's day. The file check makes the same one.
void ConfereConfiguracaoImportacao(db::Connection& connection, const LayoutImportacao& layout,
                                   const LoteImportacao& lote);

// Refuses carcasses that their storage address cannot take all together: the address checks of the
// weighing screen for as many carcasses as the file brings there and for each gender class, products
// that may not be mixed, and the room's capacity for the day. Run under the lot's lock before they
// are stored.
void ConfereEnderecosCarcacas(db::Connection& connection, const LoteImportacao& lote,
                              const std::vector<CarcacaImportada>& carcacas);

} // namespace velko
