#pragma once

#include <QString>
#include <QStringList>

// Statements of the carcass detail screen.
namespace velko::detalhe {

// The search of the weight classes of a gender class, written by the program as a whole number.
QString pesquisaClassificacao(qint64 especie);
// A gender class's description and activity; parameter id_especie_gado.
QStringList especie();
// The active weight class of a weight; parameters ID_ESPECIE_GADO and PESO.
QStringList classificacaoPorPeso();

} // namespace velko::detalhe
