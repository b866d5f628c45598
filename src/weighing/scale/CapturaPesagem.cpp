#include "weighing/scale/CapturaPesagem.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_RotinasBanco.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Connection.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/RowConflict.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DisplayFormat.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBarStrip.h"
#include "weighing/ConferenciaLote.h"
#include "weighing/PesoExibido.h"
#include "weighing/U_CarcacaPesagem.h"
#include "weighing/scale/CapturaStatements.h"
#include "weighing/scale/U_PainelBalanca.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include <cmath>

namespace velko::pesagem {

namespace {

QString nomeMeia(const CapturaPesagem::Meia& m) {
    return QCoreApplication::translate("velko::pesagem::CapturaPesagem", "Carcaça %1 — Banda %2")
        .arg(ui::formatFloat(m.numero, QStringLiteral("000")), QString(m.banda));
}

const char* colunaPeso(QChar banda) {
    return banda == QLatin1Char('A') ? "PESO1" : "PESO2";
}

// An editor of the list's cells has the focus: the operator is typing a weight.
bool cellBeingTyped(const QWidget& grid) {
    const QWidget* foco = QApplication::focusWidget();
    return foco && foco != &grid && grid.isAncestorOf(foco);
}

void meiaNosParametros(db::Query& q, const CapturaPesagem::Meia& m) {
    q.paramByName(QStringLiteral("ID_CARCACA_PESAGEM")).setAsFloat(m.idCarcaca);
    q.paramByName(QStringLiteral("BANDA")).setAsString(QString(m.banda));
}

} // namespace

CapturaPesagem::CapturaPesagem(TF_CarcacaPesagem& tela, const ConfiguracaoBalanca& configuracao,
                               TPainelBalanca& painel)
    : QObject(&tela), m_tela(tela), m_painel(painel),
      m_conexao(configuracao.endereco(), criaLeitorBalanca(configuracao.formato)),
      m_regra(configuracao.captura) {
    m_relogio.start();
    // A reading arrives from the event loop: whatever its capture throws goes to the error form.
    connect(&m_conexao, &ConexaoBalanca::leitura, this,
            ui::guarded(&tela, [this](const LeituraBalanca& l) { leitura(l); }));
    connect(&m_conexao, &ConexaoBalanca::conexaoPerdida, this, [this]() { m_regra.reinicia(); });
    connect(&m_conexao, &ConexaoBalanca::estadoMudou, this, [this]() { atualizaPainel(); });
    // Captions come back in the new language from the panel; the state's texts from here.
    connect(&painel, &TPainelBalanca::idiomaMudou, this, [this]() {
        reservaEstados();
        atualizaPainel();
    });
    reservaEstados();
    connect(&m_conexao, &ConexaoBalanca::erroIndicador, this,
            [this](const QString& erro) { avisa(tr("Balança: %1").arg(erro)); });
}

CapturaPesagem::~CapturaPesagem() = default;

void CapturaPesagem::inicia() {
    m_conexao.inicia();
    loteMudou();
}

void CapturaPesagem::loteMudou() {
    m_pesarNovamente.reset();
    m_ultima.reset();
    contaCapturas();
    atualizaPainel();
}

void CapturaPesagem::contaCapturas() {
    m_capturasDoLote = 0;
    if (m_tela.loteCarregado() == 0)
        return;
    db::Query q(&sharedConnection());
    q.setSql(captura::contaRegistros());
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(m_tela.loteCarregado());
    q.open();
    m_capturasDoLote = q.fieldByName(QStringLiteral("QUANTIDADE")).asInteger();
}

std::optional<CapturaPesagem::Meia> CapturaPesagem::meiaDaLinha(int linha, QChar banda) const {
    db::Query& lista = *m_tela.MainTable;
    if (!lista.active() || linha < 0 || linha >= lista.recordCount())
        return std::nullopt;
    const auto valor = [&](const char* campo) {
        return lista.valueAt(linha, lista.fieldByName(QLatin1String(campo)).index()).toDouble();
    };
    const bool a = banda == QLatin1Char('A');
    return Meia{valor("ID_CARCACA_PESAGEM"), banda, valor(a ? "CARCACA1" : "CARCACA2"),
                valor(a ? "PESO1" : "PESO2")};
}

std::optional<CapturaPesagem::Meia> CapturaPesagem::proxima() const {
    if (m_pesarNovamente)
        return m_pesarNovamente;
    db::Query& lista = *m_tela.MainTable;
    if (!lista.active())
        return std::nullopt;
    for (int linha = 0; linha < lista.recordCount(); ++linha)
        for (const QChar banda : {QLatin1Char('A'), QLatin1Char('B')})
            if (auto m = meiaDaLinha(linha, banda); m && m->pesoLido == 0)
                return m;
    return std::nullopt;
}

bool CapturaPesagem::podeCapturar(QString& motivo) const {
    if (m_pausada)
        motivo = tr("captura pausada");
    else if (m_tela.loteCarregado() == 0)
        motivo = tr("nenhum lote carregado");
    else if (!m_tela.Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull())
        motivo = tr("o lote está encerrado");
    else if (m_tela.MainTable->state() == db::DatasetState::Edit ||
             m_tela.MainTable->state() == db::DatasetState::Insert || cellBeingTyped(*m_tela.DBGrid1))
        motivo = tr("um peso está sendo digitado");
    return motivo.isEmpty();
}

void CapturaPesagem::leitura(const LeituraBalanca& l) {
    m_painel.mostraPeso(quilosExibidos(l.pesoKg), l.estavel, true);
    if (auto c = m_regra.recebe(l, m_relogio.elapsed()))
        captura(*c);
}

bool CapturaPesagem::captura(const RegraCaptura::Captura& c) {
    QString motivo;
    if (!podeCapturar(motivo)) {
        avisa(tr("Peso de %1 não capturado: %2.").arg(quilosExibidos(c.pesoKg), motivo));
        return false;
    }
    // A typed half above the company's maximum is asked for; a reading that high is a fault of
    // the scale or of what hangs on it, and nobody is at the keyboard to confirm it.
    if (const double maximo = m_tela.pesoMaximoBanda(); c.pesoKg > maximo) {
        avisa(tr("Peso de %1 não capturado: acima do máximo de %2 por banda.")
                  .arg(quilosExibidos(c.pesoKg), quilosExibidos(maximo)));
        return false;
    }
    // Another station may have weighed the half meanwhile: the list is read again and the next
    // free half taken, a few times at most.
    for (int tentativa = 0; tentativa < 5; ++tentativa) {
        const std::optional<Meia> alvo = proxima();
        if (!alvo) {
            avisa(tr("Peso de %1 não capturado: todas as meias-carcaças do lote estão pesadas.")
                      .arg(quilosExibidos(c.pesoKg)));
            return false;
        }
        const std::optional<Registro> anterior = registroDe(*alvo);
        Registro novo{c.pesoKg, c.texto.left(200), QDateTime(), ObtemNomeTerminal()};
        const Escrita e = grava(*alvo, c.pesoKg, novo, false);
        if (e == Escrita::Recusada) {
            avisa(tr("Peso de %1 recusado para a %2.").arg(quilosExibidos(c.pesoKg), nomeMeia(*alvo)));
            return false;
        }
        if (e == Escrita::Gravada) {
            m_ultima = Ultima{*alvo, c.pesoKg, anterior};
            m_pesarNovamente.reset();
            m_aviso.clear();
            m_painel.lbAviso->clear();
            contaCapturas();
            atualizaPainel();
            m_tela.imprimeEtiquetaAutomatica(alvo->idCarcaca, {alvo->banda});
            emit capturada(alvo->idCarcaca, alvo->banda, c.pesoKg);
            return true;
        }
        m_pesarNovamente.reset();
        m_tela.B_LocalizaClick(m_tela.B_Localiza);
        if (m_tela.Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull() == false) {
            avisa(tr("Peso de %1 não capturado: o lote foi encerrado em outra estação.")
                      .arg(quilosExibidos(c.pesoKg)));
            return false;
        }
    }
    avisa(tr("Peso de %1 não capturado: outras estações pesaram as meias-carcaças seguintes.")
              .arg(quilosExibidos(c.pesoKg)));
    return false;
}

std::optional<CapturaPesagem::Registro> CapturaPesagem::registroDe(const Meia& meia) const {
    db::Query q(&sharedConnection());
    q.setSql(captura::leRegistro());
    meiaNosParametros(q, meia);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return Registro{q.fieldByName(QStringLiteral("PESO")).asFloat(),
                    q.fieldByName(QStringLiteral("LEITURA")).asString(),
                    q.fieldByName(QStringLiteral("DATA_CAPTURA")).asDateTime(),
                    q.fieldByName(QStringLiteral("NOME_TERMINAL")).asString()};
}

CapturaPesagem::Escrita CapturaPesagem::grava(const Meia& meia, double peso,
                                              const std::optional<Registro>& registro, bool apaga) {
    db::Connection& conexao = sharedConnection();
    db::Query& lista = *m_tela.MainTable;
    const int linha = lista.locate(QStringLiteral("ID_CARCACA_PESAGEM"), meia.idCarcaca) ? lista.recNo() : -1;
    if (linha < 0)
        return Escrita::Ocupada;
    db::Transaction transacao(conexao);
    db::Query trava(&conexao);
    trava.setSql(captura::travaMeia());
    trava.paramByName(QStringLiteral("ID_CARCACA_PESAGEM")).setAsFloat(meia.idCarcaca);
    trava.open();
    if (trava.isEmpty() || !trava.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull() ||
        trava.fieldByName(QLatin1String(colunaPeso(meia.banda))).asFloat() != meia.pesoLido)
        return Escrita::Ocupada;
    // Through the list, as a typed weight: its weight class, tare and discount, and its refusals.
    try {
        lista.edit();
        lista.fieldByName(QLatin1String(colunaPeso(meia.banda))).setAsFloat(peso);
        struct DaBalanca {
            TF_CarcacaPesagem& tela;
            explicit DaBalanca(TF_CarcacaPesagem& t) : tela(t) { tela.pesoDaBalanca = true; }
            ~DaBalanca() { tela.pesoDaBalanca = false; }
        } daBalanca(m_tela);
        lista.post();
        lista.applyUpdates();
    } catch (const db::Abort&) {
        if (lista.state() != db::DatasetState::Browse)
            lista.cancel();
        lista.cancelUpdates();
        return Escrita::Recusada;
    } catch (const db::RowConflict&) {
        // Another station changed the carcass since the list read it: read again, take the next half.
        if (lista.state() != db::DatasetState::Browse)
            lista.cancel();
        lista.cancelUpdates();
        return Escrita::Ocupada;
    } catch (const LoteAlterado&) {
        // The lot was closed, reopened or its import undone meanwhile: the list is read again.
        if (lista.state() != db::DatasetState::Browse)
            lista.cancel();
        lista.cancelUpdates();
        return Escrita::Ocupada;
    } catch (const db::DbError& e) {
        if (lista.state() != db::DatasetState::Browse)
            lista.cancel();
        lista.cancelUpdates();
        ui::messageBox(tr("O peso capturado não foi gravado:\n%1").arg(e.message()), ui::MessageKind::Error);
        return Escrita::Recusada;
    }
    db::Query apagar(&conexao);
    apagar.setSql(captura::apagaRegistro());
    meiaNosParametros(apagar, meia);
    apagar.execSql();
    if (!apaga && registro) {
        db::Query inserir(&conexao);
        inserir.setSql(captura::insereRegistro());
        meiaNosParametros(inserir, meia);
        inserir.paramByName(QStringLiteral("PESO")).setAsFloat(registro->peso);
        inserir.paramByName(QStringLiteral("LEITURA")).setAsString(registro->leitura);
        inserir.paramByName(QStringLiteral("DATA_CAPTURA"))
            .setAsDateTime(registro->data.isValid() ? registro->data : DataHoraServidor());
        inserir.paramByName(QStringLiteral("NOME_TERMINAL")).setAsString(registro->terminal);
        inserir.execSql();
    }
    transacao.commit();
    lista.commitUpdates();
    return Escrita::Gravada;
}

void registraCorrecaoCapturada(db::Connection& conexao, double idCarcaca, double numero, QChar banda,
                               double antes, double depois) {
    db::Query q(&conexao);
    q.setSql(captura::leRegistro());
    q.paramByName(QStringLiteral("ID_CARCACA_PESAGEM")).setAsFloat(idCarcaca);
    q.paramByName(QStringLiteral("BANDA")).setAsString(QString(banda));
    q.open();
    if (q.isEmpty())
        return; // typed, never captured
    const QString texto =
        QStringLiteral("Carcaça %1 — Banda %2: peso capturado %3 em %4 (%5), corrigido de %6 para %7")
            .arg(ui::formatFloat(numero, QStringLiteral("000")), QString(banda),
                 quilosExibidos(q.fieldByName(QStringLiteral("PESO")).asFloat()),
                 q.fieldByName(QStringLiteral("DATA_CAPTURA"))
                     .asDateTime()
                     .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                 q.fieldByName(QStringLiteral("LEITURA")).asString(), quilosExibidos(antes),
                 quilosExibidos(depois));
    // Written in the correction's own transaction, whatever the audit switch says: a weight read by
    // a scale and changed by hand is always on record.
    db::Query log(&conexao);
    log.setSql(captura::registraCorrecao());
    log.paramByName(QStringLiteral("FORM")).setAsString(QStringLiteral("F_CarcacaPesagem"));
    log.paramByName(QStringLiteral("ACTION")).setAsString(QStringLiteral("Correção de peso capturado"));
    log.paramByName(QStringLiteral("LOG")).setAsString(texto);
    log.execSql();
}

void CapturaPesagem::alternaPausa() {
    m_pausada = !m_pausada;
    atualizaPainel();
}

void CapturaPesagem::pesaNovamente() {
    if (m_tela.loteCarregado() == 0 || m_tela.MainTable->isEmpty())
        return;
    // The half of the current cell: band B on the second weight's column, band A elsewhere.
    const int coluna = m_tela.DBGrid1->currentIndex().column();
    const QChar banda = coluna >= 0 && m_tela.DBGrid1->column(coluna).fieldName == QLatin1String("PESO2")
                            ? QLatin1Char('B')
                            : QLatin1Char('A');
    const std::optional<Meia> meia = meiaDaLinha(m_tela.MainTable->recNo(), banda);
    if (!meia)
        return;
    if (meia->pesoLido != 0 &&
        ui::messageBox(tr("A próxima captura substitui o peso de %1 da %2.\nConfirma?")
                           .arg(quilosExibidos(meia->pesoLido), nomeMeia(*meia)),
                       ui::MessageKind::Confirmation, ui::MessageButtons::YesNo) != QMessageBox::Yes)
        return;
    m_pesarNovamente = meia;
    atualizaPainel();
}

void CapturaPesagem::desfazUltima() {
    if (!m_ultima) {
        avisa(tr("Não há captura a desfazer."));
        return;
    }
    const Ultima u = *m_ultima;
    if (ui::messageBox(tr("Desfazer a captura de %1 da %2?").arg(quilosExibidos(u.peso), nomeMeia(u.meia)),
                       ui::MessageKind::Confirmation, ui::MessageButtons::YesNo) != QMessageBox::Yes)
        return;
    Meia atual = u.meia;
    atual.pesoLido = u.peso; // the half must still hold what was captured
    const Escrita e = grava(atual, u.meia.pesoLido, u.anterior, !u.anterior.has_value());
    if (e != Escrita::Gravada) {
        m_tela.B_LocalizaClick(m_tela.B_Localiza);
        avisa(tr("A captura não foi desfeita: a %1 mudou desde então.").arg(nomeMeia(u.meia)));
        return;
    }
    m_ultima.reset();
    contaCapturas();
    atualizaPainel();
    emit capturada(u.meia.idCarcaca, u.meia.banda, u.meia.pesoLido);
}

void CapturaPesagem::reservaEstados() {
    m_painel.reservaConexao(
        {tr("Balança conectada"), tr("Conectando à balança..."), tr("Balança desligada")});
}

void CapturaPesagem::avisa(const QString& aviso) {
    m_aviso = aviso;
    m_painel.lbAviso->setText(aviso);
}

void CapturaPesagem::atualizaPainel() {
    switch (m_conexao.estado()) {
    case ConexaoBalanca::Estado::Conectada:
        m_painel.mostraConexao(tr("Balança conectada"), TPainelBalanca::Tom::Bom);
        m_painel.lbConexao->setToolTip(m_conexao.endereco().texto());
        break;
    case ConexaoBalanca::Estado::Conectando:
        m_painel.mostraConexao(tr("Conectando à balança..."), TPainelBalanca::Tom::Normal);
        break;
    case ConexaoBalanca::Estado::Perdida:
        m_painel.mostraPeso(QString(), false, false);
        m_painel.mostraConexao(tr("Sem conexão com a balança: %1").arg(m_conexao.motivo()),
                               TPainelBalanca::Tom::Alerta);
        break;
    case ConexaoBalanca::Estado::Parada:
        m_painel.mostraConexao(tr("Balança desligada"), TPainelBalanca::Tom::Normal);
        break;
    }
    QString motivo;
    if (m_pausada)
        m_painel.lbProxima->setText(tr("Captura pausada (F9 retoma)"));
    else if (m_tela.loteCarregado() == 0)
        m_painel.lbProxima->setText(tr("Nenhum lote carregado"));
    else if (!m_tela.Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull())
        m_painel.lbProxima->setText(tr("Lote encerrado: nada é capturado"));
    else if (const auto p = proxima())
        m_painel.lbProxima->setText(
            tr("Próxima: %1%2").arg(nomeMeia(*p), m_pesarNovamente ? tr(" (de novo)") : QString()));
    else
        m_painel.lbProxima->setText(tr("Todas as meias-carcaças pesadas"));
    m_painel.lbCapturas->setText(tr("Capturas do lote: %1").arg(m_capturasDoLote));
    m_painel.bPausa->setText(m_pausada ? tr("Retomar F9") : tr("Pausar F9"));
    m_painel.bDesfazer->setEnabled(m_ultima.has_value());
}

} // namespace velko::pesagem
