// The scale indicator readers and the capture rule on any bytes: the first byte picks the format
// (level-0 answers, continuous frames, lines by the simulator's pattern) and cuts the rest into
// pieces of its size, as a serial line delivers them. A reading is finite, and a capture lies above
// the rule's minimum.
#include "weighing/scale/LeitorBalanca.h"
#include "weighing/scale/RegraCaptura.h"
#include "weighing/scale/SimuladorBalanca.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    static const QString formats[] = {QStringLiteral("sics"), QStringLiteral("continuous"),
                                      QStringLiteral("regex:") + velko::pesagem::padraoSimulador()};
    auto reader = velko::pesagem::criaLeitorBalanca(formats[data[0] % 3]);
    const size_t piece = 1 + (data[0] >> 2) % 17;
    velko::pesagem::RegraCaptura rule;
    qint64 ms = 0;
    for (size_t at = 1; at < size; at += piece) {
        const QByteArray bytes(reinterpret_cast<const char*>(data + at), int(std::min(piece, size - at)));
        for (const auto& e : reader->recebe(bytes)) {
            if (e.tipo != velko::pesagem::EventoBalanca::Tipo::Leitura)
                continue;
            if (!std::isfinite(e.leitura.pesoKg))
                std::abort();
            ms += 50;
            if (const auto c = rule.recebe(e.leitura, ms); c && c->pesoKg < rule.parametros().minimoKg)
                std::abort();
        }
    }
    return 0;
}
