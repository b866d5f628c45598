/*
 * Stores a lot's imported carcasses in one transaction. The lot row is locked first, and under
 * that lock the lot's state, its remaining head count and the addresses are checked. The carcass
 * numbers are shifted past any stored since the file was read, and each carcass goes out with its
 * import record in one statement batch. The lot is then marked and, when a text is given, the file
 * is saved with it before the commit. The refusal checks and the file storage can also be called
 * on their own.
 */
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
    // Closing first makes each call fetch a fresh value from the same query.
    try {
        sequencia.close();
        sequencia.open();
        return sequencia.field(0).asFloat();
    } catch (...) {
        // Any exception from the query, whatever its cause, is reported as a missing sequence.
        throw db::AppError(
            QCoreApplication::translate("velko::GravacaoPesagem", "Sequence %1 não existe!").arg(nome));
    }
}

void sequenciaDe(db::Query& q, const QString& nome) {
    // The name is pasted into the statement text itself; the only caller passes a fixed sequence
    // name.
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
    // Nothing is committed until the last line; any throw before it leaves the commit unmade.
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
    // Example: 50 heads with 45 weighed leave room for 5, so a file of 6 carcasses is refused and
    // one of 5 passes.
    if (quantidades.cabecas - quantidades.pesadas < k)
        throw db::AppError(mensagemQuantidadeRestante(k, quantidades) +
                           QCoreApplication::translate("velko::GravacaoPesagem", "\nNada foi importado."));

    // Run under the lock and before any row is added, so a refusal leaves the lot as it was.
    ConfereEnderecosCarcacas(connection, lote, carcacas);

    // Carcasses stored since the file was read move the numbering on.
    if (!carcacas.empty()) {
        // The file was numbered from the first carcass's carcaca1, so one less is the highest
        // number it expected to find already stored.
        const double primeiro = carcacas.front().carcaca1 - 1;
        const double maior = maiorCarcacaDoLote(connection, lote.id);
        // Receives the highest stored number and how many carcasses are to follow it.
        confereNumeracaoCarcacas(maiorNumeroCarcaca(std::trunc(maior)), static_cast<qint64>(carcacas.size()));
        if (maior != primeiro)
            for (CarcacaImportada& c : carcacas) {
                // Both halves move by the same amount. A file numbered from 11 (primeiro 10), when
                // the lot now holds 14, shifts every pair by 4, so 11 becomes 15. The caller's
                // vector is changed in place.
                c.carcaca1 += maior - primeiro;
                c.carcaca2 += maior - primeiro;
            }
    }

    // The keys of every carcass and of its import record, drawn from their sequences at once.
    const int n = static_cast<int>(carcacas.size());
    const std::vector<double> idsCarcaca =
        connection.nextValues(QStringLiteral("velko_pec.sq_carcaca_pesagem"), n);
    const std::vector<double> idsImportacao =
        connection.nextValues(QStringLiteral("velko_pec.sq_carcaca_pesagem_importacao"), n);

    // Translated once; each carcass gives its values by position.
    const db::RepeatedStatement carcaca(connection, importacao::insereCarcaca());
    const db::RepeatedStatement registro(connection, importacao::insereImportacao());
    struct Posicao {
        const db::RepeatedStatement& statement;
        std::vector<db::Variant>& values;
        // Finds a column's slot in the value vector by its parameter name in the statement.
        db::Variant& operator[](const char* name) const {
            return values[statement.indexOf(QLatin1String(name))];
        }
    };
    // The references taken below point into vc and vr, so neither vector may be resized after
    // this.
    std::vector<db::Variant> vc(carcaca.names().size());
    std::vector<db::Variant> vr(registro.names().size());
    const Posicao pc{carcaca, vc};
    const Posicao pr{registro, vr};
    // Where each value goes, found once.
    db::Variant& cId = pc["ID_CARCACA_PESAGEM"];
    db::Variant& cClassificacao = pc["ID_CLASSIFICACAO_PESAGEM"];
    db::Variant& cCarcaca1 = pc["CARCACA1"];
    db::Variant& cCarcaca2 = pc["CARCACA2"];
    db::Variant& cPeso1 = pc["PESO1"];
    db::Variant& cPeso2 = pc["PESO2"];
    db::Variant& cQualidade = pc["ID_QUALIDADE_CARCACA"];
    db::Variant& cQualidadeB = pc["ID_QUALIDADE_CARCACA_B"];
    db::Variant& cDestino = pc["ID_TIPIFICACAO_GADO"];
    db::Variant& cDestinoB = pc["ID_TIPIFICACAO_GADO_B"];
    db::Variant& cEspecie = pc["ID_ESPECIE_GADO"];
    db::Variant& cTipificacao = pc["ID_TIPIFICACAO_CARCACA"];
    db::Variant& cEndereco = pc["ID_ENDERECO_ALMOXARIFADO"];
    db::Variant& cEnderecoB = pc["ID_ENDERECO_ALMOXARIFADO_B"];
    db::Variant& cTara = pc["TARA"];
    db::Variant& cTerminal = pc["NOME_TERMINAL"];
    db::Variant& cIdade = pc["id_idade"];
    // Set once: these slots keep their values for every row, while the slots bound above are
    // overwritten for each carcass.
    pc["ID_LOTE_ABATE"] = lote.id;
    pc["MODIFICADO"] = 0.0;
    pc["ID_OCORRENCIA_ABATE"] = db::Variant::null();
    db::Variant& rId = pr["id_carcaca_pesagem_importacao"];
    db::Variant& rCarcaca = pr["id_carcaca_pesagem"];
    db::Variant& rSequencia = pr["sequencia_abate"];
    db::Variant& rEspecie = pr["id_especie"];
    db::Variant& rIdade = pr["id_idade"];
    db::Variant& rSelecionado = pr["selecionado"];
    pr["data_abate"] = lote.data;

    // Every carcass and its import record go to the server together.
    db::StatementBatch gravacao(connection);
    for (size_t i = 0; i < carcacas.size(); ++i) {
        const CarcacaImportada& c = carcacas[i];
        cId = idsCarcaca[i];
        cClassificacao = numeroOuNulo(c.id_classificacao_pesagem);
        cCarcaca1 = c.carcaca1;
        cCarcaca2 = c.carcaca2;
        cPeso1 = c.peso1;
        cPeso2 = c.peso2;
        cQualidade = numeroOuNulo(c.id_qualidade_carcaca);
        // Band B copies band A's quality, destination and address.
        cQualidadeB = cQualidade;
        cDestino = numeroOuNulo(c.id_tipificacao_gado);
        cDestinoB = cDestino;
        cEspecie = numeroOuNulo(c.id_especie_gado);
        cTipificacao = numeroOuNulo(c.id_tipificacao_carcaca);
        // Without an address both bands stay without one, as for generated carcasses.
        cEndereco = numeroOuNulo(c.id_endereco_almoxarifado);
        cEnderecoB = cEndereco;
        cTara = c.tara;
        cTerminal = c.nome_terminal;
        cIdade = numeroOuNulo(c.id_idade);
        // Each import record follows its carcass in the batch, so batch steps come in pairs.
        gravacao.add(carcaca, vc);

        rId = idsImportacao[i];
        rCarcaca = idsCarcaca[i];
        rSequencia = c.sequencia_abate;
        rEspecie = numeroOuNulo(c.id_especie_gado_original);
        rIdade = numeroOuNulo(c.id_idade_original);
        // An empty selection is stored as null rather than as empty text.
        rSelecionado = c.selecionado_reclassificacao.isEmpty() ? db::Variant::null()
                                                               : db::Variant(c.selecionado_reclassificacao);
        gravacao.add(registro, vr);
    }
    gravacao.run([&progresso](int feitas) {
        // Two statements per carcass: after 6 steps progresso gets 3, and odd counts, with a
        // carcass only half sent, are not reported.
        if (progresso && feitas % 2 == 0)
            progresso(feitas / 2);
    });

    db::Query marca(&connection);
    marca.setSql(importacao::marcaLote());
    marca.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote.id);
    marca.execSql();
    // The file text is written inside this transaction, since GravaArquivoImportado finds it
    // already open.
    if (arquivo)
        GravaArquivoImportado(connection, lote.id, *arquivo);
    transaction.commit();
}

void RecusaLoteImportado(db::Connection& connection, double lote) {
    db::Query situacao(&connection);
    situacao.setSql(importacao::situacaoImportacao());
    situacao.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    situacao.open();
    // Refused only when the lot is marked as imported and already holds carcasses; a marked lot
    // with none passes.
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
    // Each line is counted with its CR LF: ["a", "bc"] reserves 7 and gives "a\r\nbc\r\n", so the
    // last line also ends with CR LF.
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
    // Inside GravaCarcacasImportadas a transaction is already open, so these rows wait for that
    // commit; called on its own, this function commits its own transaction.
    if (!connection.inTransaction())
        transaction.emplace(connection);
    db::Query apaga(&connection);
    apaga.setSql(importacao::apagaArquivo());
    apaga.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    // Delete, then insert: the new text takes the place of whatever apagaArquivo removes for the
    // lot.
    apaga.execSql();
    db::Query sequencia(&connection);
    sequenciaDe(sequencia, sqArquivo);
    db::Query insere(&connection);
    insere.setSql(importacao::insereArquivo());
    // The new row's key is drawn from sq_lote_abate_arquivo through proximo.
    insere.paramByName(QStringLiteral("id_lote_abate_arquivo")).setAsFloat(proximo(sequencia, sqArquivo));
    insere.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    insere.paramByName(QStringLiteral("arquivo")).setAsString(texto);
    insere.execSql();
    if (transaction)
        transaction->commit();
}

} // namespace velko
