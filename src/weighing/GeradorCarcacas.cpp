#include "weighing/GeradorCarcacas.h"

#include "data/U_RotinasBanco.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/DbError.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "weighing/EnderecoStatements.h"
#include "weighing/ImportacaoStatements.h"
#include "weighing/InteiroExato.h"
#include "weighing/PesagemStatements.h"

#include <cmath>

namespace velko {

namespace {

db::Variant idOuNulo(double id) {
    return id > 0 ? db::Variant(id) : db::Variant::null();
}

// Columns that take a floating-point null when the value is 0.
db::Variant numeroOuNulo(double value) {
    return value != 0 ? db::Variant(value) : db::Variant::null();
}

} // namespace

GeradorCarcacas::GeradorCarcacas(db::Connection& connection) : m_connection(connection) {}

GeradorCarcacas::Resultado GeradorCarcacas::gera(const SerieCarcacas& serie) {
    m_geradas = 0;
    m_primeiro = 0;
    db::Transaction transaction(m_connection);

    db::Query lote(&m_connection);
    lote.setSql(importacao::travaLote());
    lote.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(serie.lote);
    lote.open();
    if (lote.isEmpty() || !lote.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull())
        return Resultado::LoteEncerrado;

    if (serie.limitaCabecas && serie.quantidade > 0) {
        db::Query cabecas(&m_connection);
        cabecas.setSql(endereco::loteEsgotado());
        cabecas.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(serie.lote);
        cabecas.open();
        const double restante = cabecas.fieldByName(QStringLiteral("CABECAS")).asFloat() -
                                cabecas.fieldByName(QStringLiteral("PESADAS")).asFloat();
        if (restante < serie.quantidade)
            return Resultado::LoteEsgotado;
    }

    db::Query horarios(&m_connection);
    horarios.setSql(pesagem::horariosLote());
    horarios.paramByName(QStringLiteral("data_inicio")).setAsDateTime(serie.inicio);
    horarios.paramByName(QStringLiteral("data_fim")).setAsDateTime(serie.fim);
    horarios.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(serie.lote);
    horarios.execSql();

    // The highest number of either half; a lot without carcasses starts at 0.
    db::Query ultimo(&m_connection);
    ultimo.setSql(pesagem::ultimoNumero());
    ultimo.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(serie.lote);
    ultimo.open();
    qint64 numero = 0;
    if (!ultimo.isEmpty()) {
        const double a = ultimo.fieldByName(QStringLiteral("ULTIMA_CARCACA1")).asFloat();
        const double b = ultimo.fieldByName(QStringLiteral("ULTIMA_CARCACA2")).asFloat();
        numero = maiorNumeroCarcaca(std::trunc(b >= a ? b : a));
    }
    // Refused before the first carcass: the transaction takes the lot's times back with it.
    confereNumeracaoCarcacas(numero, serie.quantidade);

    db::Query insere(&m_connection);
    insere.setSql(pesagem::insereCarcacaGerada());
    auto param = [&insere](const char* name) -> db::Param& {
        return insere.paramByName(QLatin1String(name));
    };
    param("PESO1").setAsFloat(0);
    param("PESO2").setAsFloat(0);
    param("ID_QUALIDADE_CARCACA").setAsFloat(serie.qualidade);
    param("ID_TIPIFICACAO_GADO").setAsFloat(serie.destinoA);
    param("ID_LOTE_ABATE").setAsFloat(serie.lote);
    param("ID_ESPECIE_GADO").setAsFloat(serie.especie);
    param("ID_TIPIFICACAO_CARCACA").setAsFloat(serie.tipificacao);
    param("ID_ENDERECO_ALMOXARIFADO").setValue(idOuNulo(serie.enderecoA));
    param("MODIFICADO").setAsFloat(0);
    param("TARA").setAsFloat(serie.tara);
    param("ID_OCORRENCIA_ABATE").setValue(idOuNulo(serie.ocorrencia));
    param("NOME_TERMINAL").setAsString(serie.terminal);
    param("ID_ENDERECO_ALMOXARIFADO_B").setValue(numeroOuNulo(serie.enderecoB));
    param("ID_TIPIFICACAO_GADO_B").setValue(numeroOuNulo(serie.destinoB));
    param("ID_CLASSIFICACAO_PESAGEM").setAsFloat(serie.classificacao);

    db::Query registro(&m_connection);
    registro.setSql(pesagem::atualizaRegistroAbate());
    registro.paramByName(QStringLiteral("ID_QUALIDADE")).setAsFloat(serie.qualidade);
    registro.paramByName(QStringLiteral("ID_TIPIFICACAO")).setAsFloat(serie.destinoA);
    registro.paramByName(QStringLiteral("ID_TIPIFICACAO_B")).setValue(numeroOuNulo(serie.destinoB));
    registro.paramByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).setValue(idOuNulo(serie.enderecoA));
    registro.paramByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO_B"))
        .setValue(numeroOuNulo(serie.enderecoB));
    registro.paramByName(QStringLiteral("ID_ESPECIE")).setAsFloat(serie.especie);

    for (int head = 1; head <= serie.quantidade; ++head) {
        // A refused address ends the series; what was written before it stays.
        try {
            if (validaEndereco) {
                if (serie.enderecoA > 0)
                    validaEndereco(serie.enderecoA, serie.especie);
                // One carcass with both halves at one address takes one place there.
                if (serie.enderecoB > 0 && serie.enderecoB != serie.enderecoA)
                    validaEndereco(serie.enderecoB, serie.especie);
            }
        } catch (...) {
            transaction.commit();
            throw;
        }
        const double id = ProximoSequencial(m_connection, QStringLiteral("VELKO_PEC.SQ_CARCACA_PESAGEM"));
        param("ID_CARCACA_PESAGEM").setAsFloat(id);
        param("CARCACA1").setAsFloat(static_cast<double>(numero + 1));
        param("CARCACA2").setAsFloat(static_cast<double>(numero + 2));
        insere.execSql();
        registro.paramByName(QStringLiteral("ID_CARCACA_PESAGEM")).setAsFloat(id);
        registro.execSql();
        if (m_primeiro == 0)
            m_primeiro = numero + 1;
        numero += 2;
        ++m_geradas;
    }
    transaction.commit();
    return Resultado::Gerada;
}

} // namespace velko
