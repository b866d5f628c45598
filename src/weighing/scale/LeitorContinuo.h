#pragma once

#include "weighing/scale/LeitorBalanca.h"

namespace velko::pesagem {

// The continuous output of many industrial indicators, one frame per reading:
//   STX, status bytes A B C, six weight digits, six tare digits, CR, and on some an optional
//   checksum (the byte that makes the sum of the frame 0 in its low seven bits).
// Status A bits 0-2 place the decimal point (0: ×100, 1: ×10, 2: units, 3 to 6: one to four
// decimals); status B: bit 0 net, bit 1 negative, bit 2 out of range, bit 3 in motion, bit 4 kg
// (lb when clear). Whether a checksum follows is learnt from the first frames.
class LeitorContinuo final : public LeitorBalanca {
public:
    std::vector<EventoBalanca> recebe(const QByteArray& bytes) override;
    void descarta() override { m_buffer.clear(); }

    // A frame of this reading (two decimals, kg), as the scale simulator sends it.
    static QByteArray quadro(double kg, bool estavel, bool liquido, double taraKg, bool comChecksum);

private:
    static constexpr char STX = 0x02;
    static constexpr qsizetype Tamanho = 17; // STX to CR
    enum class Checksum { Desconhecido, Sim, Nao };
    EventoBalanca interpreta(const QByteArray& quadro) const;

    QByteArray m_buffer;
    Checksum m_checksum = Checksum::Desconhecido;
};

} // namespace velko::pesagem
