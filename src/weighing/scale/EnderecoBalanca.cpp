/*
 * Parses and prints the text form of a scale address. le checks the prefix and then reads either
 * the TCP host and port or the serial device with its optional speed and frame. A bad part throws
 * AppError through recusa, naming the text and a reason. Fields the text leaves out keep the
 * struct's defaults.
 */
#include "weighing/scale/EnderecoBalanca.h"

#include "platform/db/core/DbError.h"

#include <QCoreApplication>
#include <QStringList>

namespace velko::pesagem {

namespace {

[[noreturn]] void recusa(const QString& texto, const QString& motivo) {
    throw db::AppError(QCoreApplication::translate("velko::pesagem::EnderecoBalanca",
                                                   "Conexão da balança inválida: \"%1\" (%2). Use "
                                                   "tcp:HOST:PORTA ou serial:DISPOSITIVO[,BAUD[,8N1]].")
                           .arg(texto, motivo));
}

} // namespace

EnderecoBalanca EnderecoBalanca::le(const QString& texto) {
    EnderecoBalanca e;
    if (texto.startsWith(QLatin1String("tcp:"))) {
        const QString resto = texto.mid(4);
        // lastIndexOf keeps any colons inside the host, such as an IPv6 literal; "tcp::502" (dois
        // 0) and "tcp:host" (dois -1) are refused.
        const qsizetype dois = resto.lastIndexOf(QLatin1Char(':'));
        if (dois <= 0)
            recusa(texto, QCoreApplication::translate("velko::pesagem::EnderecoBalanca", "falta a porta"));
        bool ok = false;
        const uint porta = resto.mid(dois + 1).toUInt(&ok);
        if (!ok || porta == 0 || porta > 65535)
            recusa(texto, QCoreApplication::translate("velko::pesagem::EnderecoBalanca", "porta inválida"));
        e.tipo = Tipo::Tcp;
        e.host = resto.left(dois);
        e.porta = quint16(porta);
        return e;
    }
    if (texto.startsWith(QLatin1String("serial:"))) {
        // split keeps empty parts: "serial:" yields one empty part, refused as a missing device,
        // and "serial:COM3," gives an empty speed that fails toInt.
        const QStringList partes = texto.mid(7).split(QLatin1Char(','));
        e.tipo = Tipo::Serial;
        e.dispositivo = partes[0];
        if (e.dispositivo.isEmpty())
            recusa(texto,
                   QCoreApplication::translate("velko::pesagem::EnderecoBalanca", "falta o dispositivo"));
        if (partes.size() > 1) {
            bool ok = false;
            e.baud = partes[1].toInt(&ok);
            if (!ok || e.baud <= 0)
                recusa(texto,
                       QCoreApplication::translate("velko::pesagem::EnderecoBalanca", "velocidade inválida"));
        }
        if (partes.size() > 2) {
            const QString q = partes[2].toUpper();
            // Example: "8n1" uppercases to "8N1" and passes; "9N1", "8X1" and "8N3" are refused.
            if (q.size() != 3 || q[0] < QLatin1Char('5') || q[0] > QLatin1Char('8') ||
                !QStringLiteral("NEO").contains(q[1]) ||
                (q[2] != QLatin1Char('1') && q[2] != QLatin1Char('2')))
                recusa(texto,
                       QCoreApplication::translate("velko::pesagem::EnderecoBalanca", "quadro inválido"));
            // digitValue turns the characters checked above into the numbers 5 to 8 and 1 to 2.
            e.bitsDados = q[0].digitValue();
            e.paridade = q[1];
            e.bitsParada = q[2].digitValue();
        }
        if (partes.size() > 3)
            recusa(texto, QCoreApplication::translate("velko::pesagem::EnderecoBalanca", "partes demais"));
        return e;
    }
    // recusa never returns, so no value is needed after it.
    recusa(texto, QCoreApplication::translate("velko::pesagem::EnderecoBalanca", "tipo desconhecido"));
}

QString EnderecoBalanca::texto() const {
    if (tipo == Tipo::Tcp)
        return QStringLiteral("tcp:%1:%2").arg(host).arg(porta);
    // Every serial field is written out: "serial:/dev/ttyS0" prints back as
    // "serial:/dev/ttyS0,9600,8N1".
    return QStringLiteral("serial:%1,%2,%3%4%5")
        .arg(dispositivo)
        .arg(baud)
        .arg(bitsDados)
        .arg(paridade)
        .arg(bitsParada);
}

} // namespace velko::pesagem
