#pragma once

#include "platform/db/core/Variant.h"
#include "weighing/ConferenciaLote.h"

namespace velko::db {
class Connection;
}

namespace velko {

// The lot's settlement and invoicing, which decide whether a closed lot may be reopened.
struct AcertoLote {
    double acertoEncerrado = 0;
    double acertosCancelados = 0;
    db::Variant liberacaoFaturamento; // Null until the lot is released for invoicing

    // A closed settlement holds the lot unless every settlement of it was cancelled.
    bool prende() const { return !(acertoEncerrado == 0 || acertosCancelados == 1); }
};

// Read from the lot itself: a lot without carcasses has the same settlement as one with them.
AcertoLote LeAcertoLote(db::Connection& connection, double lote);

// Carcasses of the lot with a half still weighing 0.
int CarcacasSemPeso(db::Connection& connection, double lote);

// The actions on a whole lot. Each runs in one transaction of its own: the lot is locked and read
// again first (ConfereLote), and refused with LoteAlterado when another station closed, reopened,
// imported or undid it since `lida` was read; a failure, or a stop at any moment, leaves the lot
// exactly as it was.

// Closes the lot's weighing and quarters its carcasses into stock. Returns the carcasses quartered.
int EncerraLote(db::Connection& connection, double lote, const SituacaoLote& lida,
                const db::Variant& empresa);

// Reopens the lot's weighing (its prices go) and takes every quarter of its carcasses out of
// stock: a lot that a stopped closing of an earlier version left with part of its quarters is whole
// again once reopened, and closing it again quarters it whole. A lot released for invoicing or held
// by a closed settlement is refused. Returns the carcasses whose quarters went.
int LiberaLote(db::Connection& connection, double lote, const SituacaoLote& lida, const db::Variant& empresa);

// Takes out of the lot what its imports brought: those carcasses with their slaughter and import
// records, the stored copy of the file and the lot's import mark; carcasses generated in the lot
// stay. A lot with quarters still in stock is refused. Returns the carcasses removed.
int DesfazImportacao(db::Connection& connection, double lote, const SituacaoLote& lida);

} // namespace velko
