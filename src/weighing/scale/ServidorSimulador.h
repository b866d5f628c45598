#pragma once

#include "weighing/scale/SimuladorBalanca.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

namespace velko::pesagem {

// A scale simulator serving its readings on a TCP port (as a serial-to-network converter does) or on
// a pseudo-terminal (as a serial port): at its rate for the formats that send by themselves, as the
// answer to each SI for sics. On request it drops every connection after every so many passes.
class ServidorSimulador : public QObject {
    Q_OBJECT
public:
    ServidorSimulador(SimuladorBalanca::Opcoes opcoes, int hz, QObject* parent = nullptr);
    ~ServidorSimulador() override;

    // Listens on 127.0.0.1 (port 0: any free port). Throws AppError when it cannot.
    quint16 escutaTcp(quint16 porta = 0);
    // Opens a pseudo-terminal and returns the path of its serial side. Throws AppError when it cannot.
    QString abrePty();
    // Closes every connection after every n passes (TCP only); 0: never.
    void derrubaCada(int passes) { m_derrubaCada = passes; }
    // Closes the connections now, as a converter that lost power.
    void derrubaConexoes();

    SimuladorBalanca& simulador() { return m_simulador; }
    int conexoes() const;

signals:
    void terminou();

private:
    void avanca();
    void envia(const QByteArray& bytes);
    void pedidos(QTcpSocket* origem, const QByteArray& bytes);

    SimuladorBalanca m_simulador;
    SimuladorBalanca::Leitura m_atual;
    QTimer m_relogio;
    QTcpServer* m_servidor = nullptr;
    QList<QPointer<QTcpSocket>> m_clientes;
    int m_mestre = -1;  // the pseudo-terminal's master side
    int m_escravo = -1; // held open so that its raw settings stay
    QSocketNotifier* m_notificador = nullptr;
    QHash<QTcpSocket*, QByteArray> m_entradas; // requests not yet ended, per link (none: the pty)
    int m_derrubaCada = 0;
    int m_derrubadoEm = 0;
};

} // namespace velko::pesagem
