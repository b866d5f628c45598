#pragma once

#include "platform/db/core/Variant.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

// Whether the import can read lines with a layout: checked when a mapping row is left, before a
// layout is saved, and by the import and the file check before a file is read.
namespace velko::importlayout {

// The fields a weighing file can hold, by the names of the mapping rows.
QStringList nomesCampos();

// One mapping row as it would be saved.
struct Campo {
    QString nome;
    bool importar = false;
    db::Variant posicaoCsv;
    db::Variant posicaoInicial;
    db::Variant posicaoFinal;
};

// An empty text when every imported field can be cut from a line of the format ("B" fixed width,
// "C" delimited) on positions of its own; otherwise the first reason why not, naming the field.
QString problema(const QString& formato, const std::vector<Campo>& campos);

// The same check for one row (campos[indice]): its own positions, and a clash with another
// imported field. Empty when that row is not imported or is readable among the others.
QString problemaDoCampo(const QString& formato, const std::vector<Campo>& campos, std::size_t indice);

} // namespace velko::importlayout
