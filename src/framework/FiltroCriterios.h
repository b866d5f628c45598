#pragma once

#include "platform/db/core/Engine.h"
#include "platform/db/core/Variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velko {

// One criteria row of the filter dialog, as typed.
struct Criterio {
    QString conector; // "E" or "OU"; ignored on the first row
    QString campo;
    QString operador;
    QString valor1;
    QString valor2;
};

// The WHERE part written for a list of criteria: the lines that follow the list statement, and the
// values of the parameters those lines name.
struct ClausulaFiltro {
    enum class Falha {
        Nenhuma,
        DataInvalida, // a value of a date column that is no day/month/year date
        ValorInvalido // a value of a number column that is no number, or an unknown operator
    };
    QStringList lines;
    std::vector<std::pair<QString, db::Variant>> binds;
    Falha falha = Falha::Nenhuma;
    int criterioComFalha = -1; // index of the first criterion that failed, -1 when none did
};

// A criterion as the operator reads it: "Peso1 MAIOR 145,5", "OU Destino NULO", with the column
// under its title, the connector (not on the first one) and the operator in the active language.
QString textoCriterio(const Criterio& criterio, const QString& tituloCampo, bool primeiro);
// The operator or connector in the active language; the stored value stays the Portuguese one.
QString nomeOperador(const QString& operador);

// A number as typed in a filter value: the list shows numbers with the decimal comma and the dot
// between thousands ("1.234,5"); a value without a comma is read with the decimal point.
std::optional<double> numeroDigitado(const QString& text);

// The items of a "DENTRO" value: separated by semicolons when there is one (so that numbers may
// keep their decimal comma), by commas otherwise.
QStringList itensDentro(const QString& value);

// Writes the WHERE part ("/* Clausula WHERE */", "WHERE ", one line per criterion) for the criteria, or
// nothing when there are none. Values are trimmed, take the wildcards of their operator and become
// parameters named paramPrefix + a number, converted by the class of their column (typeOf).
ClausulaFiltro montaClausulaFiltro(const std::vector<Criterio>& criterios,
                                   const std::function<db::FieldType(const QString& campo)>& typeOf,
                                   const QString& paramPrefix);

} // namespace velko
