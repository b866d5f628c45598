/*
 * Builds a lot's summary. leResumoLote reads the header with its dead counts and takes received
 * and weighed heads from quantidadesDoLote. It then walks the grouped rows, filling the
 * weight-class list, the destination list and the total weight. figuras and linhas turn the struct
 * into translated text lines. Every text uses the same fixed translation context, whichever code
 * calls it.
 */
#include "weighing/ResumoLote.h"

#include "weighing/ResumoLoteStatements.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"
#include "weighing/import/ImportacaoPesagem.h"

#include <QCoreApplication>

namespace velko::pesagem {

namespace {

const QString kPeso = QStringLiteral("##,###,##0.00");

// Lot, sequence and head counts are formatted with an empty pattern; weights use kPeso instead.
QString numero(double n) {
    return ui::formatFloat(n, QString());
}

} // namespace

// ordem 1 is the weight-class group; any other value is taken as the destination group.
QString grupoResumo(double ordem) {
    return ordem == 1 ? QCoreApplication::translate("velko::pesagem::ResumoLote", "Classe de peso")
                      : QCoreApplication::translate("velko::pesagem::ResumoLote", "Destino");
}

// A null or empty description gets its group's placeholder, so a carcass without a class is listed
// as "(sem classe)".
QString descricaoResumo(double ordem, const db::Variant& descricao) {
    if (!descricao.isNullOrEmpty())
        return descricao.toString();
    return ordem == 1 ? QCoreApplication::translate("velko::pesagem::ResumoLote", "(sem classe)")
                      : QCoreApplication::translate("velko::pesagem::ResumoLote", "(sem destino)");
}

ResumoLote leResumoLote(db::Connection& connection, double lote) {
    ResumoLote r;
    r.lote = lote;
    db::Query cabecalho(&connection);
    cabecalho.setSql(resumo::cabecalho());
    cabecalho.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    cabecalho.open();
    // An unknown lot raises AppError, so the caller never gets a summary full of default values.
    if (cabecalho.isEmpty())
        throw db::AppError(QCoreApplication::translate("velko::pesagem::ResumoLote", "O lote %1 não existe.")
                               .arg(numero(lote)));
    r.sequencia = cabecalho.fieldByName(QStringLiteral("SEQUENCIA")).asFloat();
    r.dataAbate = cabecalho.fieldByName(QStringLiteral("DATA")).asDateTime().date();
    r.produtor = cabecalho.fieldByName(QStringLiteral("PRODUTOR")).asString();
    r.encerrado = !cabecalho.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull();
    r.dataEncerramento = cabecalho.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).asDateTime();
    r.usuarioEncerramento = cabecalho.fieldByName(QStringLiteral("USUARIO_ENCERRAMENTO")).asString();
    const auto campo = [&cabecalho](const char* name) -> const db::Field& {
        return cabecalho.fieldByName(QLatin1String(name));
    };
    // The closing records the count; until then the pens and the carcasses hold it.
    const bool registrados =
        r.encerrado && !(campo("QTDE_MORTOS_VIAGEM").isNull() && campo("QTDE_MORTOS_SEQUESTRO").isNull());
    r.mortosViagem = (registrados ? campo("QTDE_MORTOS_VIAGEM") : campo("MORTOS_CURRAL")).asFloat();
    r.mortosSequestro =
        (registrados ? campo("QTDE_MORTOS_SEQUESTRO") : campo("MORTOS_SEQUESTRO_CARCACAS")).asFloat();
    // The provisional mark follows only whether the lot is open. A closed lot that fell back on
    // the live counts is not marked provisional.
    r.mortosProvisorios = !r.encerrado;

    // Animals received and carcasses weighed as the lot check counts them.
    const QuantidadesLote quantidades = quantidadesDoLote(connection, lote);
    r.recebidas = quantidades.cabecas;
    r.pesadas = quantidades.pesadas;

    db::Query grupos(&connection);
    grupos.setSql(resumo::grupos());
    grupos.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    grupos.open();
    for (; !grupos.eof(); grupos.next()) {
        const bool porClasse = grupos.fieldByName(QStringLiteral("ORDEM")).asInteger() == 1;
        ResumoLote::Grupo g{
            descricaoResumo(porClasse ? 1 : 2, grupos.fieldByName(QStringLiteral("DESCRICAO")).value()),
            grupos.fieldByName(QStringLiteral("QUANTIDADE")).asInteger(),
            grupos.fieldByName(QStringLiteral("PESO")).asFloat()};
        // Only the class lines add to the total. The destination lines cover the same carcasses
        // again, so adding them would double the weight.
        if (porClasse)
            r.pesoTotal += g.peso; // every carcass stands in one weight class line
        (porClasse ? r.porClasse : r.porDestino).push_back(g);
    }
    return r;
}

QStringList ResumoLote::figuras() const {
    QStringList l;
    // The day is wrapped in a datetime at midnight because ui::formatDateTime takes a QDateTime.
    const QString data = ui::formatDateTime(QDateTime(dataAbate, QTime()), QStringLiteral("dd/mm/yyyy"));
    l << QCoreApplication::translate("velko::pesagem::ResumoLote",
                                     "Lote %1 (sequência %2), abate de %3, produtor %4")
             .arg(numero(lote), numero(sequencia), data, produtor.isEmpty() ? QStringLiteral("-") : produtor);
    l << (encerrado ? QCoreApplication::translate("velko::pesagem::ResumoLote", "Encerrado em %1 por %2")
                          .arg(ui::formatDateTime(dataEncerramento, QStringLiteral("dd/mm/yyyy hh:nn")),
                               usuarioEncerramento)
                    : QCoreApplication::translate("velko::pesagem::ResumoLote", "Aberto"));
    l << QCoreApplication::translate("velko::pesagem::ResumoLote", "Cabeças recebidas: %1")
             .arg(numero(recebidas));
    l << QCoreApplication::translate("velko::pesagem::ResumoLote", "Carcaças pesadas: %1")
             .arg(numero(pesadas));
    // While the lot is open, the same suffix is appended to both dead-animal lines.
    const QString provisorio = mortosProvisorios
                                   ? QCoreApplication::translate("velko::pesagem::ResumoLote",
                                                                 " (provisório, até o encerramento do lote)")
                                   : QString();
    l << QCoreApplication::translate("velko::pesagem::ResumoLote", "Mortos na viagem: %1")
                 .arg(numero(mortosViagem)) +
             provisorio;
    l << QCoreApplication::translate("velko::pesagem::ResumoLote", "Mortos nos currais (sequestro): %1")
                 .arg(numero(mortosSequestro)) +
             provisorio;
    // restantes is received minus weighed and does not subtract the dead. Example: 50 received, 48
    // weighed → 2.
    l << QCoreApplication::translate("velko::pesagem::ResumoLote", "Cabeças restantes: %1")
             .arg(numero(restantes()));
    l << QCoreApplication::translate("velko::pesagem::ResumoLote", "Peso total: %1 kg")
             .arg(ui::formatFloat(pesoTotal, kPeso));
    // pesoMedio is 0 when nothing was weighed, which avoids a division by zero. Example: 4
    // carcasses weighing 1000 kg → 250,00.
    l << QCoreApplication::translate("velko::pesagem::ResumoLote", "Peso médio: %1 kg")
             .arg(ui::formatFloat(pesoMedio(), kPeso));
    return l;
}

QStringList ResumoLote::linhas() const {
    QStringList l = figuras();
    const auto grupo = [&l](const QString& titulo, const std::vector<Grupo>& grupos) {
        l << titulo;
        // Each group line gives a description, a count, a noun and a weight. The singular noun is
        // used only for exactly 1, e.g. "  (sem classe): 2 carcaças, 510,30 kg".
        for (const Grupo& g : grupos)
            l << QCoreApplication::translate("velko::pesagem::ResumoLote", "  %1: %2 %3, %4 kg")
                     .arg(g.descricao)
                     .arg(g.quantidade)
                     .arg(g.quantidade == 1
                              ? QCoreApplication::translate("velko::pesagem::ResumoLote", "carcaça")
                              : QCoreApplication::translate("velko::pesagem::ResumoLote", "carcaças"),
                          ui::formatFloat(g.peso, kPeso));
    };
    grupo(QCoreApplication::translate("velko::pesagem::ResumoLote", "Por classe de peso:"), porClasse);
    grupo(QCoreApplication::translate("velko::pesagem::ResumoLote", "Por destino:"), porDestino);
    return l;
}

} // namespace velko::pesagem
