/*
 * Holds what every reader shares: converting a unit to kilograms, and choosing the reader from the
 * format text, which must be exactly "sics" or "continuous" or start with "regex:"; anything else
 * throws AppError naming it.
 */
#include "weighing/scale/LeitorBalanca.h"

#include "platform/db/core/DbError.h"
#include "weighing/scale/LeitorContinuo.h"
#include "weighing/scale/LeitorRegex.h"
#include "weighing/scale/LeitorSics.h"
#include <QCoreApplication>

namespace velko::pesagem {

bool converteParaKg(double valor, const QString& unidade, double& kg) {
    const QString u = unidade.trimmed().toLower();
    if (u.isEmpty() || u == QLatin1String("kg"))
        kg = valor;
    else if (u == QLatin1String("g"))
        kg = valor / 1000;
    else if (u == QLatin1String("lb"))
        kg = valor * 0.45359237;
    else
        return false;
    return true;
}

std::unique_ptr<LeitorBalanca> criaLeitorBalanca(const QString& formato) {
    if (formato == QLatin1String("sics"))
        return std::make_unique<LeitorSics>();
    if (formato == QLatin1String("continuous"))
        return std::make_unique<LeitorContinuo>();
    if (formato.startsWith(QLatin1String("regex:")))
        return std::make_unique<LeitorRegex>(formato.mid(6));
    throw db::AppError(QCoreApplication::translate(
                           "velko::pesagem::LeitorBalanca",
                           "Formato de balança desconhecido: \"%1\" (use sics, continuous ou regex:PADRÃO).")
                           .arg(formato));
}

} // namespace velko::pesagem
