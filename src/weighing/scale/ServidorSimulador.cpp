/*
 * Serves a SimuladorBalanca's readings over a loopback TCP server, a pseudo-terminal, or both at
 * once. A precise timer calls avanca, which draws the next reading into m_atual; for formats other
 * than sics that reading is written straight to every connected client and to the pty, while for
 * sics it waits until pedidos answers an SI request with it. Request bytes are buffered per link
 * in m_entradas, keyed by the socket, or by null for the pty. Every TCP connection can be dropped
 * once each time the count of finished passes reaches a multiple of m_derrubaCada.
 */
#include "weighing/scale/ServidorSimulador.h"

#include "platform/db/core/DbError.h"

#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>

namespace velko::pesagem {

ServidorSimulador::ServidorSimulador(SimuladorBalanca::Opcoes opcoes, int hz, QObject* parent)
    : QObject(parent), m_simulador(std::move(opcoes)) {
    // The period in ms is 1000/hz, with hz and the result both kept at least 1: hz 10 gives 100
    // ms, hz 0 is taken as 1 Hz (1000 ms), hz 5000 gives 1 ms.
    m_relogio.setInterval(std::max(1, 1000 / std::max(1, hz)));
    m_relogio.setTimerType(Qt::PreciseTimer);
    connect(&m_relogio, &QTimer::timeout, this, [this]() { avanca(); });
    // Until the first tick, an SI request is answered with a stable zero.
    m_atual = {0, true, false};
    m_relogio.start();
}

ServidorSimulador::~ServidorSimulador() {
    delete m_notificador;
    if (m_mestre >= 0)
        ::close(m_mestre);
    if (m_escravo >= 0)
        ::close(m_escravo);
}

int ServidorSimulador::conexoes() const {
    // The pty counts as one connection as soon as it is open, whether or not anything has opened
    // its serial side.
    int n = m_mestre >= 0 ? 1 : 0;
    for (const auto& c : m_clientes)
        n += c && c->state() == QAbstractSocket::ConnectedState;
    return n;
}

quint16 ServidorSimulador::escutaTcp(quint16 porta) {
    m_servidor = new QTcpServer(this);
    if (!m_servidor->listen(QHostAddress::LocalHost, porta))
        throw db::AppError(QCoreApplication::translate("velko::pesagem::ServidorSimulador",
                                                       "O simulador não pode escutar na porta %1: %2")
                               .arg(porta)
                               .arg(m_servidor->errorString()));
    connect(m_servidor, &QTcpServer::newConnection, this, [this]() {
        // Loops until no connection is pending, since one newConnection signal can stand for
        // several.
        while (QTcpSocket* c = m_servidor->nextPendingConnection()) {
            m_clientes << c;
            connect(c, &QIODevice::readyRead, this, [this, c]() { pedidos(c, c->readAll()); });
            connect(c, &QTcpSocket::disconnected, this, [this, c]() {
                // Drops the link's unfinished request; the socket is deleted later because this
                // runs inside its own signal.
                m_entradas.remove(c);
                c->deleteLater();
            });
        }
    });
    return m_servidor->serverPort();
}

QString ServidorSimulador::abrePty() {
    // O_NOCTTY keeps the pseudo-terminal from becoming this process's controlling terminal.
    m_mestre = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_mestre < 0 || ::grantpt(m_mestre) != 0 || ::unlockpt(m_mestre) != 0)
        throw db::AppError(QCoreApplication::translate("velko::pesagem::ServidorSimulador",
                                                       "O simulador não pode abrir um pseudo-terminal."));
    const QString caminho = QString::fromLocal8Bit(::ptsname(m_mestre));
    // Raw, without echo, before anyone opens it: what the simulator writes is never sent back.
    m_escravo = ::open(::ptsname(m_mestre), O_RDWR | O_NOCTTY);
    termios t{};
    if (m_escravo >= 0 && ::tcgetattr(m_escravo, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(m_escravo, TCSANOW, &t);
    }
    ::fcntl(m_mestre, F_SETFL, ::fcntl(m_mestre, F_GETFL) | O_NONBLOCK);
    m_notificador = new QSocketNotifier(m_mestre, QSocketNotifier::Read, this);
    connect(m_notificador, &QSocketNotifier::activated, this, [this]() {
        char buffer[256];
        // At most 256 bytes per activation; what is left over is read on a later activation.
        const ssize_t n = ::read(m_mestre, buffer, sizeof buffer);
        if (n > 0)
            pedidos(nullptr, QByteArray(buffer, int(n)));
    });
    return caminho;
}

void ServidorSimulador::derrubaConexoes() {
    for (const auto& c : m_clientes)
        if (c)
            c->abort();
    m_clientes.clear();
    // Clearing every buffer also drops the pty's partial request, though the pty itself stays
    // open.
    m_entradas.clear();
}

void ServidorSimulador::avanca() {
    // Taken before the draw, so terminou is emitted only on the tick where the simulator goes from
    // running to finished.
    const bool estavaTerminado = m_simulador.terminou();
    m_atual = m_simulador.proxima();
    if (m_simulador.opcoes().formato != QLatin1String("sics"))
        envia(m_simulador.codifica(m_atual));
    const int feitos = m_simulador.passesFeitos();
    // m_derrubadoEm remembers the pass count of the last drop: with derrubaCada 2, every tick
    // while passesFeitos stays at 2 passes the modulo test, but the links are dropped on the first
    // one only.
    if (m_derrubaCada > 0 && feitos > 0 && feitos % m_derrubaCada == 0 && feitos != m_derrubadoEm) {
        m_derrubadoEm = feitos;
        derrubaConexoes();
    }
    if (!estavaTerminado && m_simulador.terminou())
        emit terminou();
}

void ServidorSimulador::envia(const QByteArray& bytes) {
    for (const auto& c : m_clientes)
        if (c && c->state() == QAbstractSocket::ConnectedState)
            c->write(bytes);
    if (m_mestre >= 0)
        (void)!::write(m_mestre, bytes.constData(), size_t(bytes.size()));
}

void ServidorSimulador::pedidos(QTcpSocket* origem, const QByteArray& bytes) {
    if (m_simulador.opcoes().formato != QLatin1String("sics"))
        return;
    // A null origin selects the pty's buffer.
    QByteArray& entrada = m_entradas[origem];
    entrada += bytes;
    qsizetype fim;
    while ((fim = entrada.indexOf('\n')) >= 0) {
        // trimmed also removes the \r of a CRLF ending, so "SI\r\n" and "SI\n" both match.
        const QByteArray pedido = entrada.left(fim).trimmed();
        entrada.remove(0, fim + 1);
        // Each request is answered on the link it came on.
        const QByteArray resposta =
            pedido == "SI" ? m_simulador.codifica(m_atual) : QByteArrayLiteral("ES\r\n");
        if (origem)
            origem->write(resposta);
        else if (m_mestre >= 0)
            (void)!::write(m_mestre, resposta.constData(), size_t(resposta.size()));
    }
    // After the loop the buffer holds no newline; past 256 bytes it is thrown away, so input
    // without line ends cannot grow it without limit.
    if (entrada.size() > 256)
        entrada.clear();
}

} // namespace velko::pesagem
