#pragma once

#include "weighing/import/ImportacaoPesagem.h"

#include <QString>

#include <functional>

namespace velko::db {
class Connection;
}

namespace velko {

// What an import tells whoever follows it (the screen's gauge and waiting panel): a stage begins
// with its number of steps (the file's lines, then its carcasses), and each step done.
struct AcompanhamentoImportacao {
    std::function<void(int passos)> etapa;
    std::function<void(int feitos)> avanco;
};

// The whole import of the weighing file at path into the lot: a closed lot, or one whose weighings are
// imported, is refused; the file is read and checked whole, then its carcasses and the copy of the file are
// stored in one transaction. A failure leaves nothing stored and propagates.
void ImportaArquivoPesagem(db::Connection& connection, const LayoutImportacao& layout,
                           const LoteImportacao& lote, const QString& terminal, const QString& path,
                           const AcompanhamentoImportacao& acompanhamento = {});

} // namespace velko
