#pragma once

#include "platform/db/core/Variant.h"

#include <QDate>
#include <QString>

namespace velko::db {
class Connection;
}

// The checks a storage address passes before carcasses are stored into it, shared by the weighing
// screen (the generation asks it for every carcass) and the import (for the carcasses of a file).
// Every refusal is a db::AppError with the weighing screen's message.
namespace velko::endereco {

// The address's cold room holds carcasses and the address is not blocked.
void VerificaCamaraEndereco(db::Connection& connection, double endereco);

// Whether the address may receive `quantidade` more carcasses of the gender class: the room check,
// then an active address for pieces with room for them, then the gender class's product and the
// products already stored there. With `especie` 0 the product checks are left out.
void ValidaEndereco(db::Connection& connection, double endereco, double especie, int quantidade = 1);

// The description of the address among those of the company's carcass rooms available for the
// slaughter day (room left for the day, opening for another day released); empty when it is not one.
QString EnderecoDisponivel(db::Connection& connection, const db::Variant& empresa, const QDate& dia,
                           double endereco);

// Carcasses of the slaughter day already stored in the address's room, and the room's capacity.
struct CamaraNoDia {
    bool existe = false; // the address has a room
    double capacidade = 0;
    double armazenadas = 0;
};
CamaraNoDia OcupacaoCamara(db::Connection& connection, double endereco, const QDate& dia);

} // namespace velko::endereco
