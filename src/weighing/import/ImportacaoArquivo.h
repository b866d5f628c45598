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
// The reading of the file is a stage of kPassosLeitura steps, the thousandths of the file read: a
// file read as a stream does not know its number of lines before its end.
struct AcompanhamentoImportacao {
    static constexpr int kPassosLeitura = 1000;
    std::function<void(int passos)> etapa;
    std::function<void(int feitos)> avanco;
};

// Every line of the weighing file at path, in order, to porLinha with its 1-based number; the file
// is read once, as a stream, and acompanhamento told how much of it is read. The refusals of
// LeitorArquivoPesagem stop it.
void PercorreArquivoPesagem(const QString& path, const AcompanhamentoImportacao& acompanhamento,
                            const std::function<void(const QString& linha, int numero)>& porLinha);

// The whole import of the weighing file at path into the lot: a closed lot, or one whose weighings are
// imported, is refused; the file is read and checked whole, then its carcasses and the copy of the file are
// stored in one transaction. A failure leaves nothing stored and propagates.
void ImportaArquivoPesagem(db::Connection& connection, const LayoutImportacao& layout,
                           const LoteImportacao& lote, const QString& terminal, const QString& path,
                           const AcompanhamentoImportacao& acompanhamento = {});

} // namespace velko
