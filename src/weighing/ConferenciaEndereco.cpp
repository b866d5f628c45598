/*
 * Checks whether a storage address may take carcasses, raising AppError at the first rule broken.
 * ValidaEndereco starts with VerificaCamaraEndereco, which checks the room type and blocking. It
 * then reads the address's situation row for storage mode, single or collective capacity and
 * allocation. When a species is given, it also checks the species' product and the mixing of
 * products. EnderecoDisponivel and OcupacaoCamara only read: the description of an address free on
 * a day, and a room's capacity and stored count for a day.
 */
#include "weighing/ConferenciaEndereco.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "weighing/EnderecoStatements.h"

#include <QCoreApplication>

namespace velko::endereco {

// The refusals are the weighing screen's own messages, in its translations.

void VerificaCamaraEndereco(db::Connection& connection, double endereco) {
    // Room type must be C or S; any other value, empty included, refuses.
    db::Query camara(&connection);
    camara.setSql(camaraEndereco());
    camara.paramByName(QStringLiteral("id_endereco_almoxarifado")).setAsFloat(endereco);
    camara.open();
    // An address without a room is judged by the checks that follow.
    if (!camara.isEmpty()) {
        const QString tipo = camara.fieldByName(QStringLiteral("TIPO_CAMARA")).asString();
        if (tipo != QLatin1String("C") && tipo != QLatin1String("S"))
            throw db::AppError(QCoreApplication::translate(
                "velko::TF_CarcacaPesagem", "O Endereçamento só pode ser Tipo de Câmara \"Carcaça\" ou "
                                            "\"Carcaça Sequestro\"! Por favor, verifique!"));
    }
    // Blocking refuses only when the row's TIPO is B; no row or another type passes.
    db::Query bloqueio(&connection);
    bloqueio.setSql(bloqueioEndereco());
    bloqueio.paramByName(QStringLiteral("id_endereco_almoxarifado")).setAsFloat(endereco);
    bloqueio.open();
    if (!bloqueio.isEmpty() && bloqueio.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("B"))
        throw db::AppError(
            QCoreApplication::translate(
                "velko::TF_CarcacaPesagem",
                "Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"%1\" !")
                .arg(bloqueio.fieldByName(QStringLiteral("DESCRICAO")).asString()));
}

void ValidaEndereco(db::Connection& connection, double endereco, double especie, int quantidade) {
    VerificaCamaraEndereco(connection, endereco);

    db::Query situacao(&connection);
    situacao.setSql(situacaoEndereco());
    situacao.paramByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).setAsFloat(endereco);
    situacao.open();
    // Unlike the room and blocking lookups, a missing situation row is itself a refusal.
    if (situacao.isEmpty())
        throw db::AppError(QCoreApplication::translate(
            "velko::TF_CarcacaPesagem",
            "Operação não permitida! Endereço não encontrado ou não disponível!"));
    const auto field = [&situacao](const char* name) -> const db::Field& {
        return situacao.fieldByName(QLatin1String(name));
    };
    const QString tipo = field("TIPO_ENDERECO").asString();
    const QString nome = field("ENDERECO").asString();
    const double enderecadas = field("QUANTIDADE_ENDERECADA").asFloat();
    if (field("MODO_ARMAZENAGEM").asString() != QLatin1String("C"))
        throw db::AppError(QCoreApplication::translate(
            "velko::TF_CarcacaPesagem", "Não é permitido endereçar Peças em Endereços configurados para "
                                        "Armazenar Pallets! Por favor, verifique!"));
    // A single (U) address that already holds one carcass refuses before the quantity is looked
    // at.
    if (tipo == QLatin1String("U") && enderecadas >= 1)
        throw db::AppError(
            QCoreApplication::translate(
                "velko::TF_CarcacaPesagem",
                "Operação não permitida! O Endereço %1 é do tipo Único e já existe uma Carcaça endereçada!")
                .arg(nome));
    // An empty single address still refuses a batch: quantidade 2 on it fails here.
    if (tipo == QLatin1String("U") && quantidade > 1)
        throw db::AppError(QCoreApplication::translate("velko::endereco",
                                                       "Operação não permitida! O Endereço %1 é do tipo "
                                                       "Único e recebe uma só Carcaça, não %2!")
                               .arg(nome)
                               .arg(quantidade));
    // ALLOCADO counts only for single addresses; a collective one is judged by its free positions
    // below.
    if (field("ALOCADO").asFloat() == 1 && tipo == QLatin1String("U"))
        throw db::AppError(QCoreApplication::translate(
            "velko::TF_CarcacaPesagem", "Operação não permitida! Endereço informado já alocado!"));
    // Free positions are truncated to an integer so they compare with quantidade.
    const auto disponiveis = static_cast<long long>(field("NUMERO_POSICOES_DISPONIVEL").asFloat());
    // A full collective address (0 free) refuses with the plain capacity message. A partly free
    // one refuses when the batch is larger: with 10 positions, 8 addressed and 2 free, quantidade
    // 3 fails at the next check with 2 and 3 in the message.
    if (tipo == QLatin1String("C") && disponiveis < 1)
        throw db::AppError(
            QCoreApplication::translate(
                "velko::TF_CarcacaPesagem",
                "Operação não permitida! O Endereço %1 é do tipo Coletivo com Capacidade para %2 "
                "Peças, e já existem %3 Peças endereçadas!")
                .arg(nome, field("NUMERO_POSICOES").asString(), field("QUANTIDADE_ENDERECADA").asString()));
    if (tipo == QLatin1String("C") && disponiveis < quantidade)
        throw db::AppError(
            QCoreApplication::translate("velko::endereco",
                                        "Operação não permitida! O Endereço %1 é do tipo "
                                        "Coletivo com Capacidade para %2 Peças, já existem "
                                        "%3 Peças endereçadas e cabem %4, não %5!")
                .arg(nome, field("NUMERO_POSICOES").asString(), field("QUANTIDADE_ENDERECADA").asString())
                .arg(disponiveis)
                .arg(quantidade));
    // Species 0 means none given: the product and mixing checks are skipped.
    if (especie == 0)
        return;

    db::Query produto(&connection);
    produto.setSql(produtoEspecie());
    produto.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(especie);
    produto.open();
    // A species without a product row passes; only a row with SEQUENCIAL_PRODUTO 0 refuses.
    if (!produto.isEmpty() && produto.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat() == 0)
        throw db::AppError(
            QCoreApplication::translate(
                "velko::TF_CarcacaPesagem",
                "Produto não parametrizado na Espécie de Gado %1! Por favor, verifique!")
                .arg(produto.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_GADO")).asString()));

    db::Query mistura(&connection);
    mistura.setSql(misturaProdutos());
    mistura.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(especie);
    mistura.paramByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).setAsFloat(endereco);
    mistura.open();
    // Any row means another product is already at this address; the message is filled from the
    // first row.
    if (!mistura.isEmpty())
        throw db::AppError(QCoreApplication::translate(
                               "velko::TF_CarcacaPesagem",
                               "Já existem %1 Peças do Produto %2 - %3  endereçadas neste endereço, e não é "
                               "permitido misturar Produtos! Por favor, verifique!")
                               .arg(mistura.fieldByName(QStringLiteral("QUANTIDADE_ENDERECADA")).asString(),
                                    mistura.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString(),
                                    mistura.fieldByName(QStringLiteral("DESCRICAO")).asString()));
}

QString EnderecoDisponivel(db::Connection& connection, const db::Variant& empresa, const QDate& dia,
                           double endereco) {
    // Both values written into the statement come from the program: the company as read from the
    // database and the day as it formats it.
    const QString sql = enderecosDisponiveis(
        empresa.isNullOrEmpty() ? QStringLiteral("NULL") : db::Variant::formatNumber(empresa.toDouble()),
        dia.toString(QStringLiteral("dd/MM/yyyy")));
    db::Query disponivel(&connection);
    // The day's search is wrapped by enderecoDisponivel and narrowed to the one address bound
    // below.
    disponivel.setSql(enderecoDisponivel(sql));
    disponivel.paramByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).setAsFloat(endereco);
    disponivel.open();
    // An address not free on that day gives an empty QString. The column name must match the
    // statement's alias exactly, accents included.
    return disponivel.isEmpty() ? QString() : disponivel.fieldByName(QStringLiteral("Descrição")).asString();
}

CamaraNoDia OcupacaoCamara(db::Connection& connection, double endereco, const QDate& dia) {
    db::Query q(&connection);
    q.setSql(ocupacaoCamara());
    q.paramByName(QStringLiteral("id_endereco_almoxarifado")).setAsFloat(endereco);
    // The day is bound as its start, through QDate::startOfDay in local time.
    q.paramByName(QStringLiteral("data_abate")).setAsDateTime(dia.startOfDay());
    q.open();
    // No row gives a default CamaraNoDia. A found row sets the first member to true, with the
    // capacity and the stored count.
    if (q.isEmpty())
        return {};
    return {true, q.fieldByName(QStringLiteral("CAPACIDADE")).asFloat(),
            q.fieldByName(QStringLiteral("ARMAZENADAS")).asFloat()};
}

} // namespace velko::endereco
