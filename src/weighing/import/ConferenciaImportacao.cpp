/*
 * Checks an import before anything is stored. First comes the configuration: its field mapping,
 * default codes and default address must all be usable. Then come the carcasses a file brings,
 * grouped by storage address. Each refusal is a db::AppError that wraps the underlying message
 * with the configuration or address at fault and what the user should do.
 */
#include "weighing/import/ConferenciaImportacao.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "weighing/CodigosCarcaca.h"
#include "weighing/ConferenciaEndereco.h"
#include "weighing/EnderecoStatements.h"
#include "weighing/import/ImportLayoutCheck.h"

#include <QCoreApplication>

#include <map>
#include <set>

namespace velko {

namespace {

double numero(const db::Variant& v) {
    // A null or empty value counts as 0, which the address checks below take as "no address".
    if (v.isNullOrEmpty())
        return 0;
    bool ok = false;
    const double n = v.toString().trimmed().toDouble(&ok);
    // The text is tried first with "." as the decimal point; what it cannot read goes to the
    // variant's own conversion.
    return ok ? n : v.toDouble();
}

// Never returns: the reason sits between a heading line and a pointer to the configuration screen.
[[noreturn]] void recusaConfiguracao(const QString& motivo) {
    throw db::AppError(
        QCoreApplication::translate("velko::ConferenciaImportacao",
                                    "Atenção! As configurações de importação não podem ser usadas:") +
        QLatin1Char('\n') + motivo + QLatin1Char('\n') +
        QCoreApplication::translate("velko::ConferenciaImportacao",
                                    "Corrija-as em \"Configurar Importação\"."));
}

} // namespace

void ConfereConfiguracaoImportacao(db::Connection& connection, const LayoutImportacao& layout,
                                   const LoteImportacao& lote) {
    std::vector<importlayout::Campo> campos;
    // Positions are put into variants as doubles, the form importlayout::problema takes, so the
    // layout screen's own check runs on the stored mapping.
    for (const CampoLayout& c : layout.campos)
        campos.push_back({c.nome, c.importar, db::Variant(double(c.posicaoCsv)),
                          db::Variant(double(c.posicaoInicial)), db::Variant(double(c.posicaoFinal))});
    if (const QString problema = importlayout::problema(layout.formato, campos); !problema.isEmpty())
        recusaConfiguracao(problema);

    // Every carcass the file does not give a code to is stored with the default.
    using codigos::Catalogo;
    const std::vector<codigos::Codigo> padroes = {
        {Catalogo::Especie, numero(layout.especiePadrao),
         QCoreApplication::translate("velko::ConferenciaImportacao", "Gênero"), false},
        {Catalogo::Destino, numero(layout.destinoPadrao),
         QCoreApplication::translate("velko::ConferenciaImportacao", "Destino"), false},
        {Catalogo::TipificacaoCarcaca, numero(layout.tipificacaoPadrao),
         QCoreApplication::translate("velko::ConferenciaImportacao", "Tipificação"), false},
        {Catalogo::Qualidade, numero(layout.qualidadePadrao),
         QCoreApplication::translate("velko::ConferenciaImportacao", "Qualidade"), false},
    };
    // A refusal from codigos::confere carries its own message, which is passed on as the reason.
    if (const auto recusa = codigos::confere(connection, padroes))
        recusaConfiguracao(recusa->mensagem);

    const double endereco = numero(layout.enderecoPadrao);
    // Zero comes from an empty or unset default: carcasses without an address then take none, so
    // there is nothing to check.
    if (endereco == 0)
        return;
    // The "not available" error thrown inside is also caught by the handler below, so every
    // address problem reaches the user as a configuration refusal that names the address.
    try {
        if (endereco::EnderecoDisponivel(connection, lote.empresa, lote.data.date(), endereco).isEmpty())
            throw db::AppError(QCoreApplication::translate(
                "velko::TF_CarcacaPesagem",
                "Operação não permitida! Endereço não encontrado ou não disponível!"));
        // Checked with 0 as the second argument, unlike the per-class calls further down, which
        // pass each carcass's class.
        endereco::ValidaEndereco(connection, endereco, 0);
    } catch (const db::AppError& e) {
        recusaConfiguracao(QCoreApplication::translate("velko::ConferenciaImportacao",
                                                       "O endereço padrão %1 não pode receber carcaças:")
                               .arg(db::Variant::formatNumber(endereco)) +
                           QLatin1Char('\n') + e.message());
    }
}

void ConfereEnderecosCarcacas(db::Connection& connection, const LoteImportacao& lote,
                              const std::vector<CarcacaImportada>& carcacas) {
    struct Destino {
        int carcacas = 0;
        std::set<double> especies;
    };
    // std::map keeps addresses in ascending order. The lowest address that fails is the one
    // reported, and addresses after it are not checked.
    std::map<double, Destino> porEndereco;
    for (const CarcacaImportada& c : carcacas) {
        const double endereco = numero(c.id_endereco_almoxarifado);
        // Carcasses without an address are left out; a carcass without a gender class is grouped
        // under class 0.
        if (endereco == 0)
            continue;
        Destino& d = porEndereco[endereco];
        ++d.carcacas;
        d.especies.insert(numero(c.id_especie_gado));
    }
    for (const auto& [endereco, destino] : porEndereco) {
        try {
            bool primeira = true;
            for (const double especie : destino.especies) {
                // The places for all of them once, the products for each gender class.
                endereco::ValidaEndereco(connection, endereco, especie, primeira ? destino.carcacas : 1);
                primeira = false;
            }
            if (destino.especies.size() > 1) {
                db::Query situacao(&connection);
                situacao.setSql(endereco::situacaoEndereco());
                situacao.paramByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).setAsFloat(endereco);
                situacao.open();
                // Products are compared only when more than one class arrives and the address
                // forbids mixing.
                if (situacao.fieldByName(QStringLiteral("PERMITE_MISTURAR_PRODUTOS")).asFloat() == 0) {
                    std::set<double> produtos;
                    db::Query produto(&connection);
                    produto.setSql(endereco::produtoEspecie());
                    for (const double especie : destino.especies) {
                        // One query serves every class: it is closed before each new parameter and
                        // then reopened.
                        produto.close();
                        produto.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(especie);
                        produto.open();
                        // A class with no product row adds nothing, so it never counts as a second
                        // product.
                        if (!produto.isEmpty())
                            produtos.insert(
                                produto.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat());
                    }
                    if (produtos.size() > 1)
                        throw db::AppError(
                            QCoreApplication::translate(
                                "velko::ConferenciaImportacao",
                                "O arquivo traz Peças de %1 Produtos para este endereço, e não é "
                                "permitido misturar Produtos! Por favor, verifique!")
                                .arg(produtos.size()));
                }
            }
            const endereco::CamaraNoDia camara =
                endereco::OcupacaoCamara(connection, endereco, lote.data.date());
            // A room that is not found sets no limit. Otherwise a capacity of 100 with 95 stored
            // refuses 10 more, since 95 + 10 = 105 > 100.
            if (camara.existe && camara.armazenadas + destino.carcacas > camara.capacidade)
                throw db::AppError(
                    QCoreApplication::translate(
                        "velko::ConferenciaImportacao",
                        "Operação não permitida! A câmara do endereço recebe %1 carcaças no dia "
                        "e já tem %2: não cabem mais %3!")
                        .arg(db::Variant::formatNumber(camara.capacidade),
                             db::Variant::formatNumber(camara.armazenadas))
                        .arg(destino.carcacas));
        } catch (const db::AppError& e) {
            // Every refusal for this address, whichever check raised it, comes out with the
            // address number and the notice that nothing was imported.
            throw db::AppError(
                QCoreApplication::translate(
                    "velko::ConferenciaImportacao",
                    "Atenção! As carcaças do arquivo não podem ser guardadas no endereço %1:")
                    .arg(db::Variant::formatNumber(endereco)) +
                QLatin1Char('\n') + e.message() + QLatin1Char('\n') +
                QCoreApplication::translate("velko::ConferenciaImportacao", "Nada foi importado."));
        }
    }
}

} // namespace velko
