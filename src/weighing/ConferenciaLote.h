#pragma once

#include "platform/db/core/DbError.h"
#include "platform/db/core/Variant.h"

#include <QString>

namespace velko::db {
class Connection;
}

namespace velko {

// What decides which writes a lot takes: whether it exists, is closed (when, by whom) and had its
// weighings imported.
struct SituacaoLote {
    bool existe = false;
    db::Variant dataEncerramento; // Null while the lot is open
    QString usuarioEncerramento;
    bool importado = false;

    bool encerrado() const { return existe && !dataEncerramento.isNullOrEmpty(); }
};

// A write refused because another station changed the lot since the screen read it; the message
// says what changed, in the operator's words.
class LoteAlterado : public db::AppError {
public:
    using AppError::AppError;
};

// The lot's state read under the lot's lock, which holds until the caller's transaction ends.
SituacaoLote TravaSituacaoLote(db::Connection& connection, double lote);

// What another station did to the lot between the state a screen read and the state now; empty
// when nothing that matters to a write changed.
QString MudancaLote(double lote, const SituacaoLote& lida, const SituacaoLote& atual);

// The re-check every write on a lot makes in its own transaction: locks the lot and refuses
// (LoteAlterado) when it is no longer as read, or when it is closed (a closed lot takes no change of
// its carcasses, whatever the screen showed). Returns the state now.
SituacaoLote ConfereLote(db::Connection& connection, double lote, const SituacaoLote& lida,
                         bool exigeAberto = true);

// Refuses (LoteAlterado) a write that adds to a lot closed meanwhile, as an import's storing; the
// lot is locked until the caller's transaction ends.
void RecusaLoteEncerrado(db::Connection& connection, double lote);

} // namespace velko
