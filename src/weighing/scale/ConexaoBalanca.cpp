/*
 * Keeps one link to a scale indicator alive through a small state machine. conecta opens a TCP
 * socket or serial port, and conectada starts the silence watchdog and, when the reader has a
 * request, the poll timer. chegaram feeds arriving bytes to the reader and turns its events into
 * signals, while perde tears the device down and schedules conecta again. The three timers share
 * this state: silence ends the link after SilencioMs without bytes, poll writes the request, and
 * religa reconnects after a pause that doubles on each loss until a reading arrives. Only para
 * returns the state to Parada.
 */
#include "weighing/scale/ConexaoBalanca.h"

#include <QSerialPort>
#include <QTcpSocket>

namespace velko::pesagem {

ConexaoBalanca::ConexaoBalanca(const EnderecoBalanca& endereco, std::unique_ptr<LeitorBalanca> leitor,
                               QObject* parent)
    : QObject(parent), m_endereco(endereco), m_leitor(std::move(leitor)) {
    // Each start restarts the countdown, so it fires only after SilencioMs with no bytes at all.
    m_silencio.setSingleShot(true);
    m_silencio.setInterval(SilencioMs);
    connect(&m_silencio, &QTimer::timeout, this, [this]() { perde(tr("a balança não responde")); });
    m_pedido.setInterval(PedidoMs);
    connect(&m_pedido, &QTimer::timeout, this, [this]() { pede(); });
    m_religa.setSingleShot(true);
    // Its interval is given at each start in perde.
    connect(&m_religa, &QTimer::timeout, this, [this]() { conecta(); });
}

ConexaoBalanca::~ConexaoBalanca() {
    para();
}

void ConexaoBalanca::inicia() {
    if (m_estado == Estado::Parada)
        conecta();
}

void ConexaoBalanca::para() {
    m_silencio.stop();
    m_pedido.stop();
    m_religa.stop();
    // A QPointer, so it is null once the device is destroyed; disconnecting first keeps close from
    // reaching perde through the device's own signals.
    if (m_dispositivo) {
        m_dispositivo->disconnect(this);
        m_dispositivo->close();
        delete m_dispositivo.data();
    }
    m_estado = Estado::Parada;
}

void ConexaoBalanca::mudaEstado(Estado estado) {
    if (m_estado == estado)
        return;
    m_estado = estado;
    emit estadoMudou();
}

void ConexaoBalanca::conecta() {
    // Drops any partial frame of the previous link, so it cannot join bytes from the new one.
    m_leitor->descarta();
    m_motivo.clear();
    mudaEstado(Estado::Conectando);
    if (m_endereco.tipo == EnderecoBalanca::Tipo::Tcp) {
        auto* socket = new QTcpSocket(this);
        m_dispositivo = socket;
        connect(socket, &QTcpSocket::connected, this, [this]() { conectada(); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket]() { perde(socket->errorString()); });
        connect(socket, &QTcpSocket::disconnected, this,
                [this]() { perde(tr("a conversora fechou a conexão")); });
        connect(socket, &QIODevice::readyRead, this, [this]() { chegaram(); });
        socket->connectToHost(m_endereco.host, m_endereco.porta);
        m_silencio.start(); // also bounds the wait for the connection
        return;
    }
    auto* porta = new QSerialPort(m_endereco.dispositivo, this);
    m_dispositivo = porta;
    porta->setBaudRate(m_endereco.baud);
    porta->setDataBits(QSerialPort::DataBits(m_endereco.bitsDados));
    // Any letter other than E or O means no parity; EnderecoBalanca::le only lets N, E or O
    // through.
    porta->setParity(m_endereco.paridade == QLatin1Char('E')   ? QSerialPort::EvenParity
                     : m_endereco.paridade == QLatin1Char('O') ? QSerialPort::OddParity
                                                               : QSerialPort::NoParity);
    porta->setStopBits(m_endereco.bitsParada == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    connect(porta, &QIODevice::readyRead, this, [this]() { chegaram(); });
    connect(porta, &QSerialPort::errorOccurred, this, [this, porta](QSerialPort::SerialPortError erro) {
        // TimeoutError is ignored, so only real port failures end the link.
        if (erro != QSerialPort::NoError && erro != QSerialPort::TimeoutError)
            perde(porta->errorString());
    });
    // A port that fails to open goes to perde, which schedules the next try; a serial port needs
    // no wait, so conectada follows at once.
    if (!porta->open(QIODevice::ReadWrite)) {
        perde(porta->errorString());
        return;
    }
    conectada();
}

void ConexaoBalanca::conectada() {
    mudaEstado(Estado::Conectada);
    m_silencio.start();
    if (!m_leitor->pedido().isEmpty()) {
        m_pedido.start();
        pede();
    }
}

void ConexaoBalanca::perde(const QString& motivo) {
    // Ignores reports while already down or stopped, so one loss schedules one reconnection and
    // doubles the pause once.
    if (m_estado == Estado::Perdida || m_estado == Estado::Parada)
        return;
    m_silencio.stop();
    m_pedido.stop();
    if (m_dispositivo) {
        QIODevice* d = m_dispositivo;
        d->disconnect(this);
        d->close();
        // deleteLater, not delete, because perde is usually reached from a signal of this very
        // device.
        d->deleteLater();
    }
    m_leitor->descarta();
    m_motivo = motivo;
    mudaEstado(Estado::Perdida);
    emit conexaoPerdida();
    // Example: pauses go 250, 500, 1000, 2000, 4000, 8000 ms and stay at 8000 until chegaram sees
    // a reading and resets them to 250.
    m_religa.start(m_pausaMs);
    m_pausaMs = std::min(m_pausaMs * 2, PausaMaximaMs);
}

void ConexaoBalanca::pede() {
    // A poll that fires while the link is not Conectada writes nothing.
    if (m_dispositivo && m_estado == Estado::Conectada)
        m_dispositivo->write(m_leitor->pedido());
}

void ConexaoBalanca::chegaram() {
    if (!m_dispositivo)
        return;
    const QByteArray bytes = m_dispositivo->readAll();
    if (bytes.isEmpty())
        return;
    // Any bytes restart the watchdog, even ones that parse to nothing.
    m_silencio.start();
    for (const EventoBalanca& e : m_leitor->recebe(bytes)) {
        switch (e.tipo) {
        case EventoBalanca::Tipo::Leitura:
            m_pausaMs = PausaInicialMs; // the link works: a later loss starts with a short pause
            emit leitura(e.leitura);
            break;
        case EventoBalanca::Tipo::Erro:
            emit erroIndicador(e.erro);
            break;
        case EventoBalanca::Tipo::Invalida:
            // Unparsed lines are only counted, seen through invalidas.
            ++m_invalidas;
            break;
        }
        if (m_estado != Estado::Conectada)
            return; // a handler stopped or lost the link
    }
}

} // namespace velko::pesagem
