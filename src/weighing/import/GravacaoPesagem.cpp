#include "weighing/import/GravacaoPesagem.h"

#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/StatementBatch.h"
#include "weighing/ConferenciaLote.h"
#include "weighing/InteiroExato.h"
#include "weighing/import/ConferenciaImportacao.h"
#include "weighing/import/ImportacaoStatements.h"

#include <cmath>

#include <QCoreApplication>

#include <optional>

namespace velko {

namespace {

double proximo(db::Query& sequencia, const QString& nome) {
    try {
        sequencia.close();
        sequencia.open();
        return sequencia.field(0).asFloat();
    } catch (...) {
        throw db::AppError(
            QCoreApplication::translate("velko::GravacaoPesagem", "Sequence %1 não existe!").arg(nome));
    }
}

void sequenciaDe(db::Query& q, const QString& nome) {
    q.setSql(QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
}

// Null where the carcass has no value; a number otherwise.
db::Variant numeroOuNulo(const db::Variant& v) {
    return v.isNullOrEmpty() ? db::Variant::null() : db::Variant(v.toDouble());
}

} // namespace

void GravaCarcacasImportadas(db::Connection& connection, const LoteImportacao& lote,
                             std::vector<CarcacaImportada>& carcacas,
                             const std::function<void(int)>& progresso, const QString* arquivo) {
    db::Transaction transaction(connection);

    // The lot as it stands now, locked until the end: another station's import of the same lot
    // waits here and then finds this one's carcasses.
    db::Query trava(&connection);
    trava.setSql(importacao::travaLote());
    trava.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote.id);
    trava.open();
    if (trava.isEmpty())
        throw db::AppError(
            QCoreApplication::translate("velko::GravacaoPesagem",
                                        "Atenção! O lote %1 não existe mais. Nada foi importado.")
                .arg(db::Variant::formatNumber(lote.id)));
    // Read after the lock, so that what a waiting import finds is what the other one committed.
    RecusaLoteEncerrado(connection, lote.id);
    RecusaLoteImportado(connection, lote.id);
    const QuantidadesLote quantidades = quantidadesDoLote(connection, lote.id);
    const double k = static_cast<double>(carcacas.size());
    if (quantidades.cabecas - quantidades.pesadas < k)
        throw db::AppError(mensagemQuantidadeRestante(k, quantidades) +
                           QCoreApplication::translate("velko::GravacaoPesagem", "\nNada foi importado."));

    ConfereEnderecosCarcacas(connection, lote, carcacas);

    // Carcasses stored since the file was read move the numbering on.
    if (!carcacas.empty()) {
        const double primeiro = carcacas.front().carcaca1 - 1;
        const double maior = maiorCarcacaDoLote(connection, lote.id);
        confereNumeracaoCarcacas(maiorNumeroCarcaca(std::trunc(maior)), static_cast<qint64>(carcacas.size()));
        if (maior != primeiro)
            for (CarcacaImportada& c : carcacas) {
                c.carcaca1 += maior - primeiro;
                c.carcaca2 += maior - primeiro;
            }
    }

    db::Query carcaca(&connection);
    carcaca.setSql(importacao::insereCarcaca());
    db::Query registro(&connection);
    registro.setSql(importacao::insereImportacao());
    const auto p = [](db::Query& q, const char* name) -> db::Param& {
        return q.paramByName(QLatin1String(name));
    };

    // Every carcass and its import record go to the server together; each record takes its
    // carcass's id from the sequence's current value.
    db::StatementBatch gravacao(connection);
    for (CarcacaImportada& c : carcacas) {
        p(carcaca, "ID_CLASSIFICACAO_PESAGEM").setValue(numeroOuNulo(c.id_classificacao_pesagem));
        p(carcaca, "CARCACA1").setAsFloat(c.carcaca1);
        p(carcaca, "CARCACA2").setAsFloat(c.carcaca2);
        p(carcaca, "PESO1").setAsFloat(c.peso1);
        p(carcaca, "PESO2").setAsFloat(c.peso2);
        p(carcaca, "ID_QUALIDADE_CARCACA").setValue(numeroOuNulo(c.id_qualidade_carcaca));
        p(carcaca, "ID_QUALIDADE_CARCACA_B").setValue(numeroOuNulo(c.id_qualidade_carcaca));
        p(carcaca, "ID_TIPIFICACAO_GADO").setValue(numeroOuNulo(c.id_tipificacao_gado));
        p(carcaca, "ID_LOTE_ABATE").setAsFloat(lote.id);
        p(carcaca, "ID_ESPECIE_GADO").setValue(numeroOuNulo(c.id_especie_gado));
        p(carcaca, "ID_TIPIFICACAO_CARCACA").setValue(numeroOuNulo(c.id_tipificacao_carcaca));
        // Without an address both bands stay without one, as for generated carcasses.
        p(carcaca, "ID_ENDERECO_ALMOXARIFADO").setValue(numeroOuNulo(c.id_endereco_almoxarifado));
        p(carcaca, "ID_ENDERECO_ALMOXARIFADO_B").setValue(numeroOuNulo(c.id_endereco_almoxarifado));
        p(carcaca, "MODIFICADO").setAsFloat(0);
        p(carcaca, "TARA").setAsFloat(c.tara);
        p(carcaca, "ID_OCORRENCIA_ABATE").clear();
        p(carcaca, "NOME_TERMINAL").setAsString(c.nome_terminal);
        p(carcaca, "id_idade").setValue(numeroOuNulo(c.id_idade));
        p(carcaca, "ID_TIPIFICACAO_GADO_B").setValue(numeroOuNulo(c.id_tipificacao_gado));
        gravacao.add(carcaca.sqlText(), carcaca.params());

        p(registro, "data_abate").setAsDateTime(lote.data);
        p(registro, "sequencia_abate").setAsFloat(c.sequencia_abate);
        p(registro, "id_especie").setValue(numeroOuNulo(c.id_especie_gado_original));
        p(registro, "id_idade").setValue(numeroOuNulo(c.id_idade_original));
        p(registro, "selecionado")
            .setValue(c.selecionado_reclassificacao.isEmpty() ? db::Variant::null()
                                                              : db::Variant(c.selecionado_reclassificacao));
        gravacao.add(registro.sqlText(), registro.params());
    }
    gravacao.run([&progresso](int feitas) {
        if (progresso && feitas % 2 == 0)
            progresso(feitas / 2);
    });

    db::Query marca(&connection);
    marca.setSql(importacao::marcaLote());
    marca.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote.id);
    marca.execSql();
    if (arquivo)
        GravaArquivoImportado(connection, lote.id, *arquivo);
    transaction.commit();
}

void RecusaLoteImportado(db::Connection& connection, double lote) {
    db::Query situacao(&connection);
    situacao.setSql(importacao::situacaoImportacao());
    situacao.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    situacao.open();
    if (situacao.fieldByName(QStringLiteral("PESAGENS_IMPORTADAS")).asFloat() == 1 &&
        situacao.fieldByName(QStringLiteral("CARCACAS")).asFloat() > 0)
        throw db::AppError(
            QCoreApplication::translate("velko::GravacaoPesagem",
                                        "Atenção! As pesagens do lote %1 já foram importadas (%2 carcaças "
                                        "gravadas), possivelmente por outra estação. Nada foi importado.")
                .arg(db::Variant::formatNumber(lote),
                     situacao.fieldByName(QStringLiteral("CARCACAS")).asString()));
}

void RecusaImportacaoLoteEncerrado(db::Connection& connection, double lote) {
    const SituacaoLote situacao = TravaSituacaoLote(connection, lote);
    if (!situacao.encerrado())
        return;
    const QString quando =
        situacao.dataEncerramento.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    const QString encerramento =
        situacao.usuarioEncerramento.isEmpty()
            ? QCoreApplication::translate("velko::GravacaoPesagem", "O lote %1 foi encerrado em %2.")
                  .arg(db::Variant::formatNumber(lote), quando)
            : QCoreApplication::translate("velko::GravacaoPesagem", "O lote %1 foi encerrado em %2 por %3.")
                  .arg(db::Variant::formatNumber(lote), quando, situacao.usuarioEncerramento);
    throw db::AppError(encerramento + QLatin1Char('\n') +
                       QCoreApplication::translate("velko::GravacaoPesagem",
                                                   "Um lote encerrado não recebe carcaças importadas: "
                                                   "nada foi importado. Para importar, libere o lote."));
}

QString textoDoArquivo(const QStringList& linhas) {
    QString texto;
    qsizetype size = 0;
    for (const QString& l : linhas)
        size += l.size() + 2;
    texto.reserve(size);
    for (const QString& l : linhas) {
        texto += l;
        texto += QLatin1String("\r\n");
    }
    return texto;
}

void GravaArquivoImportado(db::Connection& connection, double lote, const QStringList& linhas) {
    GravaArquivoImportado(connection, lote, textoDoArquivo(linhas));
}

void GravaArquivoImportado(db::Connection& connection, double lote, const QString& texto) {
    const QString sqArquivo = QStringLiteral("velko_pec.sq_lote_abate_arquivo");
    std::optional<db::Transaction> transaction;
    if (!connection.inTransaction())
        transaction.emplace(connection);
    db::Query apaga(&connection);
    apaga.setSql(importacao::apagaArquivo());
    apaga.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    apaga.execSql();
    db::Query sequencia(&connection);
    sequenciaDe(sequencia, sqArquivo);
    db::Query insere(&connection);
    insere.setSql(importacao::insereArquivo());
    insere.paramByName(QStringLiteral("id_lote_abate_arquivo")).setAsFloat(proximo(sequencia, sqArquivo));
    insere.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    insere.paramByName(QStringLiteral("arquivo")).setAsString(texto);
    insere.execSql();
    if (transaction)
        transaction->commit();
}

} // namespace velko
