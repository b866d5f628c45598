#include "weighing/GeradorCarcacas.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/StatementBatch.h"
#include "weighing/EnderecoStatements.h"
#include "weighing/InteiroExato.h"
#include "weighing/PesagemStatements.h"
#include "weighing/import/ImportacaoStatements.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velko {

namespace {

db::Variant idOuNulo(double id) {
    return id > 0 ? db::Variant(id) : db::Variant::null();
}

// Columns that take a floating-point null when the value is 0.
db::Variant numeroOuNulo(double value) {
    return value != 0 ? db::Variant(value) : db::Variant::null();
}

// How many more carcasses the address takes: a collective one its free positions, a single one
// one; other kinds have no limit. Each head takes one position at each address it goes to, however
// many of its halves go there.
double vagasEndereco(db::Connection& connection, double endereco) {
    db::Query situacao(&connection);
    situacao.setSql(endereco::situacaoEndereco());
    situacao.paramByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).setAsFloat(endereco);
    situacao.open();
    const QString tipo = situacao.fieldByName(QStringLiteral("TIPO_ENDERECO")).asString();
    if (situacao.isEmpty())
        return 0;
    if (tipo == QLatin1String("U"))
        return 1;
    if (tipo == QLatin1String("C"))
        return std::trunc(situacao.fieldByName(QStringLiteral("NUMERO_POSICOES_DISPONIVEL")).asFloat());
    return std::numeric_limits<double>::infinity();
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

    // The checks before a head give the same answer for every head the addresses still have room
    // for, so they run once for each run of heads that fits; the heads of a run go to the server
    // together (their ids in one batch, their rows in the next).
    const QString sequencia = pesagem::sequenciaCarcaca();
    db::StatementBatch ids(m_connection);
    db::StatementBatch escrita(m_connection);
    int head = 1;
    while (head <= serie.quantidade) {
        // A refused address ends the series; what was written before it stays.
        double vagas = std::numeric_limits<double>::infinity();
        try {
            if (validaEndereco) {
                if (serie.enderecoA > 0) {
                    validaEndereco(serie.enderecoA, serie.especie);
                    vagas = std::min(vagas, vagasEndereco(m_connection, serie.enderecoA));
                }
                // One carcass with both halves at one address takes one place there.
                if (serie.enderecoB > 0 && serie.enderecoB != serie.enderecoA) {
                    validaEndereco(serie.enderecoB, serie.especie);
                    vagas = std::min(vagas, vagasEndereco(m_connection, serie.enderecoB));
                }
            }
        } catch (...) {
            transaction.commit();
            throw;
        }
        const int restantes = serie.quantidade - head + 1;
        const int cabecas = vagas >= restantes ? restantes : std::max(1, static_cast<int>(vagas));
        ids.clear();
        for (int i = 0; i < cabecas; ++i)
            ids.add(sequencia);
        try {
            ids.run();
        } catch (...) {
            throw db::AppError(QCoreApplication::translate("velko::RotinasBanco", "Sequence %1 não existe!")
                                   .arg(QStringLiteral("VELKO_PEC.SQ_CARCACA_PESAGEM")));
        }
        escrita.clear();
        for (int i = 0; i < cabecas; ++i) {
            db::ResultSet& linha = ids.result(i);
            linha.next();
            const double id = linha.value(0).toDouble();
            param("ID_CARCACA_PESAGEM").setAsFloat(id);
            param("CARCACA1").setAsFloat(static_cast<double>(numero + 1));
            param("CARCACA2").setAsFloat(static_cast<double>(numero + 2));
            escrita.add(insere.sqlText(), insere.params());
            registro.paramByName(QStringLiteral("ID_CARCACA_PESAGEM")).setAsFloat(id);
            escrita.add(registro.sqlText(), registro.params());
            if (m_primeiro == 0)
                m_primeiro = numero + 1;
            numero += 2;
        }
        escrita.run();
        m_geradas += cabecas;
        head += cabecas;
    }
    transaction.commit();
    return Resultado::Gerada;
}

} // namespace velko
