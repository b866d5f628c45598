#pragma once

#include "weighing/scale/LeitorBalanca.h"
#include "weighing/scale/LeitorLinhas.h"

namespace velko::pesagem {

// Level-0 answers to SI: "S S <weight> <unit>" stable, "S D <weight> <unit>" moving; "S I" (busy),
// "S +" / "S -" (over and under the range), "ES", "ET", "EL" (refused command, transmission and
// logical errors) are the indicator's errors.
class LeitorSics final : public LeitorBalanca {
public:
    std::vector<EventoBalanca> recebe(const QByteArray& bytes) override;
    QByteArray pedido() const override { return QByteArrayLiteral("SI\r\n"); }
    void descarta() override { m_linhas.descarta(); }

    static EventoBalanca interpreta(const QByteArray& linha);

private:
    LeitorLinhas m_linhas;
};

} // namespace velko::pesagem
