#pragma once

#include <QString>
#include <QStringList>

// Statements of the lot and storage-address checks that the generation screen relies on.
namespace velko::endereco {

// Animals received (CABECAS) and carcasses weighed (PESADAS) of a lot; parameter ID_LOTE_ABATE.
QStringList loteEsgotado();
// Description, type and activity of the address's cold room; parameter id_endereco_almoxarifado.
QStringList camaraEndereco();
// The latest block of a blocked address; parameter id_endereco_almoxarifado.
QStringList bloqueioEndereco();
// The active address with its positions and the carcasses it holds; parameter ID_ENDERECO_ALMOXARIFADO.
QStringList situacaoEndereco();
// The product of a gender class; parameter ID_ESPECIE_GADO.
QStringList produtoEspecie();
// The other products stored at an address that does not allow mixing; parameters
// ID_ESPECIE_GADO and ID_ENDERECO_ALMOXARIFADO.
QStringList misturaProdutos();
// The addresses of the company's carcass rooms available for the slaughter day. Both values are
// written by the program: the company as read from the database and the day as it formats it.
QString enderecosDisponiveis(const QString& empresa, const QString& dataAbate);
// The capacity of the address's room and the carcasses of the slaughter day stored in it;
// parameters id_endereco_almoxarifado and data_abate.
QStringList ocupacaoCamara();
// One address among those of enderecosDisponiveis; parameter ID_ENDERECO_ALMOXARIFADO.
QString enderecoDisponivel(const QString& enderecosDisponiveis);

} // namespace velko::endereco
