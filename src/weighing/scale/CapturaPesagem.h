#pragma once

#include "weighing/scale/ConexaoBalanca.h"
#include "weighing/scale/ConfiguracaoBalanca.h"
#include "weighing/scale/RegraCaptura.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace velko {

namespace db {
class Connection;
class DbError;
} // namespace db

class TF_CarcacaPesagem;
class TPainelBalanca;

namespace pesagem {

// A text the scale panel says, kept as its Portuguese source and its arguments so that it is said
// again in the language chosen later; translated in the capture's context.
class TextoAviso {
public:
    TextoAviso() = default;
    // fonte: a text marked with QT_TRANSLATE_NOOP in the capture's context; %1... are the arguments.
    explicit TextoAviso(const char* fonte, std::vector<TextoAviso> argumentos = {});
    // Said as it is in every language (a weight, a number, a text of the data).
    static TextoAviso literal(const QString& texto);
    // Why the database did not take a write: a fault of the storage or of the server in the words
    // of the language now active, the database's own words otherwise.
    static TextoAviso falha(const db::DbError& erro);
    bool vazio() const { return !m_fonte && !m_gerador && m_literal.isEmpty(); }
    QString texto() const;

private:
    const char* m_fonte = nullptr;
    QString m_literal;
    std::function<QString()> m_gerador;
    std::vector<TextoAviso> m_argumentos;
};

// Live weighing on the weighing screen: the station's scale read through its connection, each
// capture of the rule written into the next half of the loaded lot whose weight is 0 (half A then
// half B of each carcass, in the list's order) through the rules of a weight typed in the list,
// and kept beside the carcass as captured. The operator may pause, weigh a chosen half again and
// undo the last capture. Nothing is captured without a loaded open lot, while paused, or while a
// cell of the list is being typed in; a half is written only while it still holds what the screen
// read (another station may have weighed it meanwhile: then the next free half is taken).
// A capture the database did not take for a fault of the storage or the server (lost, unreachable,
// full, read-only...) leaves nothing written and the list as the database holds it; the reading is
// kept for the half it was meant for and written when the database takes writes again (tried at
// the next capture, when the connection comes back, and by itself after a pause that grows). The
// readings that come meanwhile are kept too, each for the next free half in the list's order, and
// written after it in the order they were read: no weight is lost and none goes to another carcass
// than the one that hung on the scale. A kept reading whose half got a weight meanwhile (another
// station, a typed weight), or whose lot was closed, is not written, and the panel says so.
class CapturaPesagem : public QObject {
    Q_OBJECT
public:
    // A half of a carcass of the list, as the screen read it.
    struct Meia {
        double idCarcaca = 0;
        QChar banda;       // 'A' or 'B'
        double numero = 0; // the half's running number
        double pesoLido = 0;
    };
    // What a capture replaced, for its undo.
    struct Registro {
        double peso = 0;
        QString leitura;
        QDateTime data;
        QString terminal;
    };

    CapturaPesagem(TF_CarcacaPesagem& tela, const ConfiguracaoBalanca& configuracao, TPainelBalanca& painel);
    ~CapturaPesagem() override;

    void inicia();
    ConexaoBalanca& conexao() { return m_conexao; }
    RegraCaptura& regra() { return m_regra; }

    bool pausada() const { return m_pausada; }
    void alternaPausa();
    // The current cell's half is weighed again by the next capture, after a confirmation.
    void pesaNovamente();
    // Puts back what the last capture replaced, after a confirmation.
    void desfazUltima();
    // The loaded lot changed or was refreshed.
    void loteMudou();

    // The half the next capture goes to; none when every half of the list is weighed.
    std::optional<Meia> proxima() const;
    int capturasDoLote() const { return m_capturasDoLote; }
    // Why the last capture was not written, empty when it was; in the language now active.
    QString ultimoAviso() const { return m_aviso.texto(); }
    // Readings kept for the database to take them.
    int pendentes() const { return int(m_pendentes.size()); }
    // Writes the kept readings of the loaded lot, in order; false while some of them are still kept
    // (the database still refuses them, or a weight is being typed). Readings of another lot wait
    // for their lot to be loaded.
    bool gravaPendentes();
    // The kept readings are given up (the operator leaves the screen without them).
    void descartaPendentes();
    // What the panel says of the kept readings, for a question about them.
    QString descricaoPendentes() const;

    // What a capture of the rule does: writes it, or says on the panel why not. Public for the
    // benchmark, which times it from the stable reading to the committed row.
    bool captura(const RegraCaptura::Captura& c);

signals:
    // A capture was written (or undone): the half and its weight.
    void capturada(double idCarcaca, QChar banda, double pesoKg);

private:
    enum class Escrita {
        Gravada,
        Ocupada,    // the half holds another weight, or its lot was closed or changed
        Recusada,   // refused by the weight rules, which said why
        NaoGravada, // a fault of the storage or of the server: nothing was written
        Erro        // the database refused it otherwise
    };
    struct Resultado {
        Resultado(Escrita e = Escrita::Gravada, TextoAviso m = {}, bool talvez = false)
            : escrita(e), motivo(std::move(m)), talvezGravada(talvez) {}
        Escrita escrita;
        TextoAviso motivo;
        bool talvezGravada; // the commit's answer was lost: it may have been made
    };
    // A reading the database has not taken yet, for the half it was meant for.
    struct Pendente {
        double lote = 0;
        Meia meia;
        double peso = 0;
        Registro registro;
        bool talvezGravada = false;
    };
    void leitura(const LeituraBalanca& l);
    // Writes peso into the half under a lock on it, provided it still holds meia.pesoLido and the
    // lot is still open; records the capture (or, with apagaRegistro, removes the half's record).
    // Whatever stops it, nothing of it stays written and the list holds what the database holds.
    Resultado grava(const Meia& meia, double peso, const std::optional<Registro>& registro,
                    bool apagaRegistro);
    std::optional<Registro> registroDe(const Meia& meia) const;
    std::optional<Meia> meiaDaLinha(int linha, QChar banda) const;
    bool pendente(double idCarcaca, QChar banda) const;
    // Keeps a reading for its half and says so.
    void guarda(const Pendente& p, const TextoAviso& motivo);
    // Keeps a reading that came while earlier ones are kept: for the next free half after them.
    bool guardaEmOrdem(const RegraCaptura::Captura& c);
    void agendaNovaTentativa();
    void tentaDeNovo();
    bool podeGravarPendentes() const;
    void contaCapturas();
    void atualizaPainel();
    void reservaEstados();
    void avisa(const TextoAviso& aviso);
    bool podeCapturar(TextoAviso& motivo) const;

    TF_CarcacaPesagem& m_tela;
    TPainelBalanca& m_painel;
    ConexaoBalanca m_conexao;
    RegraCaptura m_regra;
    QElapsedTimer m_relogio;
    bool m_pausada = false;
    std::optional<Meia> m_pesarNovamente;
    struct Ultima {
        Meia meia;
        double peso = 0;
        std::optional<Registro> anterior;
    };
    std::optional<Ultima> m_ultima;
    int m_capturasDoLote = 0;
    TextoAviso m_aviso;
    std::deque<Pendente> m_pendentes;
    TextoAviso m_motivoPendentes;
    QTimer m_novaTentativa;
    int m_pausaMs = 0;
    bool m_gravandoPendentes = false;
};

// A typed correction of a weight that the scale captured goes on the audit log with the capture and
// the old and new value; a weight that was never captured is not logged here.
void registraCorrecaoCapturada(db::Connection& conexao, double idCarcaca, double numero, QChar banda,
                               double antes, double depois);

} // namespace pesagem
} // namespace velko
