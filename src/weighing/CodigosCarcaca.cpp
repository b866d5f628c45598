/*
 * Checks, in the order given, whether each typed catalogue code may be stored. A zero passes only
 * when the code is optional, and any other value must have a row in its catalogue through the
 * existe statement. It returns at the first refusal, with the code's index and a message naming
 * its field.
 */
#include "weighing/CodigosCarcaca.h"

#include "platform/db/core/Variant.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "weighing/CodigosStatements.h"

#include <QCoreApplication>

namespace velko::codigos {

std::optional<Recusa> confere(db::Connection& connection, const std::vector<Codigo>& codigos) {
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        const Codigo& c = codigos[i];
        // Zero is tested before any query, so an empty optional code costs no database round trip.
        if (c.valor == 0) {
            if (c.obrigatorio)
                return Recusa{i, QCoreApplication::translate("velko::codigos::CodigosCarcaca",
                                                             "É necessário informar o campo \"%1\".")
                                     .arg(c.campo)};
            continue;
        }
        db::Query q(&connection);
        q.setSql(existe(c.catalogo));
        q.paramByName(QStringLiteral("codigo")).setAsFloat(c.valor);
        q.open();
        // Any returned row counts as existing. For example, code 7 with no row refuses with the
        // formatted 7 and the field caption.
        if (q.isEmpty())
            return Recusa{
                i, QCoreApplication::translate("velko::codigos::CodigosCarcaca",
                                               "O código %1 informado no campo \"%2\" não está cadastrado.")
                       .arg(db::Variant::formatNumber(c.valor), c.campo)};
    }
    return std::nullopt;
}

} // namespace velko::codigos
