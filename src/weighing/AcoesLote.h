#pragma once

#include "platform/db/dataset/DbError.h"
#include "platform/db/dataset/Variant.h"

#include <QString>

namespace velko::db {
class Connection;
}

namespace velko {

// What a screen read of a lot at its last refresh. A lot action acts on the lot as it stands in
// the database: it reads the lot again under a lock and refuses when it no longer stands so.
struct SituacaoLote {
    double lote = 0;
    bool existe = false;
    db::Variant encerramento; // Null while the lot is open
    QString usuarioEncerramento;
    double pesagensImportadas = 0;
    double importadas = 0; // carcasses of the lot that came from a file (they have import records)
    double acertoEncerrado = 0;
    double acertosCancelados = 0;
    db::Variant liberacaoFaturamento;

    bool encerrado() const { return !encerramento.isNullOrEmpty(); }
    // A closed settlement holds the lot unless every settlement of it was cancelled.
    bool presoPorAcerto() const { return !(acertoEncerrado == 0 || acertosCancelados == 1); }
};

// The lot as it stands now. With trava, inside a transaction, the lot's row stays locked to its end
// (on SQLite the write transaction is that lock).
SituacaoLote LeSituacaoLote(db::Connection& connection, double lote, bool trava = false);

// Refusal of a lot action because another station closed, reopened, imported or undid the lot
// since the screen read it: the screen refreshes and shows the message.
class LoteAlterado : public db::AppError {
public:
    explicit LoteAlterado(const QString& message) : db::AppError(message) {}
};

// The message that names what changed between two readings of a lot; empty when nothing that
// matters to its actions did.
QString MudancaDoLote(const SituacaoLote& lida, const SituacaoLote& agora);

// Reads the lot under the lock of the transaction that is open and throws LoteAlterado when it no
// longer stands as `lida`. Returns what it read.
SituacaoLote ConfereLote(db::Connection& connection, const SituacaoLote& lida);

// Carcasses of the lot with a half still weighing 0.
int CarcacasSemPeso(db::Connection& connection, double lote);

// Closes the lot's weighing and quarters its carcasses into stock, all in one transaction: a
// failure or a stop at any moment leaves the lot open with no quarter of this closing. Returns the
// carcasses quartered.
int EncerraLote(db::Connection& connection, const SituacaoLote& lida, const db::Variant& empresa);

// Reopens the lot's weighing (its prices go) and takes every quarter of its carcasses out of
// stock, in one transaction: a lot that a stopped closing left with part of its quarters is whole
// again once reopened, and closing it again quarters it whole. A lot released for invoicing or held by a
// closed settlement is refused. Returns the carcasses whose quarters went.
int LiberaLote(db::Connection& connection, const SituacaoLote& lida, const db::Variant& empresa);

// Takes out of the lot what its imports brought, in one transaction: those carcasses with their
// slaughter and import records, the stored copy of the file and the lot's import mark; carcasses
// generated in the lot stay. A closed lot, or one with quarters still in stock, is refused.
// Returns the carcasses removed.
int DesfazImportacao(db::Connection& connection, const SituacaoLote& lida);

} // namespace velko
