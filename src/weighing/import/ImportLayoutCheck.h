#pragma once

#include "platform/db/core/Variant.h"

#include <QString>
#include <QStringList>

#include <vector>

// Whether the import can read lines with a layout: checked before a layout is saved.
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
// "C" delimited); otherwise the first reason why not, naming the field.
QString problema(const QString& formato, const std::vector<Campo>& campos);

} // namespace velko::importlayout
