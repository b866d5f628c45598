// Slaughter lots: animals received, closing and reopening of the weighing.
#include "server/sqlite/RoutineSupport.h"

namespace velko::server::sqlite {

using db::Variant;

namespace {

// The lot, which must exist and, when a company is given, belong to it. Returns whether its
// weighing is closed.
bool checkedLot(db::Engine& engine, double lot, const Variant& company) {
    auto rows = engine.execute(QStringLiteral("SELECT L.DATA_ENCERRAMENTO, O.CODIGO_EMPRESA "
                                              "FROM VELKO_PEC__LOTE_ABATE L "
                                              "LEFT JOIN VELKO_PEC__ORDEM_COMPRA_GADO O "
                                              "ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
                                              "WHERE L.ID_LOTE_ABATE = ?1"),
                               {lot});
    if (!rows->next())
        raise(QStringLiteral("Lote de abate %1 não encontrado.").arg(numberText(lot)));
    const bool closed = !rows->value(0).isNullOrEmpty();
    const Variant owner = rows->value(1);
    if (!company.isNullOrEmpty() && !owner.isNullOrEmpty() && owner.toDouble() != company.toDouble())
        raise(QStringLiteral("Lote de abate %1 não pertence à empresa %2.")
                  .arg(numberText(lot), numberText(company.toDouble())));
    return closed;
}

} // namespace

void registerLotRoutines() {
    // Animals received: the pen allocations of the lot (or of the whole order when no lot is
    // given), counted over the reception items of the order, optionally of one gender class.
    addFunction(
        QStringLiteral("VELKO_PEC.PKG_ESPECIE_GADO.SOMA_ESPECIE_GADO"), 1, 3,
        [](db::Engine& engine, const Args& args) {
            const Variant order = arg(args, 0);
            const Variant lot = arg(args, 2);
            if (order.isNullOrEmpty() && lot.isNullOrEmpty())
                return Variant(0);
            const Variant n = scalar(
                engine,
                QStringLiteral(
                    "SELECT IFNULL(SUM(LC.QUANTIDADE), 0) "
                    "FROM VELKO_PEC__LOTE_ABATE_CURRAL LC "
                    "JOIN VELKO_PEC__ITEM_RECEBIMENTO_GADO I "
                    "ON I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO "
                    "JOIN VELKO_PEC__RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO "
                    "WHERE (?1 IS NULL OR R.ID_ORDEM_COMPRA_GADO = ?1) "
                    "AND (?2 IS NULL OR I.ID_ESPECIE_GADO = ?2) "
                    "AND (?3 IS NULL OR LC.ID_LOTE_ABATE = ?3)"),
                {order, arg(args, 1), lot});
            return Variant(n.toDouble());
        });

    addProcedure(
        QStringLiteral("VELKO_PEC.PKG_LOTE_ABATE.ENCERRAR_PESAGEM"), 1, 2,
        [](db::Engine& engine, const Args& args) {
            const double lot = requiredNumber(args, 0, QStringLiteral("Lote de abate"));
            if (checkedLot(engine, lot, arg(args, 1)))
                raise(
                    QStringLiteral("A pesagem do lote de abate %1 já está encerrada.").arg(numberText(lot)));
            exec(engine,
                 QStringLiteral("UPDATE VELKO_PEC__LOTE_ABATE SET DATA_ENCERRAMENTO = ?2, "
                                "USUARIO_ENCERRAMENTO = ?3 WHERE ID_LOTE_ABATE = ?1"),
                 {lot, serverNow(engine), sessionUser(engine)});
            return Variant::null();
        });

    addProcedure(QStringLiteral("VELKO_PEC.PKG_LOTE_ABATE.LIBERAR_PESAGEM"), 1, 2,
                 [](db::Engine& engine, const Args& args) {
                     const double lot = requiredNumber(args, 0, QStringLiteral("Lote de abate"));
                     checkedLot(engine, lot, arg(args, 1));
                     exec(engine,
                          QStringLiteral("UPDATE VELKO_PEC__LOTE_ABATE SET DATA_ENCERRAMENTO = NULL, "
                                         "USUARIO_ENCERRAMENTO = NULL WHERE ID_LOTE_ABATE = ?1"),
                          {lot});
                     // Prices were agreed on the closed weighing; a reopened lot is priced anew.
                     exec(engine,
                          QStringLiteral("DELETE FROM VELKO_PEC__LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = ?1"),
                          {lot});
                     return Variant::null();
                 });
}

} // namespace velko::server::sqlite
