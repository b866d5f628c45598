#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Cutting a line of a weighing file into fields, the line checks and reading its values.
namespace velko::importacao {

// The text without blanks and control characters at either end.
QString aparado(const QString& text);

// Characters from the initial to the final position (1-based, both included), as they are;
// positions beyond the end of the line give a shorter or empty text.
QString CampoPosicao(const QString& line, int inicial, int final);
// The n-th field (1-based) of a line whose fields are separated by ";" (no quoting): beyond the
// last field the last one, for 0 an empty text.
QString CampoCsv(const QString& line, int n);

// A fixed-width line must reach the last imported position; a delimited line must hold every
// imported field. Both refuse a line without information (db::AppError).
void ValidaLinhaBloco(const QString& line, int tamanho);
void ValidaLinhaCsv(const QString& line, int quantidade);

// A number written with "," as the decimal separator, blanks around it allowed, no thousands
// separator. Anything else stops with a conversion message (db::AppError).
double numeroDoTexto(const QString& text);
// The same number, read without the general parser, when the text is one of up to 15 digits
// ([+-]digits[,digits], nothing around it); nothing otherwise.
std::optional<double> decimalCurto(QStringView text);
// A date, optionally with its time, as the plant's workstations write it (dd/mm/yyyy hh:mm:ss).
QDateTime dataDoTexto(const QString& text);

} // namespace velko::importacao
