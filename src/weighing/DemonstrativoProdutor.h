#pragma once

#include "weighing/ResumoLote.h"

#include <QStringList>

#include <vector>

namespace velko::db {
class Connection;
}

namespace velko::pesagem {

// Kilograms in one arroba, the unit in which cattle are paid.
inline constexpr double kQuilosPorArroba = 15.0;
// Kilograms as arrobas, to two decimals.
double emArrobas(double quilos);

// The statement of a lot for the producer who sold it: the lot's summary (heads, dead animals,
// weights by class and destination, state), one line per carcass, and the tare and discount that
// the carcasses carry.
struct DemonstrativoProdutor {
    ResumoLote resumo;
    int carcacas = 0; // lines of the statement: the carcasses the weighing screen lists
    double taraMinima = 0, taraMaxima = 0;
    double descontoMinimo = 0, descontoMaximo = 0;

    bool provisorio() const { return !resumo.encerrado; }
    // The header lines: lot, producer, date, heads, dead, state.
    QStringList cabecalho() const;
    // The closing lines: totals and means in kg and arrobas, by class, by destination, tare, discount.
    QStringList totais() const;
};

// Throws AppError when the lot does not exist.
DemonstrativoProdutor leDemonstrativoProdutor(db::Connection& connection, double lote);

} // namespace velko::pesagem
