/*
 * Builds, for each catalogue, a query that returns a row when the code bound to parameter codigo
 * is a key of its table.
 */
#include "weighing/CodigosStatements.h"

namespace velko::codigos {

QString existe(Catalogo catalogo) {
    // Table and key are fixed literals from the switch below, inserted with arg; only the code
    // arrives as a bound parameter.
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
    // Reached only by a value outside the listed enumerators; it gives an empty statement.
    return {};
}

} // namespace velko::codigos
