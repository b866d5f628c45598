#include "weighing/scale/RegraCaptura.h"

#include <cmath>

namespace velko::pesagem {

void RegraCaptura::reinicia() {
    m_armada = false;
    m_estaveis.clear();
}

std::optional<RegraCaptura::Captura> RegraCaptura::recebe(const LeituraBalanca& leitura, qint64 ms) {
    const double peso = leitura.pesoKg;
    if (!std::isfinite(peso)) {
        m_estaveis.clear();
        return std::nullopt;
    }
    if (std::fabs(peso) < m_p.bandaZeroKg) {
        m_armada = true; // the rail is empty: the next pass may be captured
        m_estaveis.clear();
        return std::nullopt;
    }
    if (!m_armada || !leitura.estavel || peso < m_p.minimoKg) {
        m_estaveis.clear();
        return std::nullopt;
    }
    // A reading that wanders off the run's first starts a new run: a drift is never captured.
    if (!m_estaveis.empty() && std::fabs(peso - m_estaveis.front().pesoKg) > m_p.toleranciaKg)
        m_estaveis.clear();
    m_estaveis.push_back({peso, ms});
    if (int(m_estaveis.size()) < m_p.leituras || ms - m_estaveis.front().ms < m_p.tempoMs)
        return std::nullopt;
    m_armada = false;
    m_estaveis.clear();
    return Captura{peso, leitura.texto, ms};
}

} // namespace velko::pesagem
