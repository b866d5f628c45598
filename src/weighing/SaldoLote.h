#pragma once

#include <QString>

namespace velko::db {
class Connection;
}

// The lot's head count before carcasses are generated: how many animals the lot received and how
// many carcasses it has, and whether a number more fits. No widgets: the weighing screen shows the
// message (and asks where the verdict is a question).
namespace velko::pesagem {

struct SaldoLote {
    double recebidas = 0; // animals received into the lot's pens
    double pesadas = 0;   // carcasses of the lot
    double restantes() const { return recebidas - pesadas; }
};

// The lot's head count; parameter the lot's id.
SaldoLote LeSaldoLote(db::Connection& connection, double lote);

struct VerificacaoLote {
    enum class Veredicto {
        Cabe,      // the carcasses fit in what is left
        Perguntar, // they do not, but the dead-animal count decides at the closing: ask the operator
        Recusado,  // they do not: refused
    };
    Veredicto veredicto = Veredicto::Cabe;
    QString mensagem; // the question or the refusal, in the user's language; empty when they fit
    SaldoLote saldo;
};

// Whether `quantidade` more carcasses fit in lot `lote`. Companies that record dead animals
// (`informaMortos`) prove the count when the lot is closed: the operator is asked instead of refused.
VerificacaoLote VerificaLoteEsgotado(db::Connection& connection, double lote, double quantidade,
                                     bool informaMortos);

} // namespace velko::pesagem
