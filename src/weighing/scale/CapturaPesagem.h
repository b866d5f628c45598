#pragma once

#include "weighing/scale/ConexaoBalanca.h"
#include "weighing/scale/ConfiguracaoBalanca.h"
#include "weighing/scale/RegraCaptura.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>

#include <optional>

namespace velko {

namespace db {
class Connection;
}

class TF_CarcacaPesagem;
class TPainelBalanca;

namespace pesagem {

// Live weighing on the weighing screen: the station's scale read through its connection, each
// capture of the rule written into the next half of the loaded lot whose weight is 0 (half A then
// half B of each carcass, in the list's order) through the rules of a weight typed in the list,
// and kept beside the carcass as captured. The operator may pause, weigh a chosen half again and
// undo the last capture. Nothing is captured without a loaded open lot, while paused, or while a
// cell of the list is being typed in; a half is written only while it still holds what the screen
// read (another station may have weighed it meanwhile: then the next free half is taken).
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
    // Why the last capture was not written, empty when it was.
    const QString& ultimoAviso() const { return m_aviso; }

    // What a capture of the rule does: writes it, or says on the panel why not. Public for the
    // benchmark, which times it from the stable reading to the committed row.
    bool captura(const RegraCaptura::Captura& c);

signals:
    // A capture was written (or undone): the half and its weight.
    void capturada(double idCarcaca, QChar banda, double pesoKg);

private:
    enum class Escrita { Gravada, Ocupada, Recusada };
    void leitura(const LeituraBalanca& l);
    // Writes peso into the half under a lock on it, provided it still holds esperado and the lot is
    // still open; records the capture (or, with restaura, puts the earlier record back).
    Escrita grava(const Meia& meia, double peso, const std::optional<Registro>& registro, bool apagaRegistro);
    std::optional<Registro> registroDe(const Meia& meia) const;
    std::optional<Meia> meiaDaLinha(int linha, QChar banda) const;
    void contaCapturas();
    void atualizaPainel();
    void reservaEstados();
    void avisa(const QString& aviso);
    bool podeCapturar(QString& motivo) const;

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
    QString m_aviso;
};

// A typed correction of a weight that the scale captured goes on the audit log with the capture and
// the old and new value; a weight that was never captured is not logged here.
void registraCorrecaoCapturada(db::Connection& conexao, double idCarcaca, double numero, QChar banda,
                               double antes, double depois);

} // namespace pesagem
} // namespace velko
