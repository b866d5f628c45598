/*
 * Builds each SQL statement of the scale capture as a list of text lines with named bind
 * parameters, for a caller to join and bind. travaMeia reads a half's two weights and its lot's
 * closing date and holds row locks until the transaction ends. Another transaction that runs it on
 * the same half then waits, so it comes before reading, deleting or inserting that half's capture
 * record in the same transaction.
 */
#include "weighing/scale/CapturaStatements.h"

namespace velko::captura {

QStringList travaMeia() {
    return {QStringLiteral("SELECT C.PESO1, C.PESO2, L.DATA_ENCERRAMENTO"),
            QStringLiteral("  FROM VELKO_PEC.CARCACA_PESAGEM C, VELKO_PEC.LOTE_ABATE L"),
            QStringLiteral(" WHERE C.ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM"),
            QStringLiteral("   AND L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"), QStringLiteral("   FOR UPDATE")};
}

QStringList leRegistro() {
    return {QStringLiteral("SELECT PESO, LEITURA, DATA_CAPTURA, NOME_TERMINAL"),
            QStringLiteral("  FROM VELKO_PEC.CARCACA_PESAGEM_CAPTURA"),
            QStringLiteral(" WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM AND BANDA = :BANDA")};
}

QStringList apagaRegistro() {
    return {QStringLiteral("DELETE FROM VELKO_PEC.CARCACA_PESAGEM_CAPTURA"),
            QStringLiteral(" WHERE ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM AND BANDA = :BANDA")};
}

QStringList insereRegistro() {
    return {QStringLiteral("INSERT INTO VELKO_PEC.CARCACA_PESAGEM_CAPTURA"),
            QStringLiteral("  (ID_CARCACA_PESAGEM, BANDA, PESO, LEITURA, DATA_CAPTURA, NOME_TERMINAL)"),
            QStringLiteral(
                "VALUES (:ID_CARCACA_PESAGEM, :BANDA, :PESO, :LEITURA, :DATA_CAPTURA, :NOME_TERMINAL)")};
}

QStringList contaRegistros() {
    // Counts capture rows, not distinct halves, so a weighing with records for two bands adds two.
    return {QStringLiteral("SELECT COUNT(*) QUANTIDADE"),
            QStringLiteral("  FROM VELKO_PEC.CARCACA_PESAGEM_CAPTURA CP, VELKO_PEC.CARCACA_PESAGEM C"),
            QStringLiteral(" WHERE C.ID_CARCACA_PESAGEM = CP.ID_CARCACA_PESAGEM"),
            QStringLiteral("   AND C.ID_LOTE_ABATE = :ID_LOTE_ABATE")};
}

QStringList registraCorrecao() {
    // USER and SYSDATE come from the database session and clock; only FORM, ACTION and LOG are
    // bound by the caller.
    return {QStringLiteral("INSERT INTO VELKO.LOG_VELKO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
            QStringLiteral("VALUES (USER, SYSDATE, :FORM, :ACTION, :LOG)")};
}

} // namespace velko::captura
