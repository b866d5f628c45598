#include "weighing/EncerramentoStatements.h"

namespace velko::encerramento {

QStringList liberacaoFaturamento() {
    return {
        QStringLiteral(" SELECT l.data_liberacao_fat "),
        QStringLiteral("   FROM velko_pec.lote_abate l "),
        QStringLiteral("  WHERE l.Id_Lote_Abate = :Id_Lote_Abate "),
    };
}

QStringList encerraPesagem() {
    return {
        QStringLiteral(" BEGIN "),
        QStringLiteral("   velko_pec.pkg_lote_abate.encerrar_pesagem(:p_id_lote_abate, :p_codigo_empresa); "),
        QStringLiteral("   COMMIT; "),
        QStringLiteral(" END;      "),
    };
}

QStringList liberaPesagem() {
    return {
        QStringLiteral(" BEGIN "),
        QStringLiteral("   velko_pec.pkg_lote_abate.liberar_pesagem(:p_id_lote_abate, :p_codigo_empresa); "),
        QStringLiteral("   COMMIT; "),
        QStringLiteral(" END;      "),
    };
}

QStringList mortosCurral() {
    return {
        QStringLiteral("select sum(quantidade_morto) quantidade_morto"),
        QStringLiteral("from velko_pec.lote_abate_curral la"),
        QStringLiteral("where la.id_lote_abate = :id_lote_abate"),
    };
}

} // namespace velko::encerramento
