#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace velko::pesagem {

// One reading of the scale's indicator, in kilograms whatever unit it sent.
struct LeituraBalanca {
    double pesoKg = 0;
    bool estavel = false;
    bool liquido = false; // net of the indicator's tare
    QString texto;        // as the indicator sent it, kept beside a captured weight
};

// What the bytes from an indicator amount to: a reading, an error the indicator reports (overload,
// busy, a refused command), or a line that does not parse, which is counted and never taken as a
// weight.
struct EventoBalanca {
    enum class Tipo { Leitura, Erro, Invalida };
    Tipo tipo = Tipo::Invalida;
    LeituraBalanca leitura;
    QString erro;
};

// Reads an indicator's output as it arrives, in pieces of any size.
class LeitorBalanca {
public:
    virtual ~LeitorBalanca() = default;
    // The events completed by these bytes, in order.
    virtual std::vector<EventoBalanca> recebe(const QByteArray& bytes) = 0;
    // What to send the indicator to ask for a reading (empty for one that sends by itself).
    virtual QByteArray pedido() const { return {}; }
    // Drops a partial line or frame, as after a lost connection.
    virtual void descarta() = 0;
};

// "sics" (the station polls SI), "continuous" (STX, status, weight and tare digits, CR, optional
// checksum) or "regex:PATTERN" (a line per reading; named groups weight, and optionally unit and
// stable). Throws AppError for an unknown format or a pattern that does not compile or has no
// weight group.
std::unique_ptr<LeitorBalanca> criaLeitorBalanca(const QString& formato);

// A weight in this unit ("kg", "g", "lb", any case; empty is kg) in kilograms; false for another.
bool converteParaKg(double valor, const QString& unidade, double& kg);

} // namespace velko::pesagem
