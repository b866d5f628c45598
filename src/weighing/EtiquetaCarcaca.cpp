/*
 * Reads a lot's carcasses from the database and turns each into two half-carcass labels, with
 * their text lines and GS1 element string. leEtiquetas and carcacaPorNumero both first check that
 * the lot exists and throw AppError if it does not, then run their statement. Each carcass row
 * yields half A then half B, sharing the carcass fields and differing in number, weight,
 * destination and quality.
 */
#include "weighing/EtiquetaCarcaca.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/DisplayFormat.h"
#include "weighing/EtiquetaStatements.h"
#include "weighing/PesoExibido.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace velko::pesagem {

namespace {

// Rounds to the nearest whole number, halves away from zero, so 12.5 prints 13 and 7.0 prints 7.
QString inteiro(double n) {
    return QString::number(qint64(std::llround(n)));
}

void exigeLote(db::Connection& connection, double lote) {
    db::Query q(&connection);
    q.setSql(etiqueta::lote());
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    q.open();
    if (q.isEmpty())
        throw db::AppError(
            QCoreApplication::translate("velko::pesagem::EtiquetaCarcaca", "O lote %1 não existe.")
                .arg(inteiro(lote)));
}

} // namespace

QString EtiquetaMeiaCarcaca::elementosGs1() const {
    // Weight in hundredths for the 3102 element, e.g. 123.456 kg gives 12346. The range is checked
    // after rounding, so 9999.994 passes as 999999 while 9999.995 is refused.
    const qint64 centesimos = std::llround(peso * 100);
    if (!std::isfinite(peso) || centesimos < 0 || centesimos > 999999)
        throw db::AppError(
            QCoreApplication::translate("velko::pesagem::EtiquetaCarcaca",
                                        "O peso %1 da carcaça %2 não cabe no código de barras.")
                .arg(ui::formatFloat(peso, QStringLiteral("0.00")),
                     ui::formatFloat(numero, QStringLiteral("000"))));
    // Date and weight have fixed length and come first; e.g. lot 57, half 12 of band A weighing
    // 123.45 kg gives ...[3102]012345[10]57[21]012A.
    return QStringLiteral("[11]%1[3102]%2[10]%3[21]%4%5")
        .arg(dataAbate.toString(QStringLiteral("yyMMdd")))
        .arg(centesimos, 6, 10, QLatin1Char('0'))
        .arg(inteiro(lote), ui::formatFloat(numero, QStringLiteral("000")), QString(banda));
}

QStringList EtiquetaMeiaCarcaca::linhas() const {
    // The captions follow the station's language; what the label names stays as the data holds it.
    return {
        planta,
        QCoreApplication::translate("velko::pesagem::EtiquetaCarcaca", "Linha: %1").arg(linha),
        QCoreApplication::translate("velko::pesagem::EtiquetaCarcaca", "Abate: %1   Lote: %2 (seq. %3)")
            .arg(dataAbate.toString(QStringLiteral("dd/MM/yyyy")), inteiro(lote), inteiro(sequencia)),
        QCoreApplication::translate("velko::pesagem::EtiquetaCarcaca", "Carcaça %1 — Banda %2")
            .arg(ui::formatFloat(numero, QStringLiteral("000")), QString(banda)),
        quilosExibidos(peso),
        QCoreApplication::translate("velko::pesagem::EtiquetaCarcaca", "Classe: %1").arg(classe),
        QCoreApplication::translate("velko::pesagem::EtiquetaCarcaca", "Destino: %1   Qualidade: %2")
            .arg(destino, qualidade),
        QCoreApplication::translate("velko::pesagem::EtiquetaCarcaca", "Tipificação: %1").arg(tipificacao)};
}

std::vector<EtiquetaMeiaCarcaca> leEtiquetas(db::Connection& connection, double lote,
                                             const std::vector<double>& idsCarcaca) {
    // Checked first so that an unknown lot raises an error instead of returning the same empty
    // list as a lot with no carcasses.
    exigeLote(connection, lote);
    db::Query q(&connection);
    q.setSql(etiqueta::etiquetas());
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    q.open();
    std::vector<EtiquetaMeiaCarcaca> etiquetas;
    for (; !q.eof(); q.next()) {
        auto texto = [&q](const char* campo) { return q.fieldByName(QLatin1String(campo)).asString(); };
        auto numero = [&q](const char* campo) { return q.fieldByName(QLatin1String(campo)).asFloat(); };
        const double id = numero("ID_CARCACA_PESAGEM");
        // An empty id list takes every carcass. Otherwise ids are matched by exact double
        // equality, and an id not in the lot is simply absent from the result.
        if (!idsCarcaca.empty() && std::find(idsCarcaca.begin(), idsCarcaca.end(), id) == idsCarcaca.end())
            continue;
        EtiquetaMeiaCarcaca a;
        a.idCarcaca = id;
        a.planta = texto("PLANTA");
        a.linha = texto("LINHA");
        a.dataAbate = q.fieldByName(QStringLiteral("DATA")).asDateTime().date();
        a.lote = numero("ID_LOTE_ABATE");
        a.sequencia = numero("SEQUENCIA");
        a.classe = texto("CLASSE");
        a.tipificacao = texto("TIPIFICACAO");
        // b is copied after the shared fields are set and before a's half fields, so both halves
        // carry the same carcass data and differ only in what is written below.
        EtiquetaMeiaCarcaca b = a;
        a.numero = numero("CARCACA1");
        a.banda = QLatin1Char('A');
        a.peso = numero("PESO1");
        a.destino = texto("DESTINO");
        a.qualidade = texto("QUALIDADE");
        b.numero = numero("CARCACA2");
        b.banda = QLatin1Char('B');
        b.peso = numero("PESO2");
        b.destino = texto("DESTINO_B");
        b.qualidade = texto("QUALIDADE_B");
        etiquetas.push_back(a);
        etiquetas.push_back(b);
    }
    return etiquetas;
}

double carcacaPorNumero(db::Connection& connection, double lote, double numero) {
    exigeLote(connection, lote);
    db::Query q(&connection);
    q.setSql(etiqueta::carcacaPorNumero());
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    q.paramByName(QStringLiteral("NUMERO")).setAsFloat(numero);
    q.open();
    return q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asFloat();
}

} // namespace velko::pesagem
