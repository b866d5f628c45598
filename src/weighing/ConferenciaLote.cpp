/*
 * Reads a lot's state under its lock and compares it with the state a screen read earlier, turning
 * any difference into the operator's message. TravaSituacaoLote is the one read and MudancaLote
 * only compares two states. ConfereLote and RecusaLoteEncerrado both lock and read, then throw
 * LoteAlterado with that message, so they run inside the caller's transaction before the write
 * they guard.
 */
#include "weighing/ConferenciaLote.h"

#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Query.h"
#include "weighing/import/ImportacaoStatements.h"

#include <QCoreApplication>

namespace velko {

namespace {

QString numero(double lote) {
    return db::Variant::formatNumber(lote);
}

// The closing message names the user only when one was recorded; an empty user gives the shorter
// wording.
QString encerramento(double lote, const SituacaoLote& atual) {
    const QString quando = atual.dataEncerramento.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    if (atual.usuarioEncerramento.isEmpty())
        return QCoreApplication::translate("ConferenciaLote",
                                           "O lote %1 foi encerrado em %2 em outra estação.")
            .arg(numero(lote), quando);
    return QCoreApplication::translate("ConferenciaLote",
                                       "O lote %1 foi encerrado em %2 por %3 em outra estação.")
        .arg(numero(lote), quando, atual.usuarioEncerramento);
}

} // namespace

SituacaoLote TravaSituacaoLote(db::Connection& connection, double lote) {
    db::Query trava(&connection);
    trava.setSql(importacao::travaLote());
    trava.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    trava.open();
    SituacaoLote situacao;
    // No row means the lot is gone: the default state, with existe false, is returned.
    if (trava.isEmpty())
        return situacao;
    situacao.existe = true;
    situacao.dataEncerramento = trava.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).value();
    situacao.usuarioEncerramento = trava.fieldByName(QStringLiteral("USUARIO_ENCERRAMENTO")).asString();
    // Only a stored 1 counts as imported; any other value, null included, reads as not imported.
    situacao.importado = trava.fieldByName(QStringLiteral("PESAGENS_IMPORTADAS")).asFloat() == 1;
    return situacao;
}

QString MudancaLote(double lote, const SituacaoLote& lida, const SituacaoLote& atual) {
    // The checks run in this order and the first that applies gives the message, so a deleted lot
    // is reported as deleted whatever else changed. A lot that did not exist when read and still
    // does not gives no message.
    if (!atual.existe)
        return lida.existe ? QCoreApplication::translate("ConferenciaLote",
                                                         "O lote %1 foi excluído em outra estação.")
                                 .arg(numero(lote))
                           : QString();
    // A different closing date also counts: read as closed at one time and now closed at another
    // means it was reopened and closed again.
    if (atual.encerrado() && (!lida.encerrado() || atual.dataEncerramento != lida.dataEncerramento))
        return encerramento(lote, atual);
    if (lida.encerrado() && !atual.encerrado())
        return QCoreApplication::translate("ConferenciaLote", "O lote %1 foi reaberto em outra estação.")
            .arg(numero(lote));
    if (atual.importado && !lida.importado)
        return QCoreApplication::translate("ConferenciaLote",
                                           "O lote %1 recebeu pesagens importadas em outra estação.")
            .arg(numero(lote));
    if (lida.importado && !atual.importado)
        return QCoreApplication::translate(
                   "ConferenciaLote", "A importação das pesagens do lote %1 foi desfeita em outra estação.")
            .arg(numero(lote));
    return {};
}

SituacaoLote ConfereLote(db::Connection& connection, double lote, const SituacaoLote& lida,
                         bool exigeAberto) {
    const SituacaoLote atual = TravaSituacaoLote(connection, lote);
    QString mudanca = MudancaLote(lote, lida, atual);
    // With nothing changed, exigeAberto still refuses a lot that was already closed when read.
    if (mudanca.isEmpty() && exigeAberto && atual.encerrado())
        mudanca = encerramento(lote, atual);
    if (!mudanca.isEmpty())
        throw LoteAlterado(mudanca);
    return atual;
}

void RecusaLoteEncerrado(db::Connection& connection, double lote) {
    const SituacaoLote atual = TravaSituacaoLote(connection, lote);
    if (atual.encerrado())
        throw LoteAlterado(encerramento(lote, atual));
}

} // namespace velko
