#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <random>

namespace velko::pesagem {

// The regular expression that reads the simulator's line format ("STABLE 131.20 kg",
// "MOTION 64.10 kg").
QString padraoSimulador();

// A scale with half-carcasses passing over it: each pass rises from zero, wobbles, settles, holds
// its weight, drops back and rests at zero; weights from a list (in turn) or at random in a range,
// with noise on the held weight, and garbage lines among the readings on request.
class SimuladorBalanca {
public:
    struct Opcoes {
        QString formato = QStringLiteral("sics"); // sics, continuous or regex
        QList<double> pesos;                      // in turn; empty: at random in the range
        double minimoKg = 90;
        double maximoKg = 150;
        int passes = 0;       // 0: without end
        double ruidoKg = 0;   // on the held weight, up and down
        int lixoCada = 0;     // a garbage line after every so many readings; 0: none
        bool checksum = true; // continuous frames with their checksum
        unsigned semente = 1;
        // Readings in each phase of a pass, and at zero before the first.
        int zero = 6, subida = 5, oscilacao = 4, estaveis = 12, descida = 3;
        int zeroInicial = 0;
    };
    struct Leitura {
        double kg = 0;
        bool estavel = true;
        bool lixo = false;
    };

    explicit SimuladorBalanca(Opcoes opcoes);

    // The next reading of the timeline.
    Leitura proxima();
    // What the indicator sends for it in the simulator's format (a SICS answer for sics).
    QByteArray codifica(const Leitura& leitura) const;
    bool terminou() const { return m_opcoes.passes > 0 && m_passesFeitos >= m_opcoes.passes && m_fase == 0; }
    int passesFeitos() const { return m_passesFeitos; }
    // The held weight of every pass begun, in order (what a capture should read).
    const QList<double>& pesosDosPasses() const { return m_pesos; }
    const Opcoes& opcoes() const { return m_opcoes; }

private:
    Opcoes m_opcoes;
    std::mt19937 m_aleatorio;
    QList<double> m_pesos;
    int m_fase = 0; // 0 zero, 1 rise, 2 wobble, 3 hold, 4 drop
    int m_passo = 0;
    int m_passesFeitos = 0;
    int m_leituras = 0;
    double m_alvo = 0;
};

} // namespace velko::pesagem
