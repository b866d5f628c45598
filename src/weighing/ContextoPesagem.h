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
};

} // namespace velko
