#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The values of a scale file that no scale can have written, refused before anything is stored.
// Each refusal is a db::AppError whose message says what was read and what is accepted; the reader
// wraps it with the field's name and the line.
namespace velko::importacao {

// Heavier than any half-carcass of cattle; the company's import configuration may set its own.
constexpr double kPesoMaximoBandaPadrao = 600;

// The company's maximum: the configured one where it is a positive number, else the default.
double pesoMaximoBanda(double configurado);

// A half weight as written in the file ("," or "." as the decimal mark): a number, finite, not
// negative, not above the maximum; a zero only where zeroAceito (a half the layout does not weigh).
double pesoDaBanda(const QString& texto, double maximo, bool zeroAceito);

// A slaughter sequence or a lot number: a whole number from 0 to 2^53, read exactly.
double numeroInteiroDoArquivo(const QString& texto);

// Slaughter dates a weighing file may carry: from 01/01/1990 to the end of next year.
QDate primeiraDataAceita();
QDate ultimaDataAceita();
// Refuses a date outside those.
void confereDataPlausivel(const QDateTime& data, const QString& texto);

} // namespace velko::importacao
