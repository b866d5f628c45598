/*
 * Produces a scale's reading timeline as a state machine over five phases (zero, rise, wobble,
 * hold, drop) and encodes readings as SICS answers, continuous frames or regex lines. proxima
 * advances m_fase and m_passo and draws a new target weight each time the zero phase ends;
 * codifica only formats the reading it is given.
 */
#include "weighing/scale/SimuladorBalanca.h"

#include "weighing/scale/LeitorContinuo.h"

#include <cmath>

namespace velko::pesagem {

QString padraoSimulador() {
    return QStringLiteral(
        "^(?:(?<stable>STABLE)|MOTION)\\s+(?<weight>[-+]?\\d+(?:[.,]\\d+)?)\\s*(?<unit>kg|g|lb)$");
}

SimuladorBalanca::SimuladorBalanca(Opcoes opcoes)
    : m_opcoes(std::move(opcoes)), m_aleatorio(m_opcoes.semente) {}

SimuladorBalanca::Leitura SimuladorBalanca::proxima() {
    ++m_leituras;
    // With lixoCada n, every (n+1)-th reading is garbage: n 4 gives readings 5, 10, 15. It returns
    // before m_passo moves, so the timeline is only delayed.
    if (m_opcoes.lixoCada > 0 && m_leituras % (m_opcoes.lixoCada + 1) == 0)
        return {0, false, true};
    const auto duracao = [this](int fase) {
        switch (fase) {
        case 0:
            return m_opcoes.zero;
        case 1:
            return m_opcoes.subida;
        case 2:
            return m_opcoes.oscilacao;
        case 3:
            return m_opcoes.estaveis;
        default:
            return m_opcoes.descida;
        }
    };
    // A while rather than an if, so a phase of length 0 is passed over on the same call.
    while (m_passo >= duracao(m_fase)) {
        m_passo = 0;
        if (m_fase == 0) {
            if (m_opcoes.passes > 0 && m_passesFeitos >= m_opcoes.passes)
                break; // rests at zero for good
            // A new pass: its weight, to two decimals as an indicator shows it.
            double alvo;
            if (!m_opcoes.pesos.isEmpty())
                alvo = m_opcoes.pesos[m_pesos.size() % m_opcoes.pesos.size()];
            else
                alvo =
                    std::uniform_real_distribution<double>(m_opcoes.minimoKg, m_opcoes.maximoKg)(m_aleatorio);
            m_alvo = std::round(alvo * 100) / 100;
            m_pesos << m_alvo;
            m_fase = 1;
        } else if (m_fase == 4) {
            ++m_passesFeitos;
            m_fase = 0;
        } else {
            ++m_fase;
        }
    }
    const int i = m_passo++;
    Leitura l;
    switch (m_fase) {
    case 0:
        l = {0, true, false};
        break;
    case 1:
        // The rise climbs in subida+1 steps and stops short of the target: target 100 with subida
        // 5 gives 16.67, 33.33, 50, 66.67, 83.33.
        l = {m_alvo * (i + 1) / (m_opcoes.subida + 1), false, false};
        break;
    case 2:
        // The wobble alternates above and below the target by 2/(i+1) kg: +2, -1, +0.67, -0.5.
        l = {m_alvo + ((i % 2) ? -1.0 : 1.0) * 2.0 / (i + 1), false, false};
        break;
    case 3: {
        double ruido = 0;
        if (m_opcoes.ruidoKg > 0)
            ruido = std::uniform_real_distribution<double>(-m_opcoes.ruidoKg, m_opcoes.ruidoKg)(m_aleatorio);
        // The first held reading is exact, so that a capture of a noiseless pass reads the target.
        l = {i == 0 ? m_alvo : m_alvo + ruido, true, false};
        break;
    }
    default:
        // The drop ends at zero: target 120 with descida 3 gives 80, 40, 0.
        l = {m_alvo * (m_opcoes.descida - i - 1) / m_opcoes.descida, false, false};
        break;
    }
    // Every reading, noise included, is rounded to two decimals.
    l.kg = std::round(l.kg * 100) / 100;
    return l;
}

QByteArray SimuladorBalanca::codifica(const Leitura& l) const {
    if (l.lixo)
        return QByteArrayLiteral("#@!\x7f garbage 12,,3\r\n");
    const QByteArray peso = QByteArray::number(l.kg, 'f', 2);
    if (m_opcoes.formato == QLatin1String("continuous"))
        return LeitorContinuo::quadro(l.kg, l.estavel, false, 0, m_opcoes.checksum);
    if (m_opcoes.formato == QLatin1String("regex"))
        return (l.estavel ? QByteArrayLiteral("STABLE ") : QByteArrayLiteral("MOTION ")) + peso + " kg\r\n";
    // The weight is right-justified in 10 columns: 131.2 stable gives "S S     131.20 kg\r\n".
    return QByteArrayLiteral("S ") + (l.estavel ? "S " : "D ") + peso.rightJustified(10, ' ') + " kg\r\n";
}

} // namespace velko::pesagem
