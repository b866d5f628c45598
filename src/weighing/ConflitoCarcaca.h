#pragma once

#include <QString>

namespace velko::db {
class RowConflict;
class Variant;
} // namespace velko::db

namespace velko {

// How a carcass's change that another station got ahead of is told to the operator: the carcass
// number, what the other station changed (as read, as it is now) and what was typed and not stored.
// `exclusao` when the change was this station's delete.
QString MensagemConflitoCarcaca(const db::RowConflict& conflito, bool exclusao = false);

// "Peso1 200, Peso2 140": the values the operator typed in the row, by their captions.
QString CorrecaoDigitada(const db::RowConflict& conflito);

// The caption of a carcass column the operator may change ("Peso1"); empty for the others.
QString TituloCampoCarcaca(const QString& field);
// A value as the messages show it: numbers with a decimal comma.
QString ValorCarcaca(const db::Variant& value);

// The carcass number as the list shows it ("001").
QString NumeroCarcaca(double carcaca1);

} // namespace velko
