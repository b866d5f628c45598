#pragma once

#include "weighing/scale/EnderecoBalanca.h"
#include "weighing/scale/RegraCaptura.h"

#include <QString>

#include <optional>

namespace velko::pesagem {

// The scale of this workstation, from the station's settings (balanca/conexao, balanca/formato and
// the capture rule's balanca/leituras, tempo_ms, minimo_kg, banda_zero_kg, tolerancia_kg). The
// environment variables VELKO_SCALE and VELKO_SCALE_FORMAT, which the host sets from its command
// line, take the place of the first two for a run.
struct ConfiguracaoBalanca {
    QString conexao; // "tcp:HOST:PORT" or "serial:DEVICE[,BAUD[,8N1]]"
    QString formato = QStringLiteral("sics");
    ParametrosCaptura captura;

    // None when the station has no scale. Throws AppError for a connection or format that cannot
    // be read.
    static std::optional<ConfiguracaoBalanca> daEstacao();
    // Writes the connection, format and capture rule into the station's settings.
    void gravaNaEstacao() const;
    EnderecoBalanca endereco() const { return EnderecoBalanca::le(conexao); }
};

} // namespace velko::pesagem
