#pragma once

#include "weighing/import/ImportacaoPesagem.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace velko::db {
class Connection;
}

namespace velko {

// Stores the carcasses read from a weighing file in one transaction: the carcass rows, one import
// record per carcass and the lot's import mark. Inside it the lot is locked and read again: a lot
// whose weighings another import stored meanwhile, or without animals left for these carcasses, is
// refused and nothing is stored. The half-carcass numbers go on after the lot's highest number as
// it stands then. progresso is told the number of carcasses stored so far. With arquivo, the copy
// of the file replaces the lot's earlier one in the same transaction: an imported lot never lacks
// its copy, and a copy that cannot be written stores nothing of the import.
void GravaCarcacasImportadas(db::Connection& connection, const LoteImportacao& lote,
                             std::vector<CarcacaImportada>& carcacas,
                             const std::function<void(int)>& progresso = {},
                             const QString* arquivo = nullptr);

// Refuses a lot whose weighings were imported and are still there: they are undone first.
void RecusaLoteImportado(db::Connection& connection, double lote);

// Refuses a closed lot before anything is read, naming its closing: a closed lot is never
// quartered again, so carcasses stored into it would stay out of stock and could not be undone.
void RecusaImportacaoLoteEncerrado(db::Connection& connection, double lote);

// Replaces the lot's stored copy of the imported file by these lines, each ended by CR LF; the
// earlier copy stays when the new one cannot be written. Inside an open transaction it belongs to
// that transaction.
void GravaArquivoImportado(db::Connection& connection, double lote, const QStringList& linhas);
// The same with the text already made (textoDoArquivo, or built line by line as a file is read).
void GravaArquivoImportado(db::Connection& connection, double lote, const QString& texto);

// The text stored for the lines: each one, blank ones included, followed by CR LF.
QString textoDoArquivo(const QStringList& linhas);

} // namespace velko
