/*
 * Reads a lot's received heads and its carcasses through endereco::loteEsgotado.
 * VerificaLoteEsgotado then judges whether a number of new carcasses fits, returning a verdict and
 * a translated message. Showing the message, and asking where needed, is left to the caller.
 */
#include "weighing/SaldoLote.h"

#include "platform/db/core/Variant.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "weighing/EnderecoStatements.h"

#include <QCoreApplication>

namespace velko::pesagem {

SaldoLote LeSaldoLote(db::Connection& connection, double lote) {
    db::Query q(&connection);
    q.setSql(endereco::loteEsgotado());
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    q.open();
    // The values are read from the statement's current row, under the names CABECAS and PESADAS.
    return {q.fieldByName(QStringLiteral("CABECAS")).asFloat(),
            q.fieldByName(QStringLiteral("PESADAS")).asFloat()};
}

VerificacaoLote VerificaLoteEsgotado(db::Connection& connection, double lote, double quantidade,
                                     bool informaMortos) {
    VerificacaoLote v;
    v.saldo = LeSaldoLote(connection, lote);
    // The carcasses fit when what is left is at least the quantity; they then keep the default
    // verdict Cabe and an empty message. Example: 50 received and 45 weighed leave 5; asking for 5
    // fits, asking for 6 does not.
    if (v.saldo.restantes() >= quantidade)
        return v;
    const auto number = [](double n) { return db::Variant::formatNumber(n); };
    const SaldoLote& s = v.saldo;
    // The texts are the weighing screen's, which shows them.
    if (informaMortos) {
        v.veredicto = VerificacaoLote::Veredicto::Perguntar;
        v.mensagem =
            QCoreApplication::translate("velko::TF_CarcacaPesagem",
                                        "Atenção! Quantidade de animais informada (%1) ultrapassa a "
                                        "quantidade restante do Lote (%2), (Recebidas = %3) - (Pesadas = "
                                        "%4).\nO lote só será encerrado com a contagem dos animais "
                                        "mortos conferida.\nDeseja gerar as carcaças assim mesmo?")
                .arg(number(quantidade), number(s.restantes()), number(s.recebidas), number(s.pesadas));
        return v;
    }
    v.veredicto = VerificacaoLote::Veredicto::Recusado;
    // The refusal text is built from separately translated pieces joined with the numbers; its
    // closing ")!" is not translated.
    v.mensagem =
        QCoreApplication::translate("velko::TF_CarcacaPesagem",
                                    "Operação não permitida! Quantidade de animais informada(") +
        number(quantidade) +
        QCoreApplication::translate("velko::TF_CarcacaPesagem",
                                    ") ultrapassou a quantidade restante do Lote (") +
        number(s.restantes()) + QCoreApplication::translate("velko::TF_CarcacaPesagem", "), (Recebidas = ") +
        number(s.recebidas) + QCoreApplication::translate("velko::TF_CarcacaPesagem", ") - (Pesadas = ") +
        number(s.pesadas) + QStringLiteral(")!");
    return v;
}

} // namespace velko::pesagem
