/*
 * Captures weights from a scale connection into the half-carcasses of the lot loaded on the
 * weighing screen. Each reading from ConexaoBalanca is shown on the panel and passed to
 * RegraCaptura. A capture it returns goes through podeCapturar and proxima to a target half, and
 * grava writes it through the screen's own list inside a transaction, along with a capture record.
 * Readings the database cannot take wait in m_pendentes and are written in order before any newer
 * capture, by a timer with a growing pause or when the connection becomes reachable. Messages are
 * kept as TextoAviso so the panel can translate them again on a language change.
 */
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
#include <QScopedValueRollback>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace velko::pesagem {

namespace {

// The translation context under which texto() looks up m_fonte. It matches the context named in
// nomeMeia and guardadoPorque, so their sources are found.
constexpr const char* kContexto = "velko::pesagem::CapturaPesagem";

// %1 to %9 of a text replaced at once, so that an argument's own "%2" is left as it is.
QString preenche(const QString& modelo, const QStringList& argumentos) {
    QString texto;
    texto.reserve(modelo.size() + 32);
    for (qsizetype i = 0; i < modelo.size(); ++i) {
        const QChar c = modelo[i];
        if (c == QLatin1Char('%') && i + 1 < modelo.size() && modelo[i + 1] >= QLatin1Char('1') &&
            modelo[i + 1] <= QLatin1Char('9')) {
            const int n = modelo[i + 1].digitValue();
            if (n <= argumentos.size()) {
                texto += argumentos[n - 1];
                ++i;
                continue;
            }
        }
        texto += c;
    }
    return texto;
}

TextoAviso peso(double kg) {
    // A literal, so the weight formatted by quilosExibidos now is shown unchanged after a language
    // change.
    return TextoAviso::literal(quilosExibidos(kg));
}

TextoAviso nomeMeia(const CapturaPesagem::Meia& m) {
    // The carcass number is padded by the "000" pattern, so 7 shows as 007.
    return TextoAviso(QT_TRANSLATE_NOOP("velko::pesagem::CapturaPesagem", "Carcaça %1 — Banda %2"),
                      {TextoAviso::literal(ui::formatFloat(m.numero, QStringLiteral("000"))),
                       TextoAviso::literal(QString(m.banda))});
}

const char* colunaPeso(QChar banda) {
    // Any band other than 'A' maps to the second weight column.
    return banda == QLatin1Char('A') ? "PESO1" : "PESO2";
}

// An editor of the list's cells has the focus: the operator is typing a weight.
bool cellBeingTyped(const QWidget& grid) {
    // The grid itself having the focus does not count; only a widget inside it, such as a cell
    // editor, does.
    const QWidget* foco = QApplication::focusWidget();
    return foco && foco != &grid && grid.isAncestorOf(foco);
}

void meiaNosParametros(db::Query& q, const CapturaPesagem::Meia& m) {
    q.paramByName(QStringLiteral("ID_CARCACA_PESAGEM")).setAsFloat(m.idCarcaca);
    q.paramByName(QStringLiteral("BANDA")).setAsString(QString(m.banda));
}

// What the capture record keeps of a reading, cut to the record's columns.
CapturaPesagem::Registro registroDaLeitura(const RegraCaptura::Captura& c) {
    // The capture date is left invalid here and filled with the server's time when the record is
    // inserted. The reading's text is cut to 200 characters and the terminal name to 100.
    return {c.pesoKg, c.texto.left(200), QDateTime(), ObtemNomeTerminal().left(100)};
}

bool mesmoRegistro(const CapturaPesagem::Registro& a, const CapturaPesagem::Registro& b) {
    // The date is left out of the comparison because a kept record carries an invalid date while
    // the stored one holds the server's time. This comparison is how a commit whose answer was
    // lost is recognised.
    return a.peso == b.peso && a.leitura == b.leitura && a.terminal == b.terminal;
}

// A reading kept because the database did not take it, and why.
TextoAviso guardadoPorque(double kg, const CapturaPesagem::Meia& meia, const TextoAviso& motivo) {
    return TextoAviso(QT_TRANSLATE_NOOP("velko::pesagem::CapturaPesagem",
                                        "Peso de %1 da %2 não gravado: %3 Será gravado quando o banco de "
                                        "dados voltar a aceitar gravações."),
                      {peso(kg), nomeMeia(meia), motivo});
}

} // namespace

TextoAviso::TextoAviso(const char* fonte, std::vector<TextoAviso> argumentos)
    : m_fonte(fonte), m_argumentos(std::move(argumentos)) {}

TextoAviso TextoAviso::literal(const QString& texto) {
    TextoAviso t;
    t.m_literal = texto;
    return t;
}

TextoAviso TextoAviso::falha(const db::DbError& erro) {
    // An error with no fault keeps its message as it is. Any other fault is described later by
    // db::faultMessage, using the engine taken now (SQLite when no connection is open), so the
    // text follows a change of language.
    if (erro.fault == db::DbError::Fault::None)
        return literal(erro.message());
    TextoAviso t;
    const db::EngineKind motor =
        sharedConnection().connected() ? sharedConnection().kind() : db::EngineKind::Sqlite;
    t.m_gerador = [fault = erro.fault, motor]() { return db::faultMessage(fault, motor); };
    return t;
}

QString TextoAviso::texto() const {
    // A generator wins over everything, then a literal (no source). Otherwise each argument is
    // rendered first, recursively, and put into the translated source by preenche.
    if (m_gerador)
        return m_gerador();
    if (!m_fonte)
        return m_literal;
    QStringList argumentos;
    for (const TextoAviso& a : m_argumentos)
        argumentos << a.texto();
    return preenche(QCoreApplication::translate(kContexto, m_fonte), argumentos);
}

CapturaPesagem::CapturaPesagem(TF_CarcacaPesagem& tela, const ConfiguracaoBalanca& configuracao,
                               TPainelBalanca& painel)
    : QObject(&tela), m_tela(tela), m_painel(painel),
      m_conexao(configuracao.endereco(), criaLeitorBalanca(configuracao.formato)),
      m_regra(configuracao.captura) {
    // The elapsed time of this clock is what each reading hands to RegraCaptura::recebe.
    m_relogio.start();
    // A reading arrives from the event loop: whatever its capture throws goes to the error form.
    connect(&m_conexao, &ConexaoBalanca::leitura, this,
            ui::guarded(&tela, [this](const LeituraBalanca& l) { leitura(l); }));
    connect(&m_conexao, &ConexaoBalanca::conexaoPerdida, this, [this]() { m_regra.reinicia(); });
    connect(&m_conexao, &ConexaoBalanca::estadoMudou, this, [this]() { atualizaPainel(); });
    // Captions come back in the new language from the panel; the state's texts and the warning
    // from here.
    connect(&painel, &TPainelBalanca::idiomaMudou, this, [this]() {
        // The reserved state captions and the connection state are rebuilt first; then the kept
        // warning is rendered again in the new language.
        reservaEstados();
        atualizaPainel();
        m_painel.lbAviso->setText(m_aviso.texto());
    });
    reservaEstados();
    connect(&m_conexao, &ConexaoBalanca::erroIndicador, this, [this](const QString& erro) {
        avisa(TextoAviso(QT_TR_NOOP("Balança: %1"), {TextoAviso::literal(erro)}));
    });
    // Kept readings are written again by themselves, after a pause that grows as the scale's link
    // does, and as soon as the connection to the database is back; never inside the statement
    // whose reconnection says so, but once it is over.
    m_novaTentativa.setSingleShot(true);
    // The single-shot timer is started by agendaNovaTentativa with the current pause, and by
    // loteMudou with no pause.
    connect(&m_novaTentativa, &QTimer::timeout, this, [this]() { tentaDeNovo(); });
    connect(&sharedConnection(), &db::Connection::reachableChanged, this, [this](bool alcancavel) {
        if (alcancavel && !m_pendentes.empty())
            QTimer::singleShot(0, this, [this]() { tentaDeNovo(); });
    });
}

CapturaPesagem::~CapturaPesagem() = default;

void CapturaPesagem::inicia() {
    // Calling loteMudou right after starting fills the panel and the capture count for whatever
    // lot the screen already holds.
    m_conexao.inicia();
    loteMudou();
}

void CapturaPesagem::loteMudou() {
    // A re-weigh target and the last capture belong to the previous lot, so both are dropped
    // before the panel is drawn again.
    m_pesarNovamente.reset();
    m_ultima.reset();
    contaCapturas();
    atualizaPainel();
    // Readings kept for the lot loaded again are written from the event loop, once the load is over.
    if (!m_pendentes.empty() && m_pendentes.front().lote == m_tela.loteCarregado())
        m_novaTentativa.start(0);
    else if (!m_pendentes.empty())
        avisa(TextoAviso(QT_TR_NOOP("Pesos capturados do lote %1 aguardando gravação: %2. Carregue o lote %1 "
                                    "para gravá-los."),
                         {TextoAviso::literal(ui::formatFloat(m_pendentes.front().lote, QString())),
                          TextoAviso::literal(QString::number(m_pendentes.size()))}));
}

void CapturaPesagem::contaCapturas() {
    m_capturasDoLote = 0;
    // With no lot loaded, the count stays 0 and no query runs.
    if (m_tela.loteCarregado() == 0)
        return;
    db::Query q(&sharedConnection());
    q.setSql(captura::contaRegistros());
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(m_tela.loteCarregado());
    try {
        q.open();
    } catch (const db::DbError& e) {
        // A count the database cannot give now is not worth a message in the middle of a capture.
        if (e.fault == db::DbError::Fault::None)
            throw;
        return;
    }
    m_capturasDoLote = q.fieldByName(QStringLiteral("QUANTIDADE")).asInteger();
}

std::optional<CapturaPesagem::Meia> CapturaPesagem::meiaDaLinha(int linha, QChar banda) const {
    // Reads the row by index with valueAt, so the list's current record is not moved. Band A takes
    // CARCACA1 and PESO1; any other band takes CARCACA2 and PESO2. An out-of-range row or an
    // inactive list gives no half.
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

bool CapturaPesagem::pendente(double idCarcaca, QChar banda) const {
    // A half is identified by its carcass id and band only.
    return std::any_of(m_pendentes.begin(), m_pendentes.end(), [&](const Pendente& p) {
        return p.meia.idCarcaca == idCarcaca && p.meia.banda == banda;
    });
}

std::optional<CapturaPesagem::Meia> CapturaPesagem::proxima() const {
    // A half chosen with pesaNovamente comes first, even when it already holds a weight.
    if (m_pesarNovamente)
        return m_pesarNovamente;
    db::Query& lista = *m_tela.MainTable;
    if (!lista.active())
        return std::nullopt;
    // A half whose reading is kept for the database is taken.
    for (int linha = 0; linha < lista.recordCount(); ++linha)
        for (const QChar banda : {QLatin1Char('A'), QLatin1Char('B')})
            if (auto m = meiaDaLinha(linha, banda); m && m->pesoLido == 0 && !pendente(m->idCarcaca, banda))
                return m;
    return std::nullopt;
}

bool CapturaPesagem::podeCapturar(TextoAviso& motivo) const {
    // Conditions are tried in this order, and only the first true one becomes the reason. motivo
    // must come in empty, since the result is true only when it stays empty.
    if (m_pausada)
        motivo = TextoAviso(QT_TR_NOOP("captura pausada"));
    else if (m_tela.loteCarregado() == 0)
        motivo = TextoAviso(QT_TR_NOOP("nenhum lote carregado"));
    else if (!m_tela.Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull())
        motivo = TextoAviso(QT_TR_NOOP("o lote está encerrado"));
    else if (m_tela.MainTable->state() == db::DatasetState::Edit ||
             m_tela.MainTable->state() == db::DatasetState::Insert || cellBeingTyped(*m_tela.DBGrid1))
        motivo = TextoAviso(QT_TR_NOOP("um peso está sendo digitado"));
    return motivo.vazio();
}

void CapturaPesagem::leitura(const LeituraBalanca& l) {
    // Every reading is shown, stable or not; a capture happens only when the rule returns one for
    // it.
    m_painel.mostraPeso(quilosExibidos(l.pesoKg), l.estavel, true);
    if (auto c = m_regra.recebe(l, m_relogio.elapsed()))
        captura(*c);
}

bool CapturaPesagem::captura(const RegraCaptura::Captura& c) {
    TextoAviso motivo;
    if (!podeCapturar(motivo)) {
        avisa(TextoAviso(QT_TR_NOOP("Peso de %1 não capturado: %2."), {peso(c.pesoKg), motivo}));
        return false;
    }
    // A typed half above the company's maximum is asked for; a reading that high is a fault of
    // the scale or of what hangs on it, and nobody is at the keyboard to confirm it.
    if (const double maximo = m_tela.pesoMaximoBanda(); c.pesoKg > maximo) {
        avisa(TextoAviso(QT_TR_NOOP("Peso de %1 não capturado: acima do máximo de %2 por banda."),
                         {peso(c.pesoKg), peso(maximo)}));
        return false;
    }
    // Readings kept for the database go first, in the order they were read; while they cannot be
    // written this one waits behind them.
    const bool haviaPendentes = !m_pendentes.empty();
    // gravaPendentes also returns true when the oldest kept reading belongs to another lot, so
    // captures for the loaded lot go on while those wait. On false, the new reading is queued
    // behind the others with their reason.
    if (!gravaPendentes())
        return guardaEmOrdem(c);
    // What became of them stays on the panel beside what becomes of this one.
    const TextoAviso dosPendentes = haviaPendentes ? m_aviso : TextoAviso();
    const auto diz = [&dosPendentes, this](const TextoAviso& t) {
        avisa(dosPendentes.vazio() ? t : TextoAviso(QT_TR_NOOP("%1 %2"), {dosPendentes, t}));
    };
    // Writing the kept readings may have reloaded the list or found the lot closed, so the
    // conditions are checked again.
    if (haviaPendentes && !podeCapturar(motivo)) {
        diz(TextoAviso(QT_TR_NOOP("Peso de %1 não capturado: %2."), {peso(c.pesoKg), motivo}));
        return false;
    }
    // Never inside another action's transaction (a screen that lets the event loop run in it): kept,
    // and written once it is over.
    if (sharedConnection().inTransaction())
        if (const std::optional<Meia> alvo = proxima()) {
            guarda({m_tela.loteCarregado(), *alvo, c.pesoKg, registroDaLeitura(c), false},
                   TextoAviso(QT_TR_NOOP("Outra gravação estava em andamento.")));
            return false;
        }
    // Another station may have weighed the half meanwhile: the list is read again and the next
    // free half taken, a few times at most.
    for (int tentativa = 0; tentativa < 5; ++tentativa) {
        const std::optional<Meia> alvo = proxima();
        if (!alvo) {
            diz(TextoAviso(
                QT_TR_NOOP("Peso de %1 não capturado: todas as meias-carcaças do lote estão pesadas."),
                {peso(c.pesoKg)}));
            return false;
        }
        // The record is built on each try, and the half's previous record is read so that
        // desfazUltima can put it back.
        const Registro novo = registroDaLeitura(c);
        std::optional<Registro> anterior;
        Resultado r;
        try {
            anterior = registroDe(*alvo);
        } catch (const db::DbError& e) {
            // An error with no fault propagates. Any other fault keeps the reading without trying
            // grava.
            if (e.fault == db::DbError::Fault::None)
                throw;
            r = {Escrita::NaoGravada, TextoAviso::falha(e), false};
        }
        // grava runs unless reading the previous record already decided that the reading is kept.
        if (r.escrita != Escrita::NaoGravada)
            r = grava(*alvo, c.pesoKg, novo, false);
        switch (r.escrita) {
        case Escrita::Gravada:
            // The previous record travels with the last capture, so undoing it can restore or
            // delete the record.
            m_ultima = Ultima{*alvo, c.pesoKg, anterior};
            m_pesarNovamente.reset();
            // On success the panel keeps only what became of the kept readings, or is cleared when
            // there were none.
            avisa(dosPendentes);
            contaCapturas();
            atualizaPainel();
            m_tela.imprimeEtiquetaAutomatica(alvo->idCarcaca, {alvo->banda});
            emit capturada(alvo->idCarcaca, alvo->banda, c.pesoKg);
            return true;
        case Escrita::NaoGravada:
            m_pesarNovamente.reset();
            // Kept for the loaded lot, with the new record and a flag for whether the commit may
            // already have been made.
            guarda({m_tela.loteCarregado(), *alvo, c.pesoKg, novo, r.talvezGravada}, r.motivo);
            return false;
        case Escrita::Recusada:
            diz(TextoAviso(QT_TR_NOOP("Peso de %1 recusado para a %2."), {peso(c.pesoKg), nomeMeia(*alvo)}));
            return false;
        case Escrita::Erro:
            diz(TextoAviso(QT_TR_NOOP("Peso de %1 não gravado na %2: %3"),
                           {peso(c.pesoKg), nomeMeia(*alvo), r.motivo}));
            return false;
        case Escrita::Ocupada:
            // Ocupada means the half changed under this station: the list is reloaded and the loop
            // tries the next free half.
            break;
        }
        m_pesarNovamente.reset();
        m_tela.B_LocalizaClick(m_tela.B_Localiza);
        // A lot closed elsewhere ends the retries at once.
        if (m_tela.Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull() == false) {
            diz(TextoAviso(QT_TR_NOOP("Peso de %1 não capturado: o lote foi encerrado em outra estação."),
                           {peso(c.pesoKg)}));
            return false;
        }
    }
    // All five tries found their half taken.
    diz(TextoAviso(
        QT_TR_NOOP("Peso de %1 não capturado: outras estações pesaram as meias-carcaças seguintes."),
        {peso(c.pesoKg)}));
    return false;
}

void CapturaPesagem::guarda(const Pendente& p, const TextoAviso& motivo) {
    m_pendentes.push_back(p);
    // The latest reason is shared by every reading queued behind this one through guardaEmOrdem.
    m_motivoPendentes = motivo;
    if (p.talvezGravada)
        avisa(
            TextoAviso(QT_TR_NOOP("Peso de %1 da %2: a conexão caiu enquanto a gravação era confirmada. Será "
                                  "conferido e, se preciso, gravado quando o banco de dados voltar a aceitar "
                                  "gravações."),
                       {peso(p.peso), nomeMeia(p.meia)}));
    else
        avisa(guardadoPorque(p.peso, p.meia, motivo));
    atualizaPainel();
    agendaNovaTentativa();
}

bool CapturaPesagem::guardaEmOrdem(const RegraCaptura::Captura& c) {
    // proxima skips halves with a kept reading, so consecutive kept readings go to consecutive
    // halves. They are queued under the lot of the oldest kept reading.
    const std::optional<Meia> alvo = proxima();
    if (!alvo) {
        avisa(
            TextoAviso(QT_TR_NOOP("Peso de %1 não capturado: todas as meias-carcaças do lote estão pesadas."),
                       {peso(c.pesoKg)}));
        return false;
    }
    m_pesarNovamente.reset();
    guarda({m_pendentes.front().lote, *alvo, c.pesoKg, registroDaLeitura(c), false}, m_motivoPendentes);
    return false;
}

void CapturaPesagem::agendaNovaTentativa() {
    // Starts at PausaInicialMs and doubles with each failed try, up to PausaMaximaMs.
    // gravaPendentes and descartaPendentes set it back to 0, so the next failure starts again from
    // the first pause.
    m_pausaMs = m_pausaMs == 0 ? ConexaoBalanca::PausaInicialMs
                               : std::min(m_pausaMs * 2, ConexaoBalanca::PausaMaximaMs);
    m_novaTentativa.start(m_pausaMs);
}

// m_gravandoPendentes is true while gravaPendentes runs, so nothing triggered during that run
// starts writing kept readings again.
bool CapturaPesagem::podeGravarPendentes() const {
    // Never under the operator's typing, nor behind a question on the screen.
    return !m_gravandoPendentes && !sharedConnection().inTransaction() && m_tela.MainTable->active() &&
           m_tela.MainTable->state() == db::DatasetState::Browse && !cellBeingTyped(*m_tela.DBGrid1) &&
           QApplication::activeModalWidget() == nullptr;
}

void CapturaPesagem::tentaDeNovo() {
    if (m_pendentes.empty())
        return;
    // When the screen is busy, the try is postponed with a longer pause rather than dropped.
    if (!podeGravarPendentes()) {
        agendaNovaTentativa();
        return;
    }
    // Run through ui::guarded, so an exception raised while writing from the timer goes to the
    // screen's error handling.
    ui::guarded(&m_tela, [this]() { gravaPendentes(); })();
}

// Returns true when the capture in progress may go ahead: nothing is kept, the kept readings
// belong to another lot, or every one was dealt with. Returns false while they still wait.
bool CapturaPesagem::gravaPendentes() {
    if (m_pendentes.empty())
        return true;
    // Readings of another lot wait for it; the loaded lot's captures go on.
    if (m_pendentes.front().lote != m_tela.loteCarregado())
        return true;
    if (!podeGravarPendentes())
        return false;
    // Set for the length of this run and restored on any exit, exceptions included. The timer is
    // stopped so it cannot fire during the run.
    const QScopedValueRollback<bool> gravando(m_gravandoPendentes, true);
    m_novaTentativa.stop();
    int gravadas = 0;
    int perdidas = 0;
    TextoAviso perda;
    bool recarregada = false;
    // The list is reloaded at most once per run, however many readings need it.
    const auto recarrega = [&]() {
        if (!recarregada)
            m_tela.B_LocalizaClick(m_tela.B_Localiza);
        recarregada = true;
    };
    while (!m_pendentes.empty()) {
        // A copy, since the front is popped or updated below.
        Pendente p = m_pendentes.front();
        std::optional<Registro> anterior;
        Resultado r;
        try {
            // The half's record tells whether a commit whose answer was lost was made.
            anterior = registroDe(p.meia);
        } catch (const db::DbError& e) {
            if (e.fault == db::DbError::Fault::None)
                throw;
            r = {Escrita::NaoGravada, TextoAviso::falha(e), false};
        }
        // When a commit's answer was lost and the stored record equals the kept one (weight,
        // reading and terminal), the write was made. The reading is dropped without writing twice,
        // and m_ultima is cleared because no previous record is known for an undo.
        if (r.escrita != Escrita::NaoGravada && p.talvezGravada && anterior &&
            mesmoRegistro(*anterior, p.registro)) {
            // Written: never a second time.
            m_pendentes.pop_front();
            m_ultima.reset();
            ++gravadas;
            recarrega();
            emit capturada(p.meia.idCarcaca, p.meia.banda, p.peso);
            continue;
        }
        if (r.escrita != Escrita::NaoGravada)
            r = grava(p.meia, p.peso, p.registro, false);
        // The first reading that still cannot be written stops the run and stays at the front, and
        // the rest keep their order. Its maybe-written flag, once set, stays set.
        if (r.escrita == Escrita::NaoGravada) {
            m_pendentes.front().talvezGravada = p.talvezGravada || r.talvezGravada;
            m_motivoPendentes = r.motivo;
            // Readings already written or lost in this run changed the count, so it is refreshed
            // before the warning.
            if (gravadas > 0 || perdidas > 0) {
                contaCapturas();
                atualizaPainel();
            }
            avisa(guardadoPorque(p.peso, p.meia, r.motivo));
            atualizaPainel();
            agendaNovaTentativa();
            return false;
        }
        // Every other outcome removes the reading, whether it was written or not.
        m_pendentes.pop_front();
        switch (r.escrita) {
        case Escrita::Gravada:
            m_ultima = Ultima{p.meia, p.peso, anterior};
            ++gravadas;
            m_tela.imprimeEtiquetaAutomatica(p.meia.idCarcaca, {p.meia.banda});
            emit capturada(p.meia.idCarcaca, p.meia.banda, p.peso);
            continue;
        // A reading for a half that changed is lost. The reason given depends on whether the
        // reload found the lot closed.
        case Escrita::Ocupada:
            recarrega();
            ++perdidas;
            if (!m_tela.Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull())
                perda = TextoAviso(
                    QT_TR_NOOP("Peso de %1 da %2 não gravado: o lote foi encerrado em outra estação."),
                    {peso(p.peso), nomeMeia(p.meia)});
            else
                perda = TextoAviso(
                    QT_TR_NOOP("Peso de %1 da %2 não gravado: a meia-carcaça já recebeu outro peso (de "
                               "outra estação ou digitado)."),
                    {peso(p.peso), nomeMeia(p.meia)});
            continue;
        case Escrita::Recusada:
            ++perdidas;
            perda =
                TextoAviso(QT_TR_NOOP("Peso de %1 recusado para a %2."), {peso(p.peso), nomeMeia(p.meia)});
            continue;
        case Escrita::Erro:
            ++perdidas;
            perda = TextoAviso(QT_TR_NOOP("Peso de %1 não gravado na %2: %3"),
                               {peso(p.peso), nomeMeia(p.meia), r.motivo});
            continue;
        case Escrita::NaoGravada:
            break;
        }
    }
    // All kept readings are dealt with, so the pause and the shared reason are reset.
    m_pausaMs = 0;
    m_motivoPendentes = TextoAviso();
    contaCapturas();
    atualizaPainel();
    // perda holds only the last lost reading. With two lost and three written, the message shows
    // that text followed by the counts 2 and 3.
    if (perdidas > 1)
        avisa(TextoAviso(
            QT_TR_NOOP("%1 Dos pesos que aguardavam gravação, %2 não foram gravados e %3 foram gravados."),
            {perda, TextoAviso::literal(QString::number(perdidas)),
             TextoAviso::literal(QString::number(gravadas))}));
    else if (perdidas == 1)
        avisa(perda);
    else
        avisa(TextoAviso(QT_TR_NOOP("Gravados os pesos que aguardavam o banco de dados: %1."),
                         {TextoAviso::literal(QString::number(gravadas))}));
    return true;
}

// Drops every kept reading of any lot without writing it. m_motivoPendentes is left as it was
// until the next guarda replaces it.
void CapturaPesagem::descartaPendentes() {
    m_pendentes.clear();
    m_novaTentativa.stop();
    m_pausaMs = 0;
    atualizaPainel();
}

QString CapturaPesagem::descricaoPendentes() const {
    QStringList pesos;
    for (const Pendente& p : m_pendentes)
        pesos << tr("%1 da %2").arg(quilosExibidos(p.peso), nomeMeia(p.meia).texto());
    return pesos.join(QStringLiteral("; "));
}

std::optional<CapturaPesagem::Registro> CapturaPesagem::registroDe(const Meia& meia) const {
    // Reads the half's capture record. No row means the half was never captured or its record was
    // deleted. Errors are left to the caller.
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

CapturaPesagem::Resultado CapturaPesagem::grava(const Meia& meia, double peso,
                                                const std::optional<Registro>& registro, bool apaga) {
    db::Connection& conexao = sharedConnection();
    db::Query& lista = *m_tela.MainTable;
    // locate moves the list's cursor to the carcass row; a carcass no longer in the list counts as
    // taken.
    const int linha = lista.locate(QStringLiteral("ID_CARCACA_PESAGEM"), meia.idCarcaca) ? lista.recNo() : -1;
    if (linha < 0)
        return {Escrita::Ocupada};
    // Whatever stops the write, the transaction goes back and so does the list: it never holds a
    // weight the database does not, nor a change left pending that would refuse its refresh.
    const auto desfazLista = [&lista]() {
        if (lista.state() != db::DatasetState::Browse)
            lista.cancel();
        lista.cancelUpdates();
    };
    bool confirmando = false;
    try {
        db::Transaction transacao(conexao);
        db::Query trava(&conexao);
        trava.setSql(captura::travaMeia());
        trava.paramByName(QStringLiteral("ID_CARCACA_PESAGEM")).setAsFloat(meia.idCarcaca);
        trava.open();
        // The half counts as taken when its row is gone, the lot is closed, or the stored weight
        // differs from pesoLido, the weight the list showed when the half was chosen. Returning
        // here happens before any commit.
        if (trava.isEmpty() || !trava.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull() ||
            trava.fieldByName(QLatin1String(colunaPeso(meia.banda))).asFloat() != meia.pesoLido)
            return {Escrita::Ocupada};
        {
            // Through the list, as a typed weight: its weight class, tare and discount, and its refusals.
            const QScopedValueRollback<bool> daBalanca(m_tela.pesoDaBalanca, true);
            // Posting inside the transaction lets a refusal raised by the screen land in the catch
            // blocks below, where it is undone with the rest.
            lista.edit();
            lista.fieldByName(QLatin1String(colunaPeso(meia.banda))).setAsFloat(peso);
            lista.post();
            lista.applyUpdates();
        }
        // The half's record is deleted first, then a new one is inserted unless apaga is set or no
        // record is given. desfazUltima relies on this to put back the record a capture replaced,
        // or to remove the one it made.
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
        // Set just before commit, so an error during the commit is told apart from one during the
        // statements.
        confirmando = true;
        transacao.commit();
    } catch (const db::Abort&) {
        desfazLista();
        return {Escrita::Recusada};
    } catch (const db::RowConflict&) {
        // Another station changed the carcass since the list read it: read again, take the next half.
        desfazLista();
        return {Escrita::Ocupada};
    } catch (const LoteAlterado&) {
        // The lot was closed, reopened or its import undone meanwhile: the list is read again.
        desfazLista();
        return {Escrita::Ocupada};
    } catch (const db::DbError& e) {
        desfazLista();
        if (e.fault == db::DbError::Fault::None)
            return {Escrita::Erro, TextoAviso::literal(e.message())};
        // PostgreSQL may have made a commit whose answer was lost; a file gone under SQLite's commit
        // was rolled back.
        const bool talvez = confirmando && e.fault == db::DbError::Fault::Lost && conexao.connected() &&
                            conexao.kind() == db::EngineKind::Postgres;
        return {Escrita::NaoGravada, talvez ? TextoAviso::literal(e.message()) : TextoAviso::falha(e),
                talvez};
    } catch (const db::AppError& e) {
        desfazLista();
        return {Escrita::Erro, TextoAviso::literal(e.message())};
    } catch (...) {
        desfazLista();
        throw;
    }
    // The list's cached updates are committed only after the database commit succeeded.
    lista.commitUpdates();
    return {Escrita::Gravada};
}

// Does nothing for a half whose weight was never captured. Otherwise it logs the captured weight,
// date and reading with the weights before and after the correction, the carcass number padded to
// three digits.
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
    // Only the flag changes; podeCapturar and the panel read it.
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
    // The row is the list's current record; an invalid position gives no half.
    const std::optional<Meia> meia = meiaDaLinha(m_tela.MainTable->recNo(), banda);
    if (!meia)
        return;
    if (pendente(meia->idCarcaca, banda)) {
        avisa(TextoAviso(QT_TR_NOOP("A %1 tem um peso capturado aguardando gravação."), {nomeMeia(*meia)}));
        return;
    }
    // A half already weighed is replaced only after confirmation; an empty half is chosen without
    // asking.
    if (meia->pesoLido != 0 &&
        ui::messageBox(tr("A próxima captura substitui o peso de %1 da %2.\nConfirma?")
                           .arg(quilosExibidos(meia->pesoLido), nomeMeia(*meia).texto()),
                       ui::MessageKind::Confirmation, ui::MessageButtons::YesNo) != QMessageBox::Yes)
        return;
    // proxima returns this half first until a capture is written to it or kept for it, or the lot
    // changes.
    m_pesarNovamente = meia;
    atualizaPainel();
}

void CapturaPesagem::desfazUltima() {
    if (!m_ultima) {
        avisa(TextoAviso(QT_TR_NOOP("Não há captura a desfazer.")));
        return;
    }
    // Copied before the question, because its event loop may let another capture replace m_ultima.
    const Ultima u = *m_ultima;
    if (ui::messageBox(
            tr("Desfazer a captura de %1 da %2?").arg(quilosExibidos(u.peso), nomeMeia(u.meia).texto()),
            ui::MessageKind::Confirmation, ui::MessageButtons::YesNo) != QMessageBox::Yes)
        return;
    Meia atual = u.meia;
    atual.pesoLido = u.peso; // the half must still hold what was captured
    // Writes back the weight the half had before the capture and restores the previous record, or
    // deletes the capture's record when there was none. For example, a half captured at 123.4 from
    // 0 is checked for 123.4 and set back to 0.
    const Resultado r = grava(atual, u.meia.pesoLido, u.anterior, !u.anterior.has_value());
    if (r.escrita == Escrita::NaoGravada || r.escrita == Escrita::Erro) {
        // Nothing was undone; the capture stays, and may be undone once the database takes it.
        avisa(TextoAviso(QT_TR_NOOP("A captura não foi desfeita: %1"), {r.motivo}));
        return;
    }
    // Ocupada or Recusada: the half changed or the screen refused, so the list is reloaded.
    if (r.escrita != Escrita::Gravada) {
        m_tela.B_LocalizaClick(m_tela.B_Localiza);
        avisa(TextoAviso(QT_TR_NOOP("A captura não foi desfeita: a %1 mudou desde então."),
                         {nomeMeia(u.meia)}));
        return;
    }
    // An undo cannot itself be undone: m_ultima is cleared, and listeners get the restored weight.
    m_ultima.reset();
    contaCapturas();
    atualizaPainel();
    emit capturada(u.meia.idCarcaca, u.meia.banda, u.meia.pesoLido);
}

void CapturaPesagem::reservaEstados() {
    // The three state captions are handed to reservaConexao again after each language change.
    m_painel.reservaConexao(
        {tr("Balança conectada"), tr("Conectando à balança..."), tr("Balança desligada")});
}

void CapturaPesagem::avisa(const TextoAviso& aviso) {
    // The warning is kept, not only its text, so a language change can render it again.
    m_aviso = aviso;
    m_painel.lbAviso->setText(aviso.texto());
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
        // While the scale is lost, the weight display is cleared.
        m_painel.mostraPeso(QString(), false, false);
        m_painel.mostraConexao(tr("Sem conexão com a balança: %1").arg(m_conexao.motivo()),
                               TPainelBalanca::Tom::Alerta);
        break;
    case ConexaoBalanca::Estado::Parada:
        m_painel.mostraConexao(tr("Balança desligada"), TPainelBalanca::Tom::Normal);
        break;
    }
    if (m_pausada)
        m_painel.lbProxima->setText(tr("Captura pausada (F9 retoma)"));
    else if (m_tela.loteCarregado() == 0)
        m_painel.lbProxima->setText(tr("Nenhum lote carregado"));
    else if (!m_tela.Q_loteAbate->fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull())
        m_painel.lbProxima->setText(tr("Lote encerrado: nada é capturado"));
    else if (const auto p = proxima())
        m_painel.lbProxima->setText(
            tr("Próxima: %1%2").arg(nomeMeia(*p).texto(), m_pesarNovamente ? tr(" (de novo)") : QString()));
    else
        m_painel.lbProxima->setText(tr("Todas as meias-carcaças pesadas"));
    // Readings waiting for another lot are not shown in this lot's count.
    const bool aguardando = !m_pendentes.empty() && m_pendentes.front().lote == m_tela.loteCarregado();
    m_painel.lbCapturas->setText(!aguardando ? tr("Capturas do lote: %1").arg(m_capturasDoLote)
                                             : tr("Capturas do lote: %1 — aguardando gravação: %2")
                                                   .arg(m_capturasDoLote)
                                                   .arg(m_pendentes.size()));
    m_painel.bPausa->setText(m_pausada ? tr("Retomar F9") : tr("Pausar F9"));
    m_painel.bDesfazer->setEnabled(m_ultima.has_value());
}

} // namespace velko::pesagem
