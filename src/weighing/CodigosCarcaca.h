#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace velko::db {
class Connection;
}

// The catalogue codes a carcass refers to. A carcass stored with a code of 0 or one that has no
// row drops out of the lot's list (its joins) while the totals still count it, and can then be
// neither corrected nor quartered: every screen that stores codes refuses them first.
namespace velko::codigos {

enum class Catalogo {
    Especie,             // VELKO_PEC.ESPECIE_GADO
    Destino,             // VELKO_PEC.TIPIFICACAO_GADO
    TipificacaoCarcaca,  // VELKO_PEC.TIPIFICACAO_CARCACA
    Qualidade,           // VELKO_PEC.QUALIDADE_CARCACA
    Ocorrencia,          // VELKO_PEC.OCORRENCIA_ABATE
    ClassificacaoPesagem // VELKO_PEC.CLASSIFICACAO_PESAGEM
};

// One code as typed, with the caption of the field it was typed in.
struct Codigo {
    Catalogo catalogo;
    double valor = 0; // 0 is no code
    QString campo;
    bool obrigatorio = true; // false: 0 is allowed, any other value must exist
};

struct Recusa {
    std::size_t indice; // of the code refused
    QString mensagem;   // names the field
};

// The first code that may not be stored, in the order given; nothing when all may.
std::optional<Recusa> confere(db::Connection& connection, const std::vector<Codigo>& codigos);

} // namespace velko::codigos
