#include "weighing/CodigosCarcaca.h"

#include "platform/db/core/Variant.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"

#include <QCoreApplication>

namespace velko::codigos {

namespace {

QString existe(Catalogo catalogo) {
    const auto sql = [](const char* table, const char* key) {
        return QStringLiteral("select 1 from %1 where %2 = :codigo")
            .arg(QLatin1String(table), QLatin1String(key));
    };
    switch (catalogo) {
    case Catalogo::Especie:
        return sql("VELKO_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO");
    case Catalogo::Destino:
        return sql("VELKO_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO");
    case Catalogo::TipificacaoCarcaca:
        return sql("VELKO_PEC.TIPIFICACAO_CARCACA", "ID_TIPIFICACAO_CARCACA");
    case Catalogo::Qualidade:
        return sql("VELKO_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA");
    case Catalogo::Ocorrencia:
        return sql("VELKO_PEC.OCORRENCIA_ABATE", "ID_OCORRENCIA_ABATE");
    case Catalogo::ClassificacaoPesagem:
        return sql("VELKO_PEC.CLASSIFICACAO_PESAGEM", "ID_CLASSIFICACAO_PESAGEM");
    }
    return {};
}

} // namespace

std::optional<Recusa> confere(db::Connection& connection, const std::vector<Codigo>& codigos) {
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        const Codigo& c = codigos[i];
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
        if (q.isEmpty())
            return Recusa{
                i, QCoreApplication::translate("velko::codigos::CodigosCarcaca",
                                               "O código %1 informado no campo \"%2\" não está cadastrado.")
                       .arg(db::Variant::formatNumber(c.valor), c.campo)};
    }
    return std::nullopt;
}

} // namespace velko::codigos
