/*
 * Reads a lot's producer statement and formats its header and closing lines.
 * leDemonstrativoProdutor takes the lot summary from leResumoLote, then walks the statement's
 * carcass rows to count them and keep the lowest and highest tare and discount. cabecalho and
 * totais only format what was read, with weights through the kPeso mask and arrobas through
 * emArrobas.
 */
#include "weighing/DemonstrativoProdutor.h"

#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"
#include "weighing/DemonstrativoProdutorStatements.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace velko::pesagem {

namespace {

const QString kPeso = QStringLiteral("##,###,##0.00");

QString numero(double n) {
    return ui::formatFloat(n, QString());
}

QString peso(double kg) {
    return ui::formatFloat(kg, kPeso);
}

// "x" when every carcass carries the same value, "de x a y" otherwise.
QString faixa(double minimo, double maximo) {
    // Example: a tare of 5 on every carcass gives one value, while tares from 4 to 6 give the
    // range wording.
    return minimo == maximo
               ? peso(minimo)
               : QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor", "de %1 a %2")
                     .arg(peso(minimo), peso(maximo));
}

} // namespace

double emArrobas(double quilos) {
    // Divides by 15 and rounds to two decimals: 452.3 kg is 30.1533 @, times 100 is 3015.33, which
    // rounds to 3015, so 30.15 @.
    return std::round(quilos / kQuilosPorArroba * 100) / 100;
}

DemonstrativoProdutor leDemonstrativoProdutor(db::Connection& connection, double lote) {
    DemonstrativoProdutor d;
    // The summary is read before the carcasses, so any failure there stops the statement before
    // the carcass query runs.
    d.resumo = leResumoLote(connection, lote);
    db::Query q(&connection);
    q.setSql(demonstrativo::carcacas());
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    q.open();
    for (; !q.eof(); q.next()) {
        const double tara = q.fieldByName(QStringLiteral("TARA")).asFloat();
        const double desconto = q.fieldByName(QStringLiteral("DESCONTO")).asFloat();
        // The first row seeds both ends of each range; with no rows all four values stay 0 and the
        // ranges show 0.
        if (d.carcacas == 0) {
            d.taraMinima = d.taraMaxima = tara;
            d.descontoMinimo = d.descontoMaximo = desconto;
        }
        d.taraMinima = std::min(d.taraMinima, tara);
        d.taraMaxima = std::max(d.taraMaxima, tara);
        d.descontoMinimo = std::min(d.descontoMinimo, desconto);
        d.descontoMaximo = std::max(d.descontoMaximo, desconto);
        ++d.carcacas;
    }
    return d;
}

QStringList DemonstrativoProdutor::cabecalho() const {
    const ResumoLote& r = resumo;
    QStringList l;
    l << QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor", "Produtor: %1")
             .arg(r.produtor.isEmpty() ? QStringLiteral("-") : r.produtor);
    l << QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor",
                                     "Lote %1 (sequência %2), abate de %3")
             .arg(numero(r.lote), numero(r.sequencia),
                  ui::formatDateTime(QDateTime(r.dataAbate, QTime()), QStringLiteral("dd/mm/yyyy")));
    l << QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor",
                                     "Cabeças recebidas: %1   Mortos na viagem: %2   Mortos nos currais: %3")
             .arg(numero(r.recebidas), numero(r.mortosViagem), numero(r.mortosSequestro));
    // An open lot gets a PROVISÓRIO line in place of the closing date and user, matching
    // provisorio().
    l << (r.encerrado ? QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor",
                                                    "Lote encerrado em %1 por %2")
                            .arg(ui::formatDateTime(r.dataEncerramento, QStringLiteral("dd/mm/yyyy hh:nn")),
                                 r.usuarioEncerramento)
                      : QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor",
                                                    "PROVISÓRIO: lote aberto, os valores ainda podem mudar"));
    return l;
}

QStringList DemonstrativoProdutor::totais() const {
    const ResumoLote& r = resumo;
    QStringList l;
    l << QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor", "Carcaças: %1")
             .arg(numero(r.pesadas));
    l << QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor", "Peso total: %1 kg (%2 @)")
             .arg(peso(r.pesoTotal), peso(emArrobas(r.pesoTotal)));
    // The mean comes from the summary's pesoMedio and is converted to arrobas like the total.
    l << QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor",
                                     "Média por cabeça: %1 kg (%2 @)")
             .arg(peso(r.pesoMedio()), peso(emArrobas(r.pesoMedio())));
    // Writes a title line, then one indented line per group, with singular wording when the group
    // has one carcass.
    const auto grupos = [&l](const QString& titulo, const std::vector<ResumoLote::Grupo>& lista) {
        l << titulo;
        for (const ResumoLote::Grupo& g : lista)
            l << (g.quantidade == 1 ? QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor",
                                                                  "  %1: 1 carcaça, %2 kg (%3 @)")
                                          .arg(g.descricao, peso(g.peso), peso(emArrobas(g.peso)))
                                    : QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor",
                                                                  "  %1: %2 carcaças, %3 kg (%4 @)")
                                          .arg(g.descricao, QString::number(g.quantidade), peso(g.peso),
                                               peso(emArrobas(g.peso))));
    };
    grupos(QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor", "Por classe de peso:"),
           r.porClasse);
    grupos(QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor", "Por destino:"),
           r.porDestino);
    // Tare and discount come from the per-carcass range read with the statement, not from the
    // summary.
    l << QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor",
                                     "Tara aplicada: %1 kg por carcaça")
             .arg(faixa(taraMinima, taraMaxima));
    l << QCoreApplication::translate("velko::pesagem::DemonstrativoProdutor", "Desconto de peso: %1 %")
             .arg(faixa(descontoMinimo, descontoMaximo));
    return l;
}

} // namespace velko::pesagem
