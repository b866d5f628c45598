#pragma once

#include "platform/db/core/Variant.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QWidget;

namespace velko::db {
class RowConflict;
}

namespace velko {

// What a companion screen of the weighing screen gets of it, and nothing else: the loaded lot,
// the company, the weighing parameters it reads, the one way to reload the weighing screen, and
// what the carcass detail needs of the weighing screen's rules.
struct ContextoPesagem {
    // The lot loaded on the weighing screen, as it read it.
    struct Lote {
        double id = 0;
        double numero = 0; // the lot's number of the day
        QDateTime data;    // slaughter date
        QString pecuarista;
        QDateTime encerramento; // invalid while the lot is open
    };
    // The weighing times typed on the weighing screen, as typed.
    struct Horarios {
        QString inicio;
        QString termino;
    };

    QWidget* janela = nullptr; // the weighing screen, over which the companion opens
    std::function<Lote()> lote;
    std::function<db::Variant()> empresa;
    // A column of the company's weighing parameters; Null while none are loaded.
    std::function<db::Variant(const QString& coluna)> parametro;
    // Reloads the weighing screen with its lot, as its Search button does; a failure is thrown.
    std::function<void()> recarrega;

    // The weights of the list's current carcass were read from a scale file: nobody changes them.
    std::function<bool()> pesosImportados;
    // A write refused because another station changed the lot: the weighing screen drops the
    // change, shows the lot as it is now and tells why (motivo) and what became of the work.
    std::function<void(const QString& motivo, const QString& consequencia)> recusaOutraEstacao;
    // A carcass change another station got ahead of: the weighing screen drops it, shows the values
    // now and tells what changed.
    std::function<void(const db::RowConflict& conflito)> conflitoCarcaca;

    // What the carcass generation uses of the weighing screen's lot rules.
    // The lot every lot action works on (a number typed and not checked is checked first, a
    // refusal stops the action); 0 when none is loaded.
    std::function<double()> loteDaTela;
    // The lot whose carcasses the weighing screen shows, without any check; 0 is none.
    std::function<double()> loteCarregado;
    std::function<void()> avisaLoteEncerrado;
    // Loads the company's weighing parameters (parametro reads them).
    std::function<void()> verificaParametros;
    // True, after asking or refusing, when the lot cannot take that many more heads.
    std::function<bool(double lote, double quantidade)> verificaLoteEsgotado;
    // The available-address search for the lot's slaughter date, or with valida the description of
    // that address; empty, after the weighing screen said why, when there is none.
    std::function<QString(bool valida, double endereco)> validaEndereco;
    // Refuses (throws) an address that cannot take a carcass of that species.
    std::function<void(double endereco, double especie)> confereEnderecoEspecie;
    std::function<Horarios()> horarios;
};

} // namespace velko
