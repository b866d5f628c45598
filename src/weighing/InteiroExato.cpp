/*
 * Turns doubles and text into exact 64-bit integers within ±2^53, the range where a double still
 * tells consecutive whole numbers apart. Two helpers build on that conversion and on the shared
 * limit kMaiorInteiroExato: they refuse with a translated db::AppError a stored highest
 * half-carcass number, or a series whose numbers would run past the limit.
 */
#include "weighing/InteiroExato.h"

#include "platform/db/core/DbError.h"

#include <QCoreApplication>

#include <cmath>

namespace velko {

std::optional<qint64> inteiroExato(double value) {
    // A NaN, an infinity or a fraction stops here: for 2.5, trunc gives 2, which differs from 2.5,
    // so the result is nullopt.
    if (!std::isfinite(value) || std::trunc(value) != value)
        return std::nullopt;
    // The bounds are inclusive, so exactly 2^53 passes, and the cast below is then always defined
    // because the value fits in qint64.
    if (value > static_cast<double>(kMaiorInteiroExato) || value < -static_cast<double>(kMaiorInteiroExato))
        return std::nullopt;
    return static_cast<qint64>(value);
}

std::optional<qint64> inteiroDoTexto(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) {
        negativo = t.at(i) == u'-';
        ++i;
    }
    qint64 n = 0;
    qsizetype digitos = 0;
    // The < 0x80 test keeps only ASCII digits: isDigit also accepts other Unicode digits, whose
    // code minus u'0' is not their value. Checking after each digit keeps n at most 10·2^53+9, far
    // from overflow; "9007199254740993" is refused at its last digit.
    for (; i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 0x80; ++i, ++digitos) {
        n = n * 10 + (t.at(i).unicode() - u'0');
        if (n > kMaiorInteiroExato)
            return std::nullopt;
    }
    // After the comma only zeros may follow, and they count as digits: "12,00" and "12," give 12,
    // ",0" gives 0, "12,5" stops at 5 and is refused, and "-" alone has no digit and is refused.
    if (i < t.size() && t.at(i) == u',') {
        ++i;
        for (; i < t.size() && t.at(i) == u'0'; ++i, ++digitos) {
        }
    }
    if (i != t.size() || digitos == 0)
        return std::nullopt;
    return negativo ? -n : n;
}

qint64 maiorNumeroCarcaca(double maior) {
    // Only a whole number from 0 to 2^53 passes; negatives, NaN and fractions all fall through to
    // the refusal.
    if (const std::optional<qint64> n = inteiroExato(maior); n && *n >= 0)
        return *n;
    throw db::AppError(QCoreApplication::translate("velko::InteiroExato",
                                                   "Atenção! O maior número de meia-carcaça do lote (%1) "
                                                   "não é um número inteiro de 0 a %2: a numeração não "
                                                   "pode continuar. Nada foi gravado.")
                           .arg(QString::number(maior, 'g', 17), QString::number(kMaiorInteiroExato)));
}

void confereNumeracaoCarcacas(qint64 ultimo, qint64 carcacas) {
    // Each carcass takes two numbers, so the check is ultimo + 2·carcacas ≤ 2^53, written as a
    // subtraction so the sum never overflows. With ultimo = 2^53−4, two carcasses pass and three
    // are refused. A count of zero or less has nothing to check.
    if (carcacas <= 0 || ultimo <= kMaiorInteiroExato - 2 * carcacas)
        return;
    throw db::AppError(QCoreApplication::translate("velko::InteiroExato",
                                                   "Atenção! O lote já tem a meia-carcaça de número %1: "
                                                   "as próximas passariam de %2, o maior número que o "
                                                   "sistema guarda exatamente. Nada foi gravado.")
                           .arg(QString::number(ultimo), QString::number(kMaiorInteiroExato)));
}

} // namespace velko
