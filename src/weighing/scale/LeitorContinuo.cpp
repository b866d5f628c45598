/*
 * Finds fixed-length continuous-output frames in a byte stream and turns each into a reading, an
 * indicator error or an invalid event. recebe buffers the bytes and resynchronises on STX. It
 * decides once, from the byte after the first complete frame, whether frames carry a checksum,
 * keeps that in m_checksum, and then cuts and checks each frame before interpreta reads its status
 * bits and digits. quadro builds frames in the layout interpreta reads; descarta clears the buffer
 * but keeps the checksum decision.
 */
#include "weighing/scale/LeitorContinuo.h"

#include <QString>

#include <QCoreApplication>
#include <cmath>

namespace velko::pesagem {

namespace {

bool somaZero(const QByteArray& bytes) {
    unsigned soma = 0;
    for (const char c : bytes)
        soma += static_cast<unsigned char>(c);
    // True when the byte sum is a multiple of 128, which every frame with its checksum must meet.
    return (soma & 0x7F) == 0;
}

char checksumDe(const QByteArray& quadro) {
    unsigned soma = 0;
    for (const char c : quadro)
        soma += static_cast<unsigned char>(c);
    // Example: a frame whose byte sum has low seven bits 0x15 gets checksum 0x6B, and 0x15 + 0x6B
    // = 0x80 has low seven bits 0.
    return char((0x80 - (soma & 0x7F)) & 0x7F);
}

} // namespace

QByteArray LeitorContinuo::quadro(double kg, bool estavel, bool liquido, double taraKg, bool comChecksum) {
    QByteArray q;
    q += STX;
    q += char(0x20 | 0x04); // two decimals
    // Status B: bit 4 (kg) always, bit 0 for net, bit 1 for a negative weight, bit 3 when in
    // motion; bit 5 is set as in the other status bytes.
    q += char(0x20 | 0x10 | (liquido ? 0x01 : 0) | (kg < 0 ? 0x02 : 0) | (estavel ? 0 : 0x08));
    q += char(0x20);
    const auto digitos = [](double v) {
        // Example: 1234.5 kg becomes 123450 hundredths, "123450"; 10000 kg or more keeps only the
        // last six digits, and the sign goes in status B.
        return QString::number(qint64(std::llround(std::fabs(v) * 100)))
            .rightJustified(6, QLatin1Char('0'))
            .right(6);
    };
    q += digitos(kg).toLatin1();
    q += digitos(taraKg).toLatin1();
    q += '\r';
    if (comChecksum)
        q += checksumDe(q);
    return q;
}

EventoBalanca LeitorContinuo::interpreta(const QByteArray& quadro) const {
    EventoBalanca e;
    e.leitura.texto = QString::fromLatin1(quadro.toHex(' '));
    // Called only with a whole frame cut by recebe, so bytes 1 to 9 exist.
    const unsigned char a = static_cast<unsigned char>(quadro[1]);
    const unsigned char b = static_cast<unsigned char>(quadro[2]);
    const QByteArray peso = quadro.mid(4, 6);
    // Blanks are allowed among the weight digits; any other byte leaves the event Invalida.
    for (const char c : peso)
        if ((c < '0' || c > '9') && c != ' ')
            return e; // not a reading
    // Out of range is reported before the decimal point is checked; only valid digits are needed.
    if (b & 0x04) {
        e.tipo = EventoBalanca::Tipo::Erro;
        e.erro =
            QCoreApplication::translate("velko::pesagem::LeitorBalanca", "peso fora da faixa da balança");
        return e;
    }
    const unsigned posicao = a & 0x07;
    if (posicao > 6)
        return e;
    // Divided rather than multiplied by a fraction, so that 4373 hundredths read as 43.73 exactly.
    const double digitos = QString::fromLatin1(peso).trimmed().toDouble();
    // Example: digits "004373" at position 4 read 4373 / 100 = 43.73; position 0 multiplies by
    // 100, so "000125" reads 12500.
    double valor = posicao <= 2 ? digitos * std::pow(10.0, 2 - int(posicao))
                                : digitos / std::pow(10.0, int(posicao) - 2);
    if (b & 0x02)
        valor = -valor;
    double kg = 0;
    // A clear bit 4 means pounds, converted to kg.
    converteParaKg(valor, (b & 0x10) ? QStringLiteral("kg") : QStringLiteral("lb"), kg);
    e.tipo = EventoBalanca::Tipo::Leitura;
    e.leitura.pesoKg = kg;
    e.leitura.estavel = !(b & 0x08);
    e.leitura.liquido = b & 0x01;
    return e;
}

std::vector<EventoBalanca> LeitorContinuo::recebe(const QByteArray& bytes) {
    std::vector<EventoBalanca> eventos;
    m_buffer += bytes;
    for (;;) {
        const qsizetype inicio = m_buffer.indexOf(STX);
        // Line ends between frames separate them; anything else outside a frame is garbage.
        const auto lixo = [](const QByteArray& bytes) {
            for (const char c : bytes)
                if (c != '\r' && c != '\n')
                    return true;
            return false;
        };
        if (inicio < 0) {
            // No frame in sight: garbage, once a line end or its length shows that none starts in it.
            if (m_buffer.contains('\r') || m_buffer.contains('\n') || m_buffer.size() > 64) {
                if (lixo(m_buffer))
                    eventos.push_back({});
                m_buffer.clear();
            }
            break;
        }
        if (inicio > 0) {
            if (lixo(m_buffer.left(inicio)))
                eventos.push_back({});
            m_buffer.remove(0, inicio);
        }
        if (m_buffer.size() < Tamanho)
            break;
        // A 17th byte other than CR means a false start: one byte is dropped, so the search
        // resumes at the next STX.
        if (m_buffer[Tamanho - 1] != '\r') {
            eventos.push_back({});
            m_buffer.remove(0, 1);
            continue;
        }
        if (m_checksum == Checksum::Desconhecido) {
            if (m_buffer.size() == Tamanho)
                break; // the next byte says whether a checksum follows
            const bool proximoEhStx = m_buffer[Tamanho] == STX;
            // Example: if the byte after the first CR is STX and those 18 bytes do not sum to zero
            // in seven bits, frames have no checksum; any other byte there, or a zero sum, means
            // they do.
            m_checksum =
                !proximoEhStx || somaZero(m_buffer.left(Tamanho + 1)) ? Checksum::Sim : Checksum::Nao;
        }
        // Frames are 18 bytes with a checksum and 17 without.
        const qsizetype comprimento = m_checksum == Checksum::Sim ? Tamanho + 1 : Tamanho;
        if (m_buffer.size() < comprimento)
            break;
        const QByteArray q = m_buffer.left(comprimento);
        m_buffer.remove(0, comprimento);
        // A failed checksum drops the whole frame, so no new start is looked for inside it.
        if (m_checksum == Checksum::Sim && !somaZero(q)) {
            eventos.push_back({}); // a checksum that does not match: never a weight
            continue;
        }
        eventos.push_back(interpreta(q));
    }
    return eventos;
}

} // namespace velko::pesagem
