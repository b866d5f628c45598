/*
 * Turns the text of a scale file's fields into weights, whole numbers and dates. For any value
 * outside the accepted ranges it throws db::AppError with a translated message. Messages quote the
 * text as read, shortened by curto, and the weight check takes its maximum from the value
 * pesoMaximoBanda settles.
 */
#include "weighing/import/ValoresArquivo.h"

#include "platform/db/core/DbError.h"
#include "weighing/InteiroExato.h"
#include "weighing/PesoExibido.h"
#include "weighing/import/CamposLinha.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace velko::importacao {

namespace {

// The text as read, cut where a value of hundreds of digits would fill the message.
QString curto(const QString& texto) {
    // Trimmed first; a text of 45 characters comes back as its first 40 followed by "...".
    const QString t = texto.trimmed();
    return t.size() > 40 ? t.left(40) + QStringLiteral("...") : t;
}

} // namespace

double pesoMaximoBanda(double configurado) {
    // NaN, infinity, zero and negatives all fall back to kPesoMaximoBandaPadrao: 450 stays 450, 0
    // gives 600.
    return std::isfinite(configurado) && configurado > 0 ? configurado : kPesoMaximoBandaPadrao;
}

double pesoDaBanda(const QString& texto, double maximo, bool zeroAceito) {
    QString t = texto;
    // Both decimal marks are made "," before numeroDoTexto reads the text, so "12.5" and "12,5"
    // read alike.
    t.replace(u'.', u',');
    const double lido = numeroDoTexto(t); // refuses what is no number at all
    // A number of hundreds of digits reads as infinity, or not at all.
    QString c = t.trimmed();
    bool ok = decimalCurto(c).has_value();
    double peso = lido;
    // Where decimalCurto does not take the trimmed text, the text is read again through
    // QLocale::c() with "." as the mark, and that value replaces numeroDoTexto's. A failed read or
    // a non-finite result is refused next.
    if (!ok) {
        c.replace(u',', u'.');
        peso = QLocale::c().toDouble(c, &ok);
    }
    if (!ok || !std::isfinite(peso))
        throw db::AppError(QCoreApplication::translate("velko::importacao::ValoresArquivo",
                                                       "O peso %1 não é um número que uma balança escreva.")
                               .arg(curto(texto)));
    if (peso < 0)
        throw db::AppError(QCoreApplication::translate(
                               "velko::importacao::ValoresArquivo",
                               "O peso %1 é negativo: nenhuma balança pesa uma banda abaixo de zero.")
                               .arg(curto(texto)));
    // The checks run in order, so a text that is both negative and over the maximum gets the
    // negative message. A zero passes only where the caller allows it.
    if (peso == 0 && !zeroAceito)
        throw db::AppError(QCoreApplication::translate(
            "velko::importacao::ValoresArquivo", "O peso da banda é zero: a linha não traz a sua pesagem."));
    if (peso > maximo)
        throw db::AppError(QCoreApplication::translate(
                               "velko::importacao::ValoresArquivo",
                               "O peso %1 está acima do máximo de %2 kg por banda das configurações de "
                               "importação.")
                               .arg(curto(texto), pesoExibido(maximo)));
    return peso;
}

// A negative value from inteiroDoTexto is refused just like a text it cannot read, with one
// message giving the range 0 to kMaiorInteiroExato.
double numeroInteiroDoArquivo(const QString& texto) {
    const std::optional<qint64> n = inteiroDoTexto(texto);
    if (n && *n >= 0)
        return static_cast<double>(*n);
    throw db::AppError(QCoreApplication::translate("velko::importacao::ValoresArquivo",
                                                   "'%1' não é um número inteiro de 0 a %2.")
                           .arg(curto(texto), QString::number(kMaiorInteiroExato)));
}

QDate primeiraDataAceita() {
    return QDate(1990, 1, 1);
}

QDate ultimaDataAceita() {
    // Computed from today's date on each call: throughout a year Y, the last accepted date is 31
    // December of Y+1.
    return QDate(QDate::currentDate().year() + 1, 12, 31);
}

void confereDataPlausivel(const QDateTime& data, const QString& texto) {
    // Only the date part is compared, so any time on the last accepted day passes.
    if (data.date() < primeiraDataAceita() || data.date() > ultimaDataAceita())
        throw db::AppError(QCoreApplication::translate("velko::importacao::ValoresArquivo",
                                                       "A data %1 está fora das datas aceitas (%2 a %3).")
                               .arg(texto.trimmed(),
                                    primeiraDataAceita().toString(QStringLiteral("dd/MM/yyyy")),
                                    ultimaDataAceita().toString(QStringLiteral("dd/MM/yyyy"))));
}

} // namespace velko::importacao
