#pragma once

#include "weighing/scale/LeitorBalanca.h"

#include <optional>
#include <vector>

namespace velko::pesagem {

// When a reading becomes a capture: one capture per half-carcass pass, never two for one pass and
// never one for a reading that drifts. A reading is captured when it has been stable (flagged so
// by the indicator, and within the tolerance of the first reading of the run) for a number of
// readings and a time, is above the minimum, and the scale has come back below the zero band since
// the last capture. At start and after a lost connection the scale must show zero first.
struct ParametrosCaptura {
    int leituras = 3;
    int tempoMs = 500;
    double minimoKg = 20;
    double bandaZeroKg = 2;
    double toleranciaKg = 0.5;
};

class RegraCaptura {
public:
    using Parametros = ParametrosCaptura;
    struct Captura {
        double pesoKg = 0;
        QString texto; // the reading as the indicator sent it
        qint64 ms = 0; // when it became a capture
    };

    explicit RegraCaptura(Parametros p = {}) : m_p(p) {}

    std::optional<Captura> recebe(const LeituraBalanca& leitura, qint64 ms);
    // Forgets the run and waits for zero again: nothing from before (a lost connection) is used.
    void reinicia();
    bool armada() const { return m_armada; }
    const Parametros& parametros() const { return m_p; }

private:
    struct Ponto {
        double pesoKg;
        qint64 ms;
    };
    Parametros m_p;
    bool m_armada = false;
    std::vector<Ponto> m_estaveis;
};

} // namespace velko::pesagem
