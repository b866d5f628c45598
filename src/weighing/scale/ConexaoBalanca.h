#pragma once

#include "weighing/scale/EnderecoBalanca.h"
#include "weighing/scale/LeitorBalanca.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QIODevice;

namespace velko::pesagem {

// The link to a station's scale indicator over a serial port or a TCP converter: reads what it
// sends through a reader, polls it where the format wants that, notices a link that broke or fell
// silent, and connects again by itself after a pause that grows up to a limit.
class ConexaoBalanca : public QObject {
    Q_OBJECT
public:
    enum class Estado { Parada, Conectando, Conectada, Perdida };
    static constexpr int SilencioMs = 3000; // no byte for this long: the link is taken as lost
    static constexpr int PedidoMs = 50;     // a poll this often, where the format polls
    static constexpr int PausaInicialMs = 250;
    static constexpr int PausaMaximaMs = 8000;

    ConexaoBalanca(const EnderecoBalanca& endereco, std::unique_ptr<LeitorBalanca> leitor,
                   QObject* parent = nullptr);
    ~ConexaoBalanca() override;

    void inicia();
    void para();
    Estado estado() const { return m_estado; }
    const EnderecoBalanca& endereco() const { return m_endereco; }
    // Why the link is down, while it is.
    QString motivo() const { return m_motivo; }
    int invalidas() const { return m_invalidas; }
    int pausaMs() const { return m_pausaMs; }

signals:
    void leitura(const velko::pesagem::LeituraBalanca& leitura);
    void erroIndicador(const QString& erro);
    void estadoMudou();
    // What was read before this must not be used after it.
    void conexaoPerdida();

private:
    void conecta();
    void conectada();
    void perde(const QString& motivo);
    void chegaram();
    void pede();
    void mudaEstado(Estado estado);

    EnderecoBalanca m_endereco;
    std::unique_ptr<LeitorBalanca> m_leitor;
    QPointer<QIODevice> m_dispositivo;
    QTimer m_silencio;
    QTimer m_pedido;
    QTimer m_religa;
    Estado m_estado = Estado::Parada;
    QString m_motivo;
    int m_invalidas = 0;
    int m_pausaMs = PausaInicialMs;
};

} // namespace velko::pesagem
