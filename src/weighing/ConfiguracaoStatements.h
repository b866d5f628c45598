#pragma once

#include <QString>
#include <QStringList>

// Statements of the import configuration screen.
namespace velko::configuracao {

// The search of suppliers.
QString pesquisaFornecedor();
// The fields of an import configuration in file order; parameter id_importacao_carcaca.
QStringList importacaoCarcacaCampos();
// Writing a field back; parameters from the row.
QStringList modificaImportacaoCarcacaCampos();
// The search of the default address among the company's carcass rooms. The company is written by
// the program: the configuration's own, which need not be the company the user works in.
QString pesquisaEnderecoPadrao(qint64 empresa);
// One address of that search; parameter codigo.
QStringList enderecoPadrao(const QString& pesquisaEnderecoPadrao);
// A gender class's description and activity; parameter id_especie_gado.
QStringList especie();
// An age by its code; parameter codigo_idade.
QStringList idade();

} // namespace velko::configuracao
