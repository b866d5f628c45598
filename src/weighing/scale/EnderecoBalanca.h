#pragma once

#include <QString>

namespace velko::pesagem {

// Where a station's scale indicator is reached: "tcp:HOST:PORT" (a serial-to-network converter)
// or "serial:DEVICE[,BAUD[,8N1]]" (data bits 5 to 8, parity N/E/O, stop bits 1 or 2).
struct EnderecoBalanca {
    enum class Tipo { Tcp, Serial };
    Tipo tipo = Tipo::Tcp;
    QString host;
    quint16 porta = 0;
    QString dispositivo;
    int baud = 9600;
    int bitsDados = 8;
    QChar paridade = QLatin1Char('N');
    int bitsParada = 1;

    // Throws AppError naming what is wrong.
    static EnderecoBalanca le(const QString& texto);
    QString texto() const;
};

} // namespace velko::pesagem
