#include "weighing/AcoesLote.h"

#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "weighing/EncerramentoStatements.h"
#include "weighing/PesagemStatements.h"

#include <vector>

namespace velko {

namespace {

QString numero(double v) {
    return db::Variant::formatNumber(v);
}

QString momento(const db::Variant& v) {
    return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// "em <when> por <who>", without the user where the server recorded none.
QString quandoEQuem(const SituacaoLote& s) {
    QString text = QStringLiteral("em ") + momento(s.encerramento);
    if (!s.usuarioEncerramento.isEmpty())
        text += QStringLiteral(" por ") + s.usuarioEncerramento;
    return text;
}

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
    db::Query bloco(&connection);
    bloco.setSql(block);
    for (double id : carcacas) {
        bloco.paramByName(QStringLiteral("p_id_carcaca_pesagem")).setAsFloat(id);
        bloco.execSql();
    }
}

// The carcasses of the lot that the closing puts into stock and that have no quarter there yet.
std::vector<double> aQuartear(db::Connection& connection, double lote) {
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

double contagem(db::Connection& connection, const QStringList& sql, double lote) {
    db::Query q(&connection);
    q.setSql(sql);
    q.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    q.open();
    return q.field(0).asFloat();
}

} // namespace

SituacaoLote LeSituacaoLote(db::Connection& connection, double lote, bool trava) {
    db::Query q(&connection);
    q.setSql(encerramento::situacaoLote(trava));
    q.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lote);
    q.open();
    SituacaoLote s;
    s.lote = lote;
    if (q.isEmpty())
        return s;
    const auto f = [&q](const char* name) -> const db::Field& { return q.fieldByName(QLatin1String(name)); };
    s.existe = true;
    s.encerramento = f("DATA_ENCERRAMENTO").value();
    s.usuarioEncerramento = f("USUARIO_ENCERRAMENTO").asString();
    s.pesagensImportadas = f("PESAGENS_IMPORTADAS").asFloat();
    s.importadas = f("IMPORTADAS").asFloat();
    s.acertoEncerrado = f("ACERTO_ENCERRADO").asFloat();
    s.acertosCancelados = f("ACERTOS_CANCELADOS").asFloat();
    s.liberacaoFaturamento = f("DATA_LIBERACAO_FAT").value();
    return s;
}

QString MudancaDoLote(const SituacaoLote& lida, const SituacaoLote& agora) {
    const QString lote = numero(lida.lote);
    if (!agora.existe)
        return QStringLiteral("O lote %1 não existe mais.").arg(lote);
    if (!lida.encerrado() && agora.encerrado())
        return QStringLiteral("O lote %1 foi encerrado %2 em outra estação.").arg(lote, quandoEQuem(agora));
    if (lida.encerrado() && !agora.encerrado())
        return QStringLiteral("O lote %1 foi reaberto em outra estação.").arg(lote);
    if (lida.encerrado() && agora.encerrado() &&
        lida.encerramento.toDateTime() != agora.encerramento.toDateTime())
        return QStringLiteral("O lote %1 foi reaberto e encerrado de novo %2 em outra estação.")
            .arg(lote, quandoEQuem(agora));
    if (lida.importadas == 0 && agora.importadas > 0)
        return QStringLiteral("As carcaças do lote %1 foram importadas em outra estação (%2 carcaças).")
            .arg(lote, numero(agora.importadas));
    if (lida.importadas > 0 && agora.importadas == 0)
        return QStringLiteral("A importação do lote %1 foi desfeita em outra estação.").arg(lote);
    if (lida.importadas != agora.importadas)
        return QStringLiteral(
                   "As carcaças importadas do lote %1 mudaram em outra estação (eram %2, agora são %3).")
            .arg(lote, numero(lida.importadas), numero(agora.importadas));
    return {};
}

SituacaoLote ConfereLote(db::Connection& connection, const SituacaoLote& lida) {
    SituacaoLote agora = LeSituacaoLote(connection, lida.lote, true);
    if (const QString mudanca = MudancaDoLote(lida, agora); !mudanca.isEmpty())
        throw LoteAlterado(mudanca);
    return agora;
}

int CarcacasSemPeso(db::Connection& connection, double lote) {
    return static_cast<int>(contagem(connection, encerramento::carcacasSemPeso(), lote));
}

int EncerraLote(db::Connection& connection, const SituacaoLote& lida, const db::Variant& empresa) {
    db::Transaction transaction(connection);
    const SituacaoLote agora = ConfereLote(connection, lida);
    if (agora.encerrado())
        throw db::AppError(QStringLiteral("A pesagem do lote %1 já está encerrada.").arg(numero(lida.lote)));
    executaBloco(connection, encerramento::encerraPesagem(), lida.lote, empresa);
    const std::vector<double> carcacas = aQuartear(connection, lida.lote);
    porCarcaca(connection, pesagem::geraQuarteio(), carcacas);
    transaction.commit();
    return static_cast<int>(carcacas.size());
}

int LiberaLote(db::Connection& connection, const SituacaoLote& lida, const db::Variant& empresa) {
    db::Transaction transaction(connection);
    const SituacaoLote agora = ConfereLote(connection, lida);
    const QString lote = numero(lida.lote);
    if (!agora.encerrado())
        throw db::AppError(QStringLiteral("A pesagem do lote %1 não está encerrada.").arg(lote));
    if (!agora.liberacaoFaturamento.isNullOrEmpty())
        throw db::AppError(
            QStringLiteral("Atenção!\nEste Lote já foi liberado para o Faturamento, portanto não "
                           "pode ser alterado.\nPara alterá-lo, é preciso Desfazer a Liberação "
                           "da Ordem de Compra para o Faturamento."));
    if (agora.presoPorAcerto())
        throw db::AppError(
            QStringLiteral("Atenção! O lote %1 pertence a um acerto encerrado e não pode ser liberado.")
                .arg(lote));
    executaBloco(connection, encerramento::liberaPesagem(), lida.lote, empresa);
    const std::vector<double> carcacas = emEstoque(connection, lida.lote);
    porCarcaca(connection, pesagem::estornaQuarteio(), carcacas);
    transaction.commit();
    return static_cast<int>(carcacas.size());
}

int DesfazImportacao(db::Connection& connection, const SituacaoLote& lida) {
    db::Transaction transaction(connection);
    const SituacaoLote agora = ConfereLote(connection, lida);
    if (agora.encerrado())
        throw db::AppError(
            QStringLiteral("Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo"));
    // Quarters in stock for carcasses that would no longer exist are refused: they are reversed first.
    if (const double quartos = contagem(connection, encerramento::quartosEmEstoque(), lida.lote); quartos > 0)
        throw db::AppError(
            QStringLiteral("Atenção! O lote %1 ainda tem %2 quartos de carcaça em estoque; não é "
                           "possível desfazer a importação antes de estorná-los. Nada foi "
                           "excluído.")
                .arg(numero(lida.lote), numero(quartos)));
    db::Query desfaz(&connection);
    desfaz.setSql(pesagem::desfazImportacao());
    desfaz.paramByName(QStringLiteral("id_lote_abate")).setAsFloat(lida.lote);
    desfaz.execSql();
    transaction.commit();
    return static_cast<int>(agora.importadas);
}

} // namespace velko
