/*
 * Loads and saves the workstation's scale settings through configuracaoEstacao, with environment
 * variables overriding the connection and format for a run. daEstacao starts from the struct's
 * defaults, so a missing key keeps the built-in value. gravaNaEstacao writes every field back
 * under the same keys.
 */
#include "weighing/scale/ConfiguracaoBalanca.h"

#include "weighing/ConfiguracaoEstacao.h"
#include "weighing/scale/LeitorBalanca.h"

namespace velko::pesagem {

std::optional<ConfiguracaoBalanca> ConfiguracaoBalanca::daEstacao() {
    const auto s = configuracaoEstacao();
    ConfiguracaoBalanca c;
    // An unset variable falls back to the setting; a variable set but empty yields an empty
    // connection, and so no scale.
    c.conexao = qEnvironmentVariable("VELKO_SCALE", s->value(QStringLiteral("balanca/conexao")).toString());
    // An empty connection means the station has no scale, not an error.
    if (c.conexao.isEmpty())
        return std::nullopt;
    c.formato = qEnvironmentVariable("VELKO_SCALE_FORMAT",
                                     s->value(QStringLiteral("balanca/formato"), c.formato).toString());
    ParametrosCaptura& p = c.captura;
    p.leituras = s->value(QStringLiteral("balanca/leituras"), p.leituras).toInt();
    p.tempoMs = s->value(QStringLiteral("balanca/tempo_ms"), p.tempoMs).toInt();
    p.minimoKg = s->value(QStringLiteral("balanca/minimo_kg"), p.minimoKg).toDouble();
    p.bandaZeroKg = s->value(QStringLiteral("balanca/banda_zero_kg"), p.bandaZeroKg).toDouble();
    p.toleranciaKg = s->value(QStringLiteral("balanca/tolerancia_kg"), p.toleranciaKg).toDouble();
    // Both are read now, so that a bad setting is told when the screen opens, not at the first pass.
    c.endereco();
    criaLeitorBalanca(c.formato);
    return c;
}

void ConfiguracaoBalanca::gravaNaEstacao() const {
    const auto s = configuracaoEstacao();
    s->setValue(QStringLiteral("balanca/conexao"), conexao);
    s->setValue(QStringLiteral("balanca/formato"), formato);
    s->setValue(QStringLiteral("balanca/leituras"), captura.leituras);
    s->setValue(QStringLiteral("balanca/tempo_ms"), captura.tempoMs);
    s->setValue(QStringLiteral("balanca/minimo_kg"), captura.minimoKg);
    s->setValue(QStringLiteral("balanca/banda_zero_kg"), captura.bandaZeroKg);
    s->setValue(QStringLiteral("balanca/tolerancia_kg"), captura.toleranciaKg);
}

} // namespace velko::pesagem
