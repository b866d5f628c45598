// Accounting inconsistencies: the postings the online accounting could not make, gathered into
// the working list that the error form shows.
#include "server/sqlite/RoutineSupport.h"

namespace velko::server::sqlite {

using db::Variant;

void registerInconsistencyRoutines() {
    addProcedure(
        QStringLiteral("VELKO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"), 0, 0,
        [](db::Engine& engine, const Args&) {
            // Gathered anew each time, so that two calls do not list an error twice.
            exec(engine, QStringLiteral("DELETE FROM VELKO_FIS__INCONSISTENCIA_CONTABILIZACAO"));
            exec(engine,
                 QStringLiteral("INSERT INTO VELKO_FIS__INCONSISTENCIA_CONTABILIZACAO "
                                "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                                "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
                                "FROM VELKO_FIS__ERRO_CONTABILIZACAO WHERE IFNULL(RESOLVIDO, 0) = 0 "
                                "ORDER BY DATA, ID_ERRO_CONTABILIZACAO"));
            return Variant::null();
        });
    addProcedure(QStringLiteral("VELKO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"), 0, 0,
                 [](db::Engine& engine, const Args&) {
                     exec(engine, QStringLiteral("DELETE FROM VELKO_FIS__INCONSISTENCIA_CONTABILIZACAO"));
                     return Variant::null();
                 });
}

} // namespace velko::server::sqlite
