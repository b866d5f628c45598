#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Whole numbers carried in doubles (the dataset's numbers, NUMBER columns): counts, sequences and
// half-carcass numbers stay exact only up to 2^53; past it two numbers read as one.
namespace velko {

constexpr qint64 kMaiorInteiroExato = qint64(1) << 53;

// The number as a 64-bit integer when it is whole and within +-2^53; nothing otherwise (never a
// wrapped or undefined conversion).
std::optional<qint64> inteiroExato(double value);

// The whole number written in text (blanks around it, an optional sign, decimals of zero only, ","
// as the decimal mark) when it is within +-2^53, read digit by digit so that a number past 2^53
// is refused instead of rounded; nothing otherwise.
std::optional<qint64> inteiroDoTexto(const QString& text);

// The lot's highest half-carcass number read as stored: refused (db::AppError) when it is no whole
// number within 2^53.
qint64 maiorNumeroCarcaca(double maior);
// Refuses (db::AppError) carcasses whose two half numbers after ultimo would pass 2^53: they would
// be stored as numbers already used.
void confereNumeracaoCarcacas(qint64 ultimo, qint64 carcacas);

} // namespace velko
