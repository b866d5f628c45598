/*
 * Carries out the whole-lot actions: closing, reopening and undoing the import of a slaughter lot,
 * plus two reads, the lot's settlement and its count of unweighed carcasses. Each action opens a
 * db::Transaction and rechecks the lot with ConfereLote against the state the caller read. It then
 * runs the lot-wide statement and, for the two closing actions, quarters or reverses the quarters
 * of a list of carcasses one execution at a time. It commits only as the last step. The carcass
 * lists are read after the lot-wide block inside the same transaction, so they reflect what that
 * block just changed.
 */
#include "weighing/AcoesLote.h"

#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "weighing/EncerramentoStatements.h"
#include "weighing/PesagemStatements.h"

#include <QCoreApplication>

#include <vector>

namespace velko {

namespace {

// Text of a lot id or count for the refusal messages, through Variant's own number formatting.
QString numero(double v) {
    return db::Variant::formatNumber(v);
}

// Binds the lot and the company under the parameter names the encerramento blocks use,
// p_id_lote_abate and p_codigo_empresa, and executes the block once; nothing is read back.
void executaBloco(db::Connection& connection, const QStringList& block, double lote,
                  const db::Variant& empresa) {
    db::Query bloco(&connection);
    bloco.setSql(block);
    bloco.paramByName(QStringLiteral("p_id_lote_abate")).setAsFloat(lote);
    bloco.paramByName(QStringLiteral("p_codigo_empresa")).setValue(empresa);
    bloco.execSql();
}

// Runs the quartering block (or its reversal) for each carcass, in the transaction that is open.
void porCarcaca(db::Connection& connection, const QStringList& block, const std::vector<double>& carcacas) {
    // One query is prepared and reused for every carcass, with only the carcass id rebound between
    // executions. An empty list executes nothing, and an id listed twice runs the block twice.
    db::Query bloco(&connection);
    bloco.setSql(block);
    for (double id : carcacas) {
        bloco.paramByName(QStringLiteral("p_id_carcaca_pesagem")).setAsFloat(id);
        bloco.execSql();
    }
}

// The carcasses of the lot that the closing puts into stock and that have no quarter there yet.
std::vector<double> aQuartear(db::Connection& connection, double lote) {
    // Keeps only rows whose QUARTOS is 0, so a carcass that already has quarters is not quartered
    // again. For example, rows (id 10, 0 quarters) and (id 11, 2 quarters) give [10].
    db::Query q(&connection);
    q.setSql(encerramento::carcacasQuarteio());
    q.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    q.open();
    std::vector<double> ids;
    for (; !q.eof(); q.next())
        if (q.fieldByName(QStringLiteral("QUARTOS")).asFloat() == 0)
            ids.push_back(q.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asFloat());
    return ids;
}

// Ids come from the first column, whatever its name; every row is kept, with no filter on this
// side.
std::vector<double> emEstoque(db::Connection& connection, double lote) {
    db::Query q(&connection);
    q.setSql(encerramento::carcacasEmEstoque());
    q.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    q.open();
    std::vector<double> ids;
    for (; !q.eof(); q.next())
        ids.push_back(q.field(0).asFloat());
    return ids;
}

// Returns the first column of the first row as a double; callers pass single-value counting
// statements bound only to the lot, and cast or compare this one value.
double contagem(db::Connection& connection, const QStringList& sql, double lote) {
    db::Query q(&connection);
    q.setSql(sql);
    q.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    q.open();
    return q.field(0).asFloat();
}

} // namespace

// An empty result returns the defaults, both counts 0, so prende() is false and no settlement
// holds the lot.
AcertoLote LeAcertoLote(db::Connection& connection, double lote) {
    db::Query q(&connection);
    q.setSql(encerramento::acertoLote());
    q.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    q.open();
    AcertoLote a;
    if (q.isEmpty())
        return a;
    a.acertoEncerrado = q.fieldByName(QStringLiteral("ACERTO_ENCERRADO")).asFloat();
    a.acertosCancelados = q.fieldByName(QStringLiteral("ACERTOS_CANCELADOS")).asFloat();
    a.liberacaoFaturamento = q.fieldByName(QStringLiteral("DATA_LIBERACAO_FAT")).value();
    return a;
}

// The count from carcacasSemPeso, truncated to int.
int CarcacasSemPeso(db::Connection& connection, double lote) {
    return static_cast<int>(contagem(connection, encerramento::carcacasSemPeso(), lote));
}

int EncerraLote(db::Connection& connection, double lote, const SituacaoLote& lida,
                const db::Variant& empresa) {
    // The check, the closing block and the quartering all sit in this one transaction. Leaving the
    // lot as it was on failure rests on commit being the last step.
    db::Transaction transaction(connection);
    // Called with the default final argument and its result ignored, whereas LiberaLote passes
    // false and uses the returned state.
    ConfereLote(connection, lote, lida);
    executaBloco(connection, encerramento::encerraPesagem(), lote, empresa);
    // Read after encerraPesagem, so it sees the lot as just closed. Its size is the return value:
    // only carcasses without quarters are counted, not every carcass of the lot.
    const std::vector<double> carcacas = aQuartear(connection, lote);
    porCarcaca(connection, pesagem::geraQuarteio(), carcacas);
    transaction.commit();
    return static_cast<int>(carcacas.size());
}

int LiberaLote(db::Connection& connection, double lote, const SituacaoLote& lida,
               const db::Variant& empresa) {
    db::Transaction transaction(connection);
    // The state reread here, not lida, decides whether the lot is closed.
    const SituacaoLote atual = ConfereLote(connection, lote, lida, false);
    if (!atual.encerrado())
        throw db::AppError(
            QCoreApplication::translate("velko::AcoesLote", "A pesagem do lote %1 não está encerrada.")
                .arg(numero(lote)));
    // Read inside the same transaction; an existing release date refuses first, then a holding
    // settlement (prende).
    const AcertoLote acerto = LeAcertoLote(connection, lote);
    if (!acerto.liberacaoFaturamento.isNullOrEmpty())
        throw db::AppError(QCoreApplication::translate(
            "velko::AcoesLote", "Atenção!\nEste Lote já foi liberado para o Faturamento, portanto não "
                                "pode ser alterado.\nPara alterá-lo, é preciso Desfazer a Liberação "
                                "da Ordem de Compra para o Faturamento."));
    if (acerto.prende())
        throw db::AppError(QCoreApplication::translate(
                               "velko::AcoesLote",
                               "Atenção! O lote %1 pertence a um acerto encerrado e não pode ser liberado.")
                               .arg(numero(lote)));
    // Reopening runs before the stock list is read, and every carcass emEstoque returns gets its
    // quarters reversed; the return counts those carcasses.
    executaBloco(connection, encerramento::liberaPesagem(), lote, empresa);
    const std::vector<double> carcacas = emEstoque(connection, lote);
    porCarcaca(connection, pesagem::estornaQuarteio(), carcacas);
    transaction.commit();
    return static_cast<int>(carcacas.size());
}

int DesfazImportacao(db::Connection& connection, double lote, const SituacaoLote& lida) {
    db::Transaction transaction(connection);
    // The quarters check comes before any count or delete, so a refusal leaves nothing removed.
    ConfereLote(connection, lote, lida);
    // Quarters in stock for carcasses that would no longer exist are refused: they are reversed first.
    if (const double quartos = contagem(connection, encerramento::quartosEmEstoque(), lote); quartos > 0)
        throw db::AppError(
            QCoreApplication::translate(
                "velko::AcoesLote",
                "Atenção! O lote %1 ainda tem %2 quartos de carcaça em estoque; não é possível "
                "desfazer a importação antes de estorná-los. Nada foi excluído.")
                .arg(numero(lote), numero(quartos)));
    // Counted before desfazImportacao runs, because afterwards the imported carcasses are gone;
    // this count is what the function returns.
    const double importadas = contagem(connection, encerramento::carcacasImportadas(), lote);
    // Binds only id_lote_abate: unlike the closing and reopening blocks, this statement takes no
    // company.
    db::Query desfaz(&connection);
    desfaz.setSql(pesagem::desfazImportacao());
    desfaz.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    desfaz.execSql();
    transaction.commit();
    return static_cast<int>(importadas);
}

} // namespace velko
