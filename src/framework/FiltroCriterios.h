#pragma once

#include "platform/db/dataset/Variant.h"
#include "platform/db/engines/Engine.h"

#include <QString>
#include <QStringList>

#include <functional>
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
};

// Writes the WHERE part ("/* Clausula WHERE */", "WHERE ", one line per criterion) for the criteria, or
// nothing when there are none. Values are trimmed, take the wildcards of their operator and become
// parameters named paramPrefix + a number, converted by the class of their column (typeOf).
ClausulaFiltro montaClausulaFiltro(const std::vector<Criterio>& criterios,
                                   const std::function<db::FieldType(const QString& campo)>& typeOf,
                                   const QString& paramPrefix);

} // namespace velko
